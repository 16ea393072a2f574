#include "framework/platform/embedded/SqliteCatalog.h"

#include "framework/platform/db/SqlCodes.h"
#include "framework/platform/embedded/SqliteColumnType.h"
#include "framework/platform/embedded/SqliteError.h"

#include <QStringList>
#include <algorithm>
#include <optional>
#include <sqlite3.h>
#include <variant>
#include <vector>

namespace {

using Value = std::variant<std::monostate, qint64, QString>;
using Row = std::vector<Value>;
using Text = std::optional<QString>;

// The driver's referential actions (SQL_CASCADE ... SQL_SET_DEFAULT) and its deferrability.
constexpr qint64 kCascade = 0;
constexpr qint64 kRestrict = 1;
constexpr qint64 kSetNull = 2;
constexpr qint64 kNoAction = 3;
constexpr qint64 kSetDefault = 4;
constexpr qint64 kNotDeferrable = 7;
// Given for every column, whatever its type or declared length.
constexpr qint64 kCharOctetLength = 16384;
// The driver's name of the index that a rowid primary key is.
const QString kRowidIndexName = QStringLiteral("sqlite_autoindex_0");

// The rows of a schema query, every value as text.
std::vector<std::vector<Text>> Query(sqlite3* db, const char* sql, const QString& argument = QString())
{
    // A failed prepare leaves this null, so the throw below has nothing to finalize.
    sqlite3_stmt* statement = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    if (rc != SQLITE_OK)
        throw SqliteError(rc, db);
    // SQLITE_STATIC makes SQLite keep the pointer without copying, so these bytes must live until
    // the last step is done.
    const QByteArray bound = argument.toUtf8();
    // Queries without a placeholder pass through here too, and their argument is ignored.
    if (sqlite3_bind_parameter_count(statement) > 0)
        sqlite3_bind_text(statement, 1, bound.constData(), int(bound.size()), SQLITE_STATIC);
    std::vector<std::vector<Text>> rows;
    const int columns = sqlite3_column_count(statement);
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
        std::vector<Text>& row = rows.emplace_back();
        for (int c = 0; c < columns; ++c) {
            // The text must be fetched before its byte count, as the fetch may convert the value
            // to UTF-8 and so change its length. The pointer holds only until the next step, hence
            // the copy into a QString. A null pointer is kept as nullopt, apart from an empty
            // text.
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, c));
            row.push_back(text ? Text(QString::fromUtf8(text, sqlite3_column_bytes(statement, c))) : std::nullopt);
        }
    }
    // Finalizing comes before the check of rc, so that a failed step releases the statement as
    // well.
    sqlite3_finalize(statement);
    if (rc != SQLITE_DONE)
        throw SqliteError(rc, db);
    return rows;
}

// The tables (and views) of the schema with their names as stored, in the order they were made.
struct SchemaTable
{
    QString name;
    QString type;
};

// The type is put in upper case here because MatchingTables and Tables compare it with "TABLE" and
// "VIEW". Tables that SQLite keeps for itself in sqlite_master, such as sqlite_sequence, are
// listed too; temporary tables are not, as they are kept in another schema table.
std::vector<SchemaTable> SchemaTables(sqlite3* db)
{
    std::vector<SchemaTable> tables;
    for (const auto& row : Query(db, "SELECT name, upper(type) FROM sqlite_master WHERE type IN ('table', 'view')"))
        tables.push_back({row[0].value_or(QString()), row[1].value_or(QString())});
    return tables;
}

// An empty name takes every table. Any other must match in full but for case, with % and _ as
// plain characters, not wildcards. The names returned are spelled as in the schema, whatever the
// caller wrote.
std::vector<SchemaTable> MatchingTables(sqlite3* db, const QString& table, bool viewsToo = false)
{
    std::vector<SchemaTable> tables;
    // The list is a temporary that lives as long as the loop, so its entries can be moved out.
    for (SchemaTable& t : SchemaTables(db)) {
        if ((viewsToo || t.type == QLatin1String("TABLE")) &&
            (table.isEmpty() || t.name.compare(table, Qt::CaseInsensitive) == 0))
            tables.push_back(std::move(t));
    }
    return tables;
}

// Quotes within a text are doubled so that they don't end the literal: O'Brien becomes 'O''Brien'.
// A value that holds neither a number nor a text becomes NULL.
QString Literal(const Value& value)
{
    if (const auto* number = std::get_if<qint64>(&value))
        return QString::number(*number);
    if (const auto* text = std::get_if<QString>(&value))
        return QLatin1Char('\'') + QString(*text).replace(QLatin1Char('\''), QLatin1String("''")) + QLatin1Char('\'');
    return QStringLiteral("NULL");
}

