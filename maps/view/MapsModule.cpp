#include "maps/view/MapsModule.h"

#include "app/entity/QelTemplateRow.h"
#include "maps/MapsTables.h"
#include "maps/view/MapsTemplateIds.h"

namespace {

using R = EQelRegistration;

constexpr SQelTemplateRow kTemplates[] = {
#include "maps/view/MapsTemplates.inc"
};

constexpr SQelReportRow kReports[] = {
#include "maps/view/MapsReports.inc"
};

} // namespace

void QelRegisterMapsModule()
{
    QelRegisterMapsTables();
    QelRegisterTemplateRows(kTemplates, kReports);
}
