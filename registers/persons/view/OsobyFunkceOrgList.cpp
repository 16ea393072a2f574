#include "registers/persons/view/OsobyFunkceOrgList.h"

#include "framework/ui/ZyrListViewCol.h"
#include "registers/persons/RsOsobyFunkce.h"
#include "registers/persons/view/OsobyListing.h"

namespace {

constexpr COsobyColumn kColumns[] = {
    {"varOsobyFullPrijmeni", 5017, kColumnLeft, 150},
    {"varOsobyFullPrijmeniTitulyZa", 5683, kColumnLeft, 150},
    {"IdeOsoby", 4188, kColumnLeft, 80},
    {"NazOrg", 4514, kColumnLeft, 150},
    {"NazFunkce", 4482, kColumnLeft, 125},
    {"JeHlavni", 4139, kColumnCentre, 50},
    {"NazOrgStrukt", 4525, kColumnLeft, 125},
    {"PoznOsoby", 4704, kColumnLeft, 150},
    {"OrgKontakt", 4678, kColumnCentre, 60},
    {"varOsobaAdresaTrv", 4954, kColumnLeft, 180},
    {"varOsobaAdresaPrech", 4955, kColumnLeft, 180},
    {"JeStatutar", 4280, kColumnCentre, 90},
    {"JeOdpZdrojeProstr", 4628, kColumnCentre, 90},
    {"Mistnost", 4405, kColumnLeft, 90},
    {"OsobyFunkce.w_datupd", CBaseList::kCapDatUpd, kColumnLeft, 120},
    {"OsobyFunkce.w_osoupd", CBaseList::kCapOsoUpd, kColumnLeft, 120},
};

} // namespace

bool COsobyFunkceOrgList::AcceptRecordset(CZyrRecordset* pSet)
{
    // The address book's preparation is not this list's: only the entity list base's acceptance.
    if (!CEntityList::AcceptRecordset(pSet))
        return false;
    auto& persons = static_cast<CRsOsoby&>(*pSet);
    JoinOsobyBasics(persons);
    persons.SetSort(QStringLiteral("OsobyFunkce.nUzlu, Prijmeni, Jmeno, NazOrg, NazFunkce"));
    JoinOsobyFunctions(persons, QStringLiteral("Osoby_nOsobyFunkce_Mf")).RemoveUnusedLookups();
    return true;
}

void COsobyFunkceOrgList::DefineColumns()
{
    CEntityList::DefineColumns();
    AddOsobyColumns(*this, {kColumns}, kOverviewBasic);
}