// Carries a missing text over as NULL instead of an empty string.
Value Optional(const Text& text)
{
    return text ? Value(*text) : Value();
}

// A SELECT whose result has the named columns and the rows given.
QString ResultSelect(const QStringList& names, const std::vector<Row>& rows)
{
    QStringList columns;
    // VALUES needs at least one row, so an empty answer is a row of NULLs cut off by LIMIT 0. The
    // caller still gets a result with all the column names.
    if (rows.empty()) {
        for (const QString& name : names)
            columns << QStringLiteral("NULL AS ") + name;
        return QStringLiteral("SELECT ") + columns.join(QLatin1Char(',')) + QStringLiteral(" LIMIT 0");
    }
    // SQLite calls the columns of a VALUES list column1, column2 and so on. Names and values are
    // paired by position alone, so each row must hold as many values as there are names, in the
    // same order.
    for (int i = 0; i < names.size(); ++i)
        columns << QStringLiteral("column%1 AS ").arg(i + 1) + names[i];
    QStringList values;
    for (const Row& row : rows) {
        QStringList literals;
        for (const Value& value : row)
            literals << Literal(value);
        values << QLatin1Char('(') + literals.join(QLatin1Char(',')) + QLatin1Char(')');
    }
    // A single table "orders" comes out as SELECT column1 AS TABLE_CAT, ... FROM (VALUES
    // (NULL,NULL,'orders','TABLE',NULL)).
    return QStringLiteral("SELECT ") + columns.join(QLatin1Char(',')) + QStringLiteral(" FROM (VALUES ") +
           values.join(QLatin1Char(',')) + QLatin1Char(')');
}

qint64 ReferentialAction(const QString& action)
{
    const QString upper = action.toUpper();
    if (upper == QLatin1String("CASCADE"))
        return kCascade;
    if (upper == QLatin1String("RESTRICT"))
        return kRestrict;
    if (upper == QLatin1String("SET NULL"))
        return kSetNull;
    if (upper == QLatin1String("SET DEFAULT"))
        return kSetDefault;
    // SQLite itself reports NO ACTION for a key that declares no action; any unknown word ends
    // here as well.
    return kNoAction;
}

// A default as the driver gives it: a quoted text without its quotes.
Value DefaultValue(const Text& text)
{
    if (!text)
        return Value();
    if (text->size() >= 2 && text->startsWith(QLatin1Char('\'')) && text->endsWith(QLatin1Char('\'')))
        return text->mid(1, text->size() - 2).replace(QLatin1String("''"), QLatin1String("'"));
    return *text;
}

// The sequence is the place within the key, from 1, not the place in the table: for PRIMARY KEY
// (b, a) it is 1 for b and 2 for a.
struct KeyColumn
{
    QString name;
    qint64 sequence;
};

// The primary-key columns of a table in key order (pragma table_info: cid, name, type, notnull,
// dflt_value, pk).
std::vector<KeyColumn> PrimaryKeyColumns(sqlite3* db, const QString& table)
{
    // Stays empty for a table without a primary key, and for a name that the schema doesn't have.
    std::vector<KeyColumn> columns;
    for (const auto& row : Query(db, "SELECT name, pk FROM pragma_table_info(?) WHERE pk > 0 ORDER BY pk", table))
        columns.push_back({row[0].value_or(QString()), row[1].value_or(QString()).toLongLong()});
    return columns;
}

} // namespace

// The type filter is a comma-separated list, its entries quoted or not and in any case: both
// 'TABLE','VIEW' and table, view work. An empty list takes every type, and a type other than these
// two matches nothing.
QString CSqliteCatalog::Tables(const QString& table, const QString& tableType) const
{
    QStringList types;
    for (QString type : tableType.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        // Blanks go first, as the quotes are looked for at the very ends of the entry.
        type = type.trimmed();
        if (type.startsWith(QLatin1Char('\'')) && type.endsWith(QLatin1Char('\'')) && type.size() >= 2)
            type = type.mid(1, type.size() - 2);
        types << type.toUpper();
    }
    std::vector<Row> rows;
    for (const SchemaTable& t : MatchingTables(m_db, table, true)) {
        // Catalog and schema are NULL here, whereas the other methods give empty strings for them.
        if (types.isEmpty() || types.contains(t.type))
            rows.push_back({Value(), Value(), t.name, t.type, Value()});
    }
    return ResultSelect({QStringLiteral("TABLE_CAT"), QStringLiteral("TABLE_SCHEM"), QStringLiteral("TABLE_NAME"),
                         QStringLiteral("TABLE_TYPE"), QStringLiteral("REMARKS")},
                        rows);
}

