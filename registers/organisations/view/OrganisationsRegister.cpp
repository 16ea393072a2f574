/*
 * Wires the organisations register into the application's registries through one entry function.
 * The row tables are built at compile time, partly from pasted .inc files, and the function hands
 * them to the framework together with the recordset, report and view classes. A registrant keyed
 * by this register's name ends a repeated call before it adds anything. The modules registered
 * alongside come after the menu entries but before this register's own tables, rows and classes.
 */
#include "registers/organisations/view/OrganisationsRegister.h"

#include "codelists/view/CodeListsRegister.h"
#include "framework/report/ZyrReportsetRegistry.h"
#include "framework/ui/ZyrUiStrings.h"
#include "framework/ui/docview/ZyrMenuRegistry.h"
#include "framework/util/ZyrRegistrant.h"
#include "mapengine/view/MapEngineModule.h"
#include "product/core/ZyrClassRegistry.h"
#include "product/core/ids/QelCaptionIds.h"
#include "product/core/ids/QelCommandIds.h"
#include "product/core/ids/QelMenuIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "product/entity/QelTemplateRow.h"
#include "product/entity/QelTreeItem.h"
#include "product/entity/QelTreeSectionItems.h"
#include "query/view/QueryModule.h"
#include "registers/organisations/OrganisationsTables.h"
#include "registers/organisations/RsAdresy.h"
#include "registers/organisations/RsCinnosti.h"
#include "registers/organisations/RsFunkce.h"
#include "registers/organisations/RsOrg.h"
#include "registers/organisations/RsOrgSouc.h"
#include "registers/organisations/RsOrgStrukt.h"
#include "registers/organisations/RsSpoje.h"
#include "registers/organisations/view/OrganisationsTemplateIds.h"
#include "registers/organisations/view/OrganisationsTreeItemIds.h"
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

// The include pastes its text between the braces, so the .inc file can hold nothing but
// initialiser rows, separated by commas, and comments. Each row has to be a constant expression
// because the array is constexpr, and at least one row is needed for the array to get a size.
constexpr SQelTemplateRow kTemplates[] = {
#include "registers/organisations/view/OrganisationsTemplates.inc"
};

// Kept apart from the templates because the row type differs; both arrays go to the same
// registration call below.
constexpr SQelReportRow kReports[] = {
#include "registers/organisations/view/OrganisationsReports.inc"
};

constexpr SZyrStringRow kCaptions[] = {
#include "registers/organisations/view/OrganisationsCaptions.inc"
};

// Like the other arrays here it has static storage, so its rows stay valid after the registering
// function returns.
constexpr SQelTreeSectionItem kTreeItems[] = {
#include "registers/organisations/view/OrganisationsTreeItems.inc"
};

// The search menu's entries of the organisations: the address book and the structures.
constexpr SZyrMenuEntry kMenuEntries[] = {
    {kPlaceSearchContacts, 10, kQryDzOrg, u"&Organizace"},
    {kPlaceSearchContacts, 50, kQryDzOrgStrukt, u"Organizační struktury"},
};

} // namespace

void QelRegisterOrganisationsRegister()
{
    // The text is the identity under which a repeat is recognised, so it has to differ from the
    // one any other register uses.
    const CZyrRegistrant registrant(QStringLiteral("registers/organisations"));
    // Other modules may call this function too, as this one calls theirs. Leaving here on a repeat
    // keeps the menu entries, rows and classes below from being added twice.
    if (registrant.IsRepeated())
        return;
    ZyrRegisterMenuEntries(kMenuEntries);
    QelRegisterMapEngineView();
    QelRegisterCodeListsRegister();
    QelRegisterQueryModule();
    QelRegisterOrganisationsTables();
    ZyrAddStringTable(kCaptions);
    // Templates and reports are passed together, so a new row in either .inc file needs no change
    // here.
    QelRegisterTemplateRows(kTemplates, kReports);
    QelRegisterTreeSectionItems(kTreeItems);
    ZYR_REGISTER_REPORTSET_CLASS(COrgExtReport);
    ZYR_REGISTER_REPORTSET_CLASS(COrgExtFormReport);
    // Registration makes a recordset class available by its name. The organisation form relies on
    // the same mechanism when it creates CRsBudovy from a string, without including that class's
    // header.
    ZYR_REGISTER_RECORDSET_CLASS(CRsAdresy);
    ZYR_REGISTER_RECORDSET_CLASS(CRsCinnosti);
    ZYR_REGISTER_RECORDSET_CLASS(CRsOrgSouc);
    ZYR_REGISTER_RECORDSET_CLASS(CRsOrg);
    ZYR_REGISTER_RECORDSET_CLASS(CRsOrgStrukt);
    ZYR_REGISTER_RECORDSET_CLASS(CRsFunkce);
    ZYR_REGISTER_RECORDSET_CLASS(CRsSpoje);

    ZYR_REGISTER_VIEW_CLASS(CAdresyForm);
    ZYR_REGISTER_VIEW_CLASS(CCinnostiForm);
    ZYR_REGISTER_VIEW_CLASS(CCinnostiList);
    // One registration covers several template ids: kTplOrgStruktTree (1253) and
    // kTplOrgStruktTreeOrg (1248) are two ids, but there is only this one tree class.
    ZYR_REGISTER_VIEW_CLASS(COrgStruktTree);
    ZYR_REGISTER_VIEW_CLASS(COrgStruktForm);
    ZYR_REGISTER_VIEW_CLASS(COrgStruktFormAdd);
    ZYR_REGISTER_VIEW_CLASS(COrgStruktList);
    ZYR_REGISTER_VIEW_CLASS(COrgStruktFunkceList);
    ZYR_REGISTER_VIEW_CLASS(COsUkolyForm);
    ZYR_REGISTER_VIEW_CLASS(COsPusobnostForm);
    ZYR_REGISTER_VIEW_CLASS(COrgPusobnostForm);
    ZYR_REGISTER_VIEW_CLASS(COrgUkolyForm);
    ZYR_REGISTER_VIEW_CLASS(CPopOrgForm);
    ZYR_REGISTER_VIEW_CLASS(COrgSpolForm);
    ZYR_REGISTER_VIEW_CLASS(COrgSpolList);
    ZYR_REGISTER_VIEW_CLASS(CSpojeAllList);
    ZYR_REGISTER_VIEW_CLASS(CSpojeList);
    ZYR_REGISTER_VIEW_CLASS(CFunkceList);
    ZYR_REGISTER_VIEW_CLASS(COrgExtKdForm);
    ZYR_REGISTER_VIEW_CLASS(COrgExtKdFormAdd);
    ZYR_REGISTER_VIEW_CLASS(COrgExtList);
    ZYR_REGISTER_VIEW_CLASS(COrgExtPredNDForm);
    ZYR_REGISTER_VIEW_CLASS(COrgExtPredMDForm);
    ZYR_REGISTER_VIEW_CLASS(COrgExtPredOchrForm);
    ZYR_REGISTER_VIEW_CLASS(COrgExtSpojeList);
    ZYR_REGISTER_VIEW_CLASS(COrgExtBudList);
    ZYR_REGISTER_VIEW_CLASS(CSpojeOrgForm);
    ZYR_REGISTER_VIEW_CLASS(CSpojeOrgFormAdd);
    // The search pages are not in the class list above; they have a registering function of their
    // own, which also runs once because it sits behind the repeat check.
    QelRegisterOrganisationsSearchPages();
}
