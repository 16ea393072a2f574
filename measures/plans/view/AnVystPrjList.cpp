/*
 * Lists the projects of a plan as an indented tree, with two sets of start, duration and finish
 * for each row and the delay taken from the project's edge. AcceptRecord builds the joins and
 * gives the repeated tables distinct names, which the column table and DefineColumns then use.
 * OpenDetail reads the selected row again and lets ProjectTemplate choose the form. A derived list
 * reuses all this and leaves out the main projects' own rows.
 */
#include "measures/plans/view/AnVystPrjList.h"

#include "framework/ui/lists/ZyrListViewCol.h"
#include "measures/RsAnHrany.h"
#include "measures/RsAnPrj.h"
#include "measures/view/AnPrjOwnerForm.h"
#include "measures/view/MeasuresCaptionIds.h"
#include "measures/view/MeasuresTemplateIds.h"
#include "product/core/ids/QelCaptionIds.h"
#include "registers/organisations/RsFunkce.h"
#include "registers/organisations/RsOrg.h"
#include "registers/organisations/RsOrgStrukt.h"
#include "registers/persons/RsOsoby.h"
#include "registers/processors/RsRes.h"
#include "registers/processors/RsZpr.h"
#include "risk/view/RiskCaptionIds.h"

namespace {

using W = EPlanColumn;

// The Prv and Pos sets each appear once for Dates and once for Times, with the duration repeated
// so that it stays between start and finish. Org.NazOrg, OrgRes.NazOrg and OrgOdp.NazOrg read the
// same field through different joins, so the prefix decides whose organisation is shown.
constexpr SPlanColumn kColumns[] = {
    {.column = "AnPrjHlv.IdeAnPrj", .captionId = kCapIdeOpatreni, .width = 85, .when = W::Overview},
    {.column = "AnPrjHlv.NazAnPrj", .captionId = kCapNazResOpatreni, .width = 300, .when = W::Overview},
    {.column = "AnPrj.IdeAnPrj", .captionId = kCapIdeAnPrj, .width = 85},
    {.column = "varNazAnPrjTree", .captionId = kCapNazAnPrj, .width = 300, .computed = true},
    {.column = "AnPrj.PoznAnPrj", .captionId = kCapPoznamka, .width = 150},
    {.column = "varDatZacPrv", .captionId = kCapDatZacPrv, .width = 140, .computed = true, .when = W::Dates},
    {.column = "varTrvKonZacPrv", .captionId = kCapTrvKonZacPrv, .width = 120, .computed = true, .when = W::Dates},
    {.column = "varDatKonPrv", .captionId = kCapDatKonPrv, .width = 140, .computed = true, .when = W::Dates},
    {.column = "varDatZacPos", .captionId = kCapDatZacPos, .width = 140, .computed = true, .when = W::Dates},
    {.column = "varTrvKonZacPos", .captionId = kCapTrvKonZacPos, .width = 120, .computed = true, .when = W::Dates},
    {.column = "varDatKonPos", .captionId = kCapDatKonPos, .width = 140, .computed = true, .when = W::Dates},
    {.column = "varCasZacPrv", .captionId = kCapCasZacPrv, .width = 120, .computed = true, .when = W::Times},
    {.column = "varTrvKonZacPrv", .captionId = kCapTrvKonZacPrv, .width = 120, .computed = true, .when = W::Times},
    {.column = "varCasKonPrv", .captionId = kCapCasKonPrv, .width = 120, .computed = true, .when = W::Times},
    {.column = "varCasZacPos", .captionId = kCapCasZacPos, .width = 120, .computed = true, .when = W::Times},
    {.column = "varTrvKonZacPos", .captionId = kCapTrvKonZacPos, .width = 120, .computed = true, .when = W::Times},
    {.column = "varCasKonPos", .captionId = kCapCasKonPos, .width = 120, .computed = true, .when = W::Times},
    {.column = "varCasZpo", .captionId = kCapCasZpo, .width = 120, .computed = true},
    {.column = "WBSKod", .captionId = kCapWbsKod, .width = 200},
    {.column = "Org.NazOrg", .captionId = kCapNazOrgZpr, .when = W::ProcessorOverview},
    {.column = "Zpr.NazZpr", .captionId = kCapNazZpr, .when = W::ProcessorOverview},
    {.column = "Org.NazOrg", .captionId = kCapNazOrgRes, .when = W::SolverOrgOverview},
    {.column = "OrgRes.NazOrg", .captionId = kCapNazOrgRes, .when = W::SolverOrgBesideProcessorOverview},
    {.column = "Res.NazRes", .captionId = kCapNazRes, .when = W::SolverOverview},
    {.column = "OrgOdp.NazOrg", .captionId = kCapNazOrg},
    {.column = "OrgStrukt.NazOrgStrukt", .captionId = kCapNazOrgStrukt},
    {.column = "Funkce.NazFunkce", .captionId = kCapNazFunkce},
    {.column = "varOsobyFullPrijmeni", .captionId = kCapOsobyFullPrijmeni, .width = 150, .computed = true},
    {.column = "Osoby.IdeOsoby", .captionId = kCapIdeOsoby, .width = 80},
    {.column = "AnPrj.Narizuje", .captionId = kCapNarizuje},
    {.column = "AnPrj.Provadi", .captionId = kCapProvadi},
    {.column = "AnPrj.Spolupr", .captionId = kCapSpolupr},
    {.column = "AnPrj.Dokum", .captionId = kCapDokum},
    {.column = "AnPrj.w_datupd", .captionId = CBaseList::kCapDatUpd, .width = 120},
    {.column = "AnPrj.w_osoupd", .captionId = CBaseList::kCapOsoUpd, .width = 120},
};

} // namespace

