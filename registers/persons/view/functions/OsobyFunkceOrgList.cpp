#include "registers/persons/view/functions/OsobyFunkceOrgList.h"

#include "framework/ui/lists/ZyrListViewCol.h"
#include "product/core/ids/QelCaptionIds.h"
#include "registers/organisations/RsOrg.h"
#include "registers/organisations/view/structure/FunkceList.h"
#include "registers/persons/RsOsobyFunkce.h"
#include "registers/persons/view/addressbook/OsobyListing.h"
#include "registers/persons/view/functions/FunkceOsobyList.h"

namespace {

constexpr COsobyColumn kColumns[] = {
    {"varOsobyFullPrijmeni", kCapOsobyFullPrijmeni, kColumnLeft, 150},
    {"varOsobyFullPrijmeniTitulyZa", kCapOsobyFullPrijmeniTitulyZa, kColumnLeft, 150},
    {"IdeOsoby", kCapIdeOsoby, kColumnLeft, 80},
    {"NazOrg", kCapNazOrg, kColumnLeft, 150},
    {"NazFunkce", kCapNazFunkce, kColumnLeft, 125},
    {"JeHlavni", kCapJeHlavni, kColumnCentre, 50},
    {"NazOrgStrukt", kCapNazOrgStrukt, kColumnLeft, 125},
};

constexpr COsobyColumn kClosingColumns[] = {
    {"Mistnost", kCapMistnost, kColumnLeft, 90},
    {"OsobyFunkce.w_datupd", CBaseList::kCapDatUpd, kColumnLeft, 120},
    {"OsobyFunkce.w_osoupd", CBaseList::kCapOsoUpd, kColumnLeft, 120},
};

} // namespace

bool COsobyFunkceOrgList::AcceptRecord(CRsOsoby& persons)
{
    // The address book's preparation is not this list's: its hook is not called.
    JoinOsobyBasics(persons);
    persons.SetSort(QStringLiteral("OsobyFunkce.nUzlu, Prijmeni, Jmeno, NazOrg, NazFunkce"));
    // The own order leads with the assignment's node; a sort the user picks by the organisation goes through it.
    persons.ReadSortThrough(*persons.m_pOrg, {QStringLiteral("NazOrg")}, CRsOsoby::kOrgSortIndex);
    JoinOsobyFunctions(persons, QStringLiteral("Osoby_nOsobyFunkce_Mf")).RemoveUnusedLookups();
    return true;
}

void COsobyFunkceOrgList::DefineColumns()
{
    CEntityList::DefineColumns();
    AddOsobyColumns(*this, {kColumns, kOsobyUnitPersonColumns, kClosingColumns}, kOverviewBasic);
}
