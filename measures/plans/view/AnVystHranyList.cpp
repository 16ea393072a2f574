/*
 * Lists the tasks of one main project's plan, or of several plans when no main project is set.
 * AcceptRecord joins the task, its project and the owners and sets filter and order; DefineColumns
 * then fetches the stored values behind the computed columns. Both test for the solver context,
 * and the tests must agree, because the solver's extra columns come from a lookup that
 * AcceptRecord joins.
 */
#include "measures/plans/view/AnVystHranyList.h"

#include "framework/ui/lists/ZyrListViewCol.h"
#include "measures/RsAnHrany.h"
#include "measures/RsAnPrj.h"
#include "measures/view/AnPrjOwnerForm.h"
#include "measures/view/MeasuresCaptionIds.h"
#include "measures/view/MeasuresTemplateIds.h"
#include "product/core/ids/QelCaptionIds.h"
#include "product/entity/QelEntityCaptionIds.h"
#include "registers/organisations/RsOrg.h"
#include "registers/processors/RsRes.h"
#include "registers/processors/RsZpr.h"
#include "risk/view/RiskCaptionIds.h"

namespace {

using W = EPlanColumn;

// A column may stand here twice under different conditions. varTrvKonZac is listed for Dates and
// again for Times, so the duration keeps its place between start and finish in both layouts.
// Org.NazOrg is repeated because its caption differs between the processor's and the solver's
// overview.
constexpr SPlanColumn kColumns[] = {
    {.column = "varKodStavu", .captionId = kCapKodStavu, .width = 80, .computed = true, .when = W::Dates},
    {.column = "AnPrjHlv.IdeAnPrj", .captionId = kCapIdeOpatreni, .width = 85, .when = W::Overview},
    {.column = "AnPrjHlv.NazAnPrj", .captionId = kCapNazResOpatreni, .when = W::Overview},
    {.column = "AnPrj.IdeAnPrj", .captionId = kCapIdeAnPrj, .width = 85},
    {.column = "varNazAnPrjTree", .captionId = kCapNazAnPrj, .width = 120, .computed = true},
    {.column = "IdeAnHrany", .captionId = kCapIdeAnHrany, .width = 80},
    {.column = "NazAnHrany", .captionId = kCapNazAnHrany, .width = 300},
    {.column = "PoznAnHrany", .captionId = kCapPoznAnHrany, .width = 150},
    {.column = "varKodUkolu", .captionId = kCapTyp, .width = 80, .computed = true},
    {.column = "varDatZac", .captionId = kCapDatumZacatku, .width = 120, .computed = true, .when = W::Dates},
    {.column = "varTrvKonZac", .captionId = kCapTrvani, .width = 100, .computed = true, .when = W::Dates},
    {.column = "varDatKon", .captionId = kCapDatumKonce, .width = 120, .computed = true, .when = W::Dates},
    {.column = "varCasZac", .captionId = kCapCasZac, .width = 100, .computed = true, .when = W::Times},
    {.column = "varTrvKonZac", .captionId = kCapTrvani, .width = 100, .computed = true, .when = W::Times},
    {.column = "varCasKon", .captionId = kCapCasKon, .width = 100, .computed = true, .when = W::Times},
    {.column = "varCasZpo", .captionId = kCapCasZpo, .width = 120, .computed = true},
    {.column = "varRezCelk", .captionId = kCapRezCelk, .width = 100, .computed = true},
    {.column = "WBSKod", .captionId = kCapWbsKod, .width = 200},
    {.column = "Org.NazOrg", .captionId = kCapNazOrgZpr, .when = W::ProcessorOverview},
    {.column = "Zpr.NazZpr", .captionId = kCapNazZpr, .when = W::ProcessorOverview},
    {.column = "Org.NazOrg", .captionId = kCapNazOrgRes, .when = W::SolverOrgOverview},
    {.column = "OrgRes.NazOrg", .captionId = kCapNazOrgRes, .when = W::SolverOrgBesideProcessorOverview},
    {.column = "Res.NazRes", .captionId = kCapNazRes, .when = W::SolverOverview},
    {.column = "AnHrany.w_datupd", .captionId = CBaseList::kCapDatUpd, .width = 120},
    {.column = "AnHrany.w_osoupd", .captionId = CBaseList::kCapOsoUpd, .width = 120},
};

} // namespace

CAnVystHranyList::CAnVystHranyList()
    : CEntityList(kTplOpaKpUkolFormDetail, kRptOpaUkolyZprReport, kRptOpaUkolyResReport)
{
}

bool CAnVystHranyList::PrepareRecord(CRsAnVystHrany& plan)
{
    BindNodeOfRows(plan, &CRsAnVystHrany::m_pAnHrany);
    return true;
}

bool CAnVystHranyList::AcceptRecord(CRsAnVystHrany& plan)
{
    plan.Initialize();
    // DefineColumns asks for AnPrjHlv.DatZac in the solver context, so the main project has to be
    // joined here under the same condition.
    if (IsSolverContext())
        plan.m_pAnPrjHlv->SetUsed();
    CRsAnHrany& task = *plan.m_pAnHrany;
    QelUseLookups({&task});
    CRsAnPrj& project = *task.m_pAnPrj;
    project.SetUsed();
    plan.EnableTimeTexts();
    project.Initialize();
    // The name "Org" passed here is the one that the sort below and the Org columns of the table
    // rely on; a change has to be made in all of them.
    JoinOwners(project, *plan.m_pAnPrjHlv, QStringLiteral("Org"), QString());
    // Orders of 0 or less are the links of a main project's own network.
    if (MainProject() > 0)
        plan.AddFilter(plan.GetSourceName() + QStringLiteral(".nAnPrjHlv = ") + QString::number(MainProject()) +
                       QStringLiteral(" AND PorPrjHrany>0"));
    // A processor or solver may see several plans at once, so owner and main project lead the
    // order and keep each plan's rows together. Within a plan WBSKod groups the tasks, PorPrjHrany
    // orders them, and the name settles equal positions.
    plan.SetSort(IsProcessorContext() || IsSolverContext()
                     ? QStringLiteral("Org.nUzlu, AnPrjHlv.nAnPrj, WBSKod, PorPrjHrany, NazAnHrany")
                     : QStringLiteral("WBSKod, PorPrjHrany, NazAnHrany"));
    return true;
}

void CAnVystHranyList::DefineColumns()
{
    CPlanList::DefineColumns();
    AddPlanColumns(kColumns);
    // These stored values are not in the column table; they are fetched because the computed
    // columns, such as the indented project name and the times, have no field of their own.
    for (const char* column : {"AnPrj.NazAnPrj", "CasZac", "CasKon", "RezCelk", "AnHrany.CasZpo"})
        AddKeyColumn(QString::fromUtf8(column));
    if (IsSolverContext()) {
        AddKeyColumn(QStringLiteral("AnPrjHlv.DatZac"));
        AddKeyColumn(QStringLiteral("AnHrany.KodStavu"));
    }
    AddKeyColumn(QStringLiteral("AnHrany.KodUkolu"));
    AddKeyColumn(QStringLiteral("AnHrany.nAnHrany"));
    // The query subtracts the times and returns the result as TrvKonZac: CasZac 3600 and CasKon
    // 9000 give 5400.
    AddKeyExpression(QStringLiteral("CasKon - CasZac"), QStringLiteral("TrvKonZac"));
}

void CAnVystHranyList::OpenDetail()
{
    // The shared base code does the reading and opening; this list supplies only the recordset
    // type of its rows.
    OpenTaskOfRow<CRsAnVystHrany>();
}
