/*
 * Fills the two report sets with their templates, the list's set depending on the list that called
 * it and the form's set on nothing.
 */
#include "registers/persons/view/reports/OsobyReport.h"

#include "registers/persons/view/addressbook/OsobyList.h"
#include "registers/persons/view/reports/RtOsobyEvakuace.h"
#include "registers/persons/view/reports/RtOsobyForm.h"
#include "registers/persons/view/reports/RtOsobyVyrozumeni.h"

void COsobyReport::CreateTemplates()
{
    CQelListReport::CreateTemplates();
    const auto* list = dynamic_cast<const COsobyList*>(GetCallingList());
    // Without a person list of overview kind 0 the set keeps just the base class's templates.
    if (!list || list->GetOverviewKind() != 0)
        return;
    AddTemplate(new CRtOsobyForm);
    AddTemplate(new CRtOsobyVyrozumeni);
    AddTemplate(new CRtOsobyEvakuace);
}

void COsobyFormReport::CreateTemplates()
{
    AddTemplate(new CRtOsobyForm);
}
