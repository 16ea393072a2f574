/*
 * Builds the set's single template, a list-bound report under the stored title.
 */
#include "product/entity/QelListReport.h"

#include "product/entity/bases/RtQel.h"

void CQelListReport::CreateTemplates()
{
    auto* report = new CRtQel(m_nTitleId);
    report->SetListBound(true);
    AddTemplate(report);
}
