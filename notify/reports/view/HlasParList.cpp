/*
 * Lists situation reports spread out to their parameters, with columns from the report, its part
 * and the parameter side by side. AcceptRecord lets the report list prepare the reports first,
 * then attaches the parts to them and the parameters to the parts. DefineColumns afterwards names
 * columns of all these tables, and so do the sort texts. A table or lookup dropped in AcceptRecord
 * would therefore leave columns and sorts here without a source.
 */
#include "notify/reports/view/HlasParList.h"

#include "framework/ui/lists/ZyrListViewCol.h"
#include "measures/view/MeasuresCaptionIds.h"
#include "notify/reports/RsHlasCast.h"
#include "notify/reports/RsHlasPar.h"
#include "notify/reports/RsSitPar.h"
#include "notify/reports/view/HlasCaptionIds.h"
#include "notify/reports/view/HlasTextColumns.h"
#include "notify/reports/view/ReportsTemplateIds.h"
#include "product/core/ids/QelCaptionIds.h"

namespace {

// The value captions the resource parameters share.
constexpr int kCapHodnParNum = 4447;
constexpr int kCapHodnParText = 4537;

// A sort text begins with the column's own value and goes on through situation date, report, part
// and parameter, so that equal values still fall into a readable order. Sorting by PorHlasPar, for
// example, puts the parameters numbered 1 first and, among these, the latest situation on top. The
// three value columns place NazSitPar directly after the value, which keeps equal values of one
// parameter together before the dates are compared. A new column with a sort text should keep to
// this pattern.
constexpr CZyrColumnDecl kColumns[] = {
    {.column = "OrgRes.NazOrg", .captionId = kCapNazOrgRes, .width = 100},
    {.column = "Res.NazRes", .captionId = kCapNazRes, .width = 100},
    {.column = "IdeEvidUdal", .captionId = kCapIdeEvidUdal, .width = 120},
    {.column = "NazEvidUdal", .captionId = kCapNazEvidUdal, .width = 240},
    {.column = "DatSit",
     .captionId = kCapDatSit,
     .width = 120,
     .sort = "DatSit DESC, NazHlas, DatHlas DESC, PorHlasCast, NazHlasCast, PorHlasPar, NazSitPar"},
    {.column = "PorHlasPar",
     .captionId = kCapPorHlasPar,
     .align = kColumnCentre,
     .width = 70,
     .sort = "PorHlasPar, DatSit DESC, NazHlas, DatHlas DESC, PorHlasCast, NazHlasCast, NazSitPar"},
    {.column = "NazSitPar",
     .captionId = kCapNazSitPar,
     .align = kColumnRight,
     .width = 280,
     .sort = "NazSitPar, DatSit DESC, NazHlas, DatHlas DESC, PorHlasCast, NazHlasCast, PorHlasPar"},
    {.column = "HodnParNum",
     .captionId = kCapHodnParNum,
     .align = kColumnRight,
     .width = 100,
     .sort = "HodnParNum, NazSitPar, DatSit DESC, NazHlas, DatHlas DESC, PorHlasCast, NazHlasCast, PorHlasPar"},
    {.column = "HodnParText",
     .captionId = kCapHodnParText,
     .width = 100,
     .sort = "HodnParText, NazSitPar, DatSit DESC, NazHlas, DatHlas DESC, PorHlasCast, NazHlasCast, PorHlasPar"},
    {.column = "HodnParDat",
     .captionId = kCapHodnParDat,
     .width = 120,
     .sort = "HodnParDat, NazSitPar, DatSit DESC, NazHlas, DatHlas DESC, PorHlasCast, NazHlasCast, PorHlasPar"},
    {.column = "PoznHlasPar", .captionId = kCapPoznHlasPar, .width = 100},
    {.column = "PorHlasCast",
     .captionId = kCapPorHlasCast,
     .align = kColumnCentre,
     .width = 80,
     .sort = "PorHlasCast, DatSit DESC, NazHlas, DatHlas DESC, NazHlasCast, PorHlasPar, NazSitPar"},
    {.column = "NazHlasCast",
     .captionId = kCapNazHlasCast,
     .width = 350,
     .sort = "NazHlasCast, PorHlasCast, DatSit DESC, NazHlas, DatHlas DESC, PorHlasPar, NazSitPar"},
    {.column = "PoznHlasCast", .captionId = kCapPoznHlasCast, .width = 100},
    {.column = "PorHlas",
     .captionId = kCapPorHlas,
     .align = kColumnCentre,
     .width = 60,
     .sort = "PorHlas, DatSit DESC, NazHlas, DatHlas DESC, PorHlasCast, NazHlasCast, PorHlasPar, NazSitPar"},
    {.column = "NazHlas",
     .captionId = kCapNazHlas,
     .width = 300,
     .sort = "NazHlas, DatSit DESC, DatHlas DESC, PorHlasCast, NazHlasCast, PorHlasPar, NazSitPar"},
    {.column = "IdeHlas",
     .captionId = kCapIdeHlas,
     .width = 100,
     .sort = "IdeHlas, DatSit DESC, NazHlas, DatHlas DESC, PorHlasCast, NazHlasCast, PorHlasPar, NazSitPar"},
    {.column = "DatHlas",
     .captionId = kCapDatHlas,
     .width = 120,
     .sort = "DatHlas DESC, DatSit DESC, NazHlas, DatHlas DESC, PorHlasCast, NazHlasCast, PorHlasPar, NazSitPar"},
    {.column = "PoznHlas", .captionId = kCapPoznHlas, .width = 100},
    {.column = "IdeAnPrj", .captionId = kCapIdeUdalosti, .width = 120},
    {.column = "NazAnPrj", .captionId = kCapNazUdalosti, .width = 350},
    {.column = "varOsobyFullPrijmeni", .captionId = kCapOsobyFullPrijmeni, .width = 150, .computed = true},
    {.column = "IdeOsoby",
     .captionId = kCapIdeOsoby,
     .width = 80,
     .sort = "IdeOsoby, Org.NazOrg, DatSit DESC, NazHlas, DatHlas DESC, PorHlasCast, NazHlasCast, PorHlasPar, "
             "NazSitPar"},
    {.column = "Org.NazOrg",
     .captionId = kCapNazOrg,
     .width = 100,
     .sort = "Org.NazOrg, Prijmeni, Jmeno, IdeOsoby, DatSit DESC, NazHlas, DatHlas DESC, PorHlasCast, NazHlasCast, "
             "PorHlasPar, NazSitPar"},
    {.column = "MistoHlas", .captionId = kCapMistoHlas, .width = 100},
};

// Both names carry the table because the rows join several: the stamp shown is that of the
// parameter, not of its part or report. They are kept apart from the main columns so that they can
// be added after the shared text columns.
constexpr CZyrColumnDecl kAuditColumns[] = {
    {.column = "HlasPar.w_datupd", .captionId = CBaseList::kCapDatUpd, .width = 120},
    {.column = "HlasPar.w_osoupd", .captionId = CBaseList::kCapOsoUpd, .width = 120},
};

} // namespace

