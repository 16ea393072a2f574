#include "measures/tree/view/OpaKpTree.h"

#include "codelists/RsMJ.h"
#include "framework/data/database/ZyrDatabase.h"
#include "framework/data/errors/ZyrDbError.h"
#include "framework/data/errors/ZyrLogFailure.h"
#include "framework/platform/values/PseudoNull.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/util/TextHelpers.h"
#include "measures/PlanOffsets.h"
#include "measures/RsAnHrany.h"
#include "measures/RsAnPrj.h"
#include "measures/RsAnPrjStru.h"
#include "measures/RsAnUzly.h"
#include "measures/RsAnVystHrany.h"
#include "measures/RsAnVystPrj.h"
#include "measures/RsOpa.h"
#include "measures/structure/TrCopyHrany.h"
#include "measures/structure/TrCopyPrj.h"
#include "measures/structure/TrLinkPrj.h"
#include "measures/tree/view/PrjLabel.h"
#include "measures/view/AnPrjOwnerForm.h"
#include "measures/view/MeasuresTemplateIds.h"
#include "product/core/QelParam.h"
#include "product/core/ids/QelTemplateIds.h"
#include "registers/organisations/RsFunkce.h"
#include "registers/organisations/RsOrg.h"
#include "registers/organisations/RsOrgStrukt.h"
#include "registers/persons/RsOsoby.h"
#include "registers/resources/RsAnHranyPoz.h"
#include "registers/resources/RsAnZdroje.h"
#include "registers/resources/RsProstr.h"

namespace {

const QString kProjectPlan = QStringLiteral("VystPrj_nAnPrj_Mf");
const QString kEdgePlan = QStringLiteral("VystHrany_nAnHrany_Mf");
const QString kDelayEdge = QStringLiteral("AnHrany_nAnPrjNiz_Mf");
const QString kProjectName = QStringLiteral("NazAnPrj");
const QString kEdgeName = QStringLiteral("NazAnHrany");
constexpr int kPlanRows = 10;

QString Text(CZyrRecordset* pSet, const QString& name)
{
    return pSet->GetFieldTextByName(name, true, true);
}

QString Text(CZyrRecordset* pSet, const char* name)
{
    return Text(pSet, QString::fromLatin1(name));
}

// Seconds as a duration; no value stays empty and zero is "0".
QString Duration(const QString& seconds)
{
    return seconds.isEmpty() ? QString() : FormatDuration(CZyrRecordset::TextToLong(seconds), true);
}

template <typename T> T* As(CZyrRecordset* pSet)
{
    return dynamic_cast<T*>(pSet);
}

} // namespace

COpaKpTree::COpaKpTree() : COpaKpTree(kTplOpaKpForm, kTplOpaKpSlozkaForm, kTplOpaKpUkolForm, false) {}

COpaKpTree::COpaKpTree(int rootTemplate, int projectTemplate, int edgeTemplate, bool events) : m_bEvents(events)
{
    SetRootTemplate(rootTemplate);
    SetProjectTemplate(projectTemplate);
    SetEdgeTemplate(edgeTemplate);
    SetLinkedProjectTemplate(kTplOpaKpTreeZpr);
}

// ---- The main project.

QString COpaKpTree::PlanFilter(const QString& source) const
{
    const QString column = source + QStringLiteral(".nAnPrjHlv");
    return u'(' + column + QStringLiteral(" = ") + QString::number(GetRootKey()) + QStringLiteral(" OR ") + column +
           QStringLiteral(" IS NULL)");
}

void COpaKpTree::ReadMainStart()
{
    m_mainStart = CZyrDateTime();
    CRsAnPrj main(GetTreeRecordset()->GetDatabase(), false);
    main.InitializeWithoutLookups();
    main.SetKeyFilter(GetRootKey());
    try {
        if (main.Open() && !main.IsEOF())
            m_mainStart = main.m_DatZac;
    } catch (const CDBException& e) {
        // Without the start the labels show times only.
        ZyrLogFailure("COpaKpTree::ReadMainStart", e);
    }
}

void COpaKpTree::FilterPlans()
{
    for (CZyrRecordset* plan : m_plans)
        plan->SetBaseFilter(PlanFilter(plan->GetSourceName()));
}

