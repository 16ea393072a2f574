/*
 * Shows the links of a map object as a list inside a form. The recordset comes from the creator
 * and is passed to the base; AcceptRecord prepares and sorts it, and DefineColumns adds the link
 * columns.
 */
#include "maps/view/objects/ShpLinkListCtrl.h"

#include "framework/ui/lists/ZyrListViewCol.h"
#include "maps/view/MapsCaptionIds.h"
#include "product/core/ids/QelCaptionIds.h"

namespace {

constexpr CZyrColumnDecl kColumns[] = {
    {.column = "PorShpLink", .captionId = kCapPorShpLink, .align = kColumnCentre, .width = 50},
    {.column = "Link", .captionId = kCapLink, .align = kColumnLeft, .width = 400},
    {.column = "ShpLink.Pozn", .captionId = kCapPoznamka, .align = kColumnLeft, .width = 400},
    {.column = "ShpLink.w_datupd", .captionId = CBaseList::kCapDatUpd, .align = kColumnLeft, .width = 120},
    {.column = "ShpLink.w_osoupd", .captionId = CBaseList::kCapOsoUpd, .align = kColumnLeft, .width = 120},
};

} // namespace

CShpLinkListCtrl::CShpLinkListCtrl(CZyrRecordset* pSet) : CEntityList(pSet) {}

bool CShpLinkListCtrl::AcceptRecord(CRsShpLink& links)
{
    links.Initialize();
    // Set after Initialize, so that call cannot undo the order. Link 2 of object 7 comes before
    // link 1 of object 8.
    links.SetOrderBy(QStringLiteral("ShpLink.nShp, ShpLink.PorShpLink"));
    return true;
}

void CShpLinkListCtrl::DefineColumns()
{
    CEntityList::DefineColumns();
    AddColumns(kColumns);
}
