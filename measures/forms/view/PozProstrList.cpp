#include "measures/forms/view/PozProstrList.h"

#include "app/core/RsTypy.h"
#include "framework/ui/ZyrListViewCol.h"
#include "registers/organisations/RsOrg.h"
#include "registers/organisations/RsOrgStrukt.h"
#include "registers/resources/RsAnZdroje.h"
#include "registers/codes/RsMJ.h"
#include "registers/resources/RsProstr.h"
#include "registers/resources/RsSkupiny.h"

namespace {

constexpr CZyrColumnDecl kColumns[] = {
    {.column = "NazAnZdroje", .captionId = 4607, .align = kColumnLeft, .width = 200},
    {.column = "IdeAnZdroje", .captionId = 4216, .align = kColumnLeft, .width = 65},
    {.column = "NazProstr", .captionId = 4544, .align = kColumnLeft, .width = 150},
    {.column = "varNazPoz", .captionId = 4487, .align = kColumnLeft, .width = 90, .computed = true},
    {.column = "Mno", .captionId = 4448, .align = kColumnRight, .width = 80},
    {.column = "IdeMJ", .captionId = 4409, .align = kColumnLeft, .width = 30},
    {.column = "NazTypu", .captionId = 4580, .align = kColumnLeft, .width = 175},
    {.column = "IdeSkupiny", .captionId = 4199, .align = kColumnLeft, .width = 100},
    {.column = "NazOrg", .captionId = 4514, .align = kColumnLeft, .width = 100},
    {.column = "NazOrgStrukt", .captionId = 4525, .align = kColumnLeft, .width = 100},
    {.column = "AnHranyPoz.w_datupd", .captionId = CBaseList::kCapDatUpd, .align = kColumnLeft, .width = 120},
    {.column = "AnHranyPoz.w_osoupd", .captionId = CBaseList::kCapOsoUpd, .align = kColumnLeft, .width = 120},
};

} // namespace

CPozProstrList::CPozProstrList() : CPozList() {}

CPozProstrList::CPozProstrList(CZyrRecordset* pSet) : CPozList(pSet) {}

bool CPozProstrList::AcceptRecordset(CZyrRecordset* pSet)
{
    if (!AcceptKind(pSet, CRsAnZdroje::kMeans))
        return false;
    CRsAnZdroje* resource = static_cast<CRsAnHranyPoz&>(*pSet).m_pAnZdroje;
    CRsProstr* item = resource->m_pProstr;
    for (CZyrRecordset* joined : std::initializer_list<CZyrRecordset*>{
             resource->m_pOrgStrukt.get(), resource->m_pOrg.get(), resource->m_pSkupiny.get(), item,
             item->m_pTypy.get(), item->m_pMJ.get()}) {
        joined->Initialize();
        joined->SetUsed();
    }
    return true;
}

bool CPozProstrList::DeleteRecord()
{
    return DeleteAndNotify();
}

void CPozProstrList::DefineColumns()
{
    CPozList::DefineColumns();
    AddColumns(kColumns);
    for (const char* column : {"Prostr.nTypuProstr", "KodUkolu", "KodAnHranyPoz"})
        AddKeyColumn(QString::fromLatin1(column));
}
