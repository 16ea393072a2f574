/*
 * Turns a threat selection into filter conditions and opens the distinct group rows that the
 * threat chapters walk through. Conditions name their tables, so the caller must have joined
 * TypyOhrozeni before using a type prefix or parent type. Group keys read back by GroupKeyOfText
 * can be fed into the next, narrower selection.
 */
#include "plan/generation/view/TrWizWrdKpThreatSelection.h"

#include "framework/data/ZyrSqlText.h"
#include "framework/data/recordset/ZyrRecordset.h"
#include "framework/platform/values/PseudoNull.h"
#include "framework/ui/forms/ZyrDataExchange.h"
#include "plan/RsKpObj.h"
#include "plan/generation/view/WrdKpSwitch.h"

#include <QStringList>

namespace {

// None for -1, the column IS NULL for 0, else the column equal to the key.
void AddDimension(CZyrRecordset& threats, const QString& column, long key)
{
    // For example, 12 gives "Ohrozeni.nOhrozSkup = 12".
    if (key < 0)
        return;
    threats.AddFilter(key == 0 ? column + QStringLiteral(" IS NULL")
                               : column + QStringLiteral(" = ") + QString::number(key));
}

// One LIKE per ";"-separated value on the upper-cased identifier, joined with OR in parentheses.
QString IdentifierCondition(const QString& identifiers)
{
    // "ab;c" becomes the two prefixes AB and C. The parentheses matter because the result is ANDed
    // with other conditions, and a bare OR would let rows past them.
    QStringList terms;
    const QString column = SqlUpper(QStringLiteral("Ohrozeni.IdeOhrozeni"));
    for (const QString& value : MakeUpperCopy(identifiers).split(u';'))
        terms << SqlLike(column, value, EZyrLike::Prefix);
    return QStringLiteral(" (") + terms.join(QStringLiteral(" OR ")) + QStringLiteral(") ");
}

} // namespace

void ApplyThreatSelection(CZyrRecordset& threats, const SThreatSelection& selection)
{
    // With bProcessorAlways the key goes to SqlKeyTerm whatever it is; otherwise an unset
    // processor adds no condition.
    if (selection.bProcessorAlways || (selection.nProcessor > 0 && ZyrIsSetKey(selection.nProcessor)))
        threats.AddFilter(SqlKeyTerm(QStringLiteral("Ohrozeni.nZpr"), QLatin1StringView(" = "), selection.nProcessor));
    if (!selection.strTypePrefix.isEmpty())
        threats.AddFilter(SqlLike(QStringLiteral("TypyOhrozeni.NazTypu"), selection.strTypePrefix, EZyrLike::Prefix));
    if (!selection.strIdentifiers.isEmpty())
        threats.AddFilter(IdentifierCondition(selection.strIdentifiers));
    AddDimension(threats, QStringLiteral("Ohrozeni.nOhrozSkup"), selection.nGroup);
    AddDimension(threats, QStringLiteral("Ohrozeni.nRizMista"), selection.nPlace);
    if (selection.nParentType >= 0)
        threats.AddFilter(
            SqlKeyTerm(QStringLiteral("TypyOhrozeni.nTypuVys"), QLatin1StringView(" = "), selection.nParentType));
    // The column name enters the SQL as it stands, so it must come from code, never from typed
    // text.
    if (!selection.strTakenColumn.isEmpty())
        threats.AddFilter(selection.strTakenColumn + QStringLiteral("='A'"));
}

void OpenThreatGroups(CZyrRecordset& rows, const QString& columns, const QString& sort, long rowset)
{
    // DISTINCT works on whole rows, so a threat's own key in the select list would split the
    // groups. Sort columns should also be listed in columns.
    rows.SetSelectListOnly(true);
    rows.SetSelectPrefix(QStringLiteral("DISTINCT"));
    rows.SetMultiFetch(rowset, columns);
    rows.SetSort(sort);
    rows.OpenOrThrow();
}

long GroupKeyOfText(const QString& text)
{
    // "15" gives 15; blank gives 0, which AddDimension turns into IS NULL.
    return text.trimmed().isEmpty() ? 0 : CZyrRecordset::TextToLong(text);
}
