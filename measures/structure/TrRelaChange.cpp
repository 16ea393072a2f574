/*
 * Sets the relation of two procedures or tasks (serial, same start, same end or none) by moving
 * edge ends between network nodes and by adding or deleting link edges. RunPair reads the pair's
 * current nodes into m_P, m_A and m_B, runs the step chosen by pair kind and relation, and has the
 * network checked. Most steps first remove the old relation, then build the new one from the
 * primitives at the end. Those share two recordsets, so OpenRecordsets must have run: m_pEdgeRow
 * holds the edge being edited, m_pEdgeScan serves selections and counts. The node snapshots do not
 * follow later edits, so a step that moved an edge must read it again.
 */
#include "measures/structure/TrRelaChange.h"

#include "framework/data/database/ZyrDatabase.h"
#include "framework/data/errors/ZyrDbError.h"
#include "framework/data/transaction/ZyrTransactionScope.h"
#include "framework/util/TextHelpers.h"
#include "measures/RsAnHrany.h"
#include "measures/RsAnPrj.h"
#include "measures/RsAnUzly.h"
#include "measures/analysis/TrAnCalc.h"
#include "measures/structure/EdgeRowDeletion.h"
#include "measures/structure/TrDelHrany.h"

#include <array>
#include <optional>
#include <vector>

namespace {

QString Key(long key)
{
    return QString::number(key);
}

QString KindTerm(long kind)
{
    // Kind 0 adds no condition, so the query then covers tasks and links alike.
    return kind > 0 ? QStringLiteral(" AND KodHrany = ") + Key(kind) : QString();
}

} // namespace

CTrRelaChange::CTrRelaChange(int pairKind, bool parentsDiffer, long procedure, long first, long second, QObject* window)
    : CZyrTransaction(window), m_nPairKind(pairKind), m_bParentsDiffer(parentsDiffer), m_nPrj(procedure),
      m_nFirst(first), m_nSecond(second)
{
}

CTrRelaChange::CTrRelaChange(CZyrTransaction* caller)
    : CZyrTransaction(caller), m_nPairKind(kTasks), m_bParentsDiffer(false), m_nPrj(0), m_nFirst(0), m_nSecond(0)
{
}

CTrRelaChange::~CTrRelaChange() = default;

bool CTrRelaChange::OpenRecordsets(CZyrDatabase* database)
{
    // Each recordset is created only when absent, so a repeated call keeps the existing ones.
    if (!m_pPrjRow) {
        m_pPrjRow = std::make_unique<CRsAnPrj>(database, false);
        m_pPrjRow->InitializeWithoutLookups();
    }
    if (!m_pEdgeRow) {
        m_pEdgeRow = std::make_unique<CRsAnHrany>(database, false);
        m_pEdgeRow->InitializeWithoutLookups();
    }
    if (!m_pEdgeScan) {
        m_pEdgeScan = std::make_unique<CRsAnHrany>(database, false);
        m_pEdgeScan->InitializeWithoutLookups();
    }
    return true;
}

void CTrRelaChange::CloseRecordsets()
{
    // Closes the rows but keeps the objects, so they can be opened again; those never created or
    // not open are passed over.
    for (CZyrRecordset* rows :
         std::initializer_list<CZyrRecordset*>{m_pPrjRow.get(), m_pEdgeRow.get(), m_pEdgeScan.get()})
        if (rows && rows->IsOpen())
            rows->Close();
}

// ---- Dispatch.

