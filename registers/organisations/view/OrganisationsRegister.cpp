#include "registers/organisations/view/OrganisationsRegister.h"

#include "app/entity/QelTemplateRow.h"
#include "registers/organisations/OrganisationsTables.h"
#include "registers/organisations/view/OrganisationsTemplateIds.h"

namespace {

using R = EQelRegistration;

constexpr SQelTemplateRow kTemplates[] = {
#include "registers/organisations/view/OrganisationsTemplates.inc"
};

constexpr SQelReportRow kReports[] = {
#include "registers/organisations/view/OrganisationsReports.inc"
};

} // namespace

void QelRegisterOrganisationsRegister()
{
    QelRegisterOrganisationsTables();
    QelRegisterTemplateRows(kTemplates, kReports);
}