CAnVystPrjList::CAnVystPrjList() : CEntityList(kTplOpaKpSlozkaForm, kRptOpaSlozkyZprReport, kRptOpaSlozkyResReport) {}

bool CAnVystPrjList::PrepareRecord(CRsAnVystPrj& plan)
{
    BindNodeOfRows(plan, &CRsAnVystPrj::m_pAnPrj);
    return true;
}

// Joins the project with its owners, its responsible function and person, and its edge, then sets
// filter and order. The source names given here must match the prefixes in the column table.
bool CAnVystPrjList::AcceptRecord(CRsAnVystPrj& plan)
{
    plan.Initialize();
    CRsAnPrj& project = *plan.m_pAnPrj;
    project.SetUsed();
    project.Initialize();
    JoinOwners(project, *plan.m_pAnPrjHlv, QStringLiteral("Org"), QString());
    project.m_pOsoby->SetUsed();
    CRsFunkce& function = *project.m_pFunkce;
    QelUseLookups({&function, function.m_pOrgStrukt, function.m_pOrgStrukt->m_pOrg});
    // "Org" is already taken by the owner's organisation, so the one reached through the function
    // needs a name of its own. The column OrgOdp.NazOrg depends on it.
    function.m_pOrgStrukt->m_pOrg->SetSourceName(QStringLiteral("OrgOdp"));
    // The edge that stands for the project in its parent's network gives its delay.
    auto delay = std::make_unique<CRsAnHranyZpo>(plan.GetDatabase());
    // Only the edge's own CasAkt is wanted, so the edge comes without its lookups and brings no
    // further tables into the query.
    delay->InitializeWithoutLookups();
    // DefineColumns fetches Zpo.CasAkt by this name.
    delay->SetSourceName(QStringLiteral("Zpo"));
    delay->SetReadOnly(true);
    // The project's nAnPrj is matched with the edge's nAnPrjNiz, the lower end of the edge.
    // Ownership of delay passes to the project here, so its name and read-only state have to be
    // set beforehand.
    project.AddDetailEx(QStringLiteral("nAnPrj"), QStringLiteral("nAnPrjNiz"), QStringLiteral("AnHrany_nAnPrjNiz_Mf"),
                        std::move(delay));
    if (IsSolverContext())
        plan.m_pAnPrjHlv->SetUsed();
    plan.EnableTimeTexts();
    // For main project 12 the condition ends in ".nAnPrjHlv = 12". With 0 or less no condition is
    // added, and the rows of several plans can appear together.
    if (MainProject() > 0)
        plan.AddFilter(plan.GetSourceName() + QStringLiteral(".nAnPrjHlv = ") + QString::number(MainProject()));
    // WBSKod orders the tree only inside one plan; where plans can mix, owner and main project
    // have to come first or their branches would interleave.
    plan.SetSort(IsProcessorContext() || IsSolverContext() ? QStringLiteral("Org.nUzlu, AnPrjHlv.nAnPrj, WBSKod")
                                                           : QStringLiteral("WBSKod"));
    return true;
}

