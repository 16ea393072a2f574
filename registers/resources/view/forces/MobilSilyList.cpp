/*
 * Shows the forces linked below a mobile resource as a list. AcceptRecord prepares the link
 * recordset together with the force and its five owner lookups and narrows it to forces;
 * DefineColumns adds columns over the names these joined recordsets supply. A new column from a
 * further lookup needs that lookup marked as used in AcceptRecord too.
 */
#include "registers/resources/view/forces/MobilSilyList.h"

#include "framework/ui/lists/ZyrListViewCol.h"
#include "product/core/ids/QelCaptionIds.h"
#include "registers/organisations/RsFunkce.h"
#include "registers/organisations/RsOrg.h"
#include "registers/organisations/RsOrgStrukt.h"
#include "registers/persons/RsOsoby.h"
#include "registers/resources/RsAnZdroje.h"
#include "registers/resources/RsSkupiny.h"

namespace {

// The last two columns carry the table name, so the change stamp shown is that of the assignment
// row and not of the force or its owners.
constexpr CZyrColumnDecl kColumns[] = {
    {.column = "NazAnZdroje", .captionId = kCapNazAnZdroje, .align = kColumnLeft, .width = 200},
    {.column = "IdeAnZdroje", .captionId = kCapIdeAnZdroje, .align = kColumnLeft, .width = 65},
    {.column = "Prijmeni", .captionId = kCapPrijmeni, .align = kColumnLeft, .width = 75},
    {.column = "Jmeno", .captionId = kCapJmeno, .align = kColumnLeft, .width = 75},
    {.column = "IdeSkupiny", .captionId = kCapIdeSkupiny, .align = kColumnLeft, .width = 100},
    {.column = "NazOrg", .captionId = kCapNazOrg, .align = kColumnLeft, .width = 100},
    {.column = "NazOrgStrukt", .captionId = kCapNazOrgStrukt, .align = kColumnLeft, .width = 100},
    {.column = "NazFunkce", .captionId = kCapNazFunkce, .align = kColumnLeft, .width = 100},
    {.column = "JeVyk", .captionId = kCapJeVyk, .align = kColumnCentre, .width = 50},
    {.column = "JeRid", .captionId = kCapJeRid, .align = kColumnCentre, .width = 50},
    {.column = "AnZdrojeStru.w_datupd", .captionId = CBaseList::kCapDatUpd, .align = kColumnLeft, .width = 120},
    {.column = "AnZdrojeStru.w_osoupd", .captionId = CBaseList::kCapOsoUpd, .align = kColumnLeft, .width = 120},
};

} // namespace

bool CMobilSilyList::AcceptRecord(CRsAnZdrojeStruMobilySily& links)
{
    // Preparation runs from the outside in: the link first, then the force it points to, then the
    // force's owners.
    links.Initialize();
    CRsAnZdroje& force = *links.m_pAnZdrojeNiz;
    force.SetUsed();
    force.Initialize();
    // The list only borrows raw pointers; the force keeps ownership of its lookups.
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

void CMobilSilyList::DefineColumns()
{
    // The base columns come first, so the ones declared here are added after them.
    CEntityList::DefineColumns();
    AddColumns(kColumns);
}
