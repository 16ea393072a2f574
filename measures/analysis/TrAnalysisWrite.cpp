/*
 * Writes the computed network model into the plan tables (resource events, resource balances,
 * projects, tasks and links) and carries states, fixed-start delays and the current mark back into
 * the source rows. Each plan writer opens one CPlanRows over its table, streams model rows in the
 * column order it has named and flushes at the end. The model must already be computed, and
 * m_nMainKey and m_nMainNode set, because the leading columns of the inserted rows come from them.
 * Only DeleteLinkPlan removes rows here; the writers just add. Foreign projects and edges get plan
 * rows too, but their source rows stay untouched.
 */
#include "framework/data/database/ZyrDatabase.h"
#include "framework/data/errors/ZyrDbError.h"
#include "framework/data/recordset/ZyrBulkWriter.h"
#include "framework/platform/db/DbDeferredIndexes.h"
#include "framework/platform/values/PseudoNull.h"
#include "framework/util/NumberText.h"
#include "framework/util/ZyrGuidSeries.h"
#include "measures/RsAnHrany.h"
#include "measures/RsAnPrj.h"
#include "measures/RsAnVystHrany.h"
#include "measures/RsAnVystPrj.h"
#include "measures/RsAnVystUdal.h"
#include "measures/RsAnVystVazby.h"
#include "measures/RsAnVystZdroje.h"
#include "measures/analysis/TrAnalysis.h"
#include "measures/network/ZyrAnalysisEdgeNeed.h"
#include "measures/network/ZyrAnalysisPrj.h"
#include "measures/network/ZyrAnalysisPrjStru.h"
#include "measures/network/ZyrAnalysisResource.h"
#include "measures/network/ZyrAnalysisTime.h"

#include <QHash>

namespace {

// A numeric plan value as the plan tables have always held it: plain text of 15 significant digits.
QString Number(double value)
{
    QString text;
    return DoubleToPlainText(value, 15, text);
}

// A plan value that a row does not have.
constexpr SqlNull kNoNumber{SqlType::Numeric};

// One writer's run over a plan table, through one bulk writer: keys count up from the table's
// largest one, and every row begins with its key, the node, the next GUID of the run's series and
// the main project, and carries the one write time of the run. A large plan builds the table's
// indexes once at its end.
class CPlanRows
{
public:
    // The leading names must match the order in which Next() puts out its values; the caller's
    // columns follow them. For AnVystPrj a row starts with nAnVystPrj, nUzlu, gAnVystPrj,
    // nAnPrjHlv. The column list is split at bare commas, so it must hold no spaces. The largest
    // key is read once: if it is 500, the first row gets 501 and the next 502, with no further
    // query.
    CPlanRows(CZyrDatabase& database, CZyrRecordset&& table, const QString& name, const QString& columns, long mainKey,
              long node, qint64 rows)
        : m_indexes(database, name, rows), m_writer(database, name,
                                                    QStringList{QLatin1Char('n') + name, QStringLiteral("nUzlu"),
                                                                QLatin1Char('g') + name, QStringLiteral("nAnPrjHlv")} +
                                                        columns.split(u',')),
          m_nKey(table.SelectMaxKey(&database)), m_nMain(mainKey), m_nNode(node)
    {
        m_written.SetNow();
    }
    // The writer, on the next row after its leading values.
    CZyrBulkWriter& Next() { return m_writer << ++m_nKey << m_nNode << m_guids.Next() << m_nMain; }
    const CZyrDateTime& Written() const { return m_written; }
    void Flush()
    {
        // Buffered rows have to reach the table before the indexes are finished over them.
        m_writer.Flush();
        m_indexes.Finish();
    }

private:
    // Members are built in declaration order, so the index handling is set up before the writer
    // exists and is destroyed after it.
    CDbDeferredIndexes m_indexes;
    CZyrBulkWriter m_writer;
    CZyrGuidSeries m_guids;
    long m_nKey;
    long m_nMain;
    long m_nNode;
    CZyrDateTime m_written;
};

// The outline of the edge's project; the plan tables hold an empty outline as an empty text.
QString Outline(const CZyrAnalysisPrj* prj)
{
    // An edge without a project, or a project without a structure entry, also yields the empty
    // outline, so callers need no null check.
    return prj && prj->GetStru() ? prj->GetStru()->GetOutline() : QString();
}

} // namespace

