#include "registers/persons/view/PersonsRegister.h"

#include "codelists/view/CodeListsRegister.h"
#include "framework/report/ZyrReportsetRegistry.h"
#include "framework/ui/ZyrUiStrings.h"
#include "framework/ui/docview/ZyrMenuRegistry.h"
#include "framework/util/ZyrRegistrant.h"
#include "product/core/ZyrClassRegistry.h"
#include "product/core/ids/QelCaptionIds.h"
#include "product/core/ids/QelCommandIds.h"
#include "product/core/ids/QelMenuIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "product/entity/QelTemplateRow.h"
#include "product/entity/QelTreeItem.h"
#include "product/entity/QelTreeSectionItems.h"
#include "query/view/QueryModule.h"
#include "registers/organisations/view/OrganisationsRegister.h"
#include "registers/persons/PersonsTables.h"
#include "registers/persons/RsOsobyVojak.h"
#include "registers/persons/view/PersonsTemplateIds.h"
#include "registers/persons/view/PersonsTreeItemIds.h"
#include "registers/persons/view/addressbook/NazOrgOsobyList.h"
#include "registers/persons/view/addressbook/OsobyBezpForm.h"
#include "registers/persons/view/addressbook/OsobyForm.h"
#include "registers/persons/view/addressbook/OsobyList.h"
#include "registers/persons/view/addressbook/OsobyVojakForm.h"
#include "registers/persons/view/addressbook/PopOsobyKvalForm.h"
#include "registers/persons/view/addressbook/SpojeDopravnyList.h"
#include "registers/persons/view/functions/FunkceOsobyList.h"
#include "registers/persons/view/functions/OsobyFunkceList.h"
#include "registers/persons/view/functions/OsobyFunkceOrgList.h"
#include "registers/persons/view/functions/OsobyOrgStruktList.h"
#include "registers/persons/view/reports/OsobyReport.h"
#include "registers/persons/view/reports/RtOsobyEvakuace.h"
#include "registers/persons/view/reports/RtOsobyForm.h"
#include "registers/persons/view/reports/RtOsobyVyrozumeni.h"
#include "registers/persons/view/search/WizQDzOsoby.h"

namespace {

using R = EQelRegistration;

constexpr SQelTemplateRow kTemplates[] = {
#include "registers/persons/view/PersonsTemplates.inc"
};

constexpr SQelReportRow kReports[] = {
#include "registers/persons/view/PersonsReports.inc"
};

constexpr SZyrStringRow kCaptions[] = {
#include "registers/persons/view/PersonsCaptions.inc"
};

constexpr SQelTreeSectionItem kTreeItems[] = {
#include "registers/persons/view/PersonsTreeItems.inc"
};

// The search menu's entry of the persons.
constexpr SZyrMenuEntry kMenuEntries[] = {
    {kPlaceSearchContacts, 20, kQryDzOsoby, u"O&soby"},
};

} // namespace

void QelRegisterPersonsRegister()
{
    const CZyrRegistrant registrant(QStringLiteral("registers/persons"));
    if (registrant.IsRepeated())
        return;
    ZyrRegisterMenuEntries(kMenuEntries);
    QelRegisterCodeListsRegister();
    QelRegisterQueryModule();
    QelRegisterOrganisationsRegister();
    QelRegisterPersonsTables();
    ZyrAddStringTable(kCaptions);
    QelRegisterTemplateRows(kTemplates, kReports);
    QelRegisterTreeSectionItems(kTreeItems);
    ZYR_REGISTER_REPORTSET_CLASS(COsobyReport);
    ZYR_REGISTER_REPORTSET_CLASS(COsobyFormReport);
    ZYR_REGISTER_RECORDSET_CLASS(CRsOsobyVojak);

    ZYR_REGISTER_VIEW_CLASS(CFunkceOsobyList);
    ZYR_REGISTER_VIEW_CLASS(COsobyVojakForm);
    ZYR_REGISTER_VIEW_CLASS(COsobyList);
    ZYR_REGISTER_VIEW_CLASS(COsobySpojeList);
    ZYR_REGISTER_VIEW_CLASS(CSpojeDopravnyList);
    ZYR_REGISTER_VIEW_CLASS(COsobyFunkceOrgJednList);
    ZYR_REGISTER_VIEW_CLASS(COsobyBudList);
    ZYR_REGISTER_VIEW_CLASS(COsobyOrgStruktList);
    ZYR_REGISTER_VIEW_CLASS(COsobyFunkceOrgList);
    ZYR_REGISTER_VIEW_CLASS(CNazOrgOsobyList);
    ZYR_REGISTER_VIEW_CLASS(COsobyForm);
    ZYR_REGISTER_VIEW_CLASS(COsobyFormAdd);
    ZYR_REGISTER_VIEW_CLASS(COsobyFunkceList);
    ZYR_REGISTER_VIEW_CLASS(COsobyBezpForm);
    ZYR_REGISTER_VIEW_CLASS(CPopOsobyKvalForm);
    QelRegisterPersonsSearchPages();
}
