/*
 * Lists organisational units with their organisation and place, and in a second class with their
 * functions. AcceptRecord prepares the recordset by joining lookups, filtering and sorting, while
 * DefineColumns names the columns that read from it, so a column added in one needs its lookup
 * marked as used in the other. The extra-columns flag is tested in both methods and has to select
 * matching parts. The functions list reuses the first class's recordset preparation but builds its
 * own columns.
 */
#include "registers/organisations/view/structure/OrgStruktList.h"

#include "framework/ui/lists/ZyrListViewCol.h"
#include "product/core/ids/QelCaptionIds.h"
#include "registers/organisations/RsFunkce.h"
#include "registers/organisations/RsOrg.h"
#include "registers/organisations/view/OrganisationsCaptionIds.h"
#include "registers/organisations/view/OrganisationsTemplateIds.h"

namespace {

// Entries marked computed have no database column behind their name. The w_ columns carry a table
// prefix because joined tables have columns of the same name, as Funkce does in kFunkceColumns.
constexpr CZyrColumnDecl kColumns[] = {
    {.column = "NazOrg", .captionId = kCapNazOrg, .width = 200},
    {.column = "IdeOrg", .captionId = kCapIdeOrg, .width = 70},
    {.column = "varNazOrgStruktTree", .captionId = kCapNazOrgStrukt, .width = 200, .computed = true},
    {.column = "IdeOrgStrukt", .captionId = kCapIdeOrgStrukt, .width = 100},
    {.column = "JePobocka", .captionId = kCapJePobocka, .align = kColumnCentre, .width = 70},
    {.column = "PocetPrac", .captionId = kCapMnoPocetPrac, .align = kColumnCentre, .width = 70},
    {.column = "IdePracov", .captionId = kCapIdePracov, .width = 100},
    {.column = "NazPracov", .captionId = kCapNazPracov, .width = 150},
    {.column = "IdeBudovy", .captionId = kCapIdeBudovy, .width = 85},
    {.column = "NazBudovy", .captionId = kCapNazBudovy, .width = 200},
    {.column = "NazOrp", .captionId = kCapNazOrp, .width = 100},
    {.column = "Misto", .captionId = kCapMisto, .width = 120},
    {.column = "PSC", .captionId = kCapPsc, .width = 50},
    {.column = "Ulice", .captionId = kCapUlice, .width = 100},
    {.column = "OrgStrukt.w_datupd", .captionId = CBaseList::kCapDatUpd, .width = 120},
    {.column = "OrgStrukt.w_osoupd", .captionId = CBaseList::kCapOsoUpd, .width = 120},
};

// Only in the full column set.
constexpr CZyrColumnDecl kFullColumns[] = {
    {.column = "OrgStrukt.nDocUkoly",
     .captionId = kCapDocUkoly,
     .width = 450,
     .content = EZyrColumnContent::DocumentText},
    {.column = "OrgStrukt.nDocPusobnost",
     .captionId = kCapDocPusobnost,
     .width = 450,
     .content = EZyrColumnContent::DocumentText},
    {.column = "varFunkce", .captionId = kCapFunkce, .width = 300, .computed = true},
};

// NazFunkce and the Funkce.w_ columns come from the detail that COrgStruktFunkceList::AcceptRecord
// attaches, so this set does not work with the plain unit list.
constexpr CZyrColumnDecl kFunkceColumns[] = {
    {.column = "NazOrg", .captionId = kCapNazOrg, .width = 200},
    {.column = "varNazOrgStruktTree", .captionId = kCapNazOrgStrukt, .width = 200, .computed = true},
    {.column = "NazFunkce", .captionId = kCapNazFunkce, .width = 250},
    {.column = "Funkce.w_datupd", .captionId = CBaseList::kCapDatUpd, .width = 120},
    {.column = "Funkce.w_osoupd", .captionId = CBaseList::kCapOsoUpd, .width = 120},
};

constexpr char kFunkceRelation[] = "Funkce_nOrgStrukt_Mf";

// The row's lookup on the column; null without the row.
CZyrRecordset* LookupOn(const CZyrRecordset* row, const char* column)
{
    // Passing null through lets the lookups be chained without a test at each step.
    return row ? row->FindLookup(QLatin1String(column)) : nullptr;
}

} // namespace

