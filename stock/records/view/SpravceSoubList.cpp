/*
 * Shows the stored files by adding four columns to those of the base list, the change date and
 * author being qualified with the table name Soub.
 */
#include "stock/records/view/SpravceSoubList.h"

#include "framework/ui/lists/ZyrListViewCol.h"
#include "product/core/ids/QelCaptionIds.h"

namespace {

constexpr CZyrColumnDecl kColumns[] = {
    {.column = "nSoub", .captionId = 5600, .align = kColumnLeft, .width = 90},
    {.column = "NazSoub", .captionId = kCapNazSoub, .align = kColumnLeft, .width = 120},
    {.column = "Soub.w_datupd", .captionId = CBaseList::kCapDatUpd, .align = kColumnLeft, .width = 120},
    {.column = "Soub.w_osoupd", .captionId = CBaseList::kCapOsoUpd, .align = kColumnLeft, .width = 120},
};

} // namespace

void CSpravceSoubList::DefineColumns()
{
    CEntityList::DefineColumns();
    AddColumns(kColumns);
}
