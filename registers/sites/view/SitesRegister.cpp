#include "registers/sites/view/SitesRegister.h"

#include "app/entity/QelTemplateRow.h"
#include "registers/sites/SitesTables.h"
#include "registers/sites/view/SitesTemplateIds.h"

namespace {

using R = EQelRegistration;

constexpr SQelTemplateRow kTemplates[] = {
#include "registers/sites/view/SitesTemplates.inc"
};

constexpr SQelReportRow kReports[] = {
#include "registers/sites/view/SitesReports.inc"
};

} // namespace

void QelRegisterSitesRegister()
{
    QelRegisterSitesTables();
    QelRegisterTemplateRows(kTemplates, kReports);
}
