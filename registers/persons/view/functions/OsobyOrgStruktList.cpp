#include "registers/persons/view/functions/OsobyOrgStruktList.h"

#include "framework/ui/lists/ZyrListViewCol.h"
#include "product/core/ids/QelCaptionIds.h"
#include "registers/organisations/RsOrg.h"
#include "registers/organisations/view/structure/FunkceList.h"
#include "registers/persons/RsOsobyFunkce.h"
#include "registers/persons/view/PersonsTemplateIds.h"
#include "registers/persons/view/addressbook/OsobyListing.h"
#include "registers/persons/view/functions/FunkceOsobyList.h"

namespace {

using S = EOsobyShown;

constexpr COsobyColumn kColumns[] = {
    {"NazOrg", kCapNazOrg, kColumnLeft, 150},
    {"varOsobyFullPrijmeni", kCapOsobyFullPrijmeni, kColumnLeft, 150},
    {"varOsobyFullPrijmeniTitulyZa", kCapOsobyFullPrijmeniTitulyZa, kColumnLeft, 150},
    {"IdeOsoby", kCapIdeOsoby, kColumnLeft, 80},
    {"NazFunkce", kCapNazFunkce, kColumnLeft, 125, S::Contacts},
    {"OsobyFunkce.JeHlavni", kCapJeHlavni, kColumnCentre, 50, S::Contacts},
    {"NazOrgStrukt", kCapNazOrgStrukt, kColumnLeft, 125, S::Contacts},
    {"PorCisSpoje", kCapPorCisSpoje, kColumnCentre, 60, S::Contacts},
    {"NazTypu", kCapNazTypuSpoje, kColumnLeft, 80, S::Contacts},
    {"KodSpoje", kCapKodSpoje, kColumnLeft, 125, S::Contacts},
    {"PopisSpoje", kCapPopisSpoje, kColumnLeft, 125, S::Contacts},
    {"Spoje.JeHlavni", kCapJeHlavni, kColumnCentre, 50, S::Contacts},
    {"JeKrizovy", kCapJeKrizovy, kColumnCentre, 70, S::Contacts},
    {"JeAdresyPrech", kCapJeAdresyPrech, kColumnCentre, 50, S::Contacts},
    {"JeAdresyTrv", kCapJeAdresyTrv, kColumnCentre, 50, S::Contacts},
    {"Spoje.w_datupd", CBaseList::kCapDatUpd, kColumnLeft, 120, S::Contacts},
    {"Spoje.w_osoupd", CBaseList::kCapOsoUpd, kColumnLeft, 120, S::Contacts},
    {"NazFunkce", kCapNazFunkce, kColumnLeft, 125, S::Functions},
    {"OsobyFunkce.JeHlavni", kCapJeHlavni, kColumnCentre, 50, S::Functions},
    {"NazOrgStrukt", kCapNazOrgStrukt, kColumnLeft, 125, S::Functions},
    {"OsobyFunkce.w_datupd", CBaseList::kCapDatUpd, kColumnLeft, 120, S::Functions},
    {"OsobyFunkce.w_osoupd", CBaseList::kCapOsoUpd, kColumnLeft, 120, S::Functions},
};

const QString kBaseSort = QStringLiteral("Osoby.nUzlu, NazOrg, Prijmeni, Jmeno");

} // namespace

COsobyOrgStruktList::COsobyOrgStruktList()
{
    SetNewTemplateId(kTplOsobyFormAdd);
    SetDetailTemplateId(kTplOsobyForm);
    SetReportTemplateId(kRptOsobyReport);
}

bool COsobyOrgStruktList::AcceptRecord(CRsOsoby& persons)
{
    JoinOsobyBasics(persons);
    // Both details go by one relation name, so that a search by it finds the functions.
    const QString relation = QStringLiteral("Osoby_nOsoby_Mf");
    JoinOsobyFunctions(persons, relation).RemoveUnusedLookups();
    persons.SetSort(kBaseSort);
    persons.ReadSortThrough(*persons.m_pOrg, {QStringLiteral("NazOrg")}, CRsOsoby::kOrgSortIndex);
    if (GetContext().OverviewKind == kOverviewContacts) {
        JoinOsobyContacts(persons);
        persons.SetSort(kBaseSort + QStringLiteral(", PorCisSpoje, NazTypu"));
    } else if (GetContext().OverviewKind == kOverviewFunctions) {
        persons.SetSort(kBaseSort + QStringLiteral(", NazFunkce"));
    }
    return true;
}

void COsobyOrgStruktList::DefineColumns()
{
    CEntityList::DefineColumns();
    AddOsobyColumns(*this, {kColumns, kOsobyUnitPersonColumns}, GetContext().OverviewKind);
}