CHlasParList::CHlasParList()
{
    SetReportTemplateId(kRptHlasParReport);
}

bool CHlasParList::AcceptRecord(CRsHlasSit& reports)
{
    // When the report list refuses the recordset, nothing is attached to it.
    if (!CHlasSitList::AcceptRecord(reports))
        return false;
    // One row per parameter: the report's parts, and each part's parameters with their definition.
    auto* parts = reports.AddDetail(QStringLiteral("nHlas"), QStringLiteral("Hlas_nHlas_Mf"),
                                    std::make_unique<CRsHlasCast>(reports.GetDatabase()));
    // A part is shown with its own columns only, and its report is already the row above it, so it
    // needs no lookups.
    parts->InitializeWithoutLookups();
    // The parameters hang on the parts, not on the reports, since nHlasCast is their link. A
    // report with two parts that have three and two parameters thus gives five rows. AddDetail
    // takes over the unique_ptr, so the pointers it returns are only borrowed and must not be
    // deleted here.
    auto* parameters = parts->AddDetail(QStringLiteral("nHlasCast"), QStringLiteral("HlasCast_nHlasCast_Mf"),
                                        std::make_unique<CRsHlasPar>(reports.GetDatabase()));
    parameters->Initialize();
    // Marking comes before removing, as the definition's lookup would otherwise be dropped and
    // NazSitPar with it.
    parameters->m_pSitPar->SetUsed();
    parameters->RemoveUnusedLookups();
    // Set last, since it names columns of the parts and parameters attached above. Within one
    // event the latest report comes first, then its parts and parameters by number, with the name
    // deciding between equal numbers.
    reports.SetSort(QStringLiteral("IdeEvidUdal, Hlas.DatHlas DESC, PorHlasCast, NazHlasCast, PorHlasPar, NazSitPar"));
    return true;
}

void CHlasParList::DefineColumns()
{
    // The call goes past CHlasSitList straight to CEntityList, so the list has just the basic
    // columns and those added here; a column added to the report list does not appear here by
    // itself.
    CEntityList::DefineColumns();
    AddColumns(kColumns);
    AddColumns(kHlasTextColumns);
    AddColumns(kAuditColumns);
    // Read for the computed texts.
    for (const char* column : {"Osoby.Prijmeni", "Osoby.Jmeno", "Osoby.TitulPred", "Osoby.TitulZa"})
        AddKeyColumn(QString::fromLatin1(column));
}
