#include "registers/persons/view/OsobyOrgStruktList.h"

#include "framework/ui/ZyrListViewCol.h"
#include "registers/persons/RsOsobyFunkce.h"
#include "registers/persons/view/OsobyListing.h"
#include "registers/persons/view/PersonsTemplateIds.h"

namespace {

using S = EOsobyShown;

constexpr COsobyColumn kColumns[] = {
    {"NazOrg", 4514, kColumnLeft, 150},
    {"varOsobyFullPrijmeni", 5017, kColumnLeft, 150},
    {"varOsobyFullPrijmeniTitulyZa", 5683, kColumnLeft, 150},
    {"IdeOsoby", 4188, kColumnLeft, 80},
    {"NazFunkce", 4482, kColumnLeft, 125, S::Contacts},
    {"OsobyFunkce.JeHlavni", 4139, kColumnCentre, 50, S::Contacts},
    {"NazOrgStrukt", 4525, kColumnLeft, 125, S::Contacts},
    {"PorCisSpoje", 4690, kColumnCentre, 60, S::Contacts},
    {"NazTypu", 4829, kColumnLeft, 80, S::Contacts},
    {"KodSpoje", 4335, kColumnLeft, 125, S::Contacts},
    {"PopisSpoje", 4662, kColumnLeft, 125, S::Contacts},
    {"Spoje.JeHlavni", 4139, kColumnCentre, 50, S::Contacts},
    {"JeKrizovy", 4354, kColumnCentre, 70, S::Contacts},
    {"JeAdresyPrech", 4224, kColumnCentre, 50, S::Contacts},
    {"JeAdresyTrv", 4225, kColumnCentre, 50, S::Contacts},
    {"Spoje.w_datupd", CBaseList::kCapDatUpd, kColumnLeft, 120, S::Contacts},
    {"Spoje.w_osoupd", CBaseList::kCapOsoUpd, kColumnLeft, 120, S::Contacts},
    {"NazFunkce", 4482, kColumnLeft, 125, S::Functions},
    {"OsobyFunkce.JeHlavni", 4139, kColumnCentre, 50, S::Functions},
    {"NazOrgStrukt", 4525, kColumnLeft, 125, S::Functions},
    {"OsobyFunkce.w_datupd", CBaseList::kCapDatUpd, kColumnLeft, 120, S::Functions},
    {"OsobyFunkce.w_osoupd", CBaseList::kCapOsoUpd, kColumnLeft, 120, S::Functions},
    {"PoznOsoby", 4704, kColumnLeft, 150},
    {"OrgKontakt", 4678, kColumnCentre, 60},
    {"varOsobaAdresaTrv", 4954, kColumnLeft, 180},
    {"varOsobaAdresaPrech", 4955, kColumnLeft, 180},
    {"JeStatutar", 4280, kColumnCentre, 90},
    {"JeOdpZdrojeProstr", 4628, kColumnCentre, 90},
};

const QString kBaseSort = QStringLiteral("Osoby.nUzlu, NazOrg, Prijmeni, Jmeno");

} // namespace

COsobyOrgStruktList::COsobyOrgStruktList()
{
    SetNewTemplateId(kTplOsobyFormAdd);
    SetDetailTemplateId(kTplOsobyForm);
    SetReportTemplateId(kRptOsobyReport);
}

bool COsobyOrgStruktList::AcceptRecordset(CZyrRecordset* pSet)
{
    if (!CEntityList::AcceptRecordset(pSet))
        return false;
    auto& persons = static_cast<CRsOsoby&>(*pSet);
    JoinOsobyBasics(persons);
    // Both details go by one relation name, so that a search by it finds the functions.
    const QString relation = QStringLiteral("Osoby_nOsoby_Mf");
    JoinOsobyFunctions(persons, relation).RemoveUnusedLookups();
    persons.SetSort(kBaseSort);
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
    AddOsobyColumns(*this, {kColumns}, GetContext().OverviewKind);
}
