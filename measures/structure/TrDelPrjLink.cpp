/*
 * Takes a child project out of its parent without deleting the child itself. Exec loads the
 * network, removes the structure row, and then deletes three groups of edges: the structure links
 * between the two projects, the parent's internal links at the child's nodes, and the external
 * links that cross the border of the child's group. The first two groups are found by database
 * queries using the child's start and end nodes, the last one from the loaded model.
 */
#include "measures/structure/TrDelPrjLink.h"

#include "framework/data/errors/ZyrDbError.h"
#include "measures/RsAnHrany.h"
#include "measures/RsAnPrj.h"
#include "measures/RsAnPrjStru.h"
#include "measures/network/ZyrAnalysisEdge.h"
#include "measures/network/ZyrAnalysisException.h"
#include "measures/network/ZyrAnalysisNode.h"
#include "measures/network/ZyrAnalysisPrj.h"
#include "measures/network/ZyrAnalysisTime.h"
#include "measures/structure/EdgeRowDeletion.h"

#include <vector>

namespace {

constexpr long kInternalLink = 3;
constexpr long kExternalLink = 4;

QString Key(long key)
{
    return QString::number(key);
}

} // namespace

CTrDelPrj::CTrDelPrj(long mainKey, QObject* callingWindow) : CTrAnalysis(mainKey, callingWindow) {}

CTrDelPrjLink::CTrDelPrjLink(long mainKey, long parentKey, long childKey, QObject* callingWindow)
    : CTrDelPrj(mainKey, callingWindow), m_nParent(parentKey), m_nChild(childKey)
{
}

// A refused load is tolerated, whereas an analysis refusal during the removal ends the command
// with its text. Database errors are not caught here.
bool CTrDelPrjLink::Exec()
{
    try {
        LoadProject();
    } catch (const CZyrAnalysisException&) {
        // What was loaded still names the child's nodes and the edges around it.
    }
    try {
        RemoveStructureRow();
        const auto [start, end] = ChildNodes();
        RemoveStructureLinks(start, end);
        RemoveInternalLinks(start, end);
        RemoveExternalLinks();
    } catch (const CZyrAnalysisException& refusal) {
        SetErrorText(refusal.GetText());
        return false;
    }
    return true;
}

// Prefers the loaded model and falls back to the project row, because an incomplete load may not
// contain the child.
std::pair<long, long> CTrDelPrjLink::ChildNodes()
{
    if (const CZyrAnalysisPrj* child = m_model.FindPrj(int(m_nChild)))
        return {child->GetStartNodeKey(), child->GetEndNodeKey()};
    CRsAnPrj row(GetDatabase(), false);
    row.InitializeWithoutLookups();
    row.SetKeyFilter(m_nChild);
    row.OpenOrThrow();
    if (row.IsEOF())
        ZyrThrowDbError(QStringLiteral("Nepodařilo se nalézt projekt číslo ") + Key(m_nChild) + QStringLiteral("."));
    return {row.m_nAnUzluOd, row.m_nAnUzluDo};
}

// Without a row, or with an order of 0 or less, nothing is deleted or renumbered, yet Exec still
// goes on to the edges.
void CTrDelPrjLink::RemoveStructureRow()
{
    CRsAnPrjStru rows(GetDatabase(), false);
    rows.InitializeWithoutLookups();
    rows.SetFilter(QStringLiteral("nAnPrj = ") + Key(m_nChild) + QStringLiteral(" AND nAnPrjVys = ") + Key(m_nParent));
    rows.SetSort(QStringLiteral("nAnPrjStru"));
    rows.OpenOrThrow();
    if (rows.IsEOF() || rows.m_nPorPrjStru <= 0)
        return;
    // The order is kept for closing the gap among the siblings after the delete.
    const long order = rows.m_nPorPrjStru;
    // Only the row found goes, logged for the other nodes.
    const QString condition = QStringLiteral("nAnPrjStru = ") + Key(rows.m_nAnPrjStru);
    rows.Close();
    CZyrDatabase* database = GetDatabase();
    database->SetSqlTable(rows.GetTableName());
    database->SetSqlWhere(condition);
    if (!database->DeleteWithHistory(QStringLiteral("gAnPrjStru")))
        ZyrThrowDbError(QStringLiteral("Vazbu projektu ve struktuře se nepodařilo smazat !\n") + condition + u'\n' +
                        database->GetSqlError());
    QelRenumberSiblings(database, m_nParent, order);
}

// Looks in the parent's network for links that name the child, one leading to its start and one
// leaving its end. For child 20 with nodes 5 and 6 under parent 10, these are edges of project 10
// with nAnPrjNiz 20 that end at 5 or begin at 6.
void CTrDelPrjLink::RemoveStructureLinks(long start, long end)
{
    CRsAnHrany on(GetDatabase(), false);
    on.InitializeWithoutLookups();
    const QString base =
        QStringLiteral("(nAnPrjNiz = ") + Key(m_nChild) + QStringLiteral(" AND nAnPrj = ") + Key(m_nParent);
    for (const QString& condition : {base + QStringLiteral(" AND nAnUzluDo=") + Key(start) + QLatin1Char(')'),
                                     base + QStringLiteral(" AND nAnUzluOd=") + Key(end) + QLatin1Char(')')}) {
        const std::vector<long> keys = QelEdgeKeys(GetDatabase(), condition);
        // For each side the first key found is deleted; a side without a link is passed over.
        if (!keys.empty())
            QelDeleteEdgeRows(on, keys.front());
    }
}

// Restricted to edges of the parent, so internal links that belong to the child's own network stay
// even though they touch the same nodes.
void CTrDelPrjLink::RemoveInternalLinks(long start, long end)
{
    CRsAnHrany on(GetDatabase(), false);
    on.InitializeWithoutLookups();
    const QString condition = QStringLiteral("nAnPrj = ") + Key(m_nParent) + QStringLiteral(" AND KodHrany=") +
                              Key(kInternalLink) + QStringLiteral(" AND (nAnUzluOd = ") + Key(start) +
                              QStringLiteral(" OR nAnUzluDo = ") + Key(start) + QStringLiteral(" OR nAnUzluOd = ") +
                              Key(end) + QStringLiteral(" OR nAnUzluDo = ") + Key(end) + QLatin1Char(')');
    for (const long key : QelEdgeKeys(GetDatabase(), condition))
        QelDeleteEdgeRows(on, key);
}

void CTrDelPrjLink::RemoveExternalLinks()
{
    // Without a time model there are no edges to examine, and the external links stay.
    CZyrAnalysisTime* time = m_model.GetTime();
    if (!time)
        return;
    std::vector<long> crossing;
    for (const CZyrAnalysisEdge& edge : time->GetEdges()) {
        // Links owned by a project of the child's own group belong to the child and stay with it.
        if (edge.GetKind() != kExternalLink || edge.GetPrj()->GetMeasureGroup() == int(m_nChild))
            continue;
        // The link crosses the border when exactly one end touches the child's group. With both
        // ends inside or both outside the comparison is equal and the link stays.
        if (edge.GetFrom()->TouchesGroup(int(m_nChild)) != edge.GetTo()->TouchesGroup(int(m_nChild)))
            crossing.push_back(edge.GetKey());
    }
    CRsAnHrany on(GetDatabase(), false);
    on.InitializeWithoutLookups();
    // Deleting follows in a loop of its own, working from the collected keys and not from the
    // model's edges.
    for (const long key : crossing)
        QelDeleteEdgeRows(on, key);
}