void COpaKpTree::ClearAndReload()
{
    ReadMainStart();
    FilterPlans();
    CBaseTreePrj::ClearAndReload();
}

// ---- Recordsets.

void COpaKpTree::JoinProjectPlan(CZyrRecordset& projects)
{
    auto plan = std::make_unique<CRsAnVystPrj>(projects.GetDatabase());
    plan->InitializeWithoutLookups();
    plan->SetBaseFilter(PlanFilter(plan->GetSourceName()));
    m_plans.push_back(projects.AddDetail(QStringLiteral("nAnPrj"), kProjectPlan, std::move(plan)));
}

bool COpaKpTree::PrepareTreeRecordset(CZyrRecordset* pSet)
{
    auto* project = As<CRsAnPrj>(pSet);
    if (!project)
        return false;
    project->Initialize();
    JoinProjectPlan(*project);
    return true;
}

QString COpaKpTree::ProjectColumns(CZyrRecordset* pSet, bool child) const
{
    const QString as = pSet->GetAliasKeyword();
    return QStringLiteral("AnPrj.nTypuAnPrj, AnPrj.IdeAnPrj, AnPrj.NazAnPrj, AnPrj.PoznAnPrj, AnPrj.DatZac, CasZacPos, "
                          "CasKonPos, CasZacPrv, CasKonPrv, AnPrj.KodStavu, ") +
           (child ? QStringLiteral("Zpo.CasAkt, ") : QString()) + QStringLiteral("CasKonPos - CasZacPos") + as +
           QStringLiteral("TrvKonZacPos,CasKonPrv - CasZacPrv") + as + QStringLiteral("TrvKonZacPrv");
}

QString COpaKpTree::GetLabelColumns()
{
    return GetTreeRecordset() ? ProjectColumns(GetTreeRecordset(), false) : QStringLiteral("NazAnPrj");
}

std::unique_ptr<CZyrRecordset> COpaKpTree::CreateStructureSet()
{
    auto rows = std::make_unique<CRsAnPrjStru>(GetTreeRecordset()->GetDatabase());
    rows->SetChildProjectClass(ZyrRecordsetClassOf<CRsAnPrj>());
    return rows;
}

std::unique_ptr<CZyrRecordset> COpaKpTree::CreateEdgeSet()
{
    return std::make_unique<CRsAnHrany>(GetTreeRecordset()->GetDatabase());
}

std::unique_ptr<CZyrRecordset> COpaKpTree::CreateForceNeedSet()
{
    return std::make_unique<CRsAnHranyPoz>(GetTreeRecordset()->GetDatabase());
}

std::unique_ptr<CZyrRecordset> COpaKpTree::CreateMeansNeedSet()
{
    return std::make_unique<CRsAnHranyPoz>(GetTreeRecordset()->GetDatabase());
}

bool COpaKpTree::IsOwnTypeProject(CZyrRecordset* pSet)
{
    return m_nMeasureType > 0 && CZyrRecordset::TextToLong(Text(pSet, "AnPrj.nTypuAnPrj")) == m_nMeasureType;
}

bool COpaKpTree::PrepareStructureSet(CZyrRecordset* pSet)
{
    auto* rows = As<CRsAnPrjStru>(pSet);
    if (!rows)
        return false;
    rows->Initialize();
    CRsAnPrj* child = rows->GetChildLookup();
    child->SetUsed();
    JoinProjectPlan(*child);
    auto delay = std::make_unique<CRsAnHranyZpo>(rows->GetDatabase());
    delay->InitializeWithoutLookups();
    delay->SetSourceName(QStringLiteral("Zpo"));
    delay->SetReadOnly(true);
    child->AddDetailEx(QStringLiteral("nAnPrj"), QStringLiteral("nAnPrjNiz"), kDelayEdge, std::move(delay));
    rows->SetKeyNullFilter();
    m_nMeasureType = rows->GetDatabase()->GetTypeKey(CRsAnPrj::kPlanMeasureGuid);
    return true;
}

