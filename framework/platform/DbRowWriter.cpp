#include "framework/platform/DbRowWriter.h"

#include "framework/platform/Database.h"
#include "framework/platform/OdbcStatement.h"

namespace {

QString WriteStatement(const QString& table, const QStringList& columns, CDbRowWriter::Mode mode,
                       const QString& keyColumn)
{
    if (mode == CDbRowWriter::Mode::Insert)
        return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
            .arg(table, columns.join(QLatin1Char(',')), QStringList(columns.size(), QStringLiteral("?")).join(u','));
    QStringList assignments;
    for (const QString& column : columns)
        assignments << column + QStringLiteral(" = ?");
    return QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?").arg(table, assignments.join(u','), keyColumn);
}

} // namespace

CDbRowWriter::CDbRowWriter(CDatabase& database, const QString& table, const QStringList& columns, Mode mode,
                           const QString& keyColumn, int batchRows)
    : m_database(database), m_mode(mode), m_strTable(table), m_columns(columns),
      m_strSql(WriteStatement(table, columns, mode, keyColumn)),
      m_nParameters(int(columns.size()) + (mode == Mode::Update ? 1 : 0)),
      // A batch sent as one statement stays well within what psqlODBC can bind: with some 7,500
      // parameters in one statement it drops the connection, with more it corrupts its memory.
      m_nBatchRows(qBound(1, batchRows, qMax(1, kMaxStatementParameters / qMax(m_nParameters, 1))))
{
    m_values.reserve(size_t(m_nParameters) * size_t(m_nBatchRows));
}

void CDbRowWriter::EndRow()
{
    if (m_values.size() % size_t(m_nParameters) != 0) {
        m_values.clear();
        throw CDBException(
            SqlReturn::Error, QStringLiteral("07002"), 0,
            QStringLiteral("Řádek tabulky '%1' nemá hodnotu pro každý sloupec zápisu: %2").arg(m_strTable, m_strSql));
    }
    if (m_values.size() >= size_t(m_nParameters) * size_t(m_nBatchRows))
        Flush();
}

qint64 CDbRowWriter::Flush()
{
    if (m_values.empty())
        return 0;
    const qint64 rows = qint64(m_values.size() / size_t(m_nParameters));
    int failedRow = -1;
    try {
        const qint64 changed =
            m_mode == Mode::Insert && rows > 1 && m_database.Kind() == DbmsKind::PostgreSql
                ? InsertAsOneStatement(rows, failedRow)
                : m_database.PreparedStatement(m_strSql).ExecuteBatch(m_values, m_nParameters, failedRow);
        m_values.clear();
        m_nRowsSent += rows;
        return changed;
    } catch (const CDBException& e) {
        m_values.clear();
        const QString row = failedRow >= 0 ? QString::number(m_nRowsSent + failedRow + 1)
                                           : QStringLiteral("%1 až %2").arg(m_nRowsSent + 1).arg(m_nRowsSent + rows);
        throw CDBException(
            e.m_nRetCode, e.m_strSqlState, e.m_nNativeError,
            QStringLiteral("Zápis do tabulky '%1' selhal na řádku %2:\n%3").arg(m_strTable, row, e.m_strError));
    }
}

qint64 CDbRowWriter::InsertAsOneStatement(qint64 rows, int& failedRow)
{
    const QString row =
        QLatin1Char('(') + QStringList(m_nParameters, QStringLiteral("?")).join(u',') + QLatin1Char(')');
    const QString sql = QStringLiteral("INSERT INTO %1 (%2) VALUES ").arg(m_strTable, m_columns.join(u',')) +
                        QStringList(rows, row).join(u',');
    try {
        return m_database.PreparedStatement(sql).ExecuteBatch(m_values, m_nParameters * int(rows), failedRow,
                                                              int(rows));
    } catch (const CDBException&) {
        if (failedRow >= 0)
            throw;
        // The database names no row of the statement, which it undid alone: the rows run again
        // one by one up to the one that fails.
        m_database.PreparedStatement(m_strSql).ExecuteBatch(m_values, m_nParameters, failedRow);
        throw;
    }
}
