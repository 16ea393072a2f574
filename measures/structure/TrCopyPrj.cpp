/*
 * Duplicates a project tree in the database from the network model that LoadProject fills.
 * DoPrepare questions the user and settles the processor, the solver and the two flags that steer
 * the run. Exec then copies the root project, the sub-projects with their structure rows, and
 * finally the edges. The order matters: copying projects fills the maps from old to new project
 * and node keys, and the structure rows and edges are translated through those maps.
 */
#include "measures/structure/TrCopyPrj.h"

#include "framework/data/database/ZyrDatabase.h"
#include "framework/data/errors/ZyrDbError.h"
#include "framework/data/recordset/ZyrRecordsetClass.h"
#include "measures/RsAnHrany.h"
#include "measures/RsAnPrj.h"
#include "measures/RsAnPrjStru.h"
#include "measures/RsAnUzly.h"
#include "measures/network/ZyrAnalysisEdge.h"
#include "measures/network/ZyrAnalysisEdgeNeed.h"
#include "measures/network/ZyrAnalysisException.h"
#include "measures/network/ZyrAnalysisPrj.h"
#include "measures/network/ZyrAnalysisPrjStru.h"
#include "measures/network/ZyrAnalysisTime.h"
#include "measures/structure/ProjectRow.h"
#include "measures/structure/TrCopyHranyOne.h"
#include "measures/structure/TrCopyHranyPozOne.h"
#include "measures/structure/TrCopyPrjOne.h"
#include "measures/structure/TrTakePrjZdr.h"
#include "product/core/QelParam.h"
#include "registers/resources/RsAnHranyPoz.h"

namespace {

QString Key(long key)
{
    return QString::number(key);
}

} // namespace

CTrCopyPrj::CTrCopyPrj(long sourceKey, long targetKey, QObject* callingWindow, long processor)
    : CTrAnalysis(sourceKey, callingWindow), m_nTarget(targetKey), m_nProcessor(processor)
{
}

// Returns false when a project cannot be read or the user declines the paste, and throws when a
// project row no longer exists. The answers end up in m_nSameNode and m_nTakeResources, which Exec
// and its helpers read.
bool CTrCopyPrj::DoPrepare()
{
    CZyrDatabase* database = GetDatabase();
    // The titles and the kinds need the connection before the run.
    if (!OpenDatabase())
        return false;
    CRsAnPrj source(database, false);
    if (!QelOpenProjectRow(source, m_nMainKey))
        return false;
    if (source.IsEOF())
        ZyrThrowDbError(QStringLiteral("Nepodařilo se nalézt projekt uvedený v paměti !"));
    const QString sourceTitle = source.FormatTitle();
    const long sourceNode = source.m_nUzlu;
    QString question = QStringLiteral("Přejete si vytvořit nové opatření zkopírováním z:\n\n'");
    if (m_nTarget > 0) {
        CRsAnPrj target(database, false);
        if (!QelOpenProjectRow(target, m_nTarget))
            return false;
        if (target.IsEOF())
            ZyrThrowDbError(QStringLiteral("Nepodařilo se nalézt projekt do kterého se má kopírovat !"));
        // Under a target the copy takes over the target's processor and solver, replacing the
        // processor given to the constructor.
        m_nProcessor = target.m_nZpr;
        m_nSolver = target.m_nRes;
        question = QStringLiteral("Přejete si vytvořit nový postup zkopírováním z:\n\n'");
    }
    if (!AskYesNo(question + sourceTitle + QStringLiteral("' ?"), EZyrDefaultButton::Yes))
        return false;
    // A source from another node also switches off the reuse of linked measures, see
    // KeepsLinkedMeasures. Declining this second question does not cancel the paste: it goes on
    // without the requirements.
    if (QelGetParam()->GetOwnNode() != sourceNode) {
        m_nSameNode = 0;
        if (!AskYesNo(QStringLiteral("Přejete si všechny zdroje z cizího uzlů,\n"
                                     "které jsou uvedeny v opatření, převzít do vlastního uzlu?")))
            m_nTakeResources = 0;
    }
    return true;
}

