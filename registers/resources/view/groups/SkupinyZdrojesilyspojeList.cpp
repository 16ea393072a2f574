/*
 * Lists the members of the groups with their contacts, one row per member, by joining the forces
 * and their lookups to the groups recordset. AcceptRecord builds the join and the order, and
 * DefineColumns lays out the columns, leaving out the clearance in one edition. The computed texts
 * of a row are made from other values, which DefineColumns adds as key columns, so a new computed
 * column may need its sources added there too.
 */
#include "registers/resources/view/groups/SkupinyZdrojesilyspojeList.h"

#include "framework/ui/lists/ZyrListViewCol.h"
#include "product/core/RsTypy.h"
#include "product/core/ids/QelCaptionIds.h"
#include "product/entity/QelEntityCaptionIds.h"
#include "product/entity/bases/BaseForm.h"
#include "registers/organisations/RsFunkce.h"
#include "registers/organisations/RsOrg.h"
#include "registers/organisations/RsOrgStrukt.h"
#include "registers/persons/RsOsoby.h"
#include "registers/persons/view/addressbook/OsobyListing.h"
#include "registers/resources/RsAnZdroje.h"
#include "registers/resources/view/ResourcesCaptionIds.h"
#include "registers/resources/view/ResourcesTemplateIds.h"
#include "registers/sites/RsBudovy.h"
#include "registers/sites/RsPracov.h"

namespace {

// Columns named var are marked computed, as the record makes their text and the database has no
// such column. From PorSkupiny to varFax the fields and their order match the printed contacts
// report. Names such as Org.NazOrg carry their table because several tables are joined here.
constexpr CZyrColumnDecl kBeforeClearance[] = {
    {.column = "IdeSkupiny", .captionId = kCapIdeSkupiny, .align = kColumnLeft, .width = 90},
    {.column = "PorSkupiny", .captionId = kCapPor, .align = kColumnCentre, .width = 35},
    {.column = "NazAnZdroje", .captionId = kCapNazAnZdroje, .align = kColumnLeft, .width = 200},
    {.column = "varJmenoPlne", .captionId = kCapJmenoPlne, .align = kColumnLeft, .width = 150, .computed = true},
    {.column = "Org.NazOrg", .captionId = kCapNazOrg, .align = kColumnLeft, .width = 150},
    {.column = "IdeOrgStrukt", .captionId = kCapIdeOrgStrukt, .align = kColumnLeft, .width = 70},
    {.column = "NazFunkce", .captionId = kCapNazFunkce, .align = kColumnLeft, .width = 200},
    {.column = "varEmail", .captionId = kCapEmail, .align = kColumnLeft, .width = 150, .computed = true},
    {.column = "varMobil", .captionId = kCapSpojeMobil, .align = kColumnLeft, .width = 100, .computed = true},
    {.column = "varKrizovy", .captionId = kCapKrizovy, .align = kColumnLeft, .width = 100, .computed = true},
    {.column = "varEvak", .captionId = kCapEvak, .align = kColumnLeft, .width = 100, .computed = true},
    {.column = "varTelefonPrace", .captionId = kCapTelefonPrace, .align = kColumnLeft, .width = 100, .computed = true},
    {.column = "varTelefonAdresaTrv",
     .captionId = kCapTelefonAdresaTrv,
     .align = kColumnLeft,
     .width = 100,
     .computed = true},
    {.column = "varTelefonAdresaPrech",
     .captionId = kCapTelefonAdresaPrech,
     .align = kColumnLeft,
     .width = 100,
     .computed = true},
    {.column = "varFax", .captionId = kCapSpojeFax, .align = kColumnLeft, .width = 100, .computed = true},
    {.column = "IdeAnZdroje", .captionId = kCapIdeAnZdroje, .align = kColumnLeft, .width = 65},
    {.column = "NazOrgStrukt", .captionId = kCapNazOrgStrukt, .align = kColumnLeft, .width = 100},
    {.column = "NazSkupiny", .captionId = kCapNazSkupiny, .align = kColumnLeft, .width = 350},
    {.column = "NazTypu", .captionId = kCapTypSkupiny, .align = kColumnLeft, .width = 150},
    {.column = "Pracov.IdePracov", .captionId = kCapIdePracov, .align = kColumnLeft, .width = 60},
    {.column = "Pracov.NazPracov", .captionId = kCapNazPracov, .align = kColumnLeft, .width = 150},
    {.column = "Pracov.MistnostPracov", .captionId = kCapMistnostPracov, .align = kColumnLeft, .width = 110},
    {.column = "varPracovSpojeFullLine",
     .captionId = kCapPracovSpojeSkupiny,
     .align = kColumnLeft,
     .width = 100,
     .computed = true},
    {.column = "Budovy.IdeBudovy", .captionId = kCapIdeBudovyPracov, .align = kColumnLeft, .width = 85},
    {.column = "Budovy.NazBudovy", .captionId = kCapNazBudovyPracov, .align = kColumnLeft, .width = 200},
    {.column = "Pozn", .captionId = kCapPoznamka, .align = kColumnLeft, .width = 340},
};

// The person's security clearance and special facts, which the TPKV edition does not keep.
constexpr CZyrColumnDecl kClearance[] = {
    {.column = "varKodBezpProv", .captionId = kCapKodBezpProv, .align = kColumnLeft, .width = 140, .computed = true},
    {.column = "DatBezpOsvDo", .captionId = kCapDatBezpOsvDo, .align = kColumnLeft, .width = 90},
    {.column = "varKodZvlSku", .captionId = kCapKodZvlSku, .align = kColumnLeft, .width = 100, .computed = true},
    {.column = "DatZvlUrcDo", .captionId = kCapDatZvlUrcDo, .align = kColumnLeft, .width = 90},
};

// Kept apart from the first table so that the column stays last whether or not the clearance
// columns come before it.
constexpr CZyrColumnDecl kAfterClearance[] = {
    {.column = "varPrijmeniPlne",
     .captionId = kCapOsobyFullPrijmeni,
     .align = kColumnLeft,
     .width = 150,
     .computed = true},
};

// What the member texts are built from.
constexpr const char* kMemberValues[] = {"Osoby.nOsoby",  "Osoby.Prijmeni", "Osoby.Jmeno",    "Osoby.TitulPred",
                                         "Osoby.TitulZa", "Osoby.IdeOsoby", "Pracov.nPracov", "KodBezpProv",
                                         "KodBezpPouc",   "KodZvlSku"};

} // namespace

