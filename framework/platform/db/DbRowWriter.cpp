#include "framework/platform/db/DbRowWriter.h"

#include "framework/platform/db/Database.h"
#include "framework/platform/odbc/OdbcStatement.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

namespace {

QString WriteStatement(const QString& table, const QStringList& columns, CDbRowWriter::Mode mode,
                       const QString& keyColumn, const QStringList& conditions)
{
    // Built by appending: a recordset's save makes its statement's text for every row it writes.
    QString sql;
    sql.reserve(64 + 24 * columns.size());
    if (mode == CDbRowWriter::Mode::Insert) {
        sql += QLatin1StringView("INSERT INTO ");
        sql += table;
        sql += QLatin1StringView(" (");
        sql += columns.join(u',');
        sql += QLatin1StringView(") VALUES (");
        for (qsizetype i = 0; i < columns.size(); ++i)
            sql += i == 0 ? QLatin1StringView("?") : QLatin1StringView(",?");
        sql += u')';
        return sql;
    }
    sql += QLatin1StringView("UPDATE ");
    sql += table;
    sql += QLatin1StringView(" SET ");
    for (qsizetype i = 0; i < columns.size(); ++i) {
        if (i > 0)
            sql += u',';
        sql += columns[i];
        sql += QLatin1StringView(" = ?");
    }
    sql += QLatin1StringView(" WHERE ");
    sql += keyColumn;
    sql += QLatin1StringView(" = ?");
    for (const QString& condition : conditions) {
        sql += QLatin1StringView(" AND ");
        sql += condition;
    }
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

// The array literal of a batch, built as plain UTF-16 code units: a batch has some ten thousand
// fields, most of them short or NULL, so every append stays inline and nothing is allocated per
// value.
using RecordLiteral = std::u16string;

void AppendAscii(RecordLiteral& literal, const char* text, size_t length)
{
    for (size_t i = 0; i < length; ++i)
        literal.push_back(char16_t(uchar(text[i])));
}

// A field of a record that stands as an element of an array literal: quoted for the record where
// its text would be read otherwise (empty, the record's and the quoting's own characters), and
// every quote and backslash of the record escaped once more for the array. White space needs no
// quotes: the element is quoted in the array and a record keeps every character of a field.
void AppendRecordText(RecordLiteral& literal, QStringView text)
{
    const auto special = [](char16_t c) { return c == u'"' || c == u'\\' || c == u'(' || c == u')' || c == u','; };
    const char16_t* begin = reinterpret_cast<const char16_t*>(text.utf16());
    const char16_t* end = begin + text.size();
    if (begin != end && std::none_of(begin, end, special)) {
        literal.append(begin, end);
        return;
    }
    literal += u"\\\"";
    for (const char16_t* c = begin; c != end; ++c) {
        if (*c == u'"')
            literal += u"\\\"\\\"";
        else if (*c == u'\\')
            literal += u"\\\\\\\\";
        else
            literal += *c;
    }
    literal += u"\\\"";
}

// A value as the text that the column's input function reads as the bound value (a NULL adds
// nothing: an empty field of a record is NULL), doubles in their shortest exact form, bytes in
// bytea's hex form, times in their canonical text.
void AppendRecordValue(RecordLiteral& literal, const SqlValue& value)
{
    if (const auto* integer = std::get_if<qint64>(&value)) {
        char digits[24];
        const auto written = std::to_chars(digits, digits + sizeof(digits), *integer);
        AppendAscii(literal, digits, size_t(written.ptr - digits));
    } else if (const auto* real = std::get_if<double>(&value)) {
        if (std::isnan(*real)) {
            literal += u"NaN";
        } else if (std::isinf(*real)) {
            literal += *real > 0 ? u"Infinity" : u"-Infinity";
        } else {
            char digits[32];
            const auto written = std::to_chars(digits, digits + sizeof(digits), *real);
            AppendAscii(literal, digits, size_t(written.ptr - digits));
        }
    } else if (const auto* text = std::get_if<QString>(&value)) {
        AppendRecordText(literal, *text);
    } else if (const auto* bytes = std::get_if<QByteArray>(&value)) {
        static constexpr char kHex[] = "0123456789abcdef";
        literal += u"\\\"\\\\\\\\x";
        const size_t at = literal.size();
        literal.resize(at + 2 * size_t(bytes->size()));
        char16_t* out = literal.data() + at;
        for (const char byte : *bytes) {
            *out++ = char16_t(kHex[(uchar(byte) >> 4) & 0xF]);
            *out++ = char16_t(kHex[uchar(byte) & 0xF]);
        }
        literal += u"\\\"";
    } else if (const auto* time = std::get_if<SqlTimestamp>(&value)) {
        char text[SqlTimestamp::kCanonicalTextSize];
        const int length = time->WriteCanonicalText(text);
        char16_t wide[SqlTimestamp::kCanonicalTextSize];
        std::copy(text, text + length, wide);
        AppendRecordText(literal, QStringView(wide, length));
    }
}

} // namespace

CDbRowWriter::CDbRowWriter(CDatabase& database, const QString& table, const QStringList& columns, Mode mode,
                           const QString& keyColumn, int batchRows, const QStringList& conditions)
    : m_database(database), m_mode(mode), m_strTable(table), m_columns(columns),
      m_strSql(WriteStatement(table, columns, mode, keyColumn, conditions)),
      m_nParameters(int(columns.size()) + (mode == Mode::Update ? 1 + int(conditions.join(QString()).count(u'?')) : 0)),
      m_bOneStatement(mode == Mode::Insert && database.Kind() == DbmsKind::PostgreSql),
      // A batch sent as one statement stays well within what psqlODBC can bind: with some 7,500
      // parameters in one statement it drops the connection, with more it corrupts its memory.
      // PostgreSQL's inserts bind one parameter for the whole batch.
      m_nBatchRows(
          qMax(1, m_bOneStatement ? batchRows : qMin(batchRows, kMaxStatementParameters / qMax(m_nParameters, 1))))
{
    // Room for one row: a batch grows it once, and a writer of one row (a recordset's save) takes no more.
    m_values.reserve(size_t(m_nParameters));
}

void CDbRowWriter::EndRow()
{
    if (m_values.size() % size_t(m_nParameters) != 0) {
        m_values.clear();
        throw CDBException(
            SqlReturn::Error, QStringLiteral("07002"), 0,
            QStringLiteral("Řádek tabulky '%1' nemá hodnotu pro každý sloupec zápisu: %2").arg(m_strTable, m_strSql));
    }
    if (m_bOneStatement && !m_values.empty()) {
        // The batch's literal, about: two bytes a character, four a byte (its hex digits).
        for (auto value = m_values.end() - m_nParameters; value != m_values.end(); ++value) {
            if (const auto* text = std::get_if<QString>(&*value))
                m_nBatchBytes += 2 * size_t(text->size());
            else if (const auto* bytes = std::get_if<QByteArray>(&*value))
                m_nBatchBytes += 4 * size_t(bytes->size());
        }
    }
    if (m_values.size() >= size_t(m_nParameters) * size_t(m_nBatchRows) || m_nBatchBytes >= kMaxLiteralBytes)
        Flush();
}

qint64 CDbRowWriter::Flush()
{
    if (m_values.empty())
        return 0;
    const qint64 rows = qint64(m_values.size() / size_t(m_nParameters));
    m_nBatchBytes = 0;
    int failedRow = -1;
    try {
        const qint64 changed =
            m_bOneStatement && rows > 1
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
    RecordLiteral literal;
    literal.reserve(m_nLiteralSize);
    literal += u'{';
    for (size_t row = 0; row < size_t(rows); ++row) {
        const SqlValue* values = m_values.data() + row * size_t(m_nParameters);
        literal += row == 0 ? u"\"(" : u",\"(";
        for (size_t field = 0; field < m_recordPlaces.size(); ++field) {
            if (field > 0)
                literal += u',';
            if (const int place = m_recordPlaces[field]; place >= 0)
                AppendRecordValue(literal, values[place]);
        }
        literal += u")\"";
    }
    literal += u'}';
    m_nLiteralSize = qMax(m_nLiteralSize, literal.size());
    // The array stands in a subquery of its own: the planner, estimating the rows of unnest over
    // a bound value, would read the whole literal once more only to count its elements.
    const QString columns = m_columns.join(u',');
    const QString sql =
        QStringLiteral("INSERT INTO %1 (%2) SELECT %2 FROM unnest((SELECT CAST(? AS %1[])))").arg(m_strTable, columns);
    try {
        return m_database.PreparedStatement(sql).ExecuteBatch(
            {SqlValue(QString::fromUtf16(literal.data(), qsizetype(literal.size())))}, 1, failedRow, int(rows));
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
