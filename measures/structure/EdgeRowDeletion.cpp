#include "measures/structure/EdgeRowDeletion.h"

#include "framework/data/database/ZyrDatabase.h"
#include "framework/data/errors/ZyrDbError.h"
#include "framework/platform/values/PseudoNull.h"
#include "measures/RsAnHrany.h"
#include "measures/RsAnPrj.h"
#include "measures/RsAnPrjStru.h"

namespace {

QString EdgeCondition(long edge)
{
    return QStringLiteral("nAnHrany = ") + QString::number(edge);
}

} // namespace

std::vector<long> QelEdgeKeys(CZyrDatabase* database, const QString& condition)
{
    CRsAnHrany edges(database, false);
    edges.InitializeWithoutLookups();
    edges.SetFilter(condition);
    edges.SetSort(QStringLiteral("nAnHrany"));
    edges.OpenOrThrow();
    std::vector<long> keys;
    for (; !edges.IsEOF(); edges.MoveNext())
        keys.push_back(edges.m_nAnHrany);
    return keys;
}

bool QelTryDeleteEdgeOutputs(const CZyrRecordset& on, long edge)
{
    CZyrDatabase* database = on.GetDatabase();
    for (const char* plan : {"AnVystHrany", "AnVystVazby", "AnVystUdal"}) {
        database->SetSqlTable(on.GetTableName(QString::fromLatin1(plan)));
        database->SetSqlWhere(EdgeCondition(edge));
        if (!database->SqlDelete())
            return false;
    }
    return true;
}

bool QelTryDeleteLoggedEdgeRows(const CZyrRecordset& on, const QString& table, const QString& guidColumn, long edge)
{
    CZyrDatabase* database = on.GetDatabase();
    database->SetSqlTable(on.GetTableName(table));
    database->SetSqlWhere(EdgeCondition(edge));
    return database->DeleteWithHistory(guidColumn);
}

void QelDeleteEdgeOutputs(const CZyrRecordset& on, long edge)
{
    if (!QelTryDeleteEdgeOutputs(on, edge))
        ZyrThrowDbError(on.GetDatabase()->GetSqlError());
}

void QelDeleteEdgeRows(const CZyrRecordset& on, long edge)
{
    QelDeleteEdgeOutputs(on, edge);
    // The other nodes learn of both deletes through the log.
    for (const auto& [table, guid] : {std::pair{"AnHranyPoz", "gAnHranyPoz"}, std::pair{"AnHrany", "gAnHrany"}}) {
        if (!QelTryDeleteLoggedEdgeRows(on, QString::fromLatin1(table), QString::fromLatin1(guid), edge))
            ZyrThrowDbError(QStringLiteral("Tabulka ") + QString::fromLatin1(table) + QStringLiteral(": ") +
                            on.GetDatabase()->GetSqlError());
    }
}

void QelDeleteUnusedNode(CZyrDatabase* database, long node)
{
    if (!ZyrIsSetKey(node))
        return;
    const QString uses = QStringLiteral("nAnUzluOd = %1 OR nAnUzluDo = %1").arg(node);
    const CRsAnHrany edges(database, false);
    const CRsAnPrj projects(database, false);
    if (CZyrRecordset::SelectCount(edges, uses) != 0 || CZyrRecordset::SelectCount(projects, uses) != 0)
        return;
    database->SetSqlTable(edges.GetTableName(QStringLiteral("AnUzly")));
    database->SetSqlWhere(QStringLiteral("nAnUzlu = ") + QString::number(node));
    database->DeleteWithHistory(QStringLiteral("gAnUzlu"));
}

void QelRenumberSiblings(CZyrDatabase* database, long parent, long removedOrder)
{
    CRsAnPrjStru rows(database, false);
    rows.InitializeWithoutLookups();
    QelCloseOrderGap(rows, QStringLiteral("nAnPrjVys = ") + QString::number(parent), removedOrder);
}

void QelCloseOrderGap(CZyrRecordset& rows, const QString& siblings, long removedOrder)
{
    rows.SetFilter(siblings + QStringLiteral(" AND ") + rows.GetOrderColumn() + QStringLiteral(" > ") +
                   QString::number(removedOrder));
    rows.SetSort(rows.GetOrderColumn());
    rows.OpenOrThrow();
    // Ascending, so that every order stays unique while the rows move down.
    for (; !rows.IsEOF(); rows.MoveNext()) {
        rows.Edit();
        *rows.GetOrderMember() -= 1;
        rows.Update();
    }
    rows.Close();
}