bool CTrCopyPrj::Exec()
{
    // Both maps start empty, because the first mapping of a key wins and leftovers of an earlier
    // run would hide the new keys.
    m_projects.clear();
    m_nodes.clear();
    // Only a refusal while loading becomes an error text here. Nothing has been copied at that
    // point; failures in the later steps are thrown to the caller.
    try {
        LoadProject();
    } catch (const CZyrAnalysisException& refusal) {
        SetErrorText(refusal.GetText());
        return false;
    }
    CopyRootProject();
    CopyStructure();
    CopyEdges();
    // Comes last, because it works on the new main project, whose edges and requirements have been
    // copied by now.
    if (m_nSameNode == 0 && m_nTakeResources == 1) {
        CTrTakePrjZdr take(GetNewMainKey(), this);
        take.Execute();
    }
    return true;
}

void CTrCopyPrj::CopyRootProject()
{
    // The root counts as outside any linked measure, so it is duplicated even where linked
    // measures are reused.
    CopyProject(m_nMainKey, m_nTarget <= 0, false);
    if (m_nTarget <= 0)
        return;
    CRsAnPrjStru places(GetDatabase(), false);
    places.InitializeWithoutLookups();
    // The children are counted before the new row is added: with 3 children under the target, the
    // copy gets order 4.
    const long children = CZyrRecordset::SelectCount(places, QStringLiteral("nAnPrjVys = ") + Key(m_nTarget));
    InsertStructureRow(m_nTarget, GetNewMainKey(), children + 1, 0);
}

// Works in two passes. The first gives the projects of the tree their entry in m_projects, the
// second writes the rows between them; with a single pass a row could meet a parent or child that
// has no new key yet.
void CTrCopyPrj::CopyStructure()
{
    for (int index = m_model.GetStruCount() - 1; index >= 0; --index) {
        const CZyrAnalysisPrj* prj = m_model.GetStru(index)->GetPrj();
        // A project standing at several places of the structure is copied once; its later places
        // find the mapping.
        if (LookupProject(prj->GetKey()) == 0)
            CopyProject(prj->GetKey(), false, prj->GetMeasureGroup() > 0);
    }
    for (int index = m_model.GetStruCount() - 1; index >= 0; --index) {
        const CZyrAnalysisPrjStru* stru = m_model.GetStru(index);
        const CZyrAnalysisPrj* parent = stru->GetParent();
        if (!parent)
            break;
        // The structure inside a reused linked measure stays as it is.
        if (KeepsLinkedMeasures() && parent->GetMeasureGroup() > 0)
            continue;
        // A reused linked measure is mapped to itself. If parent 10 became 101 and linked measure
        // 50 stayed 50, the new row puts the original 50 under 101.
        const long child = LookupProject(stru->GetPrj()->GetKey());
        const long newParent = LookupProject(parent->GetKey());
        // A place with ordinal 0 gets no structure row.
        if (child > 0 && newParent > 0 && stru->GetOrdinal() > 0)
            InsertStructureRow(newParent, child, stru->GetOrdinal(), stru->GetSubPrjDuration());
    }
}

// Each edge is rewritten through the two maps: its project must already be known, while a node not
// yet mapped is created on the way.
void CTrCopyPrj::CopyEdges()
{
    CZyrAnalysisTime* time = m_model.GetTime();
    if (!time)
        return;
    // The edges in load order, so that the copies and their keys follow the source.
    for (const CZyrAnalysisEdge& edge : time->GetEdges()) {
        const long oldProject = edge.GetPrj()->GetKey();
        const long project = LookupProject(oldProject);
        if (project == 0)
            ZyrThrowDbError(QStringLiteral("Interní chyba při kopírování, neznámé číslo starého projektu !"));
        // Equal keys mean a project inside a reused linked measure, whose edges already exist and
        // must not be doubled.
        if (project == oldProject)
            continue;
        const long start = MapNode(edge.GetFrom()->GetKey());
        const long end = MapNode(edge.GetTo()->GetKey());
        CTrCopyHranyOne copy(this, ZyrRecordsetClassOf<CRsAnHrany>(), edge.GetKey(), project, m_nProcessor, m_nSolver,
                             start, end, &m_projects, 0);
        if (!copy.Execute())
            ZyrThrowDbError(copy.GetErrorText());
        // A refused edge has no new key, so its requirements are left out with it.
        if (copy.IsCopied())
            CopyEdgeNeeds(edge, copy.GetNewKey());
    }
}