QString CSqliteCatalog::Columns(const QString& table, const QString& column) const
{
    std::vector<Row> rows;
    for (const SchemaTable& t : MatchingTables(m_db, table, true)) {
        // The quotes around notnull are needed because the bare word is an SQL operator in SQLite.
        const auto columns =
            Query(m_db, "SELECT cid, name, type, \"notnull\", dflt_value FROM pragma_table_info(?)", t.name);
        for (const auto& c : columns) {
            const QString name = c[1].value_or(QString());
            if (!column.isEmpty() && name.compare(column, Qt::CaseInsensitive) != 0)
                continue;
            const QString declared = c[2].value_or(QString());
            const CSqliteColumnType type = CSqliteColumnType::FromDeclared(declared.toStdString());
            // Query returns every value as text, so the flag is compared with "1".
            const bool notNull = c[3].value_or(QString()) == QLatin1String("1");
            // A precision above 0 marks the type as numeric; for others the scale and the radix
            // are NULL.
            const bool numeric = type.precision > 0;
            // The values must keep the order of the names below. cid counts from 0 and
            // ORDINAL_POSITION from 1, hence the + 1, and nullability is given twice, as a number
            // and as YES or NO.
            rows.push_back({QString(), QString(), t.name, name, qint64(type.sqlType), declared, type.catalogSize,
                            qint64(type.size), numeric ? Value(qint64(type.scale)) : Value(),
                            numeric ? Value(qint64(10)) : Value(), qint64(notNull ? 0 : 1), Value(), DefaultValue(c[4]),
                            qint64(type.sqlType), Value(), kCharOctetLength, c[0].value_or(QString()).toLongLong() + 1,
                            notNull ? QStringLiteral("NO") : QStringLiteral("YES")});
        }
    }
    return ResultSelect({QStringLiteral("TABLE_CAT"), QStringLiteral("TABLE_SCHEM"), QStringLiteral("TABLE_NAME"),
                         QStringLiteral("COLUMN_NAME"), QStringLiteral("DATA_TYPE"), QStringLiteral("TYPE_NAME"),
                         QStringLiteral("COLUMN_SIZE"), QStringLiteral("BUFFER_LENGTH"),
                         QStringLiteral("DECIMAL_DIGITS"), QStringLiteral("NUM_PREC_RADIX"), QStringLiteral("NULLABLE"),
                         QStringLiteral("REMARKS"), QStringLiteral("COLUMN_DEF"), QStringLiteral("SQL_DATA_TYPE"),
                         QStringLiteral("SQL_DATETIME_SUB"), QStringLiteral("CHAR_OCTET_LENGTH"),
                         QStringLiteral("ORDINAL_POSITION"), QStringLiteral("IS_NULLABLE")},
                        rows);
}

QString CSqliteCatalog::PrimaryKeys(const QString& table) const
{
    std::vector<Row> rows;
    for (const SchemaTable& t : MatchingTables(m_db, table)) {
        // A key of several columns gives one row for each, numbered by KEY_SEQ; a table without a
        // key adds none.
        for (const KeyColumn& key : PrimaryKeyColumns(m_db, t.name))
            rows.push_back({QString(), QString(), t.name, key.name, key.sequence, Value()});
    }
    return ResultSelect({QStringLiteral("TABLE_CAT"), QStringLiteral("TABLE_SCHEM"), QStringLiteral("TABLE_NAME"),
                         QStringLiteral("COLUMN_NAME"), QStringLiteral("KEY_SEQ"), QStringLiteral("PK_NAME")},
                        rows);
}