bool COpaKpTree::PrepareEdgeSet(CZyrRecordset* pSet)
{
    auto* edges = As<CRsAnHrany>(pSet);
    if (!edges)
        return false;
    edges->m_pAnPrj->SetUsed();
    auto plan = std::make_unique<CRsAnVystHrany>(edges->GetDatabase(), false);
    plan->InitializeWithoutLookups();
    plan->SetBaseFilter(PlanFilter(plan->GetSourceName()));
    m_plans.push_back(edges->AddDetail(QStringLiteral("nAnHrany"), kEdgePlan, std::move(plan)));
    edges->SetKeyNullFilter();
    return true;
}

namespace {

// The requirements of one resource kind with the lookups that their labels read.
bool PrepareNeeds(CZyrRecordset* pSet, long kind)
{
    auto* needs = dynamic_cast<CRsAnHranyPoz*>(pSet);
    if (!needs)
        return false;
    needs->m_pAnHrany->SetUsed();
    CRsAnZdroje& resource = *needs->m_pAnZdroje;
    QelUseLookups({&resource, resource.m_pOrg, resource.m_pOrgStrukt});
    if (kind == CRsAnZdroje::kForces) {
        QelUseLookups({resource.m_pOsoby, resource.m_pFunkce});
    } else {
        QelUseLookups({resource.m_pProstr});
        QelUseLookups({resource.m_pProstr->m_pMJ});
    }
    needs->SetBaseFilter(resource.GetSourceName() + QStringLiteral(".KodTypu = ") + QString::number(kind));
    return true;
}

} // namespace

bool COpaKpTree::PrepareForceNeedSet(CZyrRecordset* pSet)
{
    return PrepareNeeds(pSet, CRsAnZdroje::kForces);
}

bool COpaKpTree::PrepareMeansNeedSet(CZyrRecordset* pSet)
{
    return PrepareNeeds(pSet, CRsAnZdroje::kMeans);
}

void COpaKpTree::SetDefaultOwner(CRsAnPrj& project) const
{
    if (ZyrIsSetKey(GetProcessorKey()))
        project.m_nDefaultZpr = GetProcessorKey();
    if (ZyrIsSetKey(GetSolverKey()))
        project.m_nDefaultRes = GetSolverKey();
}

void COpaKpTree::UseNodeLookups(CRsAnPrj& project) const
{
    project.m_pAnUzlyOd->SetUsed();
    project.m_pAnUzlyDo->SetUsed();
    project.RemoveUnusedLookups();
}

bool COpaKpTree::PrepareRootSet(CZyrRecordset* pSet)
{
    auto* project = As<CRsAnPrj>(pSet);
    if (!project)
        return false;
    project->Initialize();
    SetDefaultOwner(*project);
    UseNodeLookups(*project);
    return true;
}

bool COpaKpTree::PrepareSecondStructureSet(CZyrRecordset* pSet)
{
    auto* rows = As<CRsAnPrjStru>(pSet);
    if (!rows)
        return false;
    // New entries are procedures.
    rows->SetChildProjectClass(ZyrRecordsetClassOf<CRsOpaSlo>());
    rows->Initialize();
    CRsAnPrj* child = rows->GetChildLookup();
    child->SetUsed();
    child->Initialize();
    SetDefaultOwner(*child);
    UseNodeLookups(*child);
    rows->RemoveUnusedLookups();
    return true;
}

bool COpaKpTree::PrepareSecondEdgeSet(CZyrRecordset* pSet)
{
    auto* edges = As<CRsAnHrany>(pSet);
    if (!edges)
        return false;
    edges->Initialize();
    if (ZyrIsSetKey(GetProcessorKey()))
        edges->m_nZprSeries = GetProcessorKey();
    if (ZyrIsSetKey(GetSolverKey()))
        edges->m_nResSeries = GetSolverKey();
    edges->m_pAnUzlyOd->SetUsed();
    edges->m_pAnUzlyDo->SetUsed();
    edges->RemoveUnusedLookups();
    return true;
}

QString COpaKpTree::GetStructureFetchColumns()
{
    return ProjectColumns(GetStructureSet(), true);
}