void CTrRelaChange::RunPair(ERelation relation)
{
    // Across procedures only two tasks can be related. For other pairs a removal ends silently,
    // and setting a relation only shows the warning; the network is left untouched.
    if (m_bParentsDiffer && m_nPairKind != kTasks) {
        if (relation != ERelation::Remove)
            ShowMessage(kCrossProcedureWarning, EZyrMessage::Warning);
        return;
    }
    LookUpPair();
    // Each pair's step by relation, in the order of ERelation: serial, same start, same end, remove. Two projects
    // know only the serial link; any other relation removes theirs.
    using Step = void (CTrRelaChange::*)();
    using Steps = std::array<Step, 4>;
    static constexpr Steps kProjectSteps{&CTrRelaChange::SetSerialProjects, &CTrRelaChange::RemoveLinksProjects,
                                         &CTrRelaChange::RemoveLinksProjects, &CTrRelaChange::RemoveLinksProjects};
    static constexpr Steps kProjectTaskSteps{
        &CTrRelaChange::SetSerialProjectTask, &CTrRelaChange::SetSameStartProjectTask,
        &CTrRelaChange::SetSameEndProjectTask, &CTrRelaChange::RemoveLinksProjectTask};
    static constexpr Steps kTaskProjectSteps{
        &CTrRelaChange::SetSerialTaskProject, &CTrRelaChange::SetSameStartTaskProject,
        &CTrRelaChange::SetSameEndTaskProject, &CTrRelaChange::RemoveLinksTaskProject};
    static constexpr Steps kExternalSteps{&CTrRelaChange::SetExternalSerial, &CTrRelaChange::SetExternalSameStart,
                                          &CTrRelaChange::SetExternalSameEnd, &CTrRelaChange::RemoveExternalLinks};
    static constexpr Steps kTaskSteps{&CTrRelaChange::SetSerialTasks, &CTrRelaChange::SetSameStartTasks,
                                      &CTrRelaChange::SetSameEndTasks, &CTrRelaChange::RemoveLinksTasks};
    // The relation's number is the index into the table: a task followed by a sub-procedure with
    // relation 1 runs SetSameStartTaskProject. Reordering ERelation without the tables would run
    // the wrong step.
    const Steps& steps = m_nPairKind == kProjects      ? kProjectSteps
                         : m_nPairKind == kProjectTask ? kProjectTaskSteps
                         : m_nPairKind == kTaskProject ? kTaskProjectSteps
                         : m_bParentsDiffer            ? kExternalSteps
                                                       : kTaskSteps;
    (this->*steps[static_cast<std::size_t>(relation)])();
    if (relation != ERelation::Remove)
        CheckNetwork();
}

void CTrRelaChange::CheckNetwork()
{
    // Built while this command runs, the check works inside its transaction.
    CTrAnCheck check(m_nPrj, static_cast<QObject*>(nullptr));
    // A refused network throws here, so the command fails although its steps have gone through.
    check.SetQuiet();
    if (!check.Execute())
        ZyrThrowDbError(check.GetErrorText());
}

void CTrRelaChange::LookUpPair()
{
    // m_P is the procedure in which the relation is made. For tasks of different procedures it is
    // the common one, and m_PA and m_PB hold the tasks' own procedures, whose boundary nodes the
    // external steps need.
    m_P = FindProject(m_nPrj);
    const bool firstIsTask = m_nPairKind == kTaskProject || m_nPairKind == kTasks;
    const bool secondIsTask = m_nPairKind == kProjectTask || m_nPairKind == kTasks;
    m_A = firstIsTask ? FindEdge(m_nFirst) : FindProject(m_nFirst);
    m_B = secondIsTask ? FindEdge(m_nSecond) : FindProject(m_nSecond);
    if (m_nPairKind == kTasks && m_bParentsDiffer) {
        m_PA = FindProject(m_A.project);
        m_PB = FindProject(m_B.project);
    }
}

// ---- Two sub-procedures: they start and end with their parent through their structure links
// unless an internal link joins them.

void CTrRelaChange::RemoveLinksProjects()
{
    DeleteLinksBetween(kInternalLink, m_A.start, m_A.end, m_B.start, m_B.end);
}

void CTrRelaChange::SetSerialProjects()
{
    // Without this a former link in the other direction would stay beside the new one and close a
    // cycle.
    RemoveLinksProjects();
    AddLink(m_nPrj, kInternalLink, m_A.end, m_B.start);
}

// ---- A sub-procedure, then a task.

