/*
 * Deletes a project tree in two phases. DeleteRow first lets LoadDeletionTree walk the structure
 * level by level, collecting project keys in m_deletion while the network model keeps track of the
 * levels. It then goes through that list backwards, deleting each project row and after it the
 * internal links at its two nodes and the nodes themselves. The structure recordset is opened by
 * the level queries and closed by CloseRecordsets if still open.
 */
#include "measures/structure/TrDelAnPrj.h"

#include "framework/data/database/ZyrDatabase.h"
#include "framework/data/errors/ZyrDbError.h"
#include "framework/data/recordset/ZyrRecordsetClass.h"
#include "measures/RsAnHrany.h"
#include "measures/RsAnPrj.h"
#include "measures/RsAnPrjStru.h"
#include "measures/network/ZyrAnalysisException.h"
#include "measures/network/ZyrAnalysisPrj.h"
#include "measures/network/ZyrAnalysisPrjStru.h"
#include "measures/structure/EdgeRowDeletion.h"

namespace {

// Number of parent conditions joined by OR in one structure query.
constexpr int kKeysPerQuery = 10;
constexpr long kStructureRows = 500;
constexpr long kInternalLink = 3;

QString Key(long key)
{
    return QString::number(key);
}

long LongField(CZyrRecordset& rows, const QString& name)
{
    return CZyrRecordset::TextToLong(rows.GetFieldTextByName(name, true, true));
}

} // namespace

// Whatever class the caller names, the rows go through the project recordset's own delete.
CTrDelAnPrj::CTrDelAnPrj(const CZyrRecordsetClass*, long key)
    : CZyrTransactionDelete(ZyrRecordsetClassOf<CRsAnPrj>(), key), m_nKey(key)
{
}

CTrDelAnPrj::CTrDelAnPrj(const CZyrRecordsetClass*, long key, long parentKey, long order)
    : CZyrTransactionDelete(ZyrRecordsetClassOf<CRsAnPrj>(), key), m_nKey(key), m_nParent(parentKey), m_nOrder(order)
{
}

CTrDelAnPrj::CTrDelAnPrj(const CZyrRecordsetClass*, long key, CZyrTransaction* caller)
    : CZyrTransactionDelete(ZyrRecordsetClassOf<CRsAnPrj>(), key, caller), m_nKey(key)
{
}

CTrDelAnPrj::CTrDelAnPrj(const CZyrRecordsetClass*, long key, long parentKey, long order, CZyrTransaction* caller)
    : CZyrTransactionDelete(ZyrRecordsetClassOf<CRsAnPrj>(), key, caller), m_nKey(key), m_nParent(parentKey),
      m_nOrder(order)
{
}

CTrDelAnPrj::~CTrDelAnPrj() = default;

bool CTrDelAnPrj::OpenRecordsets(CZyrDatabase* database)
{
    if (!CZyrTransactionDelete::OpenRecordsets(database))
        return false;
    // Set up once and kept for later calls. It stays closed here, since its filter is known only
    // when a level is read.
    if (!m_pStru) {
        m_pStru = std::make_unique<CRsAnPrjStru>(database);
        m_pStru->Initialize();
        // The child lookup has to be marked as used before the unused ones are removed: the level
        // queries read the AnPrj fields through it.
        m_pStru->GetChildLookup()->SetUsed();
        m_pStru->RemoveUnusedLookups();
        m_pStru->SetSort(QStringLiteral("PorPrjStru"));
        m_pStru->SetMultiFetch(kStructureRows, QStringLiteral("AnPrj.nAnPrj,nAnPrjVys,nAnUzluOd,nAnUzluDo,"
                                                              "MnoIntPrjStru,AnPrj.nTypuAnPrj"));
    }
    return true;
}

void CTrDelAnPrj::CloseRecordsets()
{
    if (m_pStru && m_pStru->IsOpen())
        m_pStru->Close();
    CZyrTransactionDelete::CloseRecordsets();
}

// Expects the recordset to stand on the project to delete. The tree is loaded first, because the
// loop below moves that recordset from row to row.
void CTrDelAnPrj::DeleteRow()
{
    LoadDeletionTree();
    auto* rows = static_cast<CRsAnPrj*>(GetRecordset());
    // The list is filled from the top down, so the reverse order takes deeper levels first. For
    // project 7 with children 8 and 9, and 10 under 8, it holds 7, 8, 9, 10 and the rows go as 10,
    // 9, 8, 7.
    for (auto key = m_deletion.crbegin(); key != m_deletion.crend(); ++key) {
        rows->SetKeyFilter(*key);
        // A row that is gone or cannot be read is skipped, together with its nodes.
        if (!rows->Requery() || rows->IsEOF())
            continue;
        // The node keys are saved before Delete, as they are needed once the row is gone.
        const long start = rows->m_nAnUzluOd;
        const long end = rows->m_nAnUzluDo;
        rows->Delete();
        // Only the project the command was started for leaves a gap among surviving siblings; the
        // parents of the others are deleted as well.
        if (*key == m_nKey && m_nParent > 0)
            QelRenumberSiblings(GetDatabase(), m_nParent, m_nOrder);
        DeleteProjectNodes(start, end);
    }
}

