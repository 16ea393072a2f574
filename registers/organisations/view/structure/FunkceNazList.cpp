/*
 * Shows functions by name and order number only, leaving out the unit and organisation columns.
 * The record is prepared through CFunkceList::JoinUnit, so both lists read the same joined tables.
 */
#include "registers/organisations/view/structure/FunkceNazList.h"

#include "framework/ui/lists/ZyrListViewCol.h"
#include "product/core/ids/QelCaptionIds.h"
#include "registers/organisations/view/structure/FunkceList.h"

namespace {

constexpr CZyrColumnDecl kColumns[] = {
    {.column = "NazFunkce", .captionId = kCapNazFunkce, .align = kColumnLeft, .width = 410},
    {.column = "PorFunkce", .captionId = CFunkceList::kCapPorFunkce, .align = kColumnCentre, .width = 90},
    {.column = "Funkce.w_datupd", .captionId = CBaseList::kCapDatUpd, .align = kColumnLeft, .width = 120},
    {.column = "Funkce.w_osoupd", .captionId = CBaseList::kCapOsoUpd, .align = kColumnLeft, .width = 120},
};

} // namespace

// Passes a recordset supplied by the caller to the base list; the default constructor supplies
// none.
CFunkceNazList::CFunkceNazList(CZyrRecordset* pSet) : CEntityList(pSet) {}

void CFunkceNazList::DefineColumns()
{
    CEntityList::DefineColumns();
    AddColumns(kColumns);
}

bool CFunkceNazList::AcceptRecord(CRsFunkce& functions)
{
    CFunkceList::JoinUnit(functions);
    // The same order as in CFunkceList; change both together, or a unit's functions will be
    // ordered differently in the two lists.
    functions.SetSort(QStringLiteral("PorFunkce, NazFunkce"));
    return true;
}