void CTrRelaChange::RemoveLinksProjectTask()
{
    // Beyond the direct links, this also takes down the start node that SetSerialProjectTask may
    // have given the task, provided that nothing else needs it.
    const long bs = m_B.start;
    DeleteLinksBetween(kInternalLink, m_A.start, m_A.end, m_B.start, m_B.end);
    // The procedure's own start must stay, and so must a node from which further links leave.
    if (bs == m_P.start || CountOutgoing(bs, kInternalLink) != 0 || CountOutgoing(bs, kExternalLink) != 0)
        return;
    long kind = 0;
    long link = 0;
    if (!IsSingleIncoming(bs, kInternalLink, &kind, &link) || kind != kInternalLink)
        return;
    bool deleteStart = false;
    // When the link is the only edge into the node, what starts there can go back to the
    // procedure's start and the node can go. If another edge also ends there, the node stays and
    // only the link is deleted.
    if (IsSingleIncoming(bs, 0)) {
        RedirectStarts(bs, m_P.start);
        SetEdgeStart(m_nSecond, m_P.start);
        deleteStart = true;
    }
    DeleteEdge(link);
    if (deleteStart)
        DeleteNode(bs);
}

void CTrRelaChange::SetSerialProjectTask()
{
    RemoveLinksProjectTask();
    // Read again, because the removal may have moved the task to the procedure's start.
    long start = FindEdge(m_nSecond).start;
    // A link from A's end into the procedure's start would close a cycle through A's structure
    // link, so the task gets a start node of its own. With procedure 1 to 9, A 3 to 4 and task 1
    // to 6, new node 10 gives links 1 to 10 and 4 to 10, and the task becomes 10 to 6.
    if (start == m_P.start) {
        const long node = NewNode();
        AddLink(m_nPrj, kInternalLink, m_P.start, node);
        SetEdgeStart(m_nSecond, node);
        start = node;
    }
    AddLink(m_nPrj, kInternalLink, m_A.end, start);
}

void CTrRelaChange::SetSameStartProjectTask()
{
    RemoveLinksProjectTask();
    const long start = FindEdge(m_nSecond).start;
    // A task at the procedure's start needs no link: the sub-procedure already starts there
    // through its structure link.
    if (start != m_P.start)
        AddLink(m_nPrj, kInternalLink, m_A.start, start);
}

void CTrRelaChange::SetSameEndProjectTask()
{
    RemoveLinksProjectTask();
    // The same holds at the procedure's end, where A's structure link already leads.
    if (m_B.end != m_P.end)
        AddLink(m_nPrj, kInternalLink, m_A.end, m_B.end);
}

// ---- A task, then a sub-procedure.

void CTrRelaChange::RemoveLinksTaskProject()
{
    DeleteLinksBetween(kInternalLink, m_A.start, m_A.end, m_B.start, m_B.end);
}

void CTrRelaChange::SetSerialTaskProject()
{
    RemoveLinksTaskProject();
    long end = m_A.end;
    // A link leaving the procedure's end would close a cycle through the sub-procedure's own
    // structure link to that end: the task gets an end node of its own.
    if (end == m_P.end) {
        // With procedure 1 to 9 and task 2 to 9, new node 10 gives the task 2 to 10, the link 10
        // to 9 that keeps the procedure waiting for it, and a link from 10 to the sub-procedure's
        // start.
        end = NewNode();
        AddLink(m_nPrj, kInternalLink, end, m_P.end);
        SetEdgeEnd(m_nFirst, end);
    }
    AddLink(m_nPrj, kInternalLink, end, m_B.start);
}

void CTrRelaChange::SetSameStartTaskProject()
{
    RemoveLinksTaskProject();
    // From the procedure's start no link is needed, since the sub-procedure starts there anyway.
    if (m_A.start != m_P.start)
        AddLink(m_nPrj, kInternalLink, m_A.start, m_B.start);
}

void CTrRelaChange::SetSameEndTaskProject()
{
    RemoveLinksTaskProject();
    if (m_A.end != m_P.end)
        AddLink(m_nPrj, kInternalLink, m_A.end, m_B.end);
}

// ---- Two tasks of one procedure: only edge ends move between nodes.

