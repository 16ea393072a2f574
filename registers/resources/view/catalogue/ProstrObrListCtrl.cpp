/*
 * Lists the further pictures of one catalogue item, each row joined to its picture for the name
 * and code.
 */
#include "registers/resources/view/catalogue/ProstrObrListCtrl.h"

#include "codelists/RsObr.h"
#include "framework/ui/lists/ZyrListViewCol.h"
#include "product/core/ids/QelCaptionIds.h"
#include "registers/resources/view/ResourcesCaptionIds.h"

namespace {

constexpr CZyrColumnDecl kColumns[] = {
    {.column = "PorProstrObr", .captionId = kCapPorProstrObr, .align = kColumnCentre, .width = 50},
    {.column = "NazObr", .captionId = kCapNazObr, .width = 500},
    {.column = "IdeObr", .captionId = kCapIdeObr, .width = 100},
    {.column = "ProstrObr.w_datupd", .captionId = CBaseList::kCapDatUpd, .width = 120},
    {.column = "ProstrObr.w_osoupd", .captionId = CBaseList::kCapOsoUpd, .width = 120},
};

} // namespace

CProstrObrListCtrl::CProstrObrListCtrl(CZyrRecordset* pSet) : CEntityList(pSet) {}

bool CProstrObrListCtrl::AcceptRecord(CRsProstrObr& pictures)
{
    pictures.Initialize();
    // NazObr and IdeObr are read through this lookup, so it must be marked before the unused ones
    // are removed.
    pictures.m_pObr->SetUsed();
    pictures.RemoveUnusedLookups();
    // The item key leads, so PorProstrObr orders the pictures within their item.
    pictures.SetOrderBy(QStringLiteral("ProstrObr.nProstr, ProstrObr.PorProstrObr"));
    return true;
}

void CProstrObrListCtrl::DefineColumns()
{
    CEntityList::DefineColumns();
    AddColumns(kColumns);
}