// Either reuses or duplicates the project, and in both cases records the mapping. Later steps need
// no distinction beyond comparing the old key with the new one.
void CTrCopyPrj::CopyProject(long oldKey, bool isMeasure, bool inLinkedMeasure)
{
    const CZyrAnalysisPrj* prj = m_model.FindPrj(int(oldKey));
    if (KeepsLinkedMeasures() && inLinkedMeasure) {
        // Project and end nodes are mapped to themselves, so that edges of the copied tree leading
        // to this measure attach to its original nodes.
        AddProjectMapping(oldKey, oldKey);
        if (prj) {
            AddNodeMapping(prj->GetStartNodeKey(), prj->GetStartNodeKey());
            AddNodeMapping(prj->GetEndNodeKey(), prj->GetEndNodeKey());
        }
        return;
    }
    CTrCopyPrjOne copy(this, ZyrRecordsetClassOf<CRsAnPrj>(), oldKey, m_nProcessor, m_nSolver, isMeasure);
    // Responsibility is carried over only within the own node.
    copy.SetKeepResponsibility(m_nSameNode == 1);
    if (!copy.Execute()) {
        const QString error = copy.GetErrorText();
        ZyrThrowDbError(error.isEmpty()
                            ? QStringLiteral("Nepodařilo se zkopírovat projekt ") + Key(oldKey) + QStringLiteral(".")
                            : error);
    }
    AddProjectMapping(oldKey, copy.GetNewKey());
    // The copy brings its own two nodes. They must be mapped before CopyEdges, or MapNode would
    // create further nodes and the edges would miss the project's start and end.
    if (prj) {
        AddNodeMapping(prj->GetStartNodeKey(), copy.GetNewStartNode());
        AddNodeMapping(prj->GetEndNodeKey(), copy.GetNewEndNode());
    }
}

void CTrCopyPrj::CopyEdgeNeeds(const CZyrAnalysisEdge& edge, long newEdge)
{
    // Requirements are skipped in one case: the source is from another node and the user declined
    // its resources.
    if (m_nSameNode != 1 && m_nTakeResources != 1)
        return;
    for (int index = 0; index < edge.GetNeedCount(); ++index) {
        CTrCopyHranyPozOne copy(this, ZyrRecordsetClassOf<CRsAnHranyPoz>(), edge.GetNeed(index)->GetKey(), newEdge);
        if (!copy.Execute())
            ZyrThrowDbError(copy.GetErrorText());
    }
}

// The caller supplies the order; rows already under the parent are not moved.
void CTrCopyPrj::InsertStructureRow(long parent, long child, long order, long startLinkDuration)
{
    CRsAnPrjStru places(GetDatabase(), false);
    places.InitializeWithoutLookups();
    places.SetFilter(QStringLiteral("nAnPrjVys = ") + Key(parent));
    places.OpenOrThrow();
    places.AddNew();
    places.m_nAnPrjVys = parent;
    places.m_nAnPrj = child;
    places.m_nPorPrjStru = order;
    places.SetLinkDuration(startLinkDuration);
    // A successful Update is not enough, the row must also be reported as written.
    if (!places.Update() || !places.IsRowWritten())
        ZyrThrowDbError(QStringLiteral("Nepodařilo se vložit postup ") + Key(child) + QStringLiteral(" do projektu ") +
                        Key(parent) + QStringLiteral("."));
}

// Gives an old node the same new node every time. For edges 12-13 and 13-14 the first call for 13
// creates a node, say 102, and the second edge starts at 102 too, which keeps the copied chain
// connected.
long CTrCopyPrj::MapNode(long oldNode)
{
    if (const long mapped = LookupNode(oldNode))
        return mapped;
    const long node = CRsAnUzly::AddNode(GetDatabase());
    if (node <= 0)
        ZyrThrowDbError(QStringLiteral("Uzel sítě projektu se nepodařilo vytvořit !"));
    AddNodeMapping(oldNode, node);
    return node;
}

void CTrCopyPrj::AddProjectMapping(long oldKey, long newKey)
{
    if (!m_projects.contains(oldKey))
        m_projects.insert(oldKey, newKey);
}

void CTrCopyPrj::AddNodeMapping(long oldKey, long newKey)
{
    if (!m_nodes.contains(oldKey))
        m_nodes.insert(oldKey, newKey);
}
