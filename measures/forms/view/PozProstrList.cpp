/*
 * Lists the material means of a task. AcceptRecord narrows the requirements to resources of the
 * means kind and switches on the joined tables, DefineColumns names what is read from them, and
 * DeleteRecord goes through the shared delete that also informs the task form. A column taken from
 * a joined table relies on the join made in AcceptRecord, so the two have to be changed together.
 */
#include "measures/forms/view/PozProstrList.h"

#include "codelists/RsMJ.h"
#include "framework/ui/lists/ZyrListViewCol.h"
#include "product/core/RsTypy.h"
#include "product/core/ids/QelCaptionIds.h"
#include "product/entity/QelEntityCaptionIds.h"
#include "registers/organisations/RsOrg.h"
#include "registers/organisations/RsOrgStrukt.h"
#include "registers/resources/RsAnZdroje.h"
#include "registers/resources/RsProstr.h"
#include "registers/resources/RsSkupiny.h"

namespace {

// Columns marked computed are not read from a table under that name. The AnHranyPoz prefix ties
// the update time and user to the requirement itself, not to a joined record.
constexpr CZyrColumnDecl kColumns[] = {
    {.column = "NazAnZdroje", .captionId = kCapNazAnZdroje, .align = kColumnLeft, .width = 200},
    {.column = "IdeAnZdroje", .captionId = kCapIdeAnZdroje, .align = kColumnLeft, .width = 65},
    {.column = "NazProstr", .captionId = kCapNazProstr, .align = kColumnLeft, .width = 150},
    {.column = "varNazPoz", .captionId = kCapKodAnHranyPoz, .align = kColumnLeft, .width = 90, .computed = true},
    {.column = "Mno", .captionId = kCapMnozstvi, .align = kColumnRight, .width = 80},
    {.column = "IdeMJ", .captionId = kCapIdeMJ, .align = kColumnLeft, .width = 30},
    {.column = "NazTypu", .captionId = kCapTypProstr, .align = kColumnLeft, .width = 175},
    {.column = "IdeSkupiny", .captionId = kCapIdeSkupiny, .align = kColumnLeft, .width = 100},
    {.column = "NazOrg", .captionId = kCapNazOrg, .align = kColumnLeft, .width = 100},
    {.column = "NazOrgStrukt", .captionId = kCapNazOrgStrukt, .align = kColumnLeft, .width = 100},
    {.column = "AnHranyPoz.w_datupd", .captionId = CBaseList::kCapDatUpd, .align = kColumnLeft, .width = 120},
    {.column = "AnHranyPoz.w_osoupd", .captionId = CBaseList::kCapOsoUpd, .align = kColumnLeft, .width = 120},
};

} // namespace

CPozProstrList::CPozProstrList() : CPozList() {}

CPozProstrList::CPozProstrList(CZyrRecordset* pSet) : CPozList(pSet) {}

// False means that the requirements have no resource record to filter by, and the list cannot be
// used.
bool CPozProstrList::AcceptRecord(CRsAnHranyPoz& requirements)
{
    // Has to come first: it initializes the resource, whose own lookups are switched on below.
    if (!AcceptKind(requirements, CRsAnZdroje::kMeans))
        return false;
    CRsAnZdroje* resource = requirements.m_pAnZdroje;
    CRsProstr* item = resource->m_pProstr;
    // The pointers are gathered before the first Initialize call, so the item's type and unit
    // records must already exist at that moment.
    for (CZyrRecordset* joined : std::initializer_list<CZyrRecordset*>{
             resource->m_pOrgStrukt.get(), resource->m_pOrg.get(), resource->m_pSkupiny.get(), item,
             item->m_pTypy.get(), item->m_pMJ.get()}) {
        joined->Initialize();
        joined->SetUsed();
    }
    return true;
}

// Replaces the plain list delete, so that the form hears of the change once the wait for the row
// to go is over.
bool CPozProstrList::DeleteRecord()
{
    return DeleteAndNotify();
}

void CPozProstrList::DefineColumns()
{
    CPozList::DefineColumns();
    AddColumns(kColumns);
    // These are given by name alone, without the caption, alignment and width that the columns
    // above have.
    for (const char* column : {"Prostr.nTypuProstr", "KodUkolu", "KodAnHranyPoz"})
        AddKeyColumn(QString::fromLatin1(column));
}