QString COpaKpTree::GetEdgeFetchColumns()
{
    const QString as = GetEdgeSet()->GetAliasKeyword();
    return QStringLiteral("AnHrany.IdeAnHrany, AnHrany.NazAnHrany, AnHrany.PoznAnHrany, KodUkolu, CasZac, CasKon, "
                          "CasZpo, AnHrany.KodStavu, CasKon - CasZac") +
           as + QStringLiteral("TrvKonZac, AnHrany.nAnUzluOd, AnHrany.nAnUzluDo, AnPrj.nAnUzluOd, AnPrj.nAnUzluDo");
}

QString COpaKpTree::GetForceNeedFetchColumns()
{
    return QStringLiteral("IdeAnZdroje, NazAnZdroje, Mno, KodUkolu, KodAnHranyPoz, Osoby.Prijmeni, Osoby.Jmeno, "
                          "Osoby.TitulPred, Osoby.TitulZa, Osoby.IdeOsoby, NazFunkce, NazOrg, NazOrgStrukt");
}

QString COpaKpTree::GetMeansNeedFetchColumns()
{
    return QStringLiteral(
        "IdeAnZdroje, NazAnZdroje, Mno, KodUkolu, KodAnHranyPoz, nTypuProstr, IdeMJ, NazProstr, NazOrg, NazOrgStrukt");
}

QString COpaKpTree::GetProjectNameColumn()
{
    return kProjectName;
}

QString COpaKpTree::GetEdgeNameColumn()
{
    return kEdgeName;
}

QString* COpaKpTree::GetRootNameField(CZyrRecordset* pSet)
{
    auto* project = As<CRsAnPrj>(pSet);
    return project ? &project->m_strNazAnPrj : nullptr;
}

QString* COpaKpTree::GetProjectNameField(CZyrRecordset* pSet)
{
    auto* rows = As<CRsAnPrjStru>(pSet);
    return rows && rows->GetChildLookup() ? &rows->GetChildLookup()->m_strNazAnPrj : nullptr;
}

QString* COpaKpTree::GetEdgeNameField(CZyrRecordset* pSet)
{
    auto* edges = As<CRsAnHrany>(pSet);
    return edges ? &edges->m_strNazAnHrany : nullptr;
}

// ---- Labels.

void COpaKpTree::SetPlanTexts(CZyrRecordset* pSet, const QString& suffix, CPrjNodeLabel& label,
                              std::array<int, 5> places, bool measureRow) const
{
    const auto read = [&](const QString& name) {
        const QString seconds = Text(pSet, name + suffix);
        return measureRow && seconds.isEmpty() ? QStringLiteral("0") : seconds;
    };
    const auto duration = [&](const QString& seconds) {
        return measureRow ? FormatDuration(CZyrRecordset::TextToLong(seconds)) : Duration(seconds);
    };
    const QString from = read(QStringLiteral("CasZac"));
    const QString to = read(QStringLiteral("CasKon"));
    label.texts[places[0]] = duration(from);
    label.texts[places[1]] = duration(to);
    label.texts[places[2]] = duration(read(QStringLiteral("TrvKonZac")));
    if (m_mainStart.IsNullDate())
        return;
    if (!from.isEmpty())
        label.texts[places[3]] = QelPlanDate(m_mainStart, CZyrRecordset::TextToLong(from)).Format();
    if (!to.isEmpty())
        label.texts[places[4]] = QelPlanDate(m_mainStart, CZyrRecordset::TextToLong(to)).Format();
}

void COpaKpTree::GetProjectLabel(QString& out, CZyrRecordset* pSet)
{
    using P = CPrjNodeLabel;
    CPrjNodeLabel label;
    label.events = m_bEvents;
    auto& t = label.texts;
    t[P::kName] = Text(pSet, "NazAnPrj");
    t[P::kCode] = Text(pSet, "IdeAnPrj");
    t[P::kNote] = Text(pSet, "PoznAnPrj");
    t[P::kState] = Text(pSet, "KodStavu");
    // The measure's own row carries its earliest plan only; a procedure carries both and its delay.
    const bool measureRow = pSet == GetTreeRecordset();
    SetPlanTexts(pSet, QStringLiteral("Prv"), label,
                 {P::kFirstStart, P::kFirstEnd, P::kFirstSpan, P::kFirstStartDate, P::kFirstEndDate}, measureRow);
    if (!measureRow) {
        SetPlanTexts(pSet, QStringLiteral("Pos"), label,
                     {P::kLastStart, P::kLastEnd, P::kLastSpan, P::kLastStartDate, P::kLastEndDate}, false);
        t[P::kDelay] = Duration(Text(pSet, "Zpo.CasAkt"));
    }
    out = FormatPrjLabel(label);
}

