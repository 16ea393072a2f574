/*
 * Lists the forces of a task in two ways: as requirements and, in the derived class, as forces in
 * action. Both use the same AcceptRecord, so they show rows of the same resource kind with the
 * same joins, and differ in their columns and in how they delete. The person's name is a computed
 * column, for which both lists also read its parts.
 */
#include "measures/forms/view/PozSilyList.h"

#include "framework/ui/lists/ZyrListViewCol.h"
#include "product/core/ids/QelCaptionIds.h"
#include "registers/organisations/RsFunkce.h"
#include "registers/organisations/RsOrg.h"
#include "registers/organisations/RsOrgStrukt.h"
#include "registers/persons/RsOsoby.h"
#include "registers/resources/RsAnZdroje.h"
#include "registers/resources/RsSkupiny.h"

namespace {

// Mno is the column that the means show as a quantity; here it has the caption for the number of
// workers, and there is no unit beside it.
constexpr CZyrColumnDecl kRequirementColumns[] = {
    {.column = "NazAnZdroje", .captionId = kCapNazAnZdroje, .align = kColumnLeft, .width = 200},
    {.column = "IdeAnZdroje", .captionId = kCapIdeAnZdroje, .align = kColumnLeft, .width = 65},
    {.column = "varOsobyFullPrijmeni",
     .captionId = kCapOsobyFullPrijmeni,
     .align = kColumnLeft,
     .width = 150,
     .computed = true},
    {.column = "varNazPoz", .captionId = kCapKodAnHranyPoz, .align = kColumnLeft, .width = 90, .computed = true},
    {.column = "Mno", .captionId = kCapMnoPocetPrac, .align = kColumnRight, .width = 100},
    {.column = "IdeSkupiny", .captionId = kCapIdeSkupiny, .align = kColumnLeft, .width = 100},
    {.column = "NazOrg", .captionId = kCapNazOrg, .align = kColumnLeft, .width = 100},
    {.column = "NazOrgStrukt", .captionId = kCapNazOrgStrukt, .align = kColumnLeft, .width = 100},
    {.column = "NazFunkce", .captionId = kCapNazFunkce, .align = kColumnLeft, .width = 100},
    {.column = "JeVyk", .captionId = kCapJeVyk, .align = kColumnCentre, .width = 50},
    {.column = "JeRid", .captionId = kCapJeRid, .align = kColumnCentre, .width = 50},
    {.column = "AnHranyPoz.w_datupd", .captionId = CBaseList::kCapDatUpd, .align = kColumnLeft, .width = 120},
    {.column = "AnHranyPoz.w_osoupd", .captionId = CBaseList::kCapOsoUpd, .align = kColumnLeft, .width = 120},
};

// Quantity, group and the two flags give way to the state and the actual start and end. The dates
// carry the AnHranyPoz prefix because they are those of the requirement's row, not of a joined
// record.
constexpr CZyrColumnDecl kActionColumns[] = {
    {.column = "NazAnZdroje", .captionId = kCapNazAnZdroje, .align = kColumnLeft, .width = 200},
    {.column = "IdeAnZdroje", .captionId = kCapIdeAnZdroje, .align = kColumnLeft, .width = 65},
    {.column = "varOsobyFullPrijmeni",
     .captionId = kCapOsobyFullPrijmeni,
     .align = kColumnLeft,
     .width = 150,
     .computed = true},
    {.column = "varNazKodStavu", .captionId = kCapNazKodStavu, .align = kColumnLeft, .width = 110, .computed = true},
    {.column = "AnHranyPoz.DatZac", .captionId = kCapDatZacSkut, .align = kColumnCentre, .width = 130},
    {.column = "AnHranyPoz.DatKon", .captionId = kCapDatKonSkut, .align = kColumnCentre, .width = 130},
    {.column = "NazOrg", .captionId = kCapNazOrg, .align = kColumnLeft, .width = 100},
    {.column = "NazOrgStrukt", .captionId = kCapNazOrgStrukt, .align = kColumnLeft, .width = 100},
    {.column = "NazFunkce", .captionId = kCapNazFunkce, .align = kColumnLeft, .width = 100},
};

// The person's name parts give the computed name.
constexpr const char* kPersonColumns[] = {"Osoby.Prijmeni", "Osoby.Jmeno", "Osoby.TitulPred", "Osoby.TitulZa"};

} // namespace

CPozSilyList::CPozSilyList() : CPozList() {}

CPozSilyList::CPozSilyList(CZyrRecordset* pSet) : CPozList(pSet) {}

// Also serves CSkuSilyList, which does not override it, so a join removed here is missing in both
// lists.
bool CPozSilyList::AcceptRecord(CRsAnHranyPoz& requirements)
{
    // Filters by resource kind and initializes the resource; the loop below relies on the second.
    if (!AcceptKind(requirements, CRsAnZdroje::kForces))
        return false;
    CRsAnZdroje* resource = requirements.m_pAnZdroje;
    for (CZyrRecordset* joined : std::initializer_list<CZyrRecordset*>{
             resource->m_pOsoby.get(), resource->m_pFunkce.get(), resource->m_pOrgStrukt.get(), resource->m_pOrg.get(),
             resource->m_pSkupiny.get()}) {
        joined->Initialize();
        joined->SetUsed();
    }
    return true;
}

// Waits for the row to disappear and then has the form notify its callers.
bool CPozSilyList::DeleteRecord()
{
    return DeleteAndNotify();
}

void CPozSilyList::DefineColumns()
{
    CPozList::DefineColumns();
    AddColumns(kRequirementColumns);
    // The computed varOsobyFullPrijmeni has no table column of its own, so the parts of the name
    // are read along with each row.
    for (const char* column : kPersonColumns)
        AddKeyColumn(QString::fromLatin1(column));
    AddKeyColumn(QStringLiteral("KodUkolu"));
    AddKeyColumn(QStringLiteral("KodAnHranyPoz"));
}

// Names CPozList on purpose and so passes over the version in CPozSilyList: the base list's delete
// runs without the wait and the notification of DeleteAndNotify.
bool CSkuSilyList::DeleteRecord()
{
    return CPozList::DeleteRecord();
}

// Starts from CPozList's columns. Calling the parent CPozSilyList instead would bring in the
// requirement columns too, and the resource, person and organisation would appear twice.
void CSkuSilyList::DefineColumns()
{
    CPozList::DefineColumns();
    AddColumns(kActionColumns);
    for (const char* column : kPersonColumns)
        AddKeyColumn(QString::fromLatin1(column));
    // The state's code is read beside varNazKodStavu, the computed column that shows the state in
    // words.
    AddKeyColumn(QStringLiteral("AnHranyPoz.KodStavu"));
}
