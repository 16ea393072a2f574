#include "measures/structure/EdgeRowDeletion.h"

#include "framework/data/ZyrDatabase.h"
#include "framework/data/ZyrDbError.h"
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
    edges.m_strFilter = condition;
    edges.SetSort(QStringLiteral("nAnHrany"));
    if (!edges.Open())
        ZyrThrowDbError(QStringLiteral("Nepodařilo se otevřít tabulku AnHrany."));
    std::vector<long> keys;
    for (; !edges.IsEOF(); edges.MoveNext())
        keys.push_back(edges.m_nAnHrany);
    return keys;
}

void QelDeleteEdgeOutputs(const CZyrRecordset& on, long edge)
{
    CZyrDatabase* database = on.GetDatabase();
    for (const char* plan : {"AnVystVazby", "AnVystUdal", "AnVystHrany"}) {
        database->SetSqlTable(on.GetTableName(QString::fromLatin1(plan)));
        database->SetSqlWhere(EdgeCondition(edge));
        if (!database->SqlDelete())
            ZyrThrowDbError(database->GetSqlError());
    }
}

void QelDeleteEdgeRows(const CZyrRecordset& on, long edge)
{
    QelDeleteEdgeOutputs(on, edge);
    CZyrDatabase* database = on.GetDatabase();
    // The other nodes learn of both deletes through the log.
    for (const auto& [table, guid] : {std::pair{"AnHranyPoz", "gAnHranyPoz"}, std::pair{"AnHrany", "gAnHrany"}}) {
        database->SetSqlTable(on.GetTableName(QString::fromLatin1(table)));
        database->SetSqlWhere(EdgeCondition(edge));
        if (!database->DeleteWithHistory(QString::fromLatin1(guid)))
            ZyrThrowDbError(QStringLiteral("Tabulka ") + QString::fromLatin1(table) + QStringLiteral(": ") +
                            database->GetSqlError());
    }
}

void QelRenumberSiblings(CZyrDatabase* database, long parent, long removedOrder)
{
    CRsAnPrjStru rows(database, false);
    rows.InitializeWithoutLookups();
    rows.m_strFilter = QStringLiteral("nAnPrjVys = ") + QString::number(parent) + QStringLiteral(" AND PorPrjStru > ") +
                       QString::number(removedOrder);
    rows.SetSort(QStringLiteral("PorPrjStru"));
    if (!rows.Open())
        ZyrThrowDbError(QStringLiteral("Nepodařilo se otevřít tabulku AnPrjStru v DeletePlace !"));
    // Ascending, so that every order stays unique while the rows move down.
    for (; !rows.IsEOF(); rows.MoveNext()) {
        rows.Edit();
        rows.m_nPorPrjStru -= 1;
        rows.Update();
    }
}
