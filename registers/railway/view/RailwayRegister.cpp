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
#include "registers/railway/RsVlakyVozidla.h"
#include "registers/railway/RsVlakyVozyTypy.h"
#include "registers/railway/view/InfraVleckyObrListCtrl.h"
#include "registers/railway/view/RailwayCaptionIds.h"
#include "registers/railway/view/RailwayTemplateIds.h"
#include "registers/railway/view/VlakyVozidlaForm.h"
#include "registers/railway/view/VlakyVozidlaList.h"
#include "registers/railway/view/VlakyVozyTypyForm.h"
#include "registers/railway/view/VlakyVozyTypyList.h"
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
    ZYR_REGISTER_RECORDSET_CLASS(CRsVlakyVozidla);
    ZYR_REGISTER_VIEW_CLASS(CVlakyVozidlaList);
    ZYR_REGISTER_VIEW_CLASS(CVlakyVozidlaForm);
    ZYR_REGISTER_VIEW_CLASS(CVlakyVozidlaFormAdd);
    ZYR_REGISTER_RECORDSET_CLASS(CRsVlakyVozyTypy);
    ZYR_REGISTER_VIEW_CLASS(CVlakyVozyTypyList);
    ZYR_REGISTER_VIEW_CLASS(CVlakyVozyTypyForm);
    ZYR_REGISTER_VIEW_CLASS(CVlakyVozyTypyFormAdd);
    QelRegisterRailwaySearchPages();
}
