// The relation changes that work on one procedure or one task.
#include "framework/data/errors/ZyrDbError.h"
#include "measures/RsAnHrany.h"
#include "measures/structure/TrRelaChange.h"

namespace {

const QString kOfKindIn = QStringLiteral("nAnPrj = %1 AND KodHrany = %2");

} // namespace

// The start and end of P are left out because the procedure itself still needs them: with P from 1
// to 9, a task from 4 to 9 collects only 4.
void CTrRelaChange::CollectNode(long node)
{
    if (node != m_P.start && node != m_P.end)
        m_collectedNodes.push_back(node);
}

// P has to be read first, since the steps below compare nodes with its ends. The collected nodes
// go last, because DeleteNode spares a node that an edge still names.
void CTrRelaChange::ClearProject()
{
    m_P = FindProject(m_nPrj);
    m_collectedNodes.clear();
    ReleaseTasks();
    DeleteLinksOfKind(kExternalLink);
    DeleteLinksOfKind(kInternalLink);
    for (long node : m_collectedNodes)
        DeleteNode(node);
}

void CTrRelaChange::ReleaseTasks()
{
    for (long task : SelectEdges(kOfKindIn.arg(m_nPrj).arg(CRsAnHrany::kTask))) {
        CRsAnHrany& row = OpenEdgeRow(task);
        // The old nodes are kept before the edit overwrites them; the external links are looked up
        // at these nodes, not at the new ones.
        const long start = row.m_nAnUzluOd;
        const long end = row.m_nAnUzluDo;
        CollectNode(start);
        CollectNode(end);
        row.Edit();
        row.m_nAnUzluOd = m_P.start;
        row.m_nAnUzluDo = m_P.end;
        SaveEdgeRow(row, "CTrRelaChange::ReleaseTasks");
        row.Close();
        DeleteExternalLinksAt(start, end);
    }
}

void CTrRelaChange::DeleteLinksOfKind(long kind)
{
    // The keys are gathered before the loop, so deleting a link does not disturb the walk.
    for (long link : SelectEdges(kOfKindIn.arg(m_nPrj).arg(kind))) {
        const SEnds ends = FindEdge(link);
        CollectNode(ends.start);
        CollectNode(ends.end);
        DeleteEdge(link);
    }
}

// With P from 1 to 9 and a task from 4 to 6, edges ending at 4 are made to end at 6, the task
// becomes 1 to 9 and node 4 goes.
void CTrRelaChange::ReleaseEdge()
{
    m_P = FindProject(m_nPrj);
    const SEnds edge = FindEdge(m_nEdge);
    SEnds target;
    if (m_nTarget > 0) {
        target = FindProject(m_nTarget);
        DeleteExternalLinksAt(edge.start, edge.end);
    }
    long obsolete = 0;
    if (edge.start != m_P.start) {
        // When another edge also leaves this node, the node stays and no neighbours are joined.
        if (IsSingleOutgoing(edge.start, 0)) {
            RedirectEnds(edge.start, edge.end);
            obsolete = edge.start;
        }
        SetEdgeStart(m_nEdge, m_P.start);
        if (edge.end != m_P.end)
            SetEdgeEnd(m_nEdge, m_P.end);
    } else if (edge.end != m_P.end) {
        if (IsSingleIncoming(edge.end, 0)) {
            RedirectStarts(edge.end, m_P.start);
            obsolete = edge.end;
        }
        SetEdgeEnd(m_nEdge, m_P.end);
    }
    // Only now has the task let go of the node, so DeleteNode can find it unused.
    if (obsolete)
        DeleteNode(obsolete);
    if (m_nTarget > 0) {
        SetEdgeStart(m_nEdge, target.start);
        SetEdgeEnd(m_nEdge, target.end);
    }
}

void CTrRelaChange::DeleteShortcutLinks()
{
    m_P = FindProject(m_nPrj);
    DeleteInternalLinksWhere(QStringLiteral("nAnUzluOd = %1 AND nAnUzluDo = %2").arg(m_P.start).arg(m_P.end));
}

void CTrRelaChange::DeleteBoundaryLinks()
{
    m_P = FindProject(m_nPrj);
    DeleteInternalLinksWhere(QStringLiteral("(nAnUzluDo = %1 OR nAnUzluOd = %2)").arg(m_P.start).arg(m_P.end));
}

void CTrRelaChange::DeleteInternalLinksWhere(const QString& nodeCondition)
{
    for (long link : SelectEdges(kOfKindIn.arg(m_nPrj).arg(kInternalLink) + QStringLiteral(" AND ") + nodeCondition)) {
        DeleteLinkQuietly(link);
        // Set for each link found, as the quiet deletion reports no result.
        m_bChanged = true;
    }
}
