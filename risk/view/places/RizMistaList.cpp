/*
 * Sets up the queries and columns of two lists over the risk place table: one row per place with
 * its lookups, and one row per place and distinct threat type. In both, AcceptRecord joins tables
 * onto the recordset and DefineColumns names columns of those tables, so a column and its join
 * have to be added or removed together. The first list also narrows its rows by the group and the
 * map object found in the context. The second ignores that context and relies on DISTINCT over a
 * short column set.
 */
#include "risk/view/places/RizMistaList.h"

#include "codelists/RsOrp.h"
#include "framework/data/ZyrSqlText.h"
#include "framework/ui/lists/ZyrListViewCol.h"
#include "mapengine/objects/RsShp.h"
#include "product/core/RsDoc.h"
#include "product/core/RsSoub.h"
#include "product/core/RsTypy.h"
#include "product/core/ids/QelCaptionIds.h"
#include "registers/organisations/RsAdresy.h"
#include "registers/organisations/RsOrg.h"
#include "registers/persons/RsOsoby.h"
#include "registers/sites/RsBudovy.h"
#include "risk/codelists/RsRizHodn.h"
#include "risk/places/RsRizMistaSkup.h"
#include "risk/threats/RsOhrozeni.h"
#include "risk/view/RiskCaptionIds.h"
#include "risk/view/RiskTemplateIds.h"