void COpaKpTree::GetEdgeLabel(QString& out, CZyrRecordset* pSet)
{
    using E = CPrjNodeLabel;
    CPrjNodeLabel label;
    label.events = m_bEvents;
    auto& t = label.texts;
    t[E::kStartNode] = Text(pSet, "AnHrany.nAnUzluOd");
    t[E::kEndNode] = Text(pSet, "AnHrany.nAnUzluDo");
    t[E::kProjectStartNode] = Text(pSet, "AnPrj.nAnUzluOd");
    t[E::kProjectEndNode] = Text(pSet, "AnPrj.nAnUzluDo");
    t[E::kEdgeName] = Text(pSet, "NazAnHrany");
    t[E::kEdgeNote] = Text(pSet, "PoznAnHrany");
    t[E::kEdgeCode] = Text(pSet, "IdeAnHrany");
    SetPlanTexts(pSet, QString(), label, {E::kStart, E::kEnd, E::kSpan, E::kStartDate, E::kEndDate}, false);
    t[E::kEdgeDelay] = Duration(Text(pSet, "CasZpo"));
    t[E::kEdgeState] = Text(pSet, "KodStavu");
    t[E::kTaskCode] = Text(pSet, "KodUkolu");
    out = FormatEdgeLabel(label);
}

void COpaKpTree::GetForceNeedLabel(QString& out, CZyrRecordset* pSet)
{
    CPrjForceLabel label;
    label.code = Text(pSet, "IdeAnZdroje");
    label.name = Text(pSet, "NazAnZdroje");
    label.quantity = Text(pSet, "Mno");
    label.kind = Text(pSet, "varNazPoz");
    label.personName = Text(pSet, "varOsobyFullPrijmeni");
    label.personCode = Text(pSet, "Osoby.IdeOsoby");
    label.organisation = Text(pSet, "NazOrg");
    label.unit = Text(pSet, "NazOrgStrukt");
    label.function = Text(pSet, "NazFunkce");
    out = FormatForceNeedLabel(label);
}

void COpaKpTree::GetMeansNeedLabel(QString& out, CZyrRecordset* pSet)
{
    CPrjNeedLabel label;
    label.code = Text(pSet, "IdeAnZdroje");
    label.name = Text(pSet, "NazAnZdroje");
    label.quantity = Text(pSet, "Mno");
    label.kind = Text(pSet, "varNazPoz");
    label.measureUnit = Text(pSet, "IdeMJ");
    label.means = Text(pSet, "NazProstr");
    label.organisation = Text(pSet, "NazOrg");
    label.unit = Text(pSet, "NazOrgStrukt");
    out = FormatMeansNeedLabel(label);
}

// ---- Memory.

void COpaKpTree::CopyToMemory()
{
    CQelParam* param = QelGetParam();
    const CTreeCursor current = GetCurrentCursor();
    if (!param || !current)
        return;
    if (current.GetImage() == kEdgeKind) {
        param->SetMemoryAnHrany(current.GetData());
        param->SetMemoryOpatreni(0);
        param->SetMemoryAnPrjNode(0);
        return;
    }
    param->SetMemoryAnHrany(0);
    param->SetMemoryOpatreni(GetItemKey(current));
    // Only a whole measure, taken from the root of its tree, can be linked elsewhere.
    param->SetMemoryAnPrjNode(current.GetImage() == kRootKind ? GetNodeKey() : 0);
}

bool COpaKpTree::CanPasteFromMemory()
{
    const CQelParam* param = QelGetParam();
    const CTreeCursor current = GetCurrentCursor();
    if (!param || !CBaseTreePrj::CanPasteFromMemory())
        return false;
    const bool task = param->GetMemoryAnHrany() > 0;
    if (current.GetImage() == kEdgeKind ? !task : !(task || param->GetMemoryOpatreni() > 0))
        return false;
    return !IsInsideKind(current);
}