void CTrAnalysis::WriteResourceEvents()
{
    CZyrDatabase& database = *GetDatabase();
    // The values below are streamed by position, so this list and the order of the stream
    // operators must change together. The event count is passed on so that the index handling can
    // judge the size of the plan.
    CPlanRows rows(database, CRsAnVystUdal(&database), QStringLiteral("AnVystUdal"),
                   QStringLiteral("nAnHrany,JeAkt,Cas,nAnZdroje,w_datupd,Stav,StavZmn,Poz,PozZmn,PozKum"), m_nMainKey,
                   m_nMainNode, qint64(m_model.GetTime()->GetEvents().size()));
    for (const CZyrAnalysisEvent& event : m_model.GetTime()->GetEvents()) {
        CZyrBulkWriter& row = rows.Next();
        row << event.edge->GetKey()
            << (event.kind == CZyrAnalysisEvent::kKindStart ? QStringLiteral("A") : QStringLiteral("N")) << event.time;
        // An event without a need belongs to the edge alone: its resource key and both state
        // columns are still filled with nulls, since every row must supply the same number of
        // values.
        if (event.need) {
            row << event.need->GetResource()->GetKey() << rows.Written() << Number(event.stateAfter)
                << Number(event.stateChange);
        } else {
            row << kPseudoNullLong << rows.Written() << kNoNumber << kNoNumber;
        }
        // The three need columns are filled only when the event changes the need itself. An event
        // that moves just the resource's state has needChange 0 and leaves them null rather than
        // zero.
        if (event.need && event.needChange != 0)
            row << Number(event.needAfter) << Number(event.needChange) << Number(event.needTimeAfter);
        else
            row << kNoNumber << kNoNumber << kNoNumber;
        row.EndRow();
    }
    rows.Flush();
}

// Writes one row per resource of the model, with its initial, final and lowest state. CTrAnOpaPro
// reads these rows back to find the stocks, so there they must be written before the stocks are
// opened.
void CTrAnalysis::WriteResourceBalances()
{
    CZyrDatabase& database = *GetDatabase();
    CPlanRows rows(database, CRsAnVystZdroje(&database), QStringLiteral("AnVystZdroje"),
                   QStringLiteral("nAnZdroje,StavZac,StavKon,StavMin,w_datupd,PozMax,PozKum,RozStavPozMax,"
                                  "RozStavPozMin"),
                   m_nMainKey, m_nMainNode, qint64(m_model.GetTime()->GetResources().size()));
    for (const std::unique_ptr<CZyrAnalysisResource>& resource : m_model.GetTime()->GetResources()) {
        CZyrBulkWriter& row = rows.Next();
        row << resource->GetKey() << Number(resource->GetInitialState()) << Number(resource->GetState())
            << Number(resource->GetMinState()) << rows.Written();
        // A resource whose largest need is not above zero gets nulls in all four need and balance
        // columns, which keeps "no need" distinct from a computed balance of zero.
        if (resource->GetMaxNeed() > 0)
            row << Number(resource->GetMaxNeed()) << Number(resource->GetNeedTime())
                << Number(resource->GetMaxBalance()) << Number(resource->GetMinBalance());
        else
            row << kNoNumber << kNoNumber << kNoNumber << kNoNumber;
        row.EndRow();
    }
    rows.Flush();
}

// Writes a plan row for every project of the structure, then updates the project's own state if it
// changed. Both start and end nodes must be in the network, which PrjNode checks.
void CTrAnalysis::WriteProjectPlan()
{
    CZyrDatabase& database = *GetDatabase();
    CPlanRows rows(database, CRsAnVystPrj(&database), QStringLiteral("AnVystPrj"),
                   QStringLiteral("nAnPrj,nAnPrjVys,CasZacPrv,CasZacPos,CasKonPrv,CasKonPos,MnoIntVystPrj,PocNizPrj,"
                                  "Uroven,WBSKod,w_datupd"),
                   m_nMainKey, m_nMainNode, m_model.GetStruCount());
    // A second writer in update mode, keyed by nAnPrj. It buffers separately from the plan rows
    // and so needs its own flush.
    CZyrBulkWriter states(database, QStringLiteral("AnPrj"), {QStringLiteral("KodStavu")}, CDbRowWriter::Mode::Update,
                          QStringLiteral("nAnPrj"));
    for (int index = 0; index < m_model.GetStruCount(); ++index) {
        const CZyrAnalysisPrjStru& stru = *m_model.GetStru(index);
        const CZyrAnalysisPrj& prj = *stru.GetPrj();
        const CZyrAnalysisNode& start = PrjNode(prj.GetStartNodeKey(), prj.GetKey());
        const CZyrAnalysisNode& end = PrjNode(prj.GetEndNodeKey(), prj.GetKey());
        const qint64 shift = start.GetStartShift();
        // The start shift counts only if it still falls before the project's end. With start 10,
        // end 50 and shift 5 the span 40 exceeds 5 and the result is 15; with end 15 the span 5
        // does not exceed 5, so the start stays 10. The latest times follow the same rule with
        // their own span.
        const qint64 earliest = start.GetEarliest() + (end.GetEarliest() - start.GetEarliest() > shift ? shift : 0);
        const qint64 latest = start.GetLatest() + (end.GetLatest() - start.GetLatest() > shift ? shift : 0);
        (rows.Next() << prj.GetKey() << (stru.GetParent() ? long(stru.GetParent()->GetKey()) : kPseudoNullLong)
                     << earliest << latest << end.GetEarliest() << end.GetLatest() << Number(stru.GetFactor())
                     << stru.GetChildCount() << stru.GetLevel() << SqlValue(stru.GetOutline()) << rows.Written())
            .EndRow();
        // The rows of other nodes are only read here: their states and marks are theirs to keep.
        if (m_foreignPrjs.contains(prj.GetKey()))
            continue;
        // The value goes first and the key last, matching the update writer's column list followed
        // by its key column.
        if (!prj.IsStateUnchanged()) {
            states << prj.GetState() << prj.GetKey();
            states.EndRow();
        }
        // The structure's first entry is the main project. The skip above comes first, so a main
        // project owned by another node is not marked either.
        if (index == 0) {
            // The main project's row is written by its recordset after its new state.
            states.Flush();
            MarkPlanCurrent();
        }
    }
    rows.Flush();
    states.Flush();
}

