/*
 * Lists the forces linked to a mobile resource, together with each force's person, function, unit,
 * organisation and group. AcceptRecordset switches on the joins and narrows the rows, and
 * DefineColumns adds the columns that read from those joins. A column added from another table
 * therefore needs its lookup switched on as well.
 */
#include "registers/resources/view/MobilSilyList.h"

#include "framework/ui/ZyrListViewCol.h"
#include "registers/organisations/RsFunkce.h"
#include "registers/organisations/RsOrg.h"
#include "registers/organisations/RsOrgStrukt.h"
#include "registers/persons/RsOsoby.h"
#include "registers/resources/RsAnZdroje.h"
#include "registers/resources/RsSkupiny.h"

namespace {

// The last two columns carry the table name, so they show when and by whom the link was changed,
// not the force.
constexpr CZyrColumnDecl kColumns[] = {
    {.column = "NazAnZdroje", .captionId = 4607, .align = kColumnLeft, .width = 200},
    {.column = "IdeAnZdroje", .captionId = 4216, .align = kColumnLeft, .width = 65},
    {.column = "Prijmeni", .captionId = 4721, .align = kColumnLeft, .width = 75},
    {.column = "Jmeno", .captionId = 4304, .align = kColumnLeft, .width = 75},
    {.column = "IdeSkupiny", .captionId = 4199, .align = kColumnLeft, .width = 100},
    {.column = "NazOrg", .captionId = 4514, .align = kColumnLeft, .width = 100},
    {.column = "NazOrgStrukt", .captionId = 4525, .align = kColumnLeft, .width = 100},
    {.column = "NazFunkce", .captionId = 4482, .align = kColumnLeft, .width = 100},
    {.column = "JeVyk", .captionId = 4291, .align = kColumnCentre, .width = 50},
    {.column = "JeRid", .captionId = 4273, .align = kColumnCentre, .width = 50},
    {.column = "AnZdrojeStru.w_datupd", .captionId = CBaseList::kCapDatUpd, .align = kColumnLeft, .width = 120},
    {.column = "AnZdrojeStru.w_osoupd", .captionId = CBaseList::kCapOsoUpd, .align = kColumnLeft, .width = 120},
};

} // namespace

bool CMobilSilyList::AcceptRecordset(CZyrRecordset* pSet)
{
    if (!CEntityList::AcceptRecordset(pSet))
        return false;
    // The cast is unchecked: the list has to be given a CRsAnZdrojeStruMobilySily.
    auto& links = static_cast<CRsAnZdrojeStruMobilySily&>(*pSet);
    links.Initialize();
    // The joins are set up from the outside in: the link, the force it points to, then the force's
    // own lookups.
    CRsAnZdroje& force = *links.m_pAnZdrojeNiz;
    force.SetUsed();
    force.Initialize();
    // The list's type is spelled out because the pointers are of different classes and the loop
    // could not deduce a common one.
    for (CZyrRecordset* owner :
         std::initializer_list<CZyrRecordset*>{force.m_pOsoby.get(), force.m_pFunkce.get(), force.m_pOrgStrukt.get(),
                                               force.m_pOrg.get(), force.m_pSkupiny.get()}) {
        owner->SetUsed();
        owner->Initialize();
    }
    // Only forces, on top of the structure kind.
    links.AddBaseFilter(force.GetSourceName() + QStringLiteral(".KodTypu = ") + QString::number(CRsAnZdroje::kForces));
    return true;
}

// The base list's columns are defined first, then kColumns in the order of the table.
void CMobilSilyList::DefineColumns()
{
    CEntityList::DefineColumns();
    AddColumns(kColumns);
}