void CAnVystPrjList::DefineColumns()
{
    CPlanList::DefineColumns();
    AddPlanColumns(kColumns);
    // The name parts serve the computed person column, and the two times serve the first set of
    // start and finish.
    for (const char* column :
         {"Osoby.Prijmeni", "Osoby.Jmeno", "Osoby.TitulPred", "Osoby.TitulZa", "CasZacPrv", "CasKonPrv"})
        AddKeyColumn(QString::fromUtf8(column));
    // The duration is a difference made by the query: CasZacPrv 100 and CasKonPrv 160 give a
    // TrvKonZacPrv of 60.
    AddKeyExpression(QStringLiteral("CasKonPrv - CasZacPrv"), QStringLiteral("TrvKonZacPrv"));
    for (const char* column : {"AnPrj.NazAnPrj", "CasZacPos", "CasKonPos"})
        AddKeyColumn(QString::fromUtf8(column));
    AddKeyExpression(QStringLiteral("CasKonPos - CasZacPos"), QStringLiteral("TrvKonZacPos"));
    for (const char* column : {"Zpo.CasAkt", "AnPrj.nAnPrj"})
        AddKeyColumn(QString::fromUtf8(column));
    // Same condition as the SetUsed call on the main project in AcceptRecord; the start date is
    // read from that join.
    if (IsSolverContext())
        AddKeyColumn(QStringLiteral("AnPrjHlv.DatZac"));
}

// Picks the form by the kind of solution and by whether the row is the main project itself. Values
// other than 0 and 1 share the default pair: (1, true) gives kTplOpaKpFormSku, while (5, false)
// gives kTplOpaKpSlozkaFormDetail.
int CAnVystPrjList::ProjectTemplate(long solution, bool mainProjectRow)
{
    switch (solution) {
    case 0:
        return mainProjectRow ? kTplOpaKpFormSim : kTplOpaKpSlozkaFormDetailSim;
    case 1:
        return mainProjectRow ? kTplOpaKpFormSku : kTplOpaKpSlozkaFormDetailSku;
    default:
        return mainProjectRow ? kTplOpaKpForm : kTplOpaKpSlozkaFormDetail;
    }
}

void CAnVystPrjList::OpenDetail()
{
    if (!m_pSet)
        return;
    auto row = std::make_unique<CRsAnVystPrj>(m_pSet->GetDatabase());
    row->Initialize();
    row->m_pAnPrj->SetUsed();
    // The main project is joined here in every context, although the list itself asks for it only
    // for a solver, because the choice of form below depends on the row's main project.
    row->m_pAnPrjHlv->SetUsed();
    const std::optional<SRowMain> main = ReadSelectedRow(std::move(row), QStringLiteral("AnPrj.nAnPrj"));
    if (!main)
        return;
    // A row is the main project when its key equals its main project's key. With main project 12,
    // the row with key 12 opens the main form and the row with key 15 the detail form, filtered by
    // "nAnPrj = 15".
    OpenTemplate(ProjectTemplate(main->solution, main->key == main->mainProject),
                 QStringLiteral("nAnPrj = ") + QString::number(main->key), this);
}

// Adds one more condition to those of the base list, dropping the row in which a project is its
// own main project. It compares two columns instead of using a fixed number, so it also holds when
// several plans are listed.
bool CAnVystPrjNoHlvList::AcceptRecord(CRsAnVystPrj& plan)
{
    if (!CAnVystPrjList::AcceptRecord(plan))
        return false;
    plan.AddFilter(plan.GetSourceName() + QStringLiteral(".nAnPrj <> ") + plan.GetSourceName() +
                   QStringLiteral(".nAnPrjHlv"));
    return true;
}