COrgStruktList::COrgStruktList()
{
    SetDetailTemplateId(kTplOrgStruktForm);
    SetReportTemplateId(kRptOrgStruktReport);
}

bool COrgStruktList::AcceptRecord(CRsOrgStrukt& units)
{
    units.Initialize();
    // The workplace and its building are tables of a module above this one: the unit's place is shown when it is
    // part of the program.
    CZyrRecordset* workplace = units.m_pPracov;
    // Each step starts from the previous result. If the workplace is null, then the building,
    // address, municipality, region and district are null too, and the loop below skips them.
    CZyrRecordset* building = LookupOn(workplace, "nBudovy");
    CZyrRecordset* address = LookupOn(building, "nAdresy");
    CZyrRecordset* municipality = LookupOn(address, "nOrp");
    for (CZyrRecordset* lookup : std::initializer_list<CZyrRecordset*>{
             units.m_pOrg.get(), workplace, building, address, municipality, LookupOn(municipality, "nCzNuts3Kraj"),
             LookupOn(municipality, "nCzNuts4Okres")}) {
        if (!lookup)
            continue;
        lookup->SetUsed();
        lookup->Initialize();
    }
    // A root unit is the row without a parent; COrgStruktTree::FindOrCreateRoot finds it by the
    // same column being NULL.
    units.AddFilter(QStringLiteral("OrgStrukt.nOrgStruktVys IS NOT NULL"));
    // The organisation's name stands before WbsOrgStrukt, which keeps the units of one
    // organisation together and orders them inside it.
    units.SetSort(QStringLiteral("OrgStrukt.nUzlu, NazOrg, WbsOrgStrukt"));
    // NazOrg is a column of the organisation and not of the unit, so this part of the sort has to
    // go through the m_pOrg lookup.
    units.ReadSortThrough(*units.m_pOrg, {QStringLiteral("NazOrg")}, CRsOrgStrukt::kOrgSortIndex);
    // Goes with kFullColumns in DefineColumns, which is added under the same flag.
    if (GetExtraColumnsFlag()) {
        units.SetIndentWidth(kFullIndentWidth);
        units.PrepareHelperSets();
    }
    return true;
}

void COrgStruktList::DefineColumns()
{
    CEntityList::DefineColumns();
    AddColumns(kColumns);
    if (GetExtraColumnsFlag())
        AddColumns(kFullColumns);
    AddKeyColumn(QStringLiteral("OrgStrukt.NazOrgStrukt"), 4532, kColumnLeft, 200);
    AddKeyColumn(QStringLiteral("OrgStrukt.WbsOrgStrukt"), 5000, kColumnLeft, 70);
}

bool COrgStruktFunkceList::AcceptRecord(CRsOrgStrukt& units)
{
    // Brings the joins, the filter and the sort of the unit list; a refusal there is passed on
    // before any function is attached.
    if (!COrgStruktList::AcceptRecord(units))
        return false;
    // A reload runs here again on the same recordset: the functions are attached once.
    const QString relation = QString::fromLatin1(kFunkceRelation);
    if (!units.FindDetail(relation)) {
        auto* functions = units.AddDetail(QStringLiteral("nOrgStrukt"), relation,
                                          std::make_unique<CRsFunkce>(units.GetAppDatabase()));
        // Inside the condition, so a reload initialises neither a second detail nor the existing
        // one again.
        functions->Initialize();
    }
    return true;
}

void COrgStruktFunkceList::DefineColumns()
{
    // Calls CBaseList directly and so passes over COrgStruktList::DefineColumns. Going through it
    // would add the unit columns as well, with the organisation and unit name appearing twice.
    CBaseList::DefineColumns();
    AddColumns(kFunkceColumns);
    AddKeyColumn(QStringLiteral("OrgStrukt.NazOrgStrukt"));
    AddKeyColumn(QStringLiteral("OrgStrukt.WbsOrgStrukt"));
}
