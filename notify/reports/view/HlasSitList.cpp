/*
 * Prepares the list of situation reports in two steps that must agree: AcceptRecord joins the
 * tables behind the rows and sets their order, and DefineColumns names the columns to show over
 * those joins. The solver's organisation is reached through the event and its measure, the other
 * organisation through the reporting person. Both come from the same kind of recordset, so the
 * column OrgRes.NazOrg relies on the source name that AcceptRecord gives the solver's one.
 */
#include "notify/reports/view/HlasSitList.h"

#include "framework/ui/lists/ZyrListViewCol.h"
#include "measures/RsAnPrj.h"
#include "measures/RsUdal.h"
#include "measures/view/MeasuresCaptionIds.h"
#include "notify/reports/view/HlasCaptionIds.h"
#include "notify/reports/view/HlasTextColumns.h"
#include "notify/reports/view/ReportsTemplateIds.h"
#include "product/core/ids/QelCaptionIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "registers/organisations/RsOrg.h"
#include "registers/persons/RsOsoby.h"
#include "registers/processors/RsRes.h"

namespace {

// NazOrg appears twice, for the solver's and for the person's organisation, so both entries need
// their table prefix.
constexpr CZyrColumnDecl kColumns[] = {
    {.column = "OrgRes.NazOrg", .captionId = kCapNazOrgRes, .width = 100},
    {.column = "Res.NazRes", .captionId = kCapNazRes, .width = 100},
    {.column = "IdeEvidUdal", .captionId = kCapIdeEvidUdal, .width = 120},
    {.column = "NazEvidUdal", .captionId = kCapNazEvidUdal, .width = 180},
    {.column = "IdeAnPrj", .captionId = kCapIdeUdalosti, .width = 120},
    {.column = "NazAnPrj", .captionId = kCapNazUdalosti, .width = 350},
    {.column = "PorHlas", .captionId = kCapPorHlas, .align = kColumnCentre, .width = 60},
    {.column = "NazHlas", .captionId = kCapNazHlas, .width = 300},
    {.column = "IdeHlas", .captionId = kCapIdeHlas, .width = 100},
    {.column = "DatSit", .captionId = kCapDatSit, .width = 120},
    {.column = "DatHlas", .captionId = kCapDatHlas, .width = 120},
    {.column = "varJeSoub", .captionId = kCapJePdf, .align = kColumnCentre, .width = 60, .computed = true},
    {.column = "PoznHlas", .captionId = kCapPoznHlas, .width = 200},
    {.column = "MistoHlas", .captionId = kCapMistoHlas, .width = 100},
    {.column = "varOsobyFullPrijmeni", .captionId = kCapOsobyFullPrijmeni, .width = 150, .computed = true},
    {.column = "IdeOsoby", .captionId = kCapIdeOsoby, .width = 80},
    {.column = "Org.NazOrg", .captionId = kCapNazOrg, .width = 100},
};

constexpr CZyrColumnDecl kAuditColumns[] = {
    {.column = "Hlas.w_datupd", .captionId = CBaseList::kCapDatUpd, .width = 120},
    {.column = "Hlas.w_osoupd", .captionId = CBaseList::kCapOsoUpd, .width = 120},
};

} // namespace

CHlasSitList::CHlasSitList()
{
    SetDetailTemplateId(kTplHlasSitForm);
    SetReportTemplateId(kRptHlasSitReport);
    SetRight(kDeleteRight, -1);
}

bool CHlasSitList::AcceptRecord(CRsHlasSit& reports)
{
    reports.Initialize();
    // The person is read without lookups of its own: the list adds the organisation.
    CRsOsoby& person = *reports.m_pOsobyHlas;
    // The organisation is added only when the person has none yet, so preparing the same recordset
    // again adds no second join.
    if (!person.m_pOrg)
        person.m_pOrg =
            person.AddLookup(&person.m_nOrg, QStringLiteral("nOrg"), std::make_unique<CRsOrg>(reports.GetDatabase()));
    CRsUdal& event = *reports.m_pUdal;
    CRsAnPrj& measure = *event.m_pAnPrj;
    // The order runs from owner to lookup: the person before its organisation, then the event, its
    // measure, the solver and the solver's organisation.
    for (CZyrRecordset* lookup :
         std::initializer_list<CZyrRecordset*>{reports.m_pOsobyHlas.get(), reports.m_pOsobyHlas->m_pOrg.get(), &event,
                                               &measure, measure.m_pRes.get(), measure.m_pRes->m_pOrg.get()}) {
        lookup->Initialize();
        lookup->SetUsed();
    }
    // The person's organisation keeps its name; the solver's is the other one.
    measure.m_pRes->m_pOrg->SetSourceName(QStringLiteral("OrgRes"));
    // Has to follow the loop above, because it drops each lookup that was not marked as used
    // there.
    reports.RemoveUnusedLookups();
    // The first sort key is the event's identifier and not its key: reports of two events with the
    // same IdeEvidUdal would mix by DatHlas.
    reports.SetSort(QStringLiteral("IdeEvidUdal, Hlas.DatHlas DESC"));
    return true;
}

void CHlasSitList::DefineColumns()
{
    CEntityList::DefineColumns();
    AddColumns(kColumns);
    AddColumns(kHlasTextColumns);
    AddColumns(kAuditColumns);
    // Read for the computed texts.
    for (const char* column : {"Osoby.Prijmeni", "Osoby.Jmeno", "Osoby.TitulPred", "Osoby.TitulZa", "Hlas.nSoub"})
        AddKeyColumn(QString::fromLatin1(column));
}