// Either name may be empty to leave that side open. The referencing table narrows the list of
// tables to ask, while the referenced one is compared key by key, because SQLite lists foreign
// keys only from the referencing side.
QString CSqliteCatalog::ForeignKeys(const QString& primaryKeyTable, const QString& foreignKeyTable) const
{
    std::vector<Row> rows;
    for (const SchemaTable& t : MatchingTables(m_db, foreignKeyTable)) {
        // pragma foreign_key_list: id, seq, table, from, to, on_update, on_delete, match
        const auto keys = Query(m_db,
                                "SELECT seq, \"table\", \"from\", \"to\", on_update, on_delete "
                                "FROM pragma_foreign_key_list(?)",
                                t.name);
        for (const auto& key : keys) {
            // This is the name as the REFERENCES clause spells it, which may differ in case from
            // the stored one.
            const QString referenced = key[1].value_or(QString());
            if (!primaryKeyTable.isEmpty() && referenced.compare(primaryKeyTable, Qt::CaseInsensitive) != 0)
                continue;
            // seq counts the columns of one key from 0, KEY_SEQ from 1.
            const qint64 sequence = key[0].value_or(QString()).toLongLong() + 1;
            // A reference without columns names the referenced table's primary key.
            QString referencedColumn = key[3].value_or(QString());
            if (referencedColumn.isEmpty()) {
                // Columns pair up by position. If the parent has PRIMARY KEY (a, b), the second
                // column of the reference has sequence 2 and gets primary[1], which is b.
                const std::vector<KeyColumn> primary = PrimaryKeyColumns(m_db, referenced);
                // A parent that is absent or has a shorter key leaves the column name empty
                // instead of reading past the end.
                if (size_t(sequence) <= primary.size())
                    referencedColumn = primary[size_t(sequence - 1)].name;
            }
            rows.push_back({QString(), QString(), referenced, referencedColumn, QString(), QString(), t.name,
                            key[2].value_or(QString()), sequence, ReferentialAction(key[4].value_or(QString())),
                            ReferentialAction(key[5].value_or(QString())), Value(), Value(), kNotDeferrable});
        }
    }
    return ResultSelect({QStringLiteral("PKTABLE_CAT"), QStringLiteral("PKTABLE_SCHEM"), QStringLiteral("PKTABLE_NAME"),
                         QStringLiteral("PKCOLUMN_NAME"), QStringLiteral("FKTABLE_CAT"),
                         QStringLiteral("FKTABLE_SCHEM"), QStringLiteral("FKTABLE_NAME"),
                         QStringLiteral("FKCOLUMN_NAME"), QStringLiteral("KEY_SEQ"), QStringLiteral("UPDATE_RULE"),
                         QStringLiteral("DELETE_RULE"), QStringLiteral("FK_NAME"), QStringLiteral("PK_NAME"),
                         QStringLiteral("DEFERRABILITY")},
                        rows);
}

// Makes one row for each column of each index, so an index on two columns gives two rows with
// positions 1 and 2. Views are left out, and there is no row for the table's own statistics.
QString CSqliteCatalog::Statistics(const QString& table, bool uniqueOnly) const
{
    std::vector<Row> rows;
    const auto indexRow = [&rows](const QString& table, bool unique, const QString& index, qint64 position,
                                  const Value& column) {
        // NON_UNIQUE is the reverse of the flag passed in, so a unique index gets 0. The sort
        // order is "A" for each column, whatever the index declares.
        rows.push_back({QString(), QString(), table, qint64(unique ? 0 : 1), Value(), index,
                        qint64(SqlIndexType::Other), position, column, QStringLiteral("A"), Value(), Value(), Value()});
    };
    for (const SchemaTable& t : MatchingTables(m_db, table)) {
        // pragma index_list: seq, name, unique, origin, partial
        const auto indexes = Query(m_db, "SELECT name, \"unique\", origin FROM pragma_index_list(?)", t.name);
        // A single-column primary key with no index of its own is the rowid, which the driver
        // lists as an index of its own name.
        const std::vector<KeyColumn> primary = PrimaryKeyColumns(m_db, t.name);
        // Origin "pk" marks the index that SQLite made for a PRIMARY KEY clause. A TEXT key has
        // one and is listed by the loop below; an INTEGER PRIMARY KEY is the rowid itself, has
        // none, and gets its row here.
        const bool primaryIndexed = std::any_of(indexes.begin(), indexes.end(),
                                                [](const auto& index) { return index[2] == QLatin1String("pk"); });
        // The row counts as unique, so it is given under uniqueOnly as well.
        if (primary.size() == 1 && !primaryIndexed)
            indexRow(t.name, true, kRowidIndexName, 1, primary.front().name);
        for (const auto& index : indexes) {
            const bool unique = index[1] == QLatin1String("1");
            if (uniqueOnly && !unique)
                continue;
            // seqno counts from 0, hence the + 1 for the position. The missing name of an
            // expression stays NULL in the row, so the index keeps all its positions.
            const QString name = index[0].value_or(QString());
            // pragma index_info: seqno, cid, name (NULL for an expression)
            for (const auto& column : Query(m_db, "SELECT seqno, name FROM pragma_index_info(?)", name))
                indexRow(t.name, unique, name, column[0].value_or(QString()).toLongLong() + 1, Optional(column[1]));
        }
    }
    return ResultSelect({QStringLiteral("TABLE_CAT"), QStringLiteral("TABLE_SCHEM"), QStringLiteral("TABLE_NAME"),
                         QStringLiteral("NON_UNIQUE"), QStringLiteral("INDEX_QUALIFIER"), QStringLiteral("INDEX_NAME"),
                         QStringLiteral("TYPE"), QStringLiteral("ORDINAL_POSITION"), QStringLiteral("COLUMN_NAME"),
                         QStringLiteral("ASC_OR_DESC"), QStringLiteral("CARDINALITY"), QStringLiteral("PAGES"),
                         QStringLiteral("FILTER_CONDITION")},
                        rows);
}