namespace {

// Given as the search template by CRizMistaList; CRizMistaOblastList sets none.
constexpr int kQryRizMista = 1312;

// Columns of other tables depend on the joins made in CRizMistaList::AcceptRecord. The prefixes
// ShpBod, ShpUsek and Shp tell apart three joins with the same column names: the point, the
// segment and the area of a place.
constexpr CZyrColumnDecl kColumns[] = {
    {.column = "NazRizMista", .captionId = kCapNazRizMista, .align = kColumnLeft, .width = 300},
    {.column = "NazRizMistaSkup", .captionId = kCapNazRizMistaSkup, .align = kColumnLeft, .width = 170},
    {.column = "varJePdf", .captionId = kCapJePdf, .align = kColumnCentre, .width = 60, .computed = true},
    {.column = "varJeDoc", .captionId = kCapJeDoc, .align = kColumnCentre, .width = 60, .computed = true},
    {.column = "RizHodnSumRizMista.TextRizRizMista",
     .captionId = kCapHodnoceniRizika,
     .align = kColumnLeft,
     .width = 120},
    {.column = "RizHodnSumRizMista.IndexRiz", .captionId = kCapIndexRizika, .align = kColumnCentre, .width = 70},
    {.column = "RizMista.UrovRizRokSum", .captionId = kCapUrovRizRokSum, .align = kColumnRight, .width = 120},
    {.column = "RizMista.UrovRizDenSum", .captionId = kCapUrovRizDenSum, .align = kColumnRight, .width = 120},
    {.column = "RizMista.DopadSum", .captionId = kCapDopadSum, .align = kColumnRight, .width = 120},
    {.column = "RizMista.JeKritInfra", .captionId = kCapJeKritInfra, .align = kColumnCentre, .width = 65},
    {.column = "IdeBudovy", .captionId = kCapIdeBudovy, .align = kColumnLeft, .width = 85},
    {.column = "NazBudovy", .captionId = kCapNazBudovy, .align = kColumnLeft, .width = 200},
    {.column = "varBudovyAdresa", .captionId = kCapAdresa, .align = kColumnLeft, .width = 180, .computed = true},
    {.column = "NazOrp", .captionId = kCapNazOrp, .align = kColumnLeft, .width = 100},
    {.column = "RizMista.MnoOsobMax", .captionId = kCapMnoOsobMax, .align = kColumnRight, .width = 100},
    {.column = "RizMista.MnoOsobBydl", .captionId = kCapMnoOsobBydl, .align = kColumnRight, .width = 100},
    {.column = "RizMista.MnoOsobPrac", .captionId = kCapMnoOsobPrac, .align = kColumnRight, .width = 100},
    {.column = "RizMista.MnoOsobDalsi", .captionId = kCapMnoOsobDalsi, .align = kColumnRight, .width = 100},
    {.column = "RizMista.MnoBudovy", .captionId = kCapMnoBudovy, .align = kColumnRight, .width = 120},
    {.column = "RizMista.Plocha", .captionId = kCapPlocha, .align = kColumnRight, .width = 120},
    {.column = "ShpBod.JeXY", .captionId = kCapJeXYBod, .align = kColumnCentre, .width = 100},
    {.column = "ShpBod.IdeShp", .captionId = kCapIdeShpBod, .align = kColumnLeft, .width = 100},
    {.column = "ShpBod.NazShp", .captionId = kCapNazShpBod, .align = kColumnLeft, .width = 200},
    {.column = "ShpUsek.JeXY", .captionId = kCapJeXYUseku, .align = kColumnCentre, .width = 100},
    {.column = "ShpUsek.IdeShp", .captionId = kCapIdeShpUseku, .align = kColumnLeft, .width = 100},
    {.column = "ShpUsek.NazShp", .captionId = kCapNazShpUseku, .align = kColumnLeft, .width = 200},
    {.column = "Shp.JeXY", .captionId = kCapJeXYPlochy, .align = kColumnCentre, .width = 100},
    {.column = "Shp.IdeShp", .captionId = kCapIdeShpPlochy, .align = kColumnLeft, .width = 100},
    {.column = "Shp.NazShp", .captionId = kCapNazShpPlochy, .align = kColumnLeft, .width = 200},
    {.column = "Osoby.Prijmeni", .captionId = kCapPrijmeni, .align = kColumnLeft, .width = 120},
    {.column = "Osoby.Jmeno", .captionId = kCapJmeno, .align = kColumnLeft, .width = 100},
    {.column = "Osoby.IdeOsoby", .captionId = kCapIdeOsoby, .align = kColumnLeft, .width = 80},
    {.column = "Org.NazOrg", .captionId = kCapNazOrg, .align = kColumnLeft, .width = 150},
    {.column = "RizMista.w_datupd", .captionId = CBaseList::kCapDatUpd, .align = kColumnLeft, .width = 120},
    {.column = "RizMista.w_osoupd", .captionId = CBaseList::kCapOsoUpd, .align = kColumnLeft, .width = 120},
};

// The description: a column of the full column set.
constexpr CZyrColumnDecl kFullSetColumns[] = {
    {.column = "nDocPopRizMista", .captionId = kCapPopisRizMista, .align = kColumnLeft, .width = 450},
};

// These columns take part in the DISTINCT of the query, so a further column whose value differs
// between threats of one type would split a place into more rows.
constexpr CZyrColumnDecl kOblastColumns[] = {
    {.column = "NazRizMista", .captionId = kCapNazRizMista, .align = kColumnLeft, .width = 300},
    {.column = "TypyOhrozeni.NazTypu", .captionId = kCapTypOhrozeni, .align = kColumnLeft, .width = 300},
};

// Brings one lookup into the query, marking it used before initializing it. The pointer is not
// checked, so the lookup must exist.
void Join(CZyrRecordset* lookup)
{
    lookup->SetUsed();
    lookup->Initialize();
}

} // namespace

CRizMistaList::CRizMistaList()
{
    SetNewTemplateId(kTplRizMistaFormAdd);
    SetDetailTemplateId(kTplRizMistaForm);
    SetSearchTemplateId(kQryRizMista);
    SetReportTemplateId(kRptRizMistaReport);
}

