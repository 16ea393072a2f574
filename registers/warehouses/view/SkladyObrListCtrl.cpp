/*
 * Lists a warehouse's further pictures from the recordset given to it, with their order, name and
 * identifier.
 */
#include "registers/warehouses/view/SkladyObrListCtrl.h"

#include "codelists/RsObr.h"
#include "framework/ui/lists/ZyrListViewCol.h"
#include "product/core/ids/QelCaptionIds.h"

namespace {

constexpr int kCapPorSkladuObr = 5331;

constexpr CZyrColumnDecl kColumns[] = {
    {.column = "PorSkladuObr", .captionId = kCapPorSkladuObr, .align = kColumnCentre, .width = 50},
    {.column = "NazObr", .captionId = kCapNazObr, .align = kColumnLeft, .width = 500},
    {.column = "IdeObr", .captionId = kCapIdeObr, .align = kColumnLeft, .width = 100},
    {.column = "SkladyObr.w_datupd", .captionId = CBaseList::kCapDatUpd, .align = kColumnLeft, .width = 120},
    {.column = "SkladyObr.w_osoupd", .captionId = CBaseList::kCapOsoUpd, .align = kColumnLeft, .width = 120},
};

} // namespace

CSkladyObrListCtrl::CSkladyObrListCtrl(CZyrRecordset* pSet) : CEntityList(pSet) {}

// The picture lookup is switched on because the name and identifier belong to the picture and not
// to the SkladyObr row.
bool CSkladyObrListCtrl::AcceptRecord(CRsSkladyObr& pictures)
{
    pictures.Initialize();
    pictures.m_pObr->SetUsed();
    // Sorting by warehouse first keeps each one's pictures together; within one warehouse
    // PorSkladuObr alone decides.
    pictures.SetOrderBy(QStringLiteral("SkladyObr.nSkladu, SkladyObr.PorSkladuObr"));
    return true;
}

void CSkladyObrListCtrl::DefineColumns()
{
    CEntityList::DefineColumns();
    AddColumns(kColumns);
}