void CTrRelaChange::SetSerialTasks()
{
    const long as = m_A.start, ae = m_A.end, bs = m_B.start, be = m_B.end;
    const long ps = m_P.start, pe = m_P.end;
    // The tasks already follow each other.
    if (ae == bs)
        return;
    if (ae == pe) {
        // B has a start node of its own, so A only has to end there.
        if (bs != ps) {
            SetEdgeEnd(m_nFirst, bs);
            return;
        }
        const long node = NewNode();
        // B ran directly before A and the order is turned round. With procedure 1 to 9, B 1 to 4
        // and A 4 to 9, new node 10 gives A 1 to 10 and B 10 to 9. A keeps its start if other
        // edges also lead to it.
        if (be == as) {
            if (IsSingleIncoming(as, 0))
                SetEdgeStart(m_nFirst, ps);
            SetEdgeEnd(m_nSecond, pe);
        }
        SetEdgeEnd(m_nFirst, node);
        SetEdgeStart(m_nSecond, node);
        return;
    }
    bool deleteStart = false;
    // Turns B, A into A, B inside a chain. With X 1 to 2, B 2 to 3, A 3 to 4 and Y 4 to 5, new
    // node 10 gives X 1 to 3, A 3 to 4, B 4 to 10 and Y 10 to 5; node 2 is deleted.
    if (be == as) {
        const long node = NewNode();
        if (bs != ps) {
            if (IsSingleOutgoing(bs, 0)) {
                RedirectEnds(bs, be);
                deleteStart = true;
            }
        } else if (IsSingleIncoming(as, 0)) {
            SetEdgeStart(m_nFirst, ps);
        }
        RedirectStarts(ae, node);
        SetEdgeStart(m_nSecond, ae);
        SetEdgeEnd(m_nSecond, node);
    } else if (bs == ps) {
        SetEdgeStart(m_nSecond, ae);
    } else {
        // If B alone left its old start, the edges that ended there now end at B's end, so what
        // follows B still waits for them.
        if (IsSingleOutgoing(bs, 0)) {
            RedirectEnds(bs, be);
            deleteStart = true;
        }
        SetEdgeStart(m_nSecond, ae);
    }
    // Left to the end, when B too has moved off the node.
    if (deleteStart)
        DeleteNode(bs);
}

void CTrRelaChange::SetSameStartTasks()
{
    SetSameNodeTasks(true);
}

void CTrRelaChange::SetSameEndTasks()
{
    SetSameNodeTasks(false);
}

// Serves both same start and same end: a and b are the nodes of the two tasks on the chosen side,
// and boundary is the procedure's node on that side. A keeps its node and B comes to it. With
// procedure 1 to 9, A 1 to 4, B 3 to 6 and C 1 to 3, same start moves B to 1 to 6 and C to 1 to 9,
// and deletes node 3.
void CTrRelaChange::SetSameNodeTasks(bool atStart)
{
    const long a = atStart ? m_A.start : m_A.end;
    const long b = atStart ? m_B.start : m_B.end;
    const long boundary = atStart ? m_P.start : m_P.end;
    const auto moveB = [&](long node) {
        if (atStart)
            SetEdgeStart(m_nSecond, node);
        else
            SetEdgeEnd(m_nSecond, node);
    };
    if (b == a)
        return;
    if (a == boundary) {
        // The neighbours that met B alone there go to the procedure's other boundary.
        const bool single = atStart ? IsSingleOutgoing(b, 0) : IsSingleIncoming(b, 0);
        if (single && atStart)
            RedirectEnds(b, m_P.end);
        else if (single)
            RedirectStarts(b, m_P.start);
        moveB(boundary);
        if (single)
            DeleteNode(b);
    } else if (b == boundary) {
        // Only B moves, since the boundary node belongs to the whole procedure.
        moveB(a);
    } else {
        // B directly after A: merging the two nodes would make one of them start and end at one node.
        if (m_A.end == m_B.start && atStart)
            SetEdgeEnd(m_nFirst, m_P.end);
        else if (m_A.end == m_B.start)
            SetEdgeStart(m_nSecond, m_P.start);
        // The whole node is merged into A's, so other edges that met B there now meet both tasks.
        RedirectEnds(b, a);
        RedirectStarts(b, a);
        moveB(a);
        DeleteNode(b);
    }
}

