/*
 * Fills the two report sets with their templates.
 */
#include "registers/organisations/view/addressbook/OrgExtReport.h"

#include "registers/organisations/view/addressbook/OrgExtList.h"
#include "registers/organisations/view/addressbook/RtOrgExtForm.h"

void COrgExtReport::CreateTemplates()
{
    CQelListReport::CreateTemplates();
    // The cast gives null without a calling list or with one of another type, and the card is then
    // not offered.
    if (const auto* list = dynamic_cast<const COrgExtList*>(GetCallingList()); list && list->GetOverviewKind() == 0)
        AddTemplate(new CRtOrgExtForm);
}

void COrgExtFormReport::CreateTemplates()
{
    AddTemplate(new CRtOrgExtForm);
}
