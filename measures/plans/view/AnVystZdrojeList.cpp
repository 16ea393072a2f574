#include "measures/plans/view/AnVystZdrojeList.h"

#include "app/core/RsTypy.h"
#include "framework/platform/PseudoNull.h"
#include "framework/ui/ZyrListViewCol.h"
#include "measures/RsAnHrany.h"
#include "measures/RsAnPrj.h"
#include "measures/view/AnPrjOwnerForm.h"
#include "measures/view/MeasuresTemplateIds.h"
#include "registers/codes/RsMJ.h"
#include "registers/organisations/RsFunkce.h"
#include "registers/organisations/RsOrg.h"
#include "registers/organisations/RsOrgStrukt.h"
#include "registers/persons/RsOsoby.h"
#include "registers/resources/RsAnZdroje.h"
#include "registers/resources/RsProstr.h"
#include "registers/resources/RsSkupiny.h"

namespace {

using W = EPlanColumn;

// The task of the event.
constexpr SPlanColumn kTaskColumns[] = {
    {.column = "varKodStavu", .captionId = 4799, .width = 80, .computed = true, .when = W::Dates},
    {.column = "AnPrjHlv.IdeAnPrj", .captionId = 4183, .width = 85, .when = W::Overview},
    {.column = "AnPrjHlv.NazAnPrj", .captionId = 4512, .when = W::Overview},
    {.column = "AnPrj.IdeAnPrj", .captionId = 4154, .width = 85},
    {.column = "AnPrj.NazAnPrj", .captionId = 4456, .width = 120},
    {.column = "IdeAnHrany", .captionId = 4152, .width = 80, .sort = "IdeAnHrany, nAnVystUdal"},
    {.column = "NazAnHrany", .captionId = 4455, .width = 150, .sort = "NazAnHrany, nAnVystUdal"},
};

constexpr SPlanColumn kMeansDate[] = {
    {.column = "varDat", .captionId = 4066, .width = 120, .computed = true, .when = W::Dates},
};

constexpr SPlanColumn kForcesDate[] = {
    {.column = "varDat", .captionId = 5084, .width = 120, .computed = true, .when = W::Dates},
};

// The time, the marks of a start and an end, and the resource.
constexpr SPlanColumn kResourceColumns[] = {
    {.column = "varCas", .captionId = 4007, .width = 100, .computed = true, .when = W::Times},
    {.column = "varZ", .captionId = 4860, .align = kColumnCentre, .width = 20, .computed = true},
    {.column = "varK", .captionId = 4307, .align = kColumnCentre, .width = 20, .computed = true},
    {.column = "IdeAnZdroje", .captionId = 4216, .width = 65, .sort = "IdeAnZdroje, nAnVystUdal"},
    {.column = "NazAnZdroje", .captionId = 4607, .width = 150, .sort = "NazAnZdroje, nAnVystUdal"},
    {.column = "VolKap", .captionId = 4845, .align = kColumnRight, .width = 70, .expression = "Stav - Poz"},
};

constexpr SPlanColumn kMeansItem[] = {
    {.column = "NazProstr", .captionId = 4544, .width = 150},
    {.column = "NazTypu", .captionId = 4580, .width = 175},
    {.column = "IdeMJ", .captionId = 4409, .width = 30},
};

constexpr SPlanColumn kQuantities[] = {
    {.column = "StavZmn", .captionId = 4897, .align = kColumnRight, .width = 75},
    {.column = "Stav", .captionId = 4004, .align = kColumnRight, .width = 70},
    {.column = "PozZmn", .captionId = 4896, .align = kColumnRight, .width = 75},
    {.column = "Poz", .captionId = 4003, .align = kColumnRight, .width = 70},
    {.column = "varKodUkolu", .captionId = 4832, .width = 80, .computed = true},
};

constexpr SPlanColumn kMeansOwner[] = {
    {.column = "IdeSkupiny", .captionId = 4199, .sort = "IdeSkupiny, PorSkupiny, nAnVystUdal"},
    {.column = "PorSkupiny", .captionId = 4668, .align = kColumnCentre, .width = 35},
    {.column = "Org.NazOrg", .captionId = 4514, .sort = "Org.NazOrg, NazOrgStrukt, nAnVystUdal"},
    {.column = "NazOrgStrukt", .captionId = 4525},
};

constexpr SPlanColumn kForcesOwner[] = {
    {.column = "JeVyk", .captionId = 4291, .align = kColumnCentre, .width = 50},
    {.column = "JeRid", .captionId = 4273, .align = kColumnCentre, .width = 50},
    {.column = "IdeSkupiny", .captionId = 4199, .sort = "IdeSkupiny, PorSkupiny, nAnVystUdal"},
    {.column = "PorSkupiny", .captionId = 4668, .align = kColumnCentre, .width = 35},
    {.column = "Org.NazOrg",
     .captionId = 4514,
     .sort = "Org.NazOrg, NazOrgStrukt, NazFunkce, Prijmeni, Jmeno, nAnVystUdal"},
    {.column = "NazOrgStrukt", .captionId = 4525},
    {.column = "NazFunkce", .captionId = 4482},
    {.column = "varOsobyFullPrijmeni", .captionId = 5017, .width = 150, .computed = true},
};

// The notes, and in an overview the owners of the task's project.
constexpr SPlanColumn kTail[] = {
    {.column = "PoznAnHrany", .captionId = 5118, .width = 150},
    {.column = "AnPrj.PoznAnPrj", .captionId = 5120, .width = 150},
    {.column = "OrgZpr.NazOrg", .captionId = 4533, .when = W::ProcessorOverview},
    {.column = "Zpr.NazZpr", .captionId = 4612, .when = W::ProcessorOverview},
    {.column = "OrgRes.NazOrg", .captionId = 4523, .when = W::SolverOverview},
    {.column = "Res.NazRes", .captionId = 4550, .when = W::SolverOverview},
};

} // namespace

