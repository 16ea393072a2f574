/*
 * Compares computed values with stored ones in a common form and writes them into an edited row
 * together with its dirty and null marks.
 */
#include "risk/evaluation/RiskStoredText.h"

#include "framework/data/recordset/ZyrRecordset.h"
#include "framework/platform/values/PseudoNull.h"
#include "framework/util/NumberText.h"

bool IsStoredNumber(const QString& computed, const QString& stored, int decimals)
{
    return DecimalValueText(computed, decimals, true) == DecimalValueText(stored, decimals, true);
}

bool IsStoredKey(long computed, long stored)
{
    // Both sides become the pseudo-null when unset, so a stored 0 and a computed pseudo-null count
    // as equal.
    return (ZyrIsSetKey(computed) ? computed : kPseudoNullLong) == (ZyrIsSetKey(stored) ? stored : kPseudoNullLong);
}

void WriteNumberText(CZyrRecordset& rows, QString& member, const QString& text)
{
    member = text;
    // The recordset is told the field by its member's address, so the member has to be one of its
    // own.
    rows.SetFieldDirty(&member);
    rows.SetFieldNull(&member, text.isEmpty());
}

void WriteKey(CZyrRecordset& rows, long& member, long key)
{
    member = key;
    rows.SetFieldDirty(&member);
    rows.SetFieldNull(&member, !ZyrIsSetKey(key));
}
