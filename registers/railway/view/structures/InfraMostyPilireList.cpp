/*
 * Sets up the grid of a bridge's piers. The recordset is initialised when the list accepts it, and
 * the columns below are added behind those of the base list.
 */
#include "registers/railway/view/structures/InfraMostyPilireList.h"

#include "framework/ui/lists/ZyrListViewCol.h"
#include "registers/railway/view/RailwayCaptionIds.h"

namespace {

// Each .column is the name the data is read by; the audit pair is qualified by table, which keeps
// the names unique in a join.
constexpr CZyrColumnDecl kColumns[] = {
    {.column = "PorPilire", .captionId = kCapPorPilire, .align = kColumnCentre, .width = 70},
    {.column = "VyskaPilire", .captionId = kCapVyskaPilire, .align = kColumnRight, .width = 60},
    {.column = "CharPilire", .captionId = kCapChar, .align = kColumnLeft, .width = 200},
    {.column = "DruMaterialu", .captionId = kCapDruMaterialu, .align = kColumnLeft, .width = 200},
    {.column = "InfraMostyPilire.w_datupd", .captionId = CBaseList::kCapDatUpd, .align = kColumnLeft, .width = 120},
    {.column = "InfraMostyPilire.w_osoupd", .captionId = CBaseList::kCapOsoUpd, .align = kColumnLeft, .width = 120},
};

} // namespace

CInfraMostyPilireList::CInfraMostyPilireList(CZyrRecordset* pSet) : CEntityList(pSet) {}

bool CInfraMostyPilireList::AcceptRecord(CRsInfraMostyPilire& piers)
{
    piers.Initialize();
    return true;
}

void CInfraMostyPilireList::DefineColumns()
{
    // Calling the base later would move its columns behind these.
    CEntityList::DefineColumns();
    AddColumns(kColumns);
}
