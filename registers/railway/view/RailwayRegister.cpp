#include "registers/railway/view/RailwayRegister.h"

#include "framework/ui/ZyrUiStrings.h"
#include "framework/util/ZyrRegistrant.h"
#include "product/core/QelTemplateIds.h"
#include "product/core/QelTreeItemIds.h"
#include "product/core/ZyrClassRegistry.h"
#include "product/entity/QelTemplateRow.h"
#include "query/view/QueryModule.h"
#include "registers/codes/CodeListsTables.h"
#include "registers/railway/RailwayTables.h"
#include "registers/railway/view/InfraVleckyObrListCtrl.h"
#include "registers/railway/view/RailwayTemplateIds.h"
#include "registers/railway/view/search/WizQInfra.h"

namespace {

using R = EQelRegistration;

constexpr SQelTemplateRow kTemplates[] = {
#include "registers/railway/view/RailwayTemplates.inc"
};

constexpr SQelReportRow kReports[] = {
#include "registers/railway/view/RailwayReports.inc"
};

constexpr SZyrStringRow kCaptions[] = {
#include "registers/railway/view/RailwayCaptions.inc"
};

} // namespace

void QelRegisterRailwayRegister()
{
    const CZyrRegistrant registrant(QStringLiteral("registers/railway"));
    if (registrant.IsRepeated())
        return;
    QelRegisterCodeListsTables();
    QelRegisterQueryModule();
    QelRegisterRailwayTables();
    ZyrAddStringTable(kCaptions);
    QelRegisterTemplateRows(kTemplates, kReports);
    ZYR_REGISTER_VIEW_CLASS(CInfraVleckyObrListCtrl);
    QelRegisterRailwaySearchPages();
}
