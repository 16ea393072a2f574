/*
 * Lists the elements of one set, each row joined to the element, its unit and the set itself.
 */
#include "registers/resources/view/catalogue/ProstrSouprList.h"

#include "codelists/RsMJ.h"
#include "framework/ui/lists/ZyrListViewCol.h"
#include "product/core/ids/QelCaptionIds.h"
#include "registers/resources/RsProstr.h"
#include "registers/resources/view/ResourcesCaptionIds.h"

namespace {

constexpr CZyrColumnDecl kColumns[] = {
    {.column = "Prostr.NazProstr", .captionId = kCapNazPrvku, .width = 300},
    {.column = "Mno", .captionId = kCapMnozstvi, .align = kColumnRight, .width = 80},
    {.column = "IdeMJ", .captionId = kCapIdeMJ, .width = 50},
    {.column = "ProstrSoupr.w_datupd", .captionId = CBaseList::kCapDatUpd, .width = 120},
    {.column = "ProstrSoupr.w_osoupd", .captionId = CBaseList::kCapOsoUpd, .width = 120},
};

} // namespace

CProstrSouprList::CProstrSouprList(CZyrRecordset* pSet) : CEntityList(pSet) {}

bool CProstrSouprList::AcceptRecord(CRsProstrSoupr& elements)
{
    elements.Initialize();
    // The element, its unit and the set are all marked before any unused lookup is removed below.
    for (CZyrRecordset* lookup :
         {static_cast<CZyrRecordset*>(elements.m_pProstr), static_cast<CZyrRecordset*>(elements.m_pProstr->m_pMJ),
          static_cast<CZyrRecordset*>(elements.m_pProstrVys)}) {
        lookup->SetUsed();
        lookup->Initialize();
    }
    // Both joined items have lookups of their own, so these are thinned out as well; the element
    // keeps its unit, which was marked above.
    elements.m_pProstr->RemoveUnusedLookups();
    elements.m_pProstrVys->RemoveUnusedLookups();
    elements.RemoveUnusedLookups();
    // ProstrVys is the set and Prostr the element, so within a node the rows are grouped by the
    // set's name.
    elements.SetOrderBy(QStringLiteral("Prostr.nUzlu, ProstrVys.NazProstr, Prostr.NazProstr"));
    return true;
}

void CProstrSouprList::DefineColumns()
{
    CEntityList::DefineColumns();
    AddColumns(kColumns);
}
