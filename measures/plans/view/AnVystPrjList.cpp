#include "measures/plans/view/AnVystPrjList.h"

#include "framework/ui/ZyrListViewCol.h"
#include "measures/RsAnHrany.h"
#include "measures/RsAnPrj.h"
#include "measures/view/AnPrjOwnerForm.h"
#include "measures/view/MeasuresTemplateIds.h"
#include "registers/organisations/RsFunkce.h"
#include "registers/organisations/RsOrg.h"
#include "registers/organisations/RsOrgStrukt.h"
#include "registers/persons/RsOsoby.h"
#include "registers/processors/RsRes.h"
#include "registers/processors/RsZpr.h"

namespace {

using W = EPlanColumn;

constexpr SPlanColumn kColumns[] = {
    {.column = "AnPrjHlv.IdeAnPrj", .captionId = 4183, .width = 85, .when = W::Overview},
    {.column = "AnPrjHlv.NazAnPrj", .captionId = 4512, .width = 300, .when = W::Overview},
    {.column = "AnPrj.IdeAnPrj", .captionId = 4154, .width = 85},
    {.column = "varNazAnPrjTree", .captionId = 4456, .width = 300, .computed = true},
    {.column = "AnPrj.PoznAnPrj", .captionId = 4703, .width = 150},
    {.column = "varDatZacPrv", .captionId = 4093, .width = 140, .computed = true, .when = W::Dates},
    {.column = "varTrvKonZacPrv", .captionId = 4821, .width = 120, .computed = true, .when = W::Dates},
    {.column = "varDatKonPrv", .captionId = 4077, .width = 140, .computed = true, .when = W::Dates},
    {.column = "varDatZacPos", .captionId = 4092, .width = 140, .computed = true, .when = W::Dates},
    {.column = "varTrvKonZacPos", .captionId = 4820, .width = 120, .computed = true, .when = W::Dates},
    {.column = "varDatKonPos", .captionId = 4076, .width = 140, .computed = true, .when = W::Dates},
    {.column = "varCasZacPrv", .captionId = 4865, .width = 120, .computed = true, .when = W::Times},
    {.column = "varTrvKonZacPrv", .captionId = 4821, .width = 120, .computed = true, .when = W::Times},
    {.column = "varCasKonPrv", .captionId = 4349, .width = 120, .computed = true, .when = W::Times},
    {.column = "varCasZacPos", .captionId = 4864, .width = 120, .computed = true, .when = W::Times},
    {.column = "varTrvKonZacPos", .captionId = 4820, .width = 120, .computed = true, .when = W::Times},
    {.column = "varCasKonPos", .captionId = 4348, .width = 120, .computed = true, .when = W::Times},
    {.column = "varCasZpo", .captionId = 4012, .width = 120, .computed = true},
    {.column = "WBSKod", .captionId = 4858, .width = 200},
    {.column = "Org.NazOrg", .captionId = 4533, .when = W::ProcessorOverview},
    {.column = "Zpr.NazZpr", .captionId = 4612, .when = W::ProcessorOverview},
    {.column = "Org.NazOrg", .captionId = 4523, .when = W::SolverOrgOverview},
    {.column = "OrgRes.NazOrg", .captionId = 4523, .when = W::SolverOrgBesideProcessorOverview},
    {.column = "Res.NazRes", .captionId = 4550, .when = W::SolverOverview},
    {.column = "OrgOdp.NazOrg", .captionId = 4514},
    {.column = "OrgStrukt.NazOrgStrukt", .captionId = 4525},
    {.column = "Funkce.NazFunkce", .captionId = 4482},
    {.column = "varOsobyFullPrijmeni", .captionId = 5017, .width = 150, .computed = true},
    {.column = "Osoby.IdeOsoby", .captionId = 4188, .width = 80},
    {.column = "AnPrj.Narizuje", .captionId = 5430},
    {.column = "AnPrj.Provadi", .captionId = 5432},
    {.column = "AnPrj.Spolupr", .captionId = 5431},
    {.column = "AnPrj.Dokum", .captionId = 5433},
    {.column = "AnPrj.w_datupd", .captionId = CBaseList::kCapDatUpd, .width = 120},
    {.column = "AnPrj.w_osoupd", .captionId = CBaseList::kCapOsoUpd, .width = 120},
};

} // namespace