CAnVystZdrojeList::CAnVystZdrojeList(long nKind, int nProcessorReport, int nSolverReport,
                                     std::vector<std::span<const SPlanColumn>> columns)
    : CPlanList(kTplOpaKpUkolFormDetail, nProcessorReport, nSolverReport), m_nKind(nKind),
      m_nResource(ZyrIsSetKey(GetContext().CurAnZdroje) ? GetContext().CurAnZdroje : 0), m_columns(std::move(columns))
{
}

CAnVystZdrojeProstrList::CAnVystZdrojeProstrList()
    : CAnVystZdrojeList(CRsAnZdroje::kMeans, kRptOpaProstrZprReport, kRptOpaProstrResReport,
                        {kTaskColumns, kMeansDate, kResourceColumns, kMeansItem, kQuantities, kMeansOwner, kTail})
{
}

CAnVystZdrojeSilyList::CAnVystZdrojeSilyList()
    : CAnVystZdrojeList(CRsAnZdroje::kForces, kRptOpaSilyZprReport, kRptOpaSilyResReport,
                        {kTaskColumns, kForcesDate, kResourceColumns, kForcesOwner, kQuantities, kTail})
{
}

bool CAnVystZdrojeList::PrepareRecordset(CZyrRecordset* pSet)
{
    return PrepareWithNodeOf(pSet, &CRsAnVystUdal::m_pAnHrany);
}

bool CAnVystZdrojeList::AcceptRecordset(CZyrRecordset* pSet)
{
    auto* events = dynamic_cast<CRsAnVystUdal*>(pSet);
    if (!events || !CPlanList::AcceptRecordset(pSet))
        return false;
    events->Initialize();
    CRsAnZdroje& resource = *events->m_pAnZdroje;
    CRsAnHrany& task = *events->m_pAnHrany;
    QelUseLookups({&resource, &task, task.m_pAnPrj});
    if (m_nKind == CRsAnZdroje::kMeans) {
        CRsProstr& item = *resource.m_pProstr;
        QelUseLookups({resource.m_pSkupiny, resource.m_pOrgStrukt, resource.m_pOrg, &item, item.m_pTypy, item.m_pMJ});
    } else {
        QelUseLookups(
            {resource.m_pSkupiny, resource.m_pOsoby, resource.m_pFunkce, resource.m_pOrgStrukt, resource.m_pOrg});
    }
    JoinOwners(*task.m_pAnPrj, *events->m_pAnPrjHlv, QStringLiteral("OrgZpr"), QStringLiteral("OrgRes"));
    if (IsSolverContext())
        events->m_pAnPrjHlv->SetUsed();
    QString filter = QStringLiteral("AnZdroje.KodTypu = ") + QString::number(m_nKind);
    // A force event always names its resource.
    if (m_nKind == CRsAnZdroje::kForces)
        filter += QStringLiteral(" AND AnVystUdal.nAnZdroje IS NOT NULL");
    const QString source = events->GetSourceName();
    if (MainProject() > 0)
        filter += QStringLiteral(" AND ") + source + QStringLiteral(".nAnPrjHlv = ") + QString::number(MainProject());
    if (m_nResource > 0)
        filter += QStringLiteral(" AND ") + source + QStringLiteral(".nAnZdroje = ") + QString::number(m_nResource);
    events->AddFilter(filter);
    // At one time the end of a task comes before the start of another, as the computation ordered them.
    events->SetSort(QStringLiteral("Cas, JeAkt DESC, IdeSkupiny, PorSkupiny"));
    return true;
}

void CAnVystZdrojeList::DefineColumns()
{
    CPlanList::DefineColumns();
    for (std::span<const SPlanColumn> columns : m_columns)
        AddPlanColumns(columns);
    if (m_nKind == CRsAnZdroje::kForces) {
        for (const char* column : {"Osoby.Prijmeni", "Osoby.Jmeno", "Osoby.TitulPred", "Osoby.TitulZa"})
            AddKeyColumn(QString::fromUtf8(column));
    }
    AddKeyColumn(QStringLiteral("AnHrany.KodUkolu"));
    if (IsSolverContext()) {
        AddKeyColumn(QStringLiteral("AnPrjHlv.DatZac"));
        AddKeyColumn(QStringLiteral("AnHrany.KodStavu"));
    }
    AddKeyColumn(QStringLiteral("Cas"));
    AddKeyColumn(QStringLiteral("JeAkt"));
}

void CAnVystZdrojeList::OpenDetail()
{
    OpenTaskOfRow<CRsAnVystUdal>();
}
