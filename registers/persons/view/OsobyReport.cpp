#include "registers/persons/view/OsobyReport.h"

#include "registers/persons/view/OsobyList.h"
#include "registers/persons/view/RtOsobyEvakuace.h"
#include "registers/persons/view/RtOsobyForm.h"
#include "registers/persons/view/RtOsobyVyrozumeni.h"

void COsobyReport::CreateTemplates()
{
    CQelListReport::CreateTemplates();
    const auto* list = dynamic_cast<const COsobyList*>(GetCallingList());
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