void CTrRelaChange::RemoveLinksTasks()
{
    const long as = m_A.start, ae = m_A.end, bs = m_B.start, be = m_B.end;
    const long ps = m_P.start, pe = m_P.end;
    // Each end leaves its chain: the neighbours that only it joined go to the procedure's boundary.
    const auto freeStart = [&](long edge, long node) {
        // Counted before the edge moves away, as afterwards the node would no longer show that
        // this edge was the only one.
        const bool single = IsSingleOutgoing(node, 0);
        if (single)
            RedirectEnds(node, pe);
        SetEdgeStart(edge, ps);
        if (single)
            DeleteNode(node);
    };
    const auto freeEnd = [&](long edge, long node) {
        const bool single = IsSingleIncoming(node, 0);
        if (single)
            RedirectStarts(node, ps);
        SetEdgeEnd(edge, pe);
        if (single)
            DeleteNode(node);
    };
    if (bs != ps)
        freeStart(m_nSecond, bs);
    // Where A ended at B's start, freeing B has already parted them. If only B left that node, the
    // redirect took A's end along: with procedure 1 to 9, A 1 to 5 and B 5 to 9, both become 1 to
    // 9 and node 5 goes. If others leave it too, A keeps its end for them.
    if (ae != bs && ae != pe)
        freeEnd(m_nFirst, ae);
    if (as != ps)
        freeStart(m_nFirst, as);
    if (be != pe)
        freeEnd(m_nSecond, be);
}

// ---- Two tasks of different procedures: an external link under the common procedure, from and
// to nodes of the tasks' own.

void CTrRelaChange::RemoveExternalLinks()
{
    DeleteLinksBetween(kExternalLink, m_A.start, m_A.end, m_B.start, m_B.end);
    const bool movedB = FreePrivateNode(m_B.start, m_PB.start, m_nSecond, true);
    const bool movedA = FreePrivateNode(m_A.end, m_PA.end, m_nFirst, false);
    // Callers go on with m_A and m_B right away, so moved ends must be read again.
    if (movedB || movedA)
        LookUpPair();
}

// Takes back a node that SetExternalSerial or SetExternalSameStart gave to a task: deletes its
// single internal link, returns the task to its procedure's boundary and deletes the node. True
// only if the task was moved; on false its ends are as before.
bool CTrRelaChange::FreePrivateNode(long node, long boundary, long edge, bool atStart)
{
    // Another external link still uses the node: it stays.
    if (node == boundary || (atStart ? CountOutgoing(node, kExternalLink) : CountIncoming(node, kExternalLink)) != 0)
        return false;
    long kind = 0;
    long link = 0;
    const bool internal =
        atStart ? CountIncoming(node, kInternalLink) > 0 && IsSingleIncoming(node, kInternalLink, &kind, &link)
                : CountOutgoing(node, kInternalLink) > 0 && IsSingleOutgoing(node, kInternalLink, &kind, &link);
    if (internal && kind == kInternalLink)
        DeleteEdge(link);
    // Something else still leads into the start node, or out of the end node, so the node has to
    // stay.
    if ((atStart ? CountIncoming(node, 0) : CountOutgoing(node, 0)) != 0)
        return false;
    if (atStart) {
        RedirectStarts(node, boundary);
        SetEdgeStart(edge, boundary);
    } else {
        RedirectEnds(node, boundary);
        SetEdgeEnd(edge, boundary);
    }
    DeleteNode(node);
    return true;
}

void CTrRelaChange::SetExternalSerial()
{
    RemoveExternalLinks();
    long start = m_B.start;
    // At its procedure's start the task shares the node with the others that begin there, and the
    // external link would hold them all back. A node of its own confines the link to this task.
    if (start == m_PB.start) {
        start = NewNode();
        AddLink(m_B.project, kInternalLink, m_PB.start, start);
        SetEdgeStart(m_nSecond, start);
    }
    long end = m_A.end;
    // The same on A's side. With A 3 to 9 in a procedure ending at 9 and B 20 to 25 in one
    // starting at 20, new nodes 30 and 31 give B 30 to 25, A 3 to 31, internal links 20 to 30 and
    // 31 to 9, and the external link 31 to 30.
    if (end == m_PA.end) {
        end = NewNode();
        AddLink(m_A.project, kInternalLink, end, m_PA.end);
        SetEdgeEnd(m_nFirst, end);
    }
    AddLink(m_nPrj, kExternalLink, end, start);
}