void CTrDelAnPrj::LoadDeletionTree()
{
    m_deletion.clear();
    m_model.Clear();
    AddDeletionKey(m_nKey);
    auto* rows = static_cast<CRsAnPrj*>(GetRecordset());
    m_model.AddMainPrj(int(m_nKey), int(rows->m_nAnUzluOd), int(rows->m_nAnUzluDo), rows->m_dMnoIntPrj, 0);
    m_model.GetStru(0)->SetFactor(rows->m_dMnoIntPrj);
    // The limit is read anew in each round, since loading one level can add the next. The loop
    // ends when a level brings no deeper one.
    for (int level = 0; level <= m_model.GetDeepestLevel(); ++level)
        LoadDeletionLevel(level);
}

// Reads the children of the projects on one level, in batches. With 23 projects there are three
// queries, for 10, 10 and 3 parents.
void CTrDelAnPrj::LoadDeletionLevel(int level)
{
    const long measureType = GetDatabase()->GetTypeKey(CRsAnPrj::kPlanMeasureGuid);
    QStringList keys;
    // Uses up the collected conditions and clears them, so that the next batch starts empty.
    const auto readBatch = [&] {
        if (m_pStru->IsOpen())
            m_pStru->Close();
        m_pStru->SetFilter(keys.join(QStringLiteral(" OR ")));
        keys.clear();
        m_pStru->OpenOrThrow();
        for (; !m_pStru->IsEOF(); m_pStru->MoveNextRow()) {
            // A linked measure is not deleted with the tree that refers to it.
            if (measureType != 0 && LongField(*m_pStru, QStringLiteral("AnPrj.nTypuAnPrj")) == measureType)
                continue;
            const long child = LongField(*m_pStru, QStringLiteral("AnPrj.nAnPrj"));
            // Listed before the model is asked, so a child that the model refuses is still
            // deleted; the refusal is reported and reading goes on.
            AddDeletionKey(child);
            try {
                m_model.AddSubPrj(int(LongField(*m_pStru, QStringLiteral("nAnPrjVys"))), int(child),
                                  int(LongField(*m_pStru, QStringLiteral("nAnUzluOd"))),
                                  int(LongField(*m_pStru, QStringLiteral("nAnUzluDo"))),
                                  m_pStru->GetFieldTextByName(QStringLiteral("MnoIntPrjStru"), true, true).toDouble(),
                                  0);
            } catch (const CZyrAnalysisException& refusal) {
                ReportError(refusal.GetText());
            }
        }
        m_pStru->Close();
    };
    for (int index = m_model.FindFirstStruAtLevel(level); index >= 0; index = m_model.FindNextStruAtLevel(index)) {
        keys << QStringLiteral("nAnPrjVys = ") + Key(m_model.GetStru(index)->GetPrj()->GetKey());
        if (keys.size() == kKeysPerQuery)
            readBatch();
    }
    if (!keys.isEmpty())
        readBatch();
}

void CTrDelAnPrj::AddDeletionKey(long key)
{
    // A project reached through several parents is listed once.
    if (!m_deletion.contains(key))
        m_deletion.append(key);
}

// Finds the internal links by node and not by project, so links belonging to another project, such
// as the parent, are covered too.
void CTrDelAnPrj::DeleteProjectNodes(long start, long end)
{
    const QString s = Key(start);
    const QString e = Key(end);
    const QString condition = QStringLiteral("KodHrany=") + Key(kInternalLink) + QStringLiteral(" AND ((nAnUzluOd = ") +
                              s + QStringLiteral(" OR nAnUzluDo = ") + s + QStringLiteral(") OR (nAnUzluOd = ") + e +
                              QStringLiteral(" OR nAnUzluDo = ") + e + QStringLiteral("))");
    CRsAnHrany edges(GetDatabase(), false);
    edges.InitializeWithoutLookups();
    // The outputs go before the edges, because their edge keys are found with the same condition,
    // which matches nothing once the edges are deleted.
    for (const long key : QelEdgeKeys(GetDatabase(), condition))
        QelDeleteEdgeOutputs(edges, key);
    CZyrDatabase* database = GetDatabase();
    // Table and condition are set after the loop, as the database object holds one shared
    // statement state.
    database->SetSqlTable(edges.GetTableName());
    database->SetSqlWhere(condition);
    if (!database->DeleteWithHistory(QStringLiteral("gAnHrany")))
        ZyrThrowDbError(QStringLiteral("Hrany projektu se nepodařilo smazat !\n") + condition + u'\n' +
                        database->GetSqlError());
    // A node that other rows still use stays.
    for (const long node : {start, end})
        QelDeleteUnusedNode(database, node);
}