// New adds a group, not a member, and the report is the printed form of these contacts.
CSkupinyZdrojesilyspojeList::CSkupinyZdrojesilyspojeList()
{
    SetNewTemplateId(kTplSkupinyFormAdd);
    SetReportTemplateId(kRptSkupinyZdrojeSilySpojeReport);
}

bool CSkupinyZdrojesilyspojeList::AcceptRecord(CRsSkupiny& groups)
{
    groups.Initialize();
    groups.m_pTypySkupiny->Initialize();
    groups.m_pTypySkupiny->SetUsed();
    // Sorted by node, then group, then the member's order, so equal identifiers of two nodes do
    // not mix: all members of "001" in node 1 come before those of "001" in node 2.
    groups.SetSort(QStringLiteral("Skupiny.nUzlu, Skupiny.IdeSkupiny, AnZdroje.PorSkupiny"));
    // The forces join the group by nSkupiny, so a group of three members takes three rows that
    // repeat its identifier and name.
    auto* forces = groups.AddDetail(QStringLiteral("nSkupiny"), QStringLiteral("SkupinyAnZdroje_nSkupiny_Mf"),
                                    std::make_unique<CRsAnZdrojeSily>(groups.GetDatabase()));
    // The forces are initialised before their lookups, which are reached through them below.
    forces->Initialize();
    // The building is a lookup of the workplace and not of the forces, so it lies one level deeper
    // and m_pPracov must exist when this list is built. Each entry serves columns shown here: the
    // person, function, unit, organisation, workplace and building.
    for (CZyrRecordset* joined : std::initializer_list<CZyrRecordset*>{
             forces->m_pOsoby.get(), forces->m_pFunkce.get(), forces->m_pOrgStrukt.get(), forces->m_pOrg.get(),
             forces->m_pPracov.get(), forces->m_pPracov->m_pBudovy.get()}) {
        joined->Initialize();
        joined->SetUsed();
    }
    // Comes after the loop because it goes by the marks set there; called earlier, it could drop
    // lookups whose columns are shown.
    forces->RemoveUnusedLookups();
    return true;
}

// Beside the columns of the base list, the TPKV edition gets 26 + 1 = 27 columns and the others 26
// + 4 + 1 = 31.
void CSkupinyZdrojesilyspojeList::DefineColumns()
{
    CEntityList::DefineColumns();
    AddColumns(kBeforeClearance);
    if (!IsTpkvEdition())
        AddColumns(kClearance);
    AddColumns(kAfterClearance);
    // These values are not offered as columns of their own but must be in the row, or the computed
    // names and contacts would have nothing to be made from.
    for (const char* column : kMemberValues)
        AddKeyColumn(QLatin1String(column));
}
