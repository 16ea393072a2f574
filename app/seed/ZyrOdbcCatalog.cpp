/*
 * Reads the structure of a database through the ODBC catalog calls and evens out what the drivers
 * report differently. Tables, columns, keys and indexes come from result sets whose columns are
 * found by name; rows that belong to one key or index are collected first and then sorted by their
 * sequence numbers. SQLite and PostgreSQL are asked directly, by SQL, for what the catalog calls
 * lack, such as the text of a view. Keys, Indexes and Columns each read the primary key as well,
 * because it decides which index is its own and which columns refuse NULL.
 */
#include "app/seed/ZyrOdbcCatalog.h"

#include "app/seed/AdoDataType.h"
#include "app/seed/AdoProp.h"
#include "framework/platform/db/Database.h"
#include "framework/platform/odbc/OdbcStatement.h"

#include <QRegularExpression>
#include <algorithm>
#include <limits>

namespace {

const QString kViewType = QStringLiteral("VIEW");
const QString kSystemTableType = QStringLiteral("SYSTEM TABLE");

// The result column of a catalog call by name; drivers agree on the names, not always on the
// positions of the extra columns.
int ResultColumn(const COdbcStatement& statement, const char* name)
{
    // A missing column is an error at once, before any row is read, so the fetch loops can use the
    // positions without checking them.
    const int index = statement.FindColumn(QString::fromLatin1(name));
    if (index < 0)
        throw CDBException(SqlReturn::Error, QStringLiteral("HY000"), 0,
                           QStringLiteral("Katalog databáze nevrátil sloupec %1.").arg(QString::fromLatin1(name)));
    return index;
}

// The order of the fields matters: AdoTypeOf fills them by position, and what it leaves out stays
// 0. A type of adEmpty stands for an SQL type that has no counterpart here.
struct AdoType
{
    qint32 type = adEmpty;
    qint32 definedSize = 0;
    qint32 precision = 0;
    quint8 numericScale = 0;
};

// SQLite's driver reports NUMERIC and DECIMAL columns as doubles or texts with sizes taken
// from the wrong part of the declaration; the declared type says what the column is.
std::optional<AdoType> SqliteDecimal(const QString& typeName)
{
    // "NUMERIC(10,2)" gives precision 10 and scale 2, "decimal(8)" gives 8 and 0, and a bare
    // "NUMERIC" gives 0 and 0, because a group that took no part is empty and converts to 0. The
    // pattern is anchored at both ends, so a declaration with further words does not match and
    // keeps the driver's type.
    static const QRegularExpression decimal(
        QStringLiteral(R"(^\s*(NUMERIC|DECIMAL)\s*(?:\(\s*(\d+)\s*(?:,\s*(\d+)\s*)?\))?\s*$)"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = decimal.match(typeName);
    if (!match.hasMatch())
        return std::nullopt;
    AdoType ado;
    ado.type = match.captured(1).compare(QLatin1String("DECIMAL"), Qt::CaseInsensitive) == 0 ? adDecimal : adNumeric;
    ado.precision = match.captured(2).toInt();
    ado.numericScale = quint8(match.captured(3).toInt());
    return ado;
}

AdoType AdoTypeOf(DbmsKind kind, short sqlType, const QString& typeName, qint64 columnSize, qint64 decimals)
{
    // Has to come before the switch on the SQL type, since the driver's code for these columns is
    // the one that misleads.
    if (kind == DbmsKind::Sqlite) {
        if (const auto decimal = SqliteDecimal(typeName))
            return *decimal;
    }
    // psqlODBC hands booleans over as texts of five characters unless told otherwise.
    if (kind == DbmsKind::PostgreSql && typeName == QLatin1String("bool"))
        return {adBoolean};

    // Drivers may report huge or negative sizes for types without a limit. A plain cast could turn
    // a large number into a negative one; here anything above 2147483647 becomes that number and
    // anything below 0 becomes 0.
    const qint32 size = qint32(std::clamp<qint64>(columnSize, 0, std::numeric_limits<qint32>::max()));
    const quint8 scale = quint8(std::clamp<qint64>(decimals, 0, 255));
    // Types of fixed width return the code alone, text and sized binary types add the size, and
    // the two decimal types put the size into precision instead. The older and the newer ODBC
    // codes for date, time and timestamp lead to the same result.
    switch (sqlType) {
    case SqlType::Bit:
        return {adBoolean};
    case SqlType::TinyInt:
        return {adTinyInt};
    case SqlType::SmallInt:
        return {adSmallInt};
    case SqlType::Integer:
        return {adInteger};
    case SqlType::BigInt:
        return {adBigInt};
    case SqlType::Real:
        return {adSingle};
    case SqlType::Float:
    case SqlType::Double:
        return {adDouble};
    case SqlType::Decimal:
        return {adDecimal, 0, size, scale};
    case SqlType::Numeric:
        return {adNumeric, 0, size, scale};
    case SqlType::Char:
        return {adChar, size};
    case SqlType::WChar:
        return {adWChar, size};
    case SqlType::VarChar:
        return {adVarChar, size};
    case SqlType::WVarChar:
        return {adVarWChar, size};
    case SqlType::LongVarChar:
        return {adLongVarChar, size};
    case SqlType::WLongVarChar:
        return {adLongVarWChar, size};
    case SqlType::Binary:
        // A binary column without a size (SQLite's BLOB) holds binary data of any length.
        return size == 0 ? AdoType{adLongVarBinary} : AdoType{adBinary, size};
    case SqlType::VarBinary:
        return {adVarBinary, size};
    case SqlType::LongVarBinary:
        return {adLongVarBinary};
    case SqlType::Date:
    case SqlType::TypeDate:
        return {adDBDate};
    case SqlType::Time:
    case SqlType::TypeTime:
        return {adDBTime};
    case SqlType::Timestamp:
    case SqlType::TypeTimestamp:
        return {adDBTimeStamp};
    case SqlType::Guid:
        return {adGUID};
    default:
        return {adEmpty};
    }
}

// The SELECT of a view as SQLite stores it: its CREATE VIEW statement without the part up to
// and including AS. Empty when the statement does not have that shape.
std::optional<QString> SelectOfCreateView(const QString& sql)
{
    // All the helpers below move this one cursor. A word or name that fits moves it past itself; a
    // word that does not fit leaves it where the word would start, so an optional word can be
    // tried and the next one read from the same place. "CREATE VIEW main.[My V] (a, b) AS SELECT
    // 1" thus gives "SELECT 1".
    qsizetype pos = 0;
    const auto skipBlanks = [&] {
        while (pos < sql.size() && sql.at(pos).isSpace())
            ++pos;
    };
    const auto word = [&](const char* expected) {
        skipBlanks();
        const QString text = QString::fromLatin1(expected);
        // The character after the word is checked as well, so that AS is not found at the start of
        // a name such as ASSET.
        const qsizetype end = pos + text.size();
        if (sql.mid(pos, text.size()).compare(text, Qt::CaseInsensitive) != 0 ||
            (end < sql.size() && (sql.at(end).isLetterOrNumber() || sql.at(end) == QLatin1Char('_'))))
            return false;
        pos = end;
        return true;
    };
    // Reads one identifier, either plain or in double quotes, backticks or brackets. Fails at the
    // end of the text, on a quote that is never closed and on a character that cannot begin a
    // name.
    const auto name = [&] {
        skipBlanks();
        if (pos >= sql.size())
            return false;
        const QChar open = sql.at(pos);
        const QChar close = open == QLatin1Char('[') ? QLatin1Char(']') : open;
        if (open == QLatin1Char('"') || open == QLatin1Char('`') || open == QLatin1Char('[')) {
            for (++pos; pos < sql.size(); ++pos) {
                if (sql.at(pos) != close)
                    continue;
                // Brackets have no doubled form, so the first closing one ends the name. Inside
                // quotes, "a""b" is a single name: the pair is stepped over and the search goes
                // on.
                if (close != QLatin1Char(']') && pos + 1 < sql.size() && sql.at(pos + 1) == close)
                    ++pos; // a doubled quote inside the name
                else
                    break;
            }
            if (pos >= sql.size())
                return false;
            ++pos;
            return true;
        }
        const qsizetype start = pos;
        while (pos < sql.size() && (sql.at(pos).isLetterOrNumber() || sql.at(pos) == QLatin1Char('_')))
            ++pos;
        return pos > start;
    };

    if (!word("CREATE"))
        return std::nullopt;
    // The view may be temporary under either spelling; the result of the second try is ignored
    // because both words may be absent.
    if (!word("TEMPORARY"))
        word("TEMP");
    if (!word("VIEW"))
        return std::nullopt;
    if (word("IF") && !(word("NOT") && word("EXISTS")))
        return std::nullopt;
    if (!name())
        return std::nullopt;
    skipBlanks();
    // The first name was the schema if a dot follows, and then the view's own name must come after
    // it. The comma operator steps over the dot before the name is read.
    if (pos < sql.size() && sql.at(pos) == QLatin1Char('.') && (++pos, !name()))
        return std::nullopt;
    skipBlanks();
    // An optional list of column names is passed over up to its closing parenthesis, as AS comes
    // only after it.
    if (pos < sql.size() && sql.at(pos) == QLatin1Char('(')) {
        const qsizetype close = sql.indexOf(QLatin1Char(')'), pos);
        if (close < 0)
            return std::nullopt;
        pos = close + 1;
    }
    if (!word("AS"))
        return std::nullopt;
    skipBlanks();
    return sql.mid(pos);
}

// Order and number count: (A, B) equals neither (B, A) nor (A). The related columns are not
// compared.
bool SameColumns(const std::vector<CZyrOdbcCatalog::KeyColumn>& a, const std::vector<CZyrOdbcCatalog::KeyColumn>& b)
{
    return std::equal(
        a.begin(), a.end(), b.begin(), b.end(),
        [](const CZyrOdbcCatalog::KeyColumn& x, const CZyrOdbcCatalog::KeyColumn& y) { return x.name == y.name; });
}

// The names are put together without a separator, so A and B give "AB".
QString JoinedNames(const std::vector<CZyrOdbcCatalog::KeyColumn>& columns, bool related)
{
    QString names;
    for (const CZyrOdbcCatalog::KeyColumn& column : columns)
        names += related ? column.relatedColumn : column.name;
    return names;
}

} // namespace

// What the rows of the statistics call gather for one index. The positions are kept beside the
// columns until the sort, after which only the order is used.
struct CZyrOdbcCatalog::IndexRows
{
    QString name;
    bool unique = false;
    std::vector<std::pair<qint64, QString>> columns; // ordinal position, column
};

CZyrOdbcCatalog::CZyrOdbcCatalog(CDatabase& database) : m_database(database) {}

// Returns what the driver lists, whatever its type; callers choose by the type, as Views does. A
// name or type that is NULL becomes an empty text.
std::vector<CZyrOdbcCatalog::Table> CZyrOdbcCatalog::Tables() const
{
    COdbcStatement statement(m_database);
    statement.Tables();
    const int nameColumn = ResultColumn(statement, "TABLE_NAME");
    const int typeColumn = ResultColumn(statement, "TABLE_TYPE");
    std::vector<Table> tables;
    while (statement.Fetch()) {
        Table table;
        table.name = statement.GetText(nameColumn).value_or(QString());
        table.type = statement.GetText(typeColumn).value_or(QString());
        // SQLite reserves the "sqlite_" prefix for its own tables, which its driver lists as
        // ordinary ones.
        if (m_database.Kind() == DbmsKind::Sqlite &&
            table.name.startsWith(QLatin1String("sqlite_"), Qt::CaseInsensitive))
            table.type = kSystemTableType;
        tables.push_back(std::move(table));
    }
    return tables;
}

// A table without a primary key gives a key without columns and not an error, so callers have to
// test the columns before they use it.
CZyrOdbcCatalog::Key CZyrOdbcCatalog::PrimaryKey(const QString& table) const
{
    COdbcStatement statement(m_database);
    statement.PrimaryKeys(table);
    const int columnColumn = ResultColumn(statement, "COLUMN_NAME");
    const int seqColumn = ResultColumn(statement, "KEY_SEQ");
    const int nameColumn = ResultColumn(statement, "PK_NAME");
    std::vector<std::pair<qint64, QString>> rows;
    Key key;
    key.type = KeyPrimary;
    while (statement.Fetch()) {
        const QString column = statement.GetText(columnColumn).value_or(QString());
        const qint64 seq = statement.GetLong(seqColumn).value_or(0);
        if (const auto name = statement.GetText(nameColumn))
            key.name = *name;
        rows.emplace_back(seq, column);
    }
    // The order of the key's columns comes from KEY_SEQ and not from the order of the rows. The
    // sort is stable, so rows whose number is missing, and therefore 0, stay as fetched.
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& row : rows)
        key.columns.push_back({row.second, QString()});
    // For drivers that report no name: table ORD with key columns ID and LINE gets PK_ORDIDLINE.
    // The name comes from the structure alone, so repeated reads agree on it.
    if (!key.columns.empty() && key.name.isEmpty())
        key.name = QStringLiteral("PK_") + table + JoinedNames(key.columns, false);
    return key;
}

// One row of the result is one column of an index, so the rows are grouped by index name first.
// Keys takes the unique indexes from this list and Indexes takes them all.
std::vector<CZyrOdbcCatalog::IndexRows> CZyrOdbcCatalog::ReadIndexes(const QString& table) const
{
    COdbcStatement statement(m_database);
    statement.Statistics(table, false);
    const int nonUniqueColumn = ResultColumn(statement, "NON_UNIQUE");
    const int nameColumn = ResultColumn(statement, "INDEX_NAME");
    const int typeColumn = ResultColumn(statement, "TYPE");
    const int positionColumn = ResultColumn(statement, "ORDINAL_POSITION");
    const int columnColumn = ResultColumn(statement, "COLUMN_NAME");
    std::vector<IndexRows> indexes;
    while (statement.Fetch()) {
        const auto nonUnique = statement.GetLong(nonUniqueColumn);
        const auto name = statement.GetText(nameColumn);
        // Such a row gives statistics of the table itself and has no index name. A row without a
        // type is treated in the same way.
        if (statement.GetLong(typeColumn).value_or(SqlIndexType::TableStat) == SqlIndexType::TableStat || !name)
            continue;
        const qint64 position = statement.GetLong(positionColumn).value_or(0);
        const QString column = statement.GetText(columnColumn).value_or(QString());
        auto index = std::find_if(indexes.begin(), indexes.end(), [&](const IndexRows& i) { return i.name == *name; });
        if (index == indexes.end()) {
            // NON_UNIQUE of 0 means unique; when the driver gives no value the index counts as not
            // unique, so no unique key is made up from it.
            indexes.push_back({*name, nonUnique.value_or(1) == 0, {}});
            // Adding to the vector may move its elements, so the iterator is taken anew.
            index = indexes.end() - 1;
        }
        index->columns.emplace_back(position, column);
    }
    // An index of an expression (a unique rule's UPPER) has a term without a column: the program makes it on
    // the server itself when it opens the database there.
    std::erase_if(indexes, [](const IndexRows& index) {
        // A single term without a column removes the whole index: keeping the rest would describe
        // an index over fewer columns. This can be judged only after all rows are read.
        return std::ranges::any_of(index.columns, [](const auto& column) { return column.second.isEmpty(); });
    });
    for (IndexRows& index : indexes)
        std::stable_sort(index.columns.begin(), index.columns.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
    return indexes;
}

// Finds the keys of other tables that point at this one, so each key is held by the referenced
// table and names the referencing one as related. Keys are collected in the order in which their
// first rows arrive.
std::vector<CZyrOdbcCatalog::Key> CZyrOdbcCatalog::ForeignKeysTo(const QString& table) const
{
    COdbcStatement statement(m_database);
    statement.ForeignKeys(table, QString());
    const int pkColumnColumn = ResultColumn(statement, "PKCOLUMN_NAME");
    const int fkTableColumn = ResultColumn(statement, "FKTABLE_NAME");
    const int fkColumnColumn = ResultColumn(statement, "FKCOLUMN_NAME");
    const int seqColumn = ResultColumn(statement, "KEY_SEQ");
    const int nameColumn = ResultColumn(statement, "FK_NAME");

    struct Rows
    {
        Key key;
        std::vector<std::pair<qint64, KeyColumn>> columns;
    };
    std::vector<Rows> keys;
    while (statement.Fetch()) {
        const QString pkColumn = statement.GetText(pkColumnColumn).value_or(QString());
        const QString fkTable = statement.GetText(fkTableColumn).value_or(QString());
        const QString fkColumn = statement.GetText(fkColumnColumn).value_or(QString());
        const qint64 seq = statement.GetLong(seqColumn).value_or(0);
        const QString name = statement.GetText(nameColumn).value_or(QString());
        // Named keys are grouped by name; SQLite names none and lists each key's columns
        // together, from sequence number 1.
        auto rows = std::find_if(keys.begin(), keys.end(), [&](const Rows& r) {
            // The table is compared along with the name, because in PostgreSQL two tables may each
            // have a constraint of the same name.
            return !name.isEmpty() && r.key.name == name && r.key.relatedTable == fkTable;
        });
        // Without names, sequence number 1 opens a new key and a higher one continues the last.
        // Rows from table ORD numbered 1, 2, 1 therefore give two keys, the first with two columns
        // and the second with one.
        if (name.isEmpty() && !keys.empty() && seq != 1 && keys.back().key.relatedTable == fkTable)
            rows = keys.end() - 1;
        if (rows == keys.end()) {
            Rows fresh;
            fresh.key.name = name;
            fresh.key.type = KeyForeign;
            fresh.key.relatedTable = fkTable;
            keys.push_back(std::move(fresh));
            rows = keys.end() - 1;
        }
        // The referenced column comes first in the pair and the referencing one second, so the two
        // halves of a composite key stay matched through the sort.
        rows->columns.push_back({seq, {pkColumn, fkColumn}});
    }

    std::vector<Key> result;
    for (Rows& rows : keys) {
        std::stable_sort(rows.columns.begin(), rows.columns.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        for (const auto& column : rows.columns)
            rows.key.columns.push_back(column.second);
        // Made only after the sort, since the name depends on the order of the columns: ORD
        // referencing through CUST_ID gets FK_ORDCUST_ID.
        if (rows.key.name.isEmpty())
            rows.key.name = QStringLiteral("FK_") + rows.key.relatedTable + JoinedNames(rows.key.columns, true);
        result.push_back(std::move(rows.key));
    }
    return result;
}

// Gives the primary key first, if there is one, then the unique keys and last the foreign keys
// that point at this table. Unique keys are derived from unique indexes and carry the name of the
// index.
std::vector<CZyrOdbcCatalog::Key> CZyrOdbcCatalog::Keys(const QString& table) const
{
    std::vector<Key> keys;
    const Key primary = PrimaryKey(table);
    if (!primary.columns.empty())
        keys.push_back(primary);
    for (const IndexRows& index : ReadIndexes(table)) {
        if (!index.unique)
            continue;
        Key key;
        key.name = index.name;
        key.type = KeyUnique;
        for (const auto& column : index.columns)
            key.columns.push_back({column.second, QString()});
        // Recognised by its columns, because the driver may give the index a name other than that
        // of the key. Without this the same columns would be listed as primary and as unique. In a
        // table without a primary key the list to compare with is empty and nothing is skipped.
        if (SameColumns(key.columns, primary.columns))
            continue; // the primary key's own index
        keys.push_back(std::move(key));
    }
    for (Key& key : ForeignKeysTo(table))
        keys.push_back(std::move(key));
    return keys;
}

// Lists all indexes with columns, including those that stand behind the primary key and the unique
// keys.
std::vector<CZyrOdbcCatalog::Index> CZyrOdbcCatalog::Indexes(const QString& table) const
{
    const Key primary = PrimaryKey(table);
    std::vector<Index> indexes;
    for (const IndexRows& rows : ReadIndexes(table)) {
        Index index;
        index.name = rows.name;
        for (const auto& column : rows.columns)
            index.columns.push_back({column.second, QString()});
        // The index behind the primary key takes the key's name, which replaces whatever name the
        // server gave it. An index over the same columns that is not unique is a separate one and
        // keeps its own.
        if (rows.unique && SameColumns(index.columns, primary.columns))
            index.name = primary.name;
        indexes.push_back(std::move(index));
    }
    return indexes;
}

QHash<QString, QString> CZyrOdbcCatalog::SqliteDefaults(const QString& table) const
{
    // The driver's COLUMN_DEF drops the quotes of a text default, so 'N' and N look alike; the
    // table's own description keeps the expression as it was written.
    COdbcStatement statement(m_database);
    statement.Prepare(QStringLiteral("SELECT name, dflt_value FROM pragma_table_info(?)"));
    // Parameters are counted from 1, while the result columns read below are counted from 0.
    statement.BindParameter(1, table);
    statement.Execute();
    QHash<QString, QString> defaults;
    while (statement.Fetch()) {
        const QString column = statement.GetText(0).value_or(QString());
        // A column without a default is left out of the table, so the caller can tell "no default"
        // from a default that was written down.
        if (const auto value = statement.GetText(1))
            defaults.insert(column, *value);
    }
    return defaults;
}

// Joins three sources: the driver's description of the columns, the primary key and, for SQLite,
// the defaults as declared. The last two are read completely before the rows are fetched, so each
// row can be finished in one pass.
std::vector<CZyrOdbcCatalog::Column> CZyrOdbcCatalog::Columns(const QString& table) const
{
    const bool sqlite = m_database.Kind() == DbmsKind::Sqlite;
    const QHash<QString, QString> sqliteDefaults = sqlite ? SqliteDefaults(table) : QHash<QString, QString>();
    // Every target refuses NULL in a primary-key column; SQLite does not say so of its own.
    const Key primary = PrimaryKey(table);

    COdbcStatement statement(m_database);
    statement.Columns(table);
    const int nameColumn = ResultColumn(statement, "COLUMN_NAME");
    const int dataTypeColumn = ResultColumn(statement, "DATA_TYPE");
    const int typeNameColumn = ResultColumn(statement, "TYPE_NAME");
    const int sizeColumn = ResultColumn(statement, "COLUMN_SIZE");
    const int decimalsColumn = ResultColumn(statement, "DECIMAL_DIGITS");
    const int nullableColumn = ResultColumn(statement, "NULLABLE");
    const int defaultColumn = ResultColumn(statement, "COLUMN_DEF");
    std::vector<Column> columns;
    while (statement.Fetch()) {
        Column column;
        column.name = statement.GetText(nameColumn).value_or(QString());
        const auto dataType = statement.GetLong(dataTypeColumn).value_or(0);
        const QString typeName = statement.GetText(typeNameColumn).value_or(QString());
        const qint64 size = statement.GetLong(sizeColumn).value_or(0);
        const qint64 decimals = statement.GetLong(decimalsColumn).value_or(0);
        const auto nullable = statement.GetLong(nullableColumn);
        const auto columnDefault = statement.GetText(defaultColumn);

        const AdoType ado = AdoTypeOf(m_database.Kind(), short(dataType), typeName, size, decimals);
        column.type = ado.type;
        column.definedSize = ado.definedSize;
        column.precision = ado.precision;
        column.numericScale = ado.numericScale;
        // The driver may also answer that it does not know, or give nothing; the field then keeps
        // its initial state.
        if (nullable == SqlNullability::NoNulls)
            column.nullable = false;
        else if (nullable == SqlNullability::Nullable)
            column.nullable = true;
        // Has to follow the driver's answer, because it overrides a column reported as nullable.
        if (std::any_of(primary.columns.begin(), primary.columns.end(),
                        [&](const KeyColumn& key) { return key.name == column.name; }))
            column.nullable = false;
        // For SQLite the driver's default is not used even when the declared one is missing; such
        // a column simply has none.
        if (sqlite) {
            if (sqliteDefaults.contains(column.name))
                column.defaultValue = sqliteDefaults.value(column.name);
        } else {
            column.defaultValue = columnDefault;
        }
        columns.push_back(std::move(column));
    }
    return columns;
}

// Gives nothing for a server of another kind, for a view that is not found and for an SQLite
// statement that cannot be taken apart. The view's name is bound as a parameter, so quotes in it
// need no treatment.
std::optional<QString> CZyrOdbcCatalog::ViewText(const QString& view) const
{
    COdbcStatement statement(m_database);
    switch (m_database.Kind()) {
    case DbmsKind::Sqlite:
        statement.Prepare(QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'view' AND name = ?"));
        break;
    case DbmsKind::PostgreSql:
        // Another schema may have a view of the same name, so the search is limited to the current
        // one.
        statement.Prepare(
            QStringLiteral("SELECT definition FROM pg_views WHERE schemaname = current_schema() AND viewname = ?"));
        break;
    default:
        return std::nullopt;
    }
    statement.BindParameter(1, view);
    statement.Execute();
    if (!statement.Fetch())
        return std::nullopt;
    const auto text = statement.GetText(0);
    // PostgreSQL stores the SELECT alone and its text is passed on as it is; SQLite keeps the
    // whole CREATE VIEW statement, which still has to lose its head.
    if (!text || m_database.Kind() != DbmsKind::Sqlite)
        return text;
    return SelectOfCreateView(*text);
}

// A view whose text could not be had is still listed, with its text unset, so the caller can
// notice it and does not just miss the view.
std::vector<CZyrOdbcCatalog::View> CZyrOdbcCatalog::Views() const
{
    std::vector<View> views;
    for (const Table& table : Tables()) {
        if (table.type == kViewType)
            views.push_back({table.name, ViewText(table.name)});
    }
    return views;
}