// Initializes the place first, then its lookups from the nearest to the farthest, then adds the
// context filters, which name columns of the tables joined before them. It returns true in every
// case.
bool CRizMistaList::AcceptRecord(CRsRizMista& places)
{
    places.Initialize();
    // The building and its address are not passed to Join in this method; this call comes before
    // the municipality, which is reached through both of them.
    places.UseBuildingAddress();
    Join(places.m_pBudovy->m_pAdresy->m_pOrp);
    // Marked used whether or not the extra columns flag later adds nDocPopRizMista, and without
    // the Initialize that Join gives the other lookups.
    places.m_pDocPopRizMista->SetUsed();
    // The element type is spelled out because the lookups are of different classes and share just
    // the base. The pointers are borrowed; the place recordset keeps owning the lookups.
    for (CZyrRecordset* joined : std::initializer_list<CZyrRecordset*>{
             places.m_pShp.get(), places.m_pShpBod.get(), places.m_pShpUsek.get(), places.m_pRizHodnSum.get(),
             places.m_pRizMistaSkup.get(), places.m_pOsoby.get(), places.m_pSoubPdf.get(), places.m_pSoubDoc.get()})
        Join(joined);
    // The organisation hangs off the responsible person, so it follows the loop that joins the
    // person. It supplies Org.NazOrg.
    Join(places.m_pOsoby->m_pOrg);
    // A key of 0 or less means no group was given and leaves the list unfiltered. With group 2,
    // places of other groups and places without a group drop out.
    if (const long group = GetContext().CurRizMistaSkup; group > 0)
        places.AddFilter(SqlKeyTerm(QStringLiteral("RizMistaSkup.nRizMistaSkup"), QLatin1StringView("="), group));
    // Independent of the group above: with both keys positive, both filters are added.
    if (const long shape = GetContext().MapObjId; shape > 0) {
        QStringList terms;
        // A place refers to map objects through three keys, for its area, point and segment. Shape
        // 15 therefore finds a place that has 15 in any one of them.
        for (const char* column : {"RizMista.nShp", "RizMista.nShpBod", "RizMista.nShpUsek"})
            terms << SqlKeyTerm(QLatin1String(column), QLatin1StringView("="), shape);
        // The parentheses keep the three alternatives together as one condition. Without them an
        // AND with another filter would bind to the nearest alternative alone and let in places
        // outside that filter.
        places.AddFilter(QLatin1Char('(') + terms.join(QStringLiteral(" OR ")) + QLatin1Char(')'));
    }
    return true;
}

// The flag has to be set before this runs, since the description column is added here or not at
// all.
void CRizMistaList::DefineColumns()
{
    CEntityList::DefineColumns();
    AddColumns(kColumns);
    if (GetExtraColumnsFlag())
        AddColumns(kFullSetColumns);
    // Read for the address and the file marks, never shown.
    for (const char* column : {"gRizMista", "Ulice", "Misto", "PSC", "RizMista.nSoubPdf", "RizMista.nSoubDoc"})
        AddKeyColumn(QString::fromLatin1(column));
}

// Uses the same forms and report as the list above, so a row opens the place itself and not a
// threat.
CRizMistaOblastList::CRizMistaOblastList()
{
    SetNewTemplateId(kTplRizMistaFormAdd);
    SetDetailTemplateId(kTplRizMistaForm);
    SetReportTemplateId(kRptRizMistaReport);
}

// Reaches the threat types through the threats of a place, which multiplies the rows; DISTINCT
// then folds them. A place with two threats of type A and one of type B gives three joined rows
// and two listed ones.
bool CRizMistaOblastList::AcceptRecord(CRsRizMista& places)
{
    places.Initialize();
    places.m_pDocPopRizMista->SetUsed();
    // A place comes once per distinct threat type of its threats.
    places.SetSelectPrefix(QStringLiteral("DISTINCT"));
    // Common databases let a DISTINCT query sort just by columns it selects, and a default order
    // may name others.
    places.DisableDefaultOrder();
    // The threats hang on the place by nRizMista. Ownership of the new recordset passes to the
    // call, so the returned pointer is borrowed and must not be deleted.
    auto* threats = places.AddDetail(QStringLiteral("nRizMista"), QStringLiteral("RizMista_nRizMista_Mf"),
                                     std::make_unique<CRsOhrozeni>(places.GetDatabase()));
    threats->Initialize();
    // Supplies TypyOhrozeni.NazTypu, the second column of this list, and the table that a search
    // by kind of threat filters on.
    threats->m_pTypyOhrozeni->SetUsed();
    return true;
}

void CRizMistaOblastList::DefineColumns()
{
    CEntityList::DefineColumns();
    AddColumns(kOblastColumns);
    // The key is read along with the two names, so two places of the same name and threat type
    // stay two rows under DISTINCT.
    AddKeyColumn(QStringLiteral("gRizMista"));
}