bool COpaKpTree::CanPasteLinkFromMemory()
{
    const CQelParam* param = QelGetParam();
    const CTreeCursor current = GetCurrentCursor();
    if (m_bEvents || !param || !current || current.GetImage() == kEdgeKind || !CanEditItem() || !IsOwnNodeView())
        return false;
    const long measure = param->GetMemoryOpatreni();
    const long node = param->GetMemoryAnPrjNode();
    return measure > 0 && node > 0 && node == GetNodeKey() && measure != GetItemKey(current) && !IsInsideKind(current);
}

void COpaKpTree::PasteFromMemory()
{
    const CQelParam* param = QelGetParam();
    const CTreeCursor current = GetCurrentCursor();
    if (!param || !current)
        return;
    if (const long task = param->GetMemoryAnHrany(); task > 0) {
        if (current.GetImage() == kEdgeKind) {
            const CTreeCursor parent = current.GetParent();
            CTrCopyHrany copy(task, current.GetData(), GetProjectKeyOfItem(parent), this);
            if (copy.Execute())
                InsertEdgeItem(parent, current, copy.GetNewTaskKey());
        } else {
            CTrCopyHrany copy(task, 0, GetProjectKeyOfItem(current), this);
            if (copy.Execute())
                InsertEdgeItem(current, current.GetLastChild(kProjectKind, kLinkedProjectKind), copy.GetNewTaskKey());
        }
        return;
    }
    CTrCopyPrj copy(param->GetMemoryOpatreni(), GetProjectKeyOfItem(current), this, 0);
    if (!copy.Execute())
        return;
    if (const long key = copy.GetNewMainKey(); key > 0) {
        CRsAnPrj row(GetTreeRecordset()->GetDatabase(), false);
        row.InitializeWithoutLookups();
        row.OpenWaitForRows(key);
    }
    Reload();
}

void COpaKpTree::PasteLinkFromMemory()
{
    const CQelParam* param = QelGetParam();
    const CTreeCursor current = GetCurrentCursor();
    if (!param || !current || param->GetMemoryAnHrany() > 0)
        return;
    CTrLinkPrj link(param->GetMemoryOpatreni(), GetProjectKeyOfItem(current), this);
    if (!link.Execute())
        return;
    if (const long key = link.GetStructureKey(); key > 0) {
        CRsAnPrjStru row(GetTreeRecordset()->GetDatabase(), false);
        row.InitializeWithoutLookups();
        row.OpenWaitForRows(key);
    }
    Reload();
}

bool COpaKpTree::CanDelete()
{
    const CTreeCursor current = GetCurrentCursor();
    if (!CBaseTreePrj::CanDelete() || !current)
        return false;
    // Inside a linked measure only the link itself goes.
    if (IsInsideKind(current))
        return current.GetImage() == kLinkedProjectKind && !IsInsideKind(current.GetParent());
    return current.GetImage() != kForceNeedKind && current.GetImage() != kMeansNeedKind;
}

// ---- The periodic reload of events.

void COpaKpTree::RefreshPeriodically()
{
    const CTreeCursor root = GetCursor(topLevelItem(0));
    if (!m_bEvents || !root || IsLocked())
        return;
    CRsAnPrj event(GetTreeRecordset()->GetDatabase(), false);
    event.InitializeWithoutLookups();
    event.SetMultiFetch(kPlanRows, QStringLiteral("JeAutAkt"));
    event.SetKeyFilter(root.GetData());
    bool reload = false;
    try {
        reload = event.Open() && !event.IsEOF() && Text(&event, "JeAutAkt") == QStringLiteral("A");
    } catch (const CDBException& e) {
        // The next period tries again.
        ZyrLogFailure("COpaKpTree::RefreshPeriodically", e);
        reload = false;
    }
    if (event.IsOpen())
        event.Close();
    if (reload)
        Reload();
}

bool COpaKpTree::OnCommand(int nId, qintptr argument)
{
    if (nId == kCmdPeriodic) {
        RefreshPeriodically();
        return true;
    }
    return CBaseTreePrj::OnCommand(nId, argument);
}
