/*
 * Gives the report a single CRtQel template, bound to the list.
 */
#include "app/entity/QelListReport.h"

#include "app/entity/RtQel.h"

void CQelListReport::CreateTemplates()
{
    auto* report = new CRtQel(m_nTitleId);
    report->SetListBound(true);
    AddTemplate(report);
}
