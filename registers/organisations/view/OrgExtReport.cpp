#include "registers/organisations/view/OrgExtReport.h"

#include "registers/organisations/view/OrgExtList.h"
#include "registers/organisations/view/RtOrgExtForm.h"

void COrgExtReport::CreateTemplates()
{
    CQelListReport::CreateTemplates();
    if (const auto* list = dynamic_cast<const COrgExtList*>(GetCallingList()); list && list->GetOverviewKind() == 0)
        AddTemplate(new CRtOrgExtForm);
}

void COrgExtFormReport::CreateTemplates()
{
    AddTemplate(new CRtOrgExtForm);
}
