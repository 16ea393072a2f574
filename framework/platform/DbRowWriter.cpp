#include "framework/platform/DbRowWriter.h"

#include "framework/platform/Database.h"
#include "framework/platform/OdbcStatement.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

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

// The name a column has in the table's row type: PostgreSQL folds an unquoted name to lower case
// and keeps a quoted one as written.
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

// A field of a record that stands as an element of an array literal: quoted for the record where
// its text would be read otherwise (empty, white space, the record's and the quoting's own
// characters), and every quote and backslash of the record escaped once more for the array.
void AppendRecordText(QString& literal, QStringView text)
{
    const auto special = [](char16_t c) {
        return c <= u' ' || c == u'"' || c == u'\\' || c == u'(' || c == u')' || c == u',';
    };
    if (!text.isEmpty() && std::none_of(text.begin(), text.end(), [&](QChar c) { return special(c.unicode()); })) {
        literal += text;
        return;
    }
    literal += QStringLiteral("\\\"");
    qsizetype plain = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c != u'"' && c != u'\\')
            continue;
        literal += text.sliced(plain, i - plain);
        literal += c == u'"' ? QStringLiteral("\\\"\\\"") : QStringLiteral("\\\\\\\\");
        plain = i + 1;
    }
    literal += text.sliced(plain);
    literal += QStringLiteral("\\\"");
}

// A value as the text that the column's input function reads as the bound value (a NULL adds
// nothing: an empty field of a record is NULL), doubles in their shortest exact form, bytes in
// bytea's hex form, times in their canonical text.
void AppendRecordValue(QString& literal, const SqlValue& value)
{
    if (const auto* integer = std::get_if<qint64>(&value)) {
        literal += QString::number(*integer);
    } else if (const auto* real = std::get_if<double>(&value)) {
        if (std::isnan(*real)) {
            literal += QStringLiteral("NaN");
        } else if (std::isinf(*real)) {
            literal += *real > 0 ? QStringLiteral("Infinity") : QStringLiteral("-Infinity");
        } else {
            char digits[32];
            const auto written = std::to_chars(digits, digits + sizeof(digits), *real);
            literal += QLatin1String(digits, written.ptr);
        }
    } else if (const auto* text = std::get_if<QString>(&value)) {
        AppendRecordText(literal, *text);
    } else if (const auto* bytes = std::get_if<QByteArray>(&value)) {
        literal += QStringLiteral("\\\"\\\\\\\\x");
        literal += QLatin1String(bytes->toHex());
        literal += QStringLiteral("\\\"");
    } else if (const auto* time = std::get_if<SqlTimestamp>(&value)) {
        AppendRecordText(literal, time->ToCanonicalText());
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
    // The rows go as one array of the table's row type in one parameter: the server reads it as
    // it reads its own records, far faster than a parameter each or JSON objects, whose keys it
    // looks up in every record, and the statement is the same for every batch.
    if (m_recordPlaces.empty())
        ReadRecordPlaces();
    QString literal;
    literal.reserve(qsizetype(m_values.size()) * 12);
    literal += u'{';
    for (size_t row = 0; row < size_t(rows); ++row) {
        const SqlValue* values = m_values.data() + row * size_t(m_nParameters);
        literal += row == 0 ? QStringLiteral("\"(") : QStringLiteral(",\"(");
        for (size_t field = 0; field < m_recordPlaces.size(); ++field) {
            if (field > 0)
                literal += u',';
            if (const int place = m_recordPlaces[field]; place >= 0)
                AppendRecordValue(literal, values[place]);
        }
        literal += QStringLiteral(")\"");
    }
    literal += u'}';
    const QString columns = m_columns.join(u',');
    const QString sql =
        QStringLiteral("INSERT INTO %1 (%2) SELECT %2 FROM unnest(CAST(? AS %1[]))").arg(m_strTable, columns);
    try {
        return m_database.PreparedStatement(sql).ExecuteBatch({SqlValue(std::move(literal))}, 1, failedRow, int(rows));
    } catch (const CDBException&) {
        if (failedRow >= 0)
            throw;
        // The database names no row of the statement, which it undid alone: the rows run again
        // one by one up to the one that fails.
        m_database.PreparedStatement(m_strSql).ExecuteBatch(m_values, m_nParameters, failedRow);
        throw;
    }
}

void CDbRowWriter::ReadRecordPlaces()
{
    QStringList keys;
    for (const QString& column : m_columns)
        keys << RecordKey(column);
    // Asked of the driver's catalog rather than by a query among the writer's statements: the
    // columns in the order of their numbers, of the first schema that holds a table of the name.
    COdbcStatement catalog(m_database);
    catalog.Columns(RecordKey(m_strTable));
    std::optional<QString> schema;
    while (catalog.Fetch()) {
        const QString rowSchema = catalog.GetText(1).value_or(QString());
        if (!schema)
            schema = rowSchema;
        if (rowSchema == *schema)
            m_recordPlaces.push_back(int(keys.indexOf(catalog.GetText(3).value_or(QString()))));
    }
    catalog.CloseCursor();
}
