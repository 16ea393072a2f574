#include "framework/platform/DbRowWriter.h"

#include "framework/platform/Database.h"
#include "framework/platform/OdbcStatement.h"

#include <charconv>
#include <cmath>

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

// The name json_populate_recordset matches a column by: PostgreSQL folds an unquoted name to
// lower case and keeps a quoted one as written.
QString RecordKey(const QString& column)
{
    if (column.size() >= 2 && column.startsWith(u'"') && column.endsWith(u'"'))
        return column.mid(1, column.size() - 2).replace(QStringLiteral("\"\""), QStringLiteral("\""));
    QString key = column;
    for (QChar& c : key)
        if (c >= u'A' && c <= u'Z')
            c = QChar(c.unicode() + (u'a' - u'A'));
    return key;
}

void AppendJsonText(QString& json, const QString& text)
{
    static constexpr char kHex[] = "0123456789abcdef";
    json += u'"';
    qsizetype plain = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c >= 0x20 && c != u'"' && c != u'\\')
            continue;
        json += QStringView(text).sliced(plain, i - plain);
        if (c == u'"' || c == u'\\') {
            json += u'\\';
            json += QChar(c);
        } else {
            json += QStringLiteral("\\u00");
            json += QLatin1Char(kHex[c >> 4]);
            json += QLatin1Char(kHex[c & 0xF]);
        }
        plain = i + 1;
    }
    json += QStringView(text).sliced(plain);
    json += u'"';
}