void CTrRelaChange::SetExternalSameStart()
{
    RemoveExternalLinks();
    long start = m_B.start;
    // Only B needs a node of its own: a link leaving A's start does not delay the others that
    // begin there.
    if (start == m_PB.start) {
        start = NewNode();
        AddLink(m_B.project, kInternalLink, m_PB.start, start);
        SetEdgeStart(m_nSecond, start);
    }
    AddLink(m_nPrj, kExternalLink, m_A.start, start);
}

void CTrRelaChange::SetExternalSameEnd()
{
    RemoveExternalLinks();
    AddLink(m_nPrj, kExternalLink, m_A.end, m_B.end);
}

// ---- Primitive steps.

CTrRelaChange::SEnds CTrRelaChange::FindProject(long key)
{
    m_pPrjRow->SetKeyFilter(key);
    m_pPrjRow->OpenOrThrow();
    if (m_pPrjRow->IsEOF())
        ZyrThrowDbError(QStringLiteral("Nepodařilo se nalézt projekt číslo ") + Key(key) + QStringLiteral("."));
    // For a procedure the third value is its own key; for an edge, FindEdge puts the owning
    // procedure there.
    SEnds ends{m_pPrjRow->m_nAnUzluOd, m_pPrjRow->m_nAnUzluDo, key};
    m_pPrjRow->Close();
    return ends;
}

CTrRelaChange::SEnds CTrRelaChange::FindEdge(long key)
{
    CRsAnHrany& row = OpenEdgeRow(key);
    SEnds ends{row.m_nAnUzluOd, row.m_nAnUzluDo, row.m_nAnPrj};
    row.Close();
    return ends;
}

CRsAnHrany& CTrRelaChange::OpenEdgeRow(long edge)
{
    // The returned reference is the shared m_pEdgeRow, left open: the caller closes it, and must
    // not hold two edges at once.
    m_pEdgeRow->SetKeyFilter(edge);
    m_pEdgeRow->OpenOrThrow();
    if (m_pEdgeRow->IsEOF())
        ZyrThrowDbError(QStringLiteral("Nepodařilo se nalézt hranu číslo ") + Key(edge) + QStringLiteral("."));
    return *m_pEdgeRow;
}

void CTrRelaChange::SaveEdgeRow(CRsAnHrany& row, const char* where)
{
    if (!row.Update())
        ZyrThrowDbError(ZyrPrefixError(where, QStringLiteral("Hranu '") + ZyrQuotedValue(row.m_strNazAnHrany) +
                                                  QStringLiteral("' nelze uložit, protože patří cizímu uzlu !")));
}

long CTrRelaChange::NewNode()
{
    const long node = CRsAnUzly::AddNode(GetDatabase());
    if (node == 0)
        ZyrThrowDbError(
            ZyrPrefixError("CTrRelaChange::NewNode", QStringLiteral("Nový uzel sítě se nepodařilo uložit !")));
    return node;
}

void CTrRelaChange::DeleteNode(long node)
{
    QelDeleteUnusedNode(GetDatabase(), node);
}

void CTrRelaChange::RedirectEnds(long oldNode, long newNode)
{
    Redirect(QStringLiteral("nAnUzluDo"), oldNode, newNode);
}

void CTrRelaChange::RedirectStarts(long oldNode, long newNode)
{
    Redirect(QStringLiteral("nAnUzluOd"), oldNode, newNode);
}

