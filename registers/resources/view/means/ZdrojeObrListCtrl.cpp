/*
 * Sets up a list of one resource's pictures: the recordset gets its picture lookup and order, and
 * the columns then show order, name, identifier and last change.
 */
#include "registers/resources/view/means/ZdrojeObrListCtrl.h"

#include "codelists/RsObr.h"
#include "framework/ui/lists/ZyrListViewCol.h"
#include "product/core/ids/QelCaptionIds.h"

namespace {

constexpr CZyrColumnDecl kColumns[] = {
    {.column = "PorAnZdrojeStru", .captionId = kCapPor, .align = kColumnCentre, .width = 50},
    {.column = "NazObr", .captionId = kCapNazObr, .width = 500},
    {.column = "IdeObr", .captionId = kCapIdeObr, .width = 100},
    {.column = "AnZdrojeStru.w_datupd", .captionId = CBaseList::kCapDatUpd, .width = 120},
    {.column = "AnZdrojeStru.w_osoupd", .captionId = CBaseList::kCapOsoUpd, .width = 120},
};

} // namespace

CZdrojeObrListCtrl::CZdrojeObrListCtrl(CZyrRecordset* pSet) : CEntityList(pSet) {}

bool CZdrojeObrListCtrl::AcceptRecord(CRsAnZdrojeStruObr& pictures)
{
    pictures.Initialize();
    // Marked before RemoveUnusedLookups, which would otherwise drop the lookup.
    pictures.m_pObr->SetUsed();
    pictures.RemoveUnusedLookups();
    // Pictures sharing an order number fall back to their own key, so the order stays the same on
    // each read.
    pictures.SetOrderBy(
        QStringLiteral("AnZdrojeStru.nAnZdroje, AnZdrojeStru.PorAnZdrojeStru, AnZdrojeStru.nAnZdrojeStru"));
    return true;
}

void CZdrojeObrListCtrl::DefineColumns()
{
    CEntityList::DefineColumns();
    AddColumns(kColumns);
}
