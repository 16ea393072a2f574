/*
 * Sets up the grid of a bridge's spans: the recordset is initialised on acceptance, and the
 * columns below follow those of the base list.
 */
#include "registers/railway/view/structures/InfraMostyPoleList.h"

#include "framework/ui/lists/ZyrListViewCol.h"
#include "registers/railway/view/RailwayCaptionIds.h"

namespace {

// Only the audit columns are qualified by table, since such names can occur in a joined table too.
constexpr CZyrColumnDecl kColumns[] = {
    {.column = "PorPole", .captionId = kCapPorPole, .align = kColumnCentre, .width = 60},
    {.column = "DelkaPole", .captionId = kCapDelkaPole, .align = kColumnRight, .width = 60},
    {.column = "CharPole", .captionId = kCapChar, .align = kColumnLeft, .width = 300},
    {.column = "InfraMostyPole.w_datupd", .captionId = CBaseList::kCapDatUpd, .align = kColumnLeft, .width = 120},
    {.column = "InfraMostyPole.w_osoupd", .captionId = CBaseList::kCapOsoUpd, .align = kColumnLeft, .width = 120},
};

} // namespace

CInfraMostyPoleList::CInfraMostyPoleList(CZyrRecordset* pSet) : CEntityList(pSet) {}

bool CInfraMostyPoleList::AcceptRecord(CRsInfraMostyPole& spans)
{
    spans.Initialize();
    return true;
}

void CInfraMostyPoleList::DefineColumns()
{
    // The base must add its columns before these to keep its place in front.
    CEntityList::DefineColumns();
    AddColumns(kColumns);
}
