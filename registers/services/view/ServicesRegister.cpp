/*
 * Brings the user interface of services into the application: captions, templates, reports, tree
 * items and the classes behind them. The rows of the four tables are compiled in from .inc files,
 * and the single function below hands them to the registries, after the code lists.
 */
#include "registers/services/view/ServicesRegister.h"

#include "codelists/view/CodeListsRegister.h"
#include "framework/ui/ZyrUiStrings.h"
#include "framework/util/ZyrRegistrant.h"
#include "product/core/ZyrClassRegistry.h"
#include "product/core/ids/QelCaptionIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "product/entity/QelTemplateRow.h"
#include "product/entity/QelTreeItem.h"
#include "product/entity/QelTreeSectionItems.h"
#include "registers/services/RsSluzby.h"
#include "registers/services/RsSluzbyPar.h"
#include "registers/services/ServicesTables.h"
#include "registers/services/view/ServicesTemplateIds.h"
#include "registers/services/view/ServicesTreeItemIds.h"
#include "registers/services/view/SluzbyForm.h"
#include "registers/services/view/SluzbyList.h"

namespace {

using R = EQelRegistration;

// The file is included between the braces, so it may hold nothing but initializers of this row
// type. The three tables below are built the same way.
constexpr SQelTemplateRow kTemplates[] = {
#include "registers/services/view/ServicesTemplates.inc"
};

constexpr SQelReportRow kReports[] = {
#include "registers/services/view/ServicesReports.inc"
};

constexpr SZyrStringRow kCaptions[] = {
#include "registers/services/view/ServicesCaptions.inc"
};

constexpr SQelTreeSectionItem kTreeItems[] = {
#include "registers/services/view/ServicesTreeItems.inc"
};

} // namespace

void QelRegisterServicesRegister()
{
    const CZyrRegistrant registrant(QStringLiteral("registers/services"));
    // A repeated call ends here, so the rows and classes below are not added a second time.
    if (registrant.IsRepeated())
        return;
    QelRegisterCodeListsRegister();
    QelRegisterServicesTables();
    ZyrAddStringTable(kCaptions);
    QelRegisterTemplateRows(kTemplates, kReports);
    QelRegisterTreeSectionItems(kTreeItems);
    // Registered by class, apart from the template rows: a new recordset or view class of this
    // module needs its own line here.
    ZYR_REGISTER_RECORDSET_CLASS(CRsSluzby);
    ZYR_REGISTER_RECORDSET_CLASS(CRsSluzbyPar);
    ZYR_REGISTER_VIEW_CLASS(CSluzbyForm);
    ZYR_REGISTER_VIEW_CLASS(CSluzbyFormAdd);
    ZYR_REGISTER_VIEW_CLASS(CSluzbyList);
}
