#include "app/entity/QelEditMember.h"

#include "framework/ui/ZyrUiStrings.h"
#include "framework/util/TextHelpers.h"
#include "framework/util/ZyrNumber.h"

void QelAddFieldCaption(int nId, const char* caption)
{
    if (ZyrUiString(nId).isEmpty())
        ZyrAddStrings({{nId, QString::fromUtf8(caption)}});
}

bool CNazOrgEd::CommitValue()
{
    if (!CQelRelinkingEditOf::CommitValue())
        return false;
    if (GetText().isEmpty())
        ClearAndFillLinked();
    return true;
}

bool CPravdPricinyEd::CommitValue()
{
    if (!CQelEditOf::CommitValue())
        return false;
    // Without decimals of its own the value is read finely, so that 1.2 is capped as well.
    const bool unknown = GetDecimals() < 0;
    CZyrNumber number(unknown ? 9 : GetDecimals());
    number.ParseText(GetText());
    if (!number.IsEmpty() && number.GetValue() > 1) {
        number.SetValue(1);
        setText(number.Format(unknown));
    }
    return true;
}

bool CNazZalozkyEd::CommitValue()
{
    if (!CQelEditOf::CommitValue())
        return false;
    if (!GetText().isEmpty())
        setText(TextToFileName(GetText()));
    return true;
}

bool CNazSoubEd::CanCommit()
{
    if (!CQelEditOf::CanCommit())
        return false;
    RefillLinkedCombos();
    return true;
}
