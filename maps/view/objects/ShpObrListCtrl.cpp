/*
 * Shows the pictures attached to a map object, using a recordset supplied by the creator.
 * AcceptRecord initializes it, brings in the picture record and sorts the rows; DefineColumns
 * appends the columns to those of the base.
 */
#include "maps/view/objects/ShpObrListCtrl.h"

#include "codelists/RsObr.h"
#include "framework/ui/lists/ZyrListViewCol.h"
#include "maps/view/MapsCaptionIds.h"
#include "product/core/ids/QelCaptionIds.h"

namespace {

constexpr CZyrColumnDecl kColumns[] = {
    {.column = "PorShpObr", .captionId = kCapPorShpObr, .align = kColumnCentre, .width = 60},
    {.column = "NazObr", .captionId = kCapNazObr, .align = kColumnLeft, .width = 200},
    {.column = "IdeObr", .captionId = kCapIdeObr, .align = kColumnLeft, .width = 100},
    {.column = "ShpObr.w_datupd", .captionId = CBaseList::kCapDatUpd, .align = kColumnLeft, .width = 120},
    {.column = "ShpObr.w_osoupd", .captionId = CBaseList::kCapOsoUpd, .align = kColumnLeft, .width = 120},
};

} // namespace

CShpObrListCtrl::CShpObrListCtrl(CZyrRecordset* pSet) : CEntityList(pSet) {}

bool CShpObrListCtrl::AcceptRecord(CRsShpObr& pictures)
{
    pictures.Initialize();
    // NazObr and IdeObr describe the picture itself, not its attachment, so the picture record
    // must be in use. The call relies on m_pObr being set by now.
    pictures.m_pObr->SetUsed();
    pictures.SetOrderBy(QStringLiteral("ShpObr.nShp, ShpObr.PorShpObr"));
    return true;
}

void CShpObrListCtrl::DefineColumns()
{
    CEntityList::DefineColumns();
    AddColumns(kColumns);
}
