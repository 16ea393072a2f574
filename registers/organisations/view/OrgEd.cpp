#include "registers/organisations/view/OrgEd.h"

bool CNazOrgEd::CommitValue()
{
    if (!CQelRelinkingEditOf::CommitValue())
        return false;
    if (GetText().isEmpty())
        ClearAndFillLinked();
    return true;
}
