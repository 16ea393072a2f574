#include "exchange/nodes/TrDelUzel.h"

#include "framework/data/ZyrDataApp.h"
#include "framework/data/ZyrSqlText.h"
#include "framework/data/database/ZyrDatabase.h"
#include "framework/data/errors/ZyrDbError.h"
#include "framework/data/recordset/ZyrRecordset.h"
#include "framework/data/system/RsUzle.h"

#include <QScopeGuard>

namespace {

// The output tables of the network analysis carry no node: they belong to the node of their
// analysis project.
const QStringList kProjectOutputTables = {
    QStringLiteral("AnVystHrany"), QStringLiteral("AnVystPrj"),    QStringLiteral("AnVystUdal"),
    QStringLiteral("AnVystVazby"), QStringLiteral("AnVystZdroje"),
};
// Tables whose rows are never a node's data, whatever node they name.
const QStringList kKeptTables = {QStringLiteral("ZyrSys"), QStringLiteral("ZyrEvent")};
const QString kNodeTable = QStringLiteral("Uzle");
const QString kNodeColumn = QStringLiteral("nUzlu");
const QString kProjectColumn = QStringLiteral("nAnPrjHlv");

} // namespace

CTrDelUzel::CTrDelUzel(long node, QObject* ownerWindow) : CZyrTransaction(ownerWindow), m_nUzlu(node) {}

CTrDelUzel::CTrDelUzel(const QString& nodeGuid, QObject* ownerWindow)
    : CZyrTransaction(ownerWindow), m_strGidUzlu(nodeGuid)
{
}

CTrDelUzel::CTrDelUzel(const QString& nodeGuid, CZyrTransaction* parent)
    : CZyrTransaction(parent), m_strGidUzlu(nodeGuid)
{
}

void CTrDelUzel::DeleteQuietly(long node)
{
    CTrDelUzel command(node);
    command.SetQuiet();
    if (command.Execute())
        return;
    // A declined deletion ends without a message: its empty text counts as shown.
    if (command.GetErrorText().isEmpty())
        ZyrThrowShownError();
    ZyrThrowDbError(command.GetErrorText());
}

bool CTrDelUzel::DoPrepare()
{
    // A step of the import must see the nodes the import has written so far.
    CZyrDatabase* database = HasParent() ? GetDatabase() : ZyrAppDatabase();
    if (!database)
        database = GetDatabase();
    CRsUzle nodes(database);
    nodes.DisableBaseFilter();
    nodes.SetFilter(m_nUzlu < 1 ? QStringLiteral("gUzlu = ") + SqlTextLiteral(m_strGidUzlu)
                                : QStringLiteral("nUzlu = ") + QString::number(m_nUzlu));
    if (!nodes.Open())
        return false;
    const auto closeNodes = qScopeGuard([&nodes] { nodes.Close(); });
    if (nodes.IsEOF()) {
        if (m_bMissingIsError)
            ZyrThrowDbError(QStringLiteral("Nepodařilo se nalézt uzel ") +
                            (m_nUzlu < 1 ? m_strGidUzlu : QString::number(m_nUzlu)) + QStringLiteral(" !"));
        return false;
    }
    if (CRsUzle::IsOwnNode(nodes.m_nUzlu))
        ZyrThrowDbError(QStringLiteral("Vlastní uzel nelze smazat !"));
    m_strNazUzlu = nodes.m_strNazUzlu;
    m_nUzlu = nodes.m_nUzlu;
    if (m_strGidUzlu.isEmpty())
        m_strGidUzlu = nodes.m_gUzlu;
    if (!IsSilent() && m_bAsk &&
        !AskYesNo(QStringLiteral("Přejete si opravdu smazat uzel '") + QString::number(m_nUzlu) + QStringLiteral(", ") +
                  m_strNazUzlu + QStringLiteral("' ?")))
        return false;
    return true;
}

QString CTrDelUzel::BuildNodeCondition(const QString& table) const
{
    const QString node = QString::number(m_nUzlu);
    if (!kProjectOutputTables.contains(table))
        return kNodeColumn + QStringLiteral(" = ") + node;
    const CZyrRecordset naming(GetDatabase());
    return kProjectColumn + QStringLiteral(" IN (SELECT o.") + kProjectColumn + QStringLiteral(" FROM ") +
           naming.GetTableName(table) + QStringLiteral(" o JOIN ") + naming.GetTableName(QStringLiteral("AnPrj")) +
           QStringLiteral(" p ON o.") + kProjectColumn + QStringLiteral(" = p.nAnPrj WHERE p.nUzlu = ") + node +
           QLatin1Char(')');
}

bool CTrDelUzel::Exec()
{
    CZyrDatabase* database = GetDatabase();
    // The node's rows refer to each other in every direction: they are checked as a whole.
    if (database->InTransaction())
        database->DeferForeignKeysToCommit();
    const CZyrRecordset naming(database);
    const auto normalTimeout =
        qScopeGuard([database] { database->SetQueryTimeout(database->GetNormalQueryTimeout()); });
    const std::vector<CZyrTableSchema>& tables = database->GetTableSchemas();
    auto deleteRows = [&](const QString& table) {
        database->SetQueryTimeout(database->GetLongQueryTimeout());
        database->ExecuteSQL(QStringLiteral("DELETE FROM ") + naming.GetTableName(table) + QStringLiteral(" WHERE ") +
                             BuildNodeCondition(table));
    };
    // Dependent tables first, the node row itself last.
    for (auto schema = tables.rbegin(); schema != tables.rend(); ++schema) {
        const QString& table = schema->table;
        if (kKeptTables.contains(table) || table == kNodeTable)
            continue;
        // A table without a node column holds no node's rows.
        const bool owned = kProjectOutputTables.contains(table) ? schema->FindColumn(kProjectColumn) != nullptr
                                                                : schema->FindColumn(kNodeColumn) != nullptr;
        if (owned)
            deleteRows(table);
    }
    deleteRows(kNodeTable);
    m_bDeleted = true;
    return true;
}

void CTrDelUzel::OnFinished()
{
    // Only once the deletion is kept: the commit may still refuse it.
    if (m_bDeleted && GetErrorText().isEmpty() && IsSilent())
        WriteLog(QStringLiteral("Uzel '") + m_strNazUzlu + QStringLiteral("', '") + m_strGidUzlu +
                 QStringLiteral("', byl úspěšně smazán !"));
}
