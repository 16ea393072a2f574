#include "measures/forms/view/PozSilyList.h"

#include "framework/ui/ZyrListViewCol.h"
#include "registers/organisations/RsFunkce.h"
#include "registers/organisations/RsOrg.h"
#include "registers/organisations/RsOrgStrukt.h"
#include "registers/persons/RsOsoby.h"
#include "registers/resources/RsAnZdroje.h"
#include "registers/resources/RsSkupiny.h"

namespace {

constexpr CZyrColumnDecl kRequirementColumns[] = {
    {.column = "NazAnZdroje", .captionId = 4607, .align = kColumnLeft, .width = 200},
    {.column = "IdeAnZdroje", .captionId = 4216, .align = kColumnLeft, .width = 65},
    {.column = "varOsobyFullPrijmeni", .captionId = 5017, .align = kColumnLeft, .width = 150, .computed = true},
    {.column = "varNazPoz", .captionId = 4487, .align = kColumnLeft, .width = 90, .computed = true},
    {.column = "Mno", .captionId = 4653, .align = kColumnRight, .width = 100},
    {.column = "IdeSkupiny", .captionId = 4199, .align = kColumnLeft, .width = 100},
    {.column = "NazOrg", .captionId = 4514, .align = kColumnLeft, .width = 100},
    {.column = "NazOrgStrukt", .captionId = 4525, .align = kColumnLeft, .width = 100},
    {.column = "NazFunkce", .captionId = 4482, .align = kColumnLeft, .width = 100},
    {.column = "JeVyk", .captionId = 4291, .align = kColumnCentre, .width = 50},
    {.column = "JeRid", .captionId = 4273, .align = kColumnCentre, .width = 50},
    {.column = "AnHranyPoz.w_datupd", .captionId = CBaseList::kCapDatUpd, .align = kColumnLeft, .width = 120},
    {.column = "AnHranyPoz.w_osoupd", .captionId = CBaseList::kCapOsoUpd, .align = kColumnLeft, .width = 120},
};

constexpr CZyrColumnDecl kActionColumns[] = {
    {.column = "NazAnZdroje", .captionId = 4607, .align = kColumnLeft, .width = 200},
    {.column = "IdeAnZdroje", .captionId = 4216, .align = kColumnLeft, .width = 65},
    {.column = "varOsobyFullPrijmeni", .captionId = 5017, .align = kColumnLeft, .width = 150, .computed = true},
    {.column = "varNazKodStavu", .captionId = 5087, .align = kColumnLeft, .width = 110, .computed = true},
    {.column = "AnHranyPoz.DatZac", .captionId = 5085, .align = kColumnCentre, .width = 130},
    {.column = "AnHranyPoz.DatKon", .captionId = 5086, .align = kColumnCentre, .width = 130},
    {.column = "NazOrg", .captionId = 4514, .align = kColumnLeft, .width = 100},
    {.column = "NazOrgStrukt", .captionId = 4525, .align = kColumnLeft, .width = 100},
    {.column = "NazFunkce", .captionId = 4482, .align = kColumnLeft, .width = 100},
};

// The person's name parts give the computed name.
constexpr const char* kPersonColumns[] = {"Osoby.Prijmeni", "Osoby.Jmeno", "Osoby.TitulPred", "Osoby.TitulZa"};

} // namespace

CPozSilyList::CPozSilyList() : CPozList() {}

CPozSilyList::CPozSilyList(CZyrRecordset* pSet) : CPozList(pSet) {}

bool CPozSilyList::AcceptRecordset(CZyrRecordset* pSet)
{
    if (!AcceptKind(pSet, CRsAnZdroje::kForces))
        return false;
    CRsAnZdroje* resource = static_cast<CRsAnHranyPoz&>(*pSet).m_pAnZdroje;
    for (CZyrRecordset* joined : std::initializer_list<CZyrRecordset*>{
             resource->m_pOsoby.get(), resource->m_pFunkce.get(), resource->m_pOrgStrukt.get(), resource->m_pOrg.get(),
             resource->m_pSkupiny.get()}) {
        joined->Initialize();
        joined->SetUsed();
    }
    return true;
}

bool CPozSilyList::DeleteRecord()
{
    return DeleteAndNotify();
}

void CPozSilyList::DefineColumns()
{
    CPozList::DefineColumns();
    AddColumns(kRequirementColumns);
    for (const char* column : kPersonColumns)
        AddKeyColumn(QString::fromLatin1(column));
    AddKeyColumn(QStringLiteral("KodUkolu"));
    AddKeyColumn(QStringLiteral("KodAnHranyPoz"));
}

bool CSkuSilyList::DeleteRecord()
{
    return CPozList::DeleteRecord();
}

void CSkuSilyList::DefineColumns()
{
    CPozList::DefineColumns();
    AddColumns(kActionColumns);
    for (const char* column : kPersonColumns)
        AddKeyColumn(QString::fromLatin1(column));
    AddKeyColumn(QStringLiteral("AnHranyPoz.KodStavu"));
}
