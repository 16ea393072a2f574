#include "registers/organisations/view/OrganisationsRegister.h"

#include "framework/report/ZyrReportsetRegistry.h"
#include "framework/ui/ZyrUiStrings.h"
#include "framework/util/ZyrRegistrant.h"
#include "maps/engine/view/MapEngineModule.h"
#include "product/core/QelCaptionIds.h"
#include "product/core/QelMenuIds.h"
#include "product/core/QelTemplateIds.h"
#include "product/core/QelTreeItemIds.h"
#include "product/core/ZyrClassRegistry.h"
#include "product/entity/QelTemplateRow.h"
#include "query/view/QueryModule.h"
#include "registers/codes/view/CodeListsRegister.h"
#include "registers/organisations/OrganisationsTables.h"
#include "registers/organisations/RsAdresy.h"
#include "registers/organisations/RsCinnosti.h"
#include "registers/organisations/RsFunkce.h"
#include "registers/organisations/RsOrg.h"
#include "registers/organisations/RsOrgSouc.h"
#include "registers/organisations/RsOrgStrukt.h"
#include "registers/organisations/RsSpoje.h"
#include "registers/organisations/view/OrganisationsTemplateIds.h"
#include "registers/organisations/view/activities/CinnostiForm.h"
#include "registers/organisations/view/activities/CinnostiList.h"
#include "registers/organisations/view/addressbook/OrgExtKdForm.h"
#include "registers/organisations/view/addressbook/OrgExtList.h"
#include "registers/organisations/view/addressbook/OrgExtPredForms.h"
#include "registers/organisations/view/addressbook/OrgExtReport.h"
#include "registers/organisations/view/addressbook/PopOrgForm.h"
#include "registers/organisations/view/addressbook/RtOrgExtForm.h"
#include "registers/organisations/view/addresses/AdresyForm.h"
#include "registers/organisations/view/contacts/SpojeAllList.h"
#include "registers/organisations/view/contacts/SpojeList.h"
#include "registers/organisations/view/contacts/SpojeOrgForm.h"
#include "registers/organisations/view/cooperation/OrgSpolForm.h"
#include "registers/organisations/view/cooperation/OrgSpolList.h"
#include "registers/organisations/view/search/WizQDzOrg.h"
#include "registers/organisations/view/structure/FunkceList.h"
#include "registers/organisations/view/structure/OrgKpDocForm.h"
#include "registers/organisations/view/structure/OrgStruktForm.h"
#include "registers/organisations/view/structure/OrgStruktList.h"
#include "registers/organisations/view/structure/OrgStruktTree.h"
#include "registers/organisations/view/structure/OsDocForm.h"

namespace {

using R = EQelRegistration;

constexpr SQelTemplateRow kTemplates[] = {
#include "registers/organisations/view/OrganisationsTemplates.inc"
};

constexpr SQelReportRow kReports[] = {
#include "registers/organisations/view/OrganisationsReports.inc"
};

constexpr SZyrStringRow kCaptions[] = {
#include "registers/organisations/view/OrganisationsCaptions.inc"
};

} // namespace

void QelRegisterOrganisationsRegister()
{
    const CZyrRegistrant registrant(QStringLiteral("registers/organisations"));
    if (registrant.IsRepeated())
        return;
    QelRegisterMapEngineView();
    QelRegisterCodeListsRegister();
    QelRegisterQueryModule();
    QelRegisterOrganisationsTables();
    ZyrAddStringTable(kCaptions);
    QelRegisterTemplateRows(kTemplates, kReports);
    ZyrRegisterReportsetOf<COrgExtReport>("COrgExtReport");
    ZyrRegisterReportsetOf<COrgExtFormReport>("COrgExtFormReport");
    ZyrRegisterRecordsetClassOf<CRsAdresy>("CRsAdresy");
    ZyrRegisterRecordsetClassOf<CRsCinnosti>("CRsCinnosti");
    ZyrRegisterRecordsetClassOf<CRsOrgSouc>("CRsOrgSouc");
    ZyrRegisterRecordsetClassOf<CRsOrg>("CRsOrg");
    ZyrRegisterRecordsetClassOf<CRsOrgStrukt>("CRsOrgStrukt");
    ZyrRegisterRecordsetClassOf<CRsFunkce>("CRsFunkce");
    ZyrRegisterRecordsetClassOf<CRsSpoje>("CRsSpoje");

    ZyrRegisterViewClassOf<CAdresyForm>("CAdresyForm");
    ZyrRegisterViewClassOf<CCinnostiForm>("CCinnostiForm");
    ZyrRegisterViewClassOf<CCinnostiList>("CCinnostiList");
    ZyrRegisterViewClassOf<COrgStruktTree>("COrgStruktTree");
    ZyrRegisterViewClassOf<COrgStruktForm>("COrgStruktForm");
    ZyrRegisterViewClassOf<COrgStruktFormAdd>("COrgStruktFormAdd");
    ZyrRegisterViewClassOf<COrgStruktList>("COrgStruktList");
    ZyrRegisterViewClassOf<COrgStruktFunkceList>("COrgStruktFunkceList");
    ZyrRegisterViewClassOf<COsUkolyForm>("COsUkolyForm");
    ZyrRegisterViewClassOf<COsPusobnostForm>("COsPusobnostForm");
    ZyrRegisterViewClassOf<COrgPusobnostForm>("COrgPusobnostForm");
    ZyrRegisterViewClassOf<COrgUkolyForm>("COrgUkolyForm");
    ZyrRegisterViewClassOf<CPopOrgForm>("CPopOrgForm");
    ZyrRegisterViewClassOf<COrgSpolForm>("COrgSpolForm");
    ZyrRegisterViewClassOf<COrgSpolList>("COrgSpolList");
    ZyrRegisterViewClassOf<CSpojeAllList>("CSpojeAllList");
    ZyrRegisterViewClassOf<CSpojeList>("CSpojeList");
    ZyrRegisterViewClassOf<CFunkceList>("CFunkceList");
    ZyrRegisterViewClassOf<COrgExtKdForm>("COrgExtKdForm");
    ZyrRegisterViewClassOf<COrgExtKdFormAdd>("COrgExtKdFormAdd");
    ZyrRegisterViewClassOf<COrgExtList>("COrgExtList");
    ZyrRegisterViewClassOf<COrgExtPredNDForm>("COrgExtPredNDForm");
    ZyrRegisterViewClassOf<COrgExtPredMDForm>("COrgExtPredMDForm");
    ZyrRegisterViewClassOf<COrgExtPredOchrForm>("COrgExtPredOchrForm");
    ZyrRegisterViewClassOf<COrgExtSpojeList>("COrgExtSpojeList");
    ZyrRegisterViewClassOf<COrgExtBudList>("COrgExtBudList");
    ZyrRegisterViewClassOf<CSpojeOrgForm>("CSpojeOrgForm");
    ZyrRegisterViewClassOf<CSpojeOrgFormAdd>("CSpojeOrgFormAdd");
    QelRegisterOrganisationsSearchPages();
}