// A value as the JSON that the column's input function reads as the bound value: numbers as
// numbers (doubles in their shortest exact form), bytes in bytea's hex form, times in their
// canonical text.
void AppendJsonValue(QString& json, const SqlValue& value)
{
    if (std::holds_alternative<SqlNull>(value)) {
        json += QStringLiteral("null");
    } else if (const auto* integer = std::get_if<qint64>(&value)) {
        json += QString::number(*integer);
    } else if (const auto* real = std::get_if<double>(&value)) {
        if (std::isnan(*real)) {
            json += QStringLiteral("\"NaN\"");
        } else if (std::isinf(*real)) {
            json += *real > 0 ? QStringLiteral("\"Infinity\"") : QStringLiteral("\"-Infinity\"");
        } else {
            char digits[32];
            const auto written = std::to_chars(digits, digits + sizeof(digits), *real);
            json += QLatin1String(digits, written.ptr);
        }
    } else if (const auto* text = std::get_if<QString>(&value)) {
        AppendJsonText(json, *text);
    } else if (const auto* bytes = std::get_if<QByteArray>(&value)) {
        json += QStringLiteral("\"\\\\x");
        json += QLatin1String(bytes->toHex());
        json += u'"';
    } else if (const auto* time = std::get_if<SqlTimestamp>(&value)) {
        json += u'"';
        json += time->ToCanonicalText();
        json += u'"';
    }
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

CDbRowWriter::~CDbRowWriter()
{
    // A batch still running in the background is waited for: its rows go before anything else.
    if (m_pending)
        m_database.AwaitBackground();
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
        Send(true);
}

qint64 CDbRowWriter::Flush()
{
    return Send(false);
}

qint64 CDbRowWriter::Send(bool overlap)
{
    TakePending();
    if (m_values.empty())
        return 0;
    const qint64 rows = qint64(m_values.size() / size_t(m_nParameters));
    int failedRow = -1;
    try {
        qint64 changed = 0;
        if (m_mode == Mode::Insert && rows > 1 && m_database.Kind() == DbmsKind::PostgreSql) {
            if (overlap) {
                SendInBackground(rows, failedRow);
                return 0;
            }
            changed = InsertAsOneStatement(rows, failedRow);
        } else {
            changed = m_database.PreparedStatement(m_strSql).ExecuteBatch(m_values, m_nParameters, failedRow);
        }
        m_values.clear();
        m_nRowsSent += rows;
        return changed;
    } catch (const CDBException& e) {
        m_values.clear();
        throw Failure(e, m_nRowsSent, rows, failedRow);
    }
}

CDBException CDbRowWriter::Failure(const CDBException& e, qint64 firstRow, qint64 rows, int failedRow) const
{
    const QString row = failedRow >= 0 ? QString::number(firstRow + failedRow + 1)
                                       : QStringLiteral("%1 až %2").arg(firstRow + 1).arg(firstRow + rows);
    return CDBException(
        e.m_nRetCode, e.m_strSqlState, e.m_nNativeError,
        QStringLiteral("Zápis do tabulky '%1' selhal na řádku %2:\n%3").arg(m_strTable, row, e.m_strError));
}

QString CDbRowWriter::JsonInsert() const
{
    const QString columns = m_columns.join(u',');
    return QStringLiteral("INSERT INTO %1 (%2) SELECT %2 FROM json_populate_recordset(NULL::%1, CAST(? AS json))")
        .arg(m_strTable, columns);
}

QString CDbRowWriter::RowsAsJson()
{
    if (m_jsonKeys.isEmpty()) {
        for (const QString& column : m_columns) {
            QString key;
            AppendJsonText(key, RecordKey(column));
            m_jsonKeys << key + u':';
        }
    }
    QString json;
    json.reserve(qsizetype(m_values.size()) * 16);
    json += u'[';
    for (size_t value = 0; value < m_values.size(); ++value) {
        const int column = int(value % size_t(m_nParameters));
        if (column == 0)
            json += value == 0 ? QStringLiteral("{") : QStringLiteral(",{");
        else
            json += u',';
        json += m_jsonKeys[column];
        AppendJsonValue(json, m_values[value]);
        if (column == m_nParameters - 1)
            json += u'}';
    }
    json += u']';
    return json;
}

// PostgreSQL: the rows go as one JSON array in one parameter. The server reads them as a set of
// records of the table with far less work per value than for a parameter each, and the statement
// is the same for every batch.
qint64 CDbRowWriter::InsertAsOneStatement(qint64 rows, int& failedRow)
{
    try {
        return m_database.PreparedStatement(JsonInsert())
            .ExecuteBatch({SqlValue(RowsAsJson())}, 1, failedRow, int(rows));
    } catch (const CDBException&) {
        if (failedRow < 0)
            RetryRowByRow(m_values, failedRow);
        throw;
    }
}

void CDbRowWriter::SendInBackground(qint64 rows, int& failedRow)
{
    auto outcome = std::make_shared<COdbcStatement::CBackgroundOutcome>();
    m_database.PreparedStatement(JsonInsert())
        .ExecuteBatchInBackground({SqlValue(RowsAsJson())}, 1, failedRow, int(rows), outcome);
    m_pending =
        CPending{.outcome = std::move(outcome), .values = std::move(m_values), .firstRow = m_nRowsSent, .rows = rows};
    m_values = {};
    m_values.reserve(size_t(m_nParameters) * size_t(m_nBatchRows));
    m_nRowsSent += rows;
}

void CDbRowWriter::TakePending()
{
    if (!m_pending)
        return;
    const CPending pending = std::move(*m_pending);
    m_pending.reset();
    m_database.AwaitBackground();
    if (!pending.outcome->failure)
        return;
    m_values.clear();
    try {
        std::rethrow_exception(pending.outcome->failure);
    } catch (const CDBException& e) {
        int failedRow = -1;
        try {
            RetryRowByRow(pending.values, failedRow);
        } catch (const CDBException& rowFailure) {
            throw Failure(rowFailure, pending.firstRow, pending.rows, failedRow);
        }
        throw Failure(e, pending.firstRow, pending.rows, -1);
    }
}

// The database names no row of the statement, which it undid alone: the rows run again one by one
// up to the one that fails, whose failure the caller reports.
void CDbRowWriter::RetryRowByRow(const std::vector<SqlValue>& values, int& failedRow)
{
    m_database.PreparedStatement(m_strSql).ExecuteBatch(values, m_nParameters, failedRow);
}