void CTrRelaChange::Redirect(const QString& column, long oldNode, long newNode)
{
    // The keys are collected before the first edit, because each save takes an edge out of the
    // filtered set. Links move as well as tasks: RedirectEnds from 5 to 9 turns each edge x to 5
    // into x to 9.
    for (long edge : SelectEdges(column + QStringLiteral(" = ") + Key(oldNode))) {
        CRsAnHrany& row = OpenEdgeRow(edge);
        row.Edit();
        (column == QLatin1String("nAnUzluDo") ? row.m_nAnUzluDo : row.m_nAnUzluOd) = newNode;
        SaveEdgeRow(row, "CTrRelaChange::Redirect");
        row.Close();
        m_bChanged = true;
    }
}

bool CTrRelaChange::IsSingleIncoming(long node, long kind, long* edgeKind, long* edgeKey)
{
    return IsSingle(QStringLiteral("nAnUzluDo"), node, kind, edgeKind, edgeKey);
}

bool CTrRelaChange::IsSingleOutgoing(long node, long kind, long* edgeKind, long* edgeKey)
{
    return IsSingle(QStringLiteral("nAnUzluOd"), node, kind, edgeKind, edgeKey);
}

// Reads at most two rows, enough to tell one from several. edgeKind and edgeKey may be null; they
// are filled from the first row even when a second makes the result false, so they count only on
// true.
bool CTrRelaChange::IsSingle(const QString& column, long node, long kind, long* edgeKind, long* edgeKey)
{
    m_pEdgeScan->SetFilter(column + QStringLiteral(" = ") + Key(node) + KindTerm(kind));
    m_pEdgeScan->OpenOrThrow();
    int rows = 0;
    for (; !m_pEdgeScan->IsEOF() && rows < 2; m_pEdgeScan->MoveNext()) {
        if (rows++ == 0) {
            if (edgeKind)
                *edgeKind = m_pEdgeScan->m_nKodHrany;
            if (edgeKey)
                *edgeKey = m_pEdgeScan->m_nAnHrany;
        }
    }
    m_pEdgeScan->Close();
    return rows == 1;
}

long CTrRelaChange::CountIncoming(long node, long kind)
{
    return Count(QStringLiteral("nAnUzluDo"), node, kind);
}

long CTrRelaChange::CountOutgoing(long node, long kind)
{
    return Count(QStringLiteral("nAnUzluOd"), node, kind);
}

long CTrRelaChange::Count(const QString& column, long node, long kind)
{
    return CZyrRecordset::SelectCount(*m_pEdgeScan, column + QStringLiteral(" = ") + Key(node) + KindTerm(kind));
}

// Keeps an edge from starting and ending at one node: if its end is the new start, the end goes to
// the end of m_P. With m_P ending at 9, setting start 5 on edge 3 to 5 gives 5 to 9. Relies on
// LookUpPair having filled m_P.
void CTrRelaChange::SetEdgeStart(long edge, long node)
{
    CRsAnHrany& row = OpenEdgeRow(edge);
    row.Edit();
    if (row.m_nAnUzluDo == node)
        row.m_nAnUzluDo = m_P.end;
    row.m_nAnUzluOd = node;
    SaveEdgeRow(row, "CTrRelaChange::SetEdgeStart");
    row.Close();
}

void CTrRelaChange::SetEdgeEnd(long edge, long node)
{
    CRsAnHrany& row = OpenEdgeRow(edge);
    row.Edit();
    // The mirror case: an edge that started at its new end starts at m_P's start instead.
    if (row.m_nAnUzluOd == node)
        row.m_nAnUzluOd = m_P.start;
    row.m_nAnUzluDo = node;
    SaveEdgeRow(row, "CTrRelaChange::SetEdgeEnd");
    row.Close();
}

void CTrRelaChange::DeleteEdge(long edge)
{
    CTrDelHrany deletion(this);
    deletion.SetEdge(edge);
    // The deletion has reported its own failure; the change fails without passing its text on.
    if (!deletion.Execute())
        ZyrThrowShownError();
}