// Reads the row afresh by m_nMainKey, edits two fields and saves it. A missing row is passed over
// without an error, whereas a failed update throws.
void CTrAnalysis::MarkPlanCurrent()
{
    CRsAnPrj row(GetDatabase(), false);
    row.InitializeWithoutLookups();
    row.SetKeyFilter(m_nMainKey);
    row.OpenOrThrow();
    if (!row.IsEOF()) {
        row.Edit();
        row.m_strJePlnAkt = QStringLiteral("A");
        row.m_DatPoslAkt.SetNow();
        if (!row.Update())
            ZyrThrowDbError(GetDatabase()->GetSqlError());
    }
    row.Close();
}

// Works in two passes: plan rows for all edges go out through the bulk writer, then the collected
// delays are written into the task rows one at a time through m_pEdgeRow.
void CTrAnalysis::WriteTaskPlan()
{
    CZyrDatabase& database = *GetDatabase();
    CPlanRows rows(database, CRsAnVystHrany(&database), QStringLiteral("AnVystHrany"),
                   QStringLiteral("nAnHrany,CasZac,CasKon,RezCelk,RezNez,RezVol,RezZav,WBSKod,w_datupd"), m_nMainKey,
                   m_nMainNode, qint64(m_model.GetTime()->GetEdges().size()));
    // The delays of the fixed starts go back through the task rows with their saving rules, all
    // of them read by one query.
    QHash<long, long> delays;
    for (const CZyrAnalysisEdge& edge : m_model.GetTime()->GetEdges()) {
        (rows.Next() << edge.GetKey() << edge.GetStart() << edge.GetFinish() << edge.GetTotalFloat()
                     << edge.GetIndependentFloat() << edge.GetFreeFloat() << edge.GetDependentFloat()
                     << SqlValue(Outline(edge.GetPrj())) << rows.Written())
            .EndRow();
        // The delay is the distance from the earliest time of the edge's from node to its actual
        // start: a start at 120 after an earliest time of 90 stores 30. Foreign edges keep the
        // delay they have.
        if (edge.HasFixedStart() && !m_foreignEdges.contains(edge.GetKey()))
            delays.insert(edge.GetKey(), long(edge.GetStart() - edge.GetFromEarliest()));
    }
    rows.Flush();
    // With no delays the key list would be empty and the IN condition would have nothing to match.
    if (delays.isEmpty())
        return;
    QStringList keys;
    for (auto delay = delays.cbegin(); delay != delays.cend(); ++delay)
        keys << QString::number(delay.key());
    m_pEdgeRow->SetFilter(KeysCondition(QStringLiteral("nAnHrany"), keys));
    m_pEdgeRow->OpenOrThrow();
    for (; !m_pEdgeRow->IsEOF(); m_pEdgeRow->MoveNextRow()) {
        m_pEdgeRow->Edit();
        // The filter lets through only keys present in the hash, so the lookup does not fall back
        // to its default of 0.
        m_pEdgeRow->m_nCasZpo = delays.value(m_pEdgeRow->m_nAnHrany);
        if (!m_pEdgeRow->Update())
            ZyrThrowDbError(database.GetSqlError());
    }
    m_pEdgeRow->Close();
}

// Deletes by the main project's key, the same value that CPlanRows puts into nAnPrjHlv, so it
// covers the link rows of this project's earlier runs and no others.
void CTrAnalysis::DeleteLinkPlan()
{
    CZyrDatabase& database = *GetDatabase();
    database.SetSqlWhere(QStringLiteral("nAnPrjHlv = %1").arg(m_nMainKey));
    database.SetSqlTable(QStringLiteral("AnVystVazby"));
    if (!database.SqlDelete())
        ZyrThrowDbError(database.GetSqlError());
}

// Writes one row per edge with the outline of its project. It does not clear old rows itself;
// DeleteLinkPlan has to run first if they are to be replaced.
void CTrAnalysis::WriteLinkPlan()
{
    CZyrDatabase& database = *GetDatabase();
    CPlanRows rows(database, CRsAnVystVazby(&database), QStringLiteral("AnVystVazby"),
                   QStringLiteral("nAnHrany,WBSKod,w_datupd"), m_nMainKey, m_nMainNode,
                   qint64(m_model.GetTime()->GetEdges().size()));
    for (const CZyrAnalysisEdge& edge : m_model.GetTime()->GetEdges())
        (rows.Next() << edge.GetKey() << SqlValue(Outline(edge.GetPrj())) << rows.Written()).EndRow();
    rows.Flush();
}
