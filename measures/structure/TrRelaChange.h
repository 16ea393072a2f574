#pragma once

#include "framework/data/transaction/ZyrTransaction.h"

#include <QString>
#include <memory>
#include <vector>

class CRsAnHrany;
class CRsAnPrj;

// A change of the relations in the stored network of one procedure: on a pair of tree objects
// (sub-procedures or tasks) it sets the second in series after the first, gives both the same
// start or the same end, or removes the relations between them. It works on the tables AnPrj,
// AnUzly and AnHrany directly; tasks of one procedure follow one another only by sharing nodes,
// a sub-procedure is tied to its neighbours by internal links, tasks of different procedures by
// external links stored under their nearest common procedure.
class CTrRelaChange : public CZyrTransaction
{
public:
    // What the two objects of a pair are.
    enum EPairKind
    {
        kProjects = 0,
        kProjectTask = 1,
        kTaskProject = 2,
        kTasks = 3,
    };
    // KodHrany of the links that the changes create.
    static constexpr long kInternalLink = 3;
    static constexpr long kExternalLink = 4;
    static inline const QString kInternalLinkName = QStringLiteral("<--> Interní vazba postupu <-->");
    static inline const QString kExternalLinkName = QStringLiteral("<--> Externí vazba postupu <-->");
    static inline const QString kOtherLinkName = QStringLiteral("<--> Vazba postupu <-->");
    static inline const QString kCrossProcedureWarning =
        QStringLiteral("Toto nastavení není povoleno !\n\nV případě, kdy nastavení směřuje z postupu ven,\n"
                       "je povoleno nastavení pouze mezi úkoly !");

    // A top-level change of the pair in the procedure (the pair's nearest common ancestor); the
    // keys are project or edge keys by the pair kind.
    CTrRelaChange(int pairKind, bool parentsDiffer, long procedure, long first, long second, QObject* window = nullptr);
    // A step of the caller's command, inside its transaction, on two tasks of one procedure.
    explicit CTrRelaChange(CZyrTransaction* caller);
    ~CTrRelaChange() override;

    bool OpenRecordsets(CZyrDatabase* database) override;
    void CloseRecordsets() override;

    // Set when a redirection moved at least one edge or a clean-up found a link.
    bool IsChanged() const { return m_bChanged; }
    void SetProcedure(long procedure) { m_nPrj = procedure; }
    // The procedure into which a released task is put; 0 for none.
    void SetTargetProcedure(long procedure) { m_nTarget = procedure; }
    void SetEdge(long edge) { m_nEdge = edge; }

protected:
    enum class ERelation
    {
        Serial,
        SameStart,
        SameEnd,
        Remove,
    };
    // The start and end node of a project or an edge, and an edge's project, as read once.
    struct SEnds
    {
        long start = 0;
        long end = 0;
        long project = 0;
    };

    // Saves the edited or added edge row; one that is refused (a row of another node) ends the
    // command with the refusal named by the operation.
    static void SaveEdgeRow(CRsAnHrany& row, const char* where);
    // Runs the pair operation of the relation; a relation across procedures between anything but
    // two tasks is refused with the warning (Remove: silently) and changes nothing.
    void RunPair(ERelation relation);
    // The set operations end by checking the procedure's network: a change that closes a cycle
    // fails with the check's text.
    void CheckNetwork();

    // ---- The pair operations.
    void RemoveLinksProjects();
    void SetSerialProjects();
    void RemoveLinksProjectTask();
    void SetSerialProjectTask();
    void SetSameStartProjectTask();
    void SetSameEndProjectTask();
    void RemoveLinksTaskProject();
    void SetSerialTaskProject();
    void SetSameStartTaskProject();
    void SetSameEndTaskProject();
    void SetSerialTasks();
    void SetSameStartTasks();
    void SetSameEndTasks();
    // B takes A's start node (or its end node); the node B leaves merges into it.
    void SetSameNodeTasks(bool atStart);
    void RemoveLinksTasks();
    void RemoveExternalLinks();
    // Gives up the task's own node at its start or end when no external link uses it any more: its
    // single internal link goes, and, with nothing else on that side, the task and its neighbours
    // move to the procedure's boundary; true when the node went.
    bool FreePrivateNode(long node, long boundary, long edge, bool atStart);
    void SetExternalSerial();
    void SetExternalSameStart();
    void SetExternalSameEnd();

    // ---- The primitive steps.
    SEnds FindProject(long key);
    SEnds FindEdge(long key);
    // The objects of the pair with P and, for tasks of different procedures, their procedures.
    void LookUpPair();
    long NewNode();
    // Deletes the node with its log row when no edge and no project names it any more.
    void DeleteNode(long node);
    void RedirectEnds(long oldNode, long newNode);
    void RedirectStarts(long oldNode, long newNode);
    // Whether exactly one edge (of the kind, 0 = any) ends at the node; that edge's kind and key.
    bool IsSingleIncoming(long node, long kind, long* edgeKind = nullptr, long* edgeKey = nullptr);
    bool IsSingleOutgoing(long node, long kind, long* edgeKind = nullptr, long* edgeKey = nullptr);
    long CountIncoming(long node, long kind);
    long CountOutgoing(long node, long kind);
    // Moves the edge's start (end); an edge that would start and end at one node has its other
    // end moved to the procedure's end (start).
    void SetEdgeStart(long edge, long node);
    void SetEdgeEnd(long edge, long node);
    // The edge deletion of the link, nested; its failure fails this change.
    void DeleteEdge(long edge);
    void AddLink(long project, long kind, long from, long to);
    void DeleteLinksBetween(long kind, long a1, long a2, long b1, long b2);
    // Deletes the external links of tasks of P that touch either node, with their plan rows.
    void DeleteExternalLinksAt(long x, long y);

    // ---- Work on one procedure or one task.
    // Every task of P spans P, and no internal or external link of P is left.
    void ClearProject();
    void ReleaseTasks();
    void DeleteLinksOfKind(long kind);
    // Takes the single task out of its chain, joining its neighbours, and puts it into the target.
    void ReleaseEdge();
    // The internal links straight from P's start to its end.
    void DeleteShortcutLinks();
    // The internal links of P that end at its start or start at its end.
    void DeleteBoundaryLinks();

    int m_nPairKind;
    bool m_bParentsDiffer;
    long m_nPrj;
    long m_nFirst;
    long m_nSecond;
    long m_nTarget = 0;
    long m_nEdge = 0;
    bool m_bChanged = false;
    std::vector<long> m_collectedNodes;

    SEnds m_P;
    SEnds m_A;
    SEnds m_B;
    SEnds m_PA;
    SEnds m_PB;

private:
    void Redirect(const QString& column, long oldNode, long newNode);
    bool IsSingle(const QString& column, long node, long kind, long* edgeKind, long* edgeKey);
    long Count(const QString& column, long node, long kind);
    // Opens the edge row of the key for editing; a missing edge is the look-up error.
    CRsAnHrany& OpenEdgeRow(long edge);
    // The plan rows of the link, then the link with its log row, each step only when the one
    // before succeeded; a failure leaves that link whole and goes on.
    void DeleteLinkQuietly(long link);
    // The keys of the edges that the condition selects.
    std::vector<long> SelectEdges(const QString& condition);
    void CollectNode(long node);
    // The internal links of P at the nodes of the condition, each with its plan rows.
    void DeleteInternalLinksWhere(const QString& nodeCondition);

    std::unique_ptr<CRsAnPrj> m_pPrjRow;
    std::unique_ptr<CRsAnHrany> m_pEdgeRow;
    std::unique_ptr<CRsAnHrany> m_pEdgeScan;
};
