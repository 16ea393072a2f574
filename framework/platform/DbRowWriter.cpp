#include "framework/platform/DbRowWriter.h"

#include "framework/platform/Database.h"
#include "framework/platform/OdbcStatement.h"

#include <charconv>
#include <cmath>

namespace {

QString WriteStatement(const QString& table, const QStringList& columns, CDbRowWriter::Mode mode,
                       const QString& keyColumn, const QStringList& conditions)
{
    if (mode == CDbRowWriter::Mode::Insert)
        return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
            .arg(table, columns.join(QLatin1Char(',')), QStringList(columns.size(), QStringLiteral("?")).join(u','));
    QStringList assignments;
    for (const QString& column : columns)
        assignments << column + QStringLiteral(" = ?");
    QString sql = QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?").arg(table, assignments.join(u','), keyColumn);
    for (const QString& condition : conditions)
        sql += QStringLiteral(" AND ") + condition;
    return sql;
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
                           const QString& keyColumn, int batchRows, const QStringList& conditions)
    : m_database(database), m_mode(mode), m_strTable(table), m_columns(columns),
      m_strSql(WriteStatement(table, columns, mode, keyColumn, conditions)),
      m_nParameters(int(columns.size()) + (mode == Mode::Update ? 1 + int(conditions.join(QString()).count(u'?')) : 0)),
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
    // The rows go as one JSON array in one parameter: the server reads them as a set of records of
    // the table, with far less work per value than for a parameter each, and the statement is the
    // same for every batch.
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
    const QString columns = m_columns.join(u',');
    const QString sql =
        QStringLiteral("INSERT INTO %1 (%2) SELECT %2 FROM json_populate_recordset(NULL::%1, CAST(? AS json))")
            .arg(m_strTable, columns);
    try {
        return m_database.PreparedStatement(sql).ExecuteBatch({SqlValue(std::move(json))}, 1, failedRow, int(rows));
    } catch (const CDBException&) {
        if (failedRow >= 0)
            throw;
        // The database names no row of the statement, which it undid alone: the rows run again
        // one by one up to the one that fails.
        m_database.PreparedStatement(m_strSql).ExecuteBatch(m_values, m_nParameters, failedRow);
        throw;
    }
}