CAnVystPrjList::CAnVystPrjList() : CPlanList(kTplOpaKpSlozkaForm, kRptOpaSlozkyZprReport, kRptOpaSlozkyResReport) {}

bool CAnVystPrjList::PrepareRecordset(CZyrRecordset* pSet)
{
    return PrepareWithNodeOf(pSet, &CRsAnVystPrj::m_pAnPrj);
}

bool CAnVystPrjList::AcceptRecordset(CZyrRecordset* pSet)
{
    auto* plan = dynamic_cast<CRsAnVystPrj*>(pSet);
    if (!plan || !CPlanList::AcceptRecordset(pSet))
        return false;
    plan->Initialize();
    CRsAnPrj& project = *plan->m_pAnPrj;
    project.SetUsed();
    project.Initialize();
    JoinOwners(project, *plan->m_pAnPrjHlv, QStringLiteral("Org"), QString());
    project.m_pOsoby->SetUsed();
    CRsFunkce& function = *project.m_pFunkce;
    QelUseLookups({&function, function.m_pOrgStrukt, function.m_pOrgStrukt->m_pOrg});
    function.m_pOrgStrukt->m_pOrg->SetSourceName(QStringLiteral("OrgOdp"));
    // The edge that stands for the project in its parent's network gives its delay.
    auto delay = std::make_unique<CRsAnHranyZpo>(plan->GetDatabase());
    delay->InitializeWithoutLookups();
    delay->SetSourceName(QStringLiteral("Zpo"));
    delay->SetReadOnly(true);
    project.AddDetailEx(QStringLiteral("nAnPrj"), QStringLiteral("nAnPrjNiz"), QStringLiteral("AnHrany_nAnPrjNiz_Mf"),
                        std::move(delay));
    if (IsSolverContext())
        plan->m_pAnPrjHlv->SetUsed();
    plan->EnableTimeTexts();
    if (MainProject() > 0)
        plan->AddFilter(plan->GetSourceName() + QStringLiteral(".nAnPrjHlv = ") + QString::number(MainProject()));
    plan->SetSort(IsProcessorContext() || IsSolverContext() ? QStringLiteral("Org.nUzlu, AnPrjHlv.nAnPrj, WBSKod")
                                                            : QStringLiteral("WBSKod"));
    return true;
}

void CAnVystPrjList::DefineColumns()
{
    CPlanList::DefineColumns();
    AddPlanColumns(kColumns);
    for (const char* column :
         {"Osoby.Prijmeni", "Osoby.Jmeno", "Osoby.TitulPred", "Osoby.TitulZa", "CasZacPrv", "CasKonPrv"})
        AddKeyColumn(QString::fromUtf8(column));
    AddKeyExpression(QStringLiteral("CasKonPrv - CasZacPrv"), QStringLiteral("TrvKonZacPrv"));
    for (const char* column : {"AnPrj.NazAnPrj", "CasZacPos", "CasKonPos"})
        AddKeyColumn(QString::fromUtf8(column));
    AddKeyExpression(QStringLiteral("CasKonPos - CasZacPos"), QStringLiteral("TrvKonZacPos"));
    for (const char* column : {"Zpo.CasAkt", "AnPrj.nAnPrj"})
        AddKeyColumn(QString::fromUtf8(column));
    if (IsSolverContext())
        AddKeyColumn(QStringLiteral("AnPrjHlv.DatZac"));
}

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
    row->m_pAnPrjHlv->SetUsed();
    const std::optional<SRowMain> main = ReadSelectedRow(std::move(row), QStringLiteral("AnPrj.nAnPrj"));
    if (!main)
        return;
    OpenTemplate(ProjectTemplate(main->solution, main->key == main->mainProject),
                 QStringLiteral("nAnPrj = ") + QString::number(main->key), this);
}

bool CAnVystPrjNoHlvList::AcceptRecordset(CZyrRecordset* pSet)
{
    if (!CAnVystPrjList::AcceptRecordset(pSet))
        return false;
    pSet->AddFilter(pSet->GetSourceName() + QStringLiteral(".nAnPrj <> ") + pSet->GetSourceName() +
                    QStringLiteral(".nAnPrjHlv"));
    return true;
}
