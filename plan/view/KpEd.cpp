#include "plan/view/KpEd.h"

#include "framework/util/TextHelpers.h"

bool CNazZalozkyEd::CommitValue()
{
    if (!CQelEditOf::CommitValue())
        return false;
    if (!GetText().isEmpty())
        setText(TextToFileName(GetText()));
    return true;
}