void CTrRelaChange::AddLink(long project, long kind, long from, long to)
{
    CRsAnHrany& row = *m_pEdgeRow;
    // The row is shared with the edge edits, so a selection still open is closed before the empty
    // one is opened.
    if (row.IsOpen())
        row.Close();
    if (!row.OpenEmpty())
        ZyrThrowShownError();
    row.AddNew();
    row.m_nAnPrj = project;
    row.m_nAnUzluOd = from;
    row.m_nAnUzluDo = to;
    row.m_strIdeAnHrany = QStringLiteral("0");
    row.m_nKodHrany = kind;
    if (kind == kInternalLink) {
        row.m_strNazAnHrany = kInternalLinkName;
    } else if (kind == kExternalLink) {
        row.m_strNazAnHrany = kExternalLinkName;
        // An external link belongs to the common procedure, so it also records the procedures at
        // its two ends; DeleteExternalLinksAt finds links by these columns.
        row.m_nAnPrjOd = m_A.project;
        row.m_nAnPrjDo = m_B.project;
    } else {
        row.m_strNazAnHrany = kOtherLinkName;
    }
    SaveEdgeRow(row, "CTrRelaChange::AddLink");
    row.Close();
}

// Matches either end of A with either end of B in both directions, which makes eight conditions.
// For A 3 to 4 and B 6 to 7 these are the pairs 3-6, 3-7, 4-6 and 4-7, each both ways. Only links
// owned by m_nPrj are touched.
void CTrRelaChange::DeleteLinksBetween(long kind, long a1, long a2, long b1, long b2)
{
    QStringList pairs;
    for (long a : {a1, a2})
        for (long b : {b1, b2})
            pairs << QStringLiteral("(nAnUzluOd = %1 AND nAnUzluDo = %2)").arg(a).arg(b)
                  << QStringLiteral("(nAnUzluOd = %1 AND nAnUzluDo = %2)").arg(b).arg(a);
    for (long link : SelectEdges(QStringLiteral("nAnPrj = ") + Key(m_nPrj) + KindTerm(kind) + QStringLiteral(" AND (") +
                                 pairs.join(QStringLiteral(" OR ")) + QStringLiteral(")")))
        DeleteEdge(link);
}

std::vector<long> CTrRelaChange::SelectEdges(const QString& condition)
{
    m_pEdgeScan->SetFilter(condition);
    m_pEdgeScan->OpenOrThrow();
    std::vector<long> edges;
    for (; !m_pEdgeScan->IsEOF(); m_pEdgeScan->MoveNext())
        edges.push_back(m_pEdgeScan->m_nAnHrany);
    // Closed before returning, so that callers can count and scan again while they go through the
    // keys.
    m_pEdgeScan->Close();
    return edges;
}

void CTrRelaChange::DeleteLinkQuietly(long link)
{
    CZyrDatabase* database = GetDatabase();
    // On a server a failed statement spoils the whole transaction: each link is undone on its own.
    std::optional<CZyrTransactionScope> savepoint;
    if (database->InTransaction())
        savepoint.emplace(*database);
    // Outputs go before the edge row, and a failure there leaves the row untried. The failure is
    // neither thrown nor reported, so the caller's loop goes on to the next link.
    const bool deleted =
        QelTryDeleteEdgeOutputs(*m_pEdgeScan, link) &&
        QelTryDeleteLoggedEdgeRows(*m_pEdgeScan, QStringLiteral("AnHrany"), QStringLiteral("gAnHrany"), link);
    // A link not deleted whole is undone by the scope.
    if (savepoint && deleted)
        savepoint->Commit();
}

void CTrRelaChange::DeleteExternalLinksAt(long x, long y)
{
    // Takes links with m_nPrj at either end, whichever procedure owns them, as long as one of
    // their nodes is x or y.
    const QString condition = QStringLiteral("(nAnPrjDo = %1 OR nAnPrjOd = %1) AND KodHrany = %2 AND (nAnUzluOd IN "
                                             "(%3, %4) OR nAnUzluDo IN (%3, %4))")
                                  .arg(m_nPrj)
                                  .arg(kExternalLink)
                                  .arg(x)
                                  .arg(y);
    for (long link : SelectEdges(condition)) {
        DeleteLinkQuietly(link);
        m_bChanged = true;
    }
}
