#include "exchange/import/ZyrKeysAfterRows.h"

#include "framework/data/ZyrDataApp.h"
#include "framework/data/ZyrSqlText.h"
#include "framework/data/database/ZyrDatabase.h"
#include "framework/data/errors/ZyrDbError.h"
#include "framework/data/errors/ZyrDbErrorText.h"
#include "framework/data/errors/ZyrLogFailure.h"
#include "framework/data/transaction/ZyrTransactionScope.h"
#include "framework/platform/db/DbException.h"
#include "framework/platform/odbc/OdbcStatement.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>
#include <optional>

namespace {

// A foreign key, or a plain index (its table stands for the referenced one).
struct CCatalogKey
{
    QString table;
    QString referencedTable;
    QString drop;
    QString add;
    // A key's columns on each side, quoted; none for an index.
    QStringList columns;
    QStringList referencedColumns;
    bool index = false;
};

// The names of a JSON array as the catalog query gives them: a quoted name may hold any character.
QStringList Names(const std::optional<QString>& json)
{
    QStringList names;
    if (json)
        for (const QJsonValue& name : QJsonDocument::fromJson(json->toUtf8()).array())
            names << name.toString();
    return names;
}

// The foreign keys and plain indexes of the tables with their statements (those that put them back only with the
// definitions), table names as the server quotes them. The primary, unique and constraint indexes stay: the import
// finds its rows and refuses a GUID twice by them.
std::vector<CCatalogKey> ReadKeys(CZyrDatabase& database, const QStringList& tables, bool definitions)
{
    // The definitions are read from the server's caches, not from the statement's view of the catalog: of a key that
    // another session drops meanwhile they fail, so they are read only once the tables are locked.
    const QString constraintDefinition =
        definitions ? QStringLiteral("pg_get_constraintdef(c.oid)") : QStringLiteral("NULL");
    const QString indexDefinition =
        definitions ? QStringLiteral("pg_get_indexdef(i.indexrelid)") : QStringLiteral("NULL");
    QStringList names;
    for (const QString& table : tables)
        names << QStringLiteral("to_regclass(") + SqlTextLiteral(table) + QLatin1Char(')');
    const QString oids = QStringLiteral("ANY (ARRAY[") + names.join(u',') + QStringLiteral("]::oid[])");
    COdbcStatement statement(database);
    statement.Prepare(
        QStringLiteral("SELECT c.conrelid::regclass::text, c.confrelid::regclass::text, "
                       "format('ALTER TABLE %s DROP CONSTRAINT %I', c.conrelid::regclass, c.conname), "
                       "format('ALTER TABLE %s ADD CONSTRAINT %I %s', c.conrelid::regclass, c.conname, ") +
        constraintDefinition +
        QStringLiteral("), 0, "
                       "(SELECT json_agg(quote_ident(a.attname))::text FROM pg_attribute a "
                       "WHERE a.attrelid = c.conrelid AND a.attnum = ANY (c.conkey)), "
                       "(SELECT json_agg(quote_ident(a.attname))::text FROM pg_attribute a "
                       "WHERE a.attrelid = c.confrelid AND a.attnum = ANY (c.confkey)) "
                       "FROM pg_constraint c WHERE c.contype = 'f' AND c.conrelid = ") +
        oids +
        QStringLiteral(" UNION ALL SELECT i.indrelid::regclass::text, i.indrelid::regclass::text, "
                       "format('DROP INDEX %I.%I', n.nspname, x.relname), ") +
        indexDefinition +
        QStringLiteral(", 1, NULL, NULL "
                       "FROM pg_index i JOIN pg_class x ON x.oid = i.indexrelid JOIN pg_namespace n ON n.oid = "
                       "x.relnamespace WHERE NOT i.indisunique AND NOT i.indisprimary AND NOT EXISTS (SELECT 1 FROM "
                       "pg_constraint c WHERE c.conindid = i.indexrelid) AND i.indrelid = ") +
        oids + QStringLiteral(" ORDER BY 5 DESC, 1, 3"));
    statement.Execute();
    std::vector<CCatalogKey> keys;
    while (statement.Fetch()) {
        CCatalogKey key;
        key.table = statement.GetText(0).value_or(QString());
        key.referencedTable = statement.GetText(1).value_or(QString());
        key.drop = statement.GetText(2).value_or(QString());
        key.add = statement.GetText(3).value_or(QString());
        key.index = statement.GetLong(4).value_or(0) != 0;
        key.columns = Names(statement.GetText(5));
        key.referencedColumns = Names(statement.GetText(6));
        keys.push_back(std::move(key));
    }
    statement.CloseCursor();
    return keys;
}

// Of the tables (as the server quotes them), those without a row.
QSet<QString> EmptyTables(CZyrDatabase& database, const QSet<QString>& tables)
{
    QSet<QString> empty;
    for (const QString& table : tables) {
        COdbcStatement statement(database);
        statement.Prepare(QStringLiteral("SELECT 1 FROM ") + table + QStringLiteral(" LIMIT 1"));
        statement.Execute();
        if (!statement.Fetch())
            empty.insert(table);
        statement.CloseCursor();
    }
    return empty;
}

// The ANALYZE targets of the filled tables: a table that a key joins on, only the columns it joins
// by, for their statistics are what the key's check is planned by; statistics of the text columns
// in the Czech collation would take most of the time. Any other table whole.
QStringList AnalyzeTargets(const QStringList& filled, const std::vector<CCatalogKey>& keys)
{
    QHash<QString, QSet<QString>> columns;
    const auto add = [&](const QString& table, const QStringList& names) {
        for (const QString& name : names)
            columns[table].insert(name);
    };
    for (const CCatalogKey& key : keys) {
        add(key.table, key.columns);
        add(key.referencedTable, key.referencedColumns);
    }
    QStringList targets;
    for (const QString& table : filled) {
        const auto found = columns.constFind(table);
        if (found == columns.cend()) {
            targets << table;
            continue;
        }
        QStringList names(found->cbegin(), found->cend());
        names.sort();
        targets << table + QStringLiteral(" (") + names.join(QStringLiteral(", ")) + QLatin1Char(')');
    }
    return targets;
}

// Drops the plain indexes of the tables without a row, adding to rebuild the statement that
// builds each again as soon as it is gone. SQLite checks a foreign key by the referenced table's
// own key, which stays, and keeps every other session out of the file while the transaction writes.
void DropSqliteIndexes(CZyrDatabase& database, const QStringList& tables, QStringList& rebuild)
{
    for (const QString& table : tables) {
        COdbcStatement statement(database);
        // The table's index list is read once: joined to the schema, it was read again for each of
        // the schema's rows (hundreds), which took longer than dropping the indexes.
        statement.Prepare(QStringLiteral("SELECT name, sql FROM sqlite_master WHERE type = 'index' AND sql IS NOT NULL "
                                         "AND name IN (SELECT name FROM pragma_index_list(?) "
                                         "WHERE \"unique\" = 0 AND origin = 'c') ORDER BY rowid"));
        statement.BindParameter(1, table);
        statement.Execute();
        std::vector<std::pair<QString, QString>> found;
        while (statement.Fetch())
            found.emplace_back(statement.GetText(0).value_or(QString()), statement.GetText(1).value_or(QString()));
        statement.CloseCursor();
        if (found.empty() || !EmptyTables(database, {table}).contains(table))
            continue;
        for (const auto& [name, sql] : found) {
            database.ExecuteSQL(QStringLiteral("DROP INDEX \"") + QString(name).replace(u'"', QStringLiteral("\"\"")) +
                                u'"');
            rebuild << sql;
        }
    }
}

} // namespace

CZyrKeysAfterRows::CZyrKeysAfterRows(CZyrDatabase& database, const QStringList& tables, bool indexes)
    : m_database(database)
{
    if (database.Kind() == DbmsKind::Sqlite && database.InTransaction() && indexes) {
        try {
            COdbcStatement version(database);
            version.ExecDirect(QStringLiteral("PRAGMA schema_version"));
            m_formerSchemaVersion = version.Fetch() ? version.GetLong(0) : std::nullopt;
            version.CloseCursor();
            DropSqliteIndexes(database, tables, m_indexes);
        } catch (const CDBException& e) {
            ZyrLogFailure("CZyrKeysAfterRows", e);
        }
        return;
    }
    if (!database.IsPostgreSql() || !database.InTransaction() || tables.isEmpty())
        return;
    std::vector<CCatalogKey> keys = ReadKeys(database, tables, false);
    if (!indexes)
        std::erase_if(keys, [](const CCatalogKey& key) { return key.index; });
    QSet<QString> filled;
    for (const CCatalogKey& key : keys)
        filled.insert(key.table);
    const QSet<QString> empty = EmptyTables(database, filled);
    std::erase_if(keys, [&](const CCatalogKey& key) { return !empty.contains(key.table); });
    if (keys.empty())
        return;
    // Taking a key off locks its table and the table it refers to against every other session.
    // The import does not wait for other users' work on them: it keeps the keys then.
    QSet<QString> locked;
    for (const CCatalogKey& key : keys)
        locked << key.table << key.referencedTable;
    try {
        CZyrTransactionScope savepoint(database);
        database.ExecuteSQL(QStringLiteral("LOCK TABLE ") + QStringList(locked.cbegin(), locked.cend()).join(u',') +
                            QStringLiteral(" IN ACCESS EXCLUSIVE MODE NOWAIT"));
        // The keys as they are once the tables are locked: another import may have dropped and built them again
        // since the first look, and a statement read before the lock could name what is gone. A row written
        // between the look and the lock keeps its table on the checks per row.
        const QSet<QString> still = EmptyTables(database, locked);
        keys = ReadKeys(database, tables, true);
        std::erase_if(keys, [&](const CCatalogKey& key) {
            return (key.index && !indexes) || !still.contains(key.table) || !locked.contains(key.referencedTable);
        });
        for (const CCatalogKey& key : keys)
            database.ExecuteSQL(key.drop);
        savepoint.Commit();
        m_analyze = AnalyzeTargets(QStringList(still.cbegin(), still.cend()), keys);
    } catch (const CDBException& e) {
        // Tables another session holds, and tables this transaction wrote before under checks deferred to its
        // commit (the server alters no table whose checks are pending), are the import's ordinary way, not a
        // failure: it keeps their keys and says so in the log.
        const bool written = e.m_strSqlState == QStringLiteral("55006");
        if (ZyrDbFailureOf(e) != EZyrDbFailure::Busy && !written) {
            ZyrLogFailure("CZyrKeysAfterRows", e);
        } else if (const CZyrDataApp* app = CZyrDataApp::Current()) {
            QStringList tables(locked.cbegin(), locked.cend());
            tables.sort();
            app->WriteLog((written ? QStringLiteral("Import ponechal klíče tabulek %1 zapnuté, protože do nich tato "
                                                    "transakce již zapsala.")
                                   : QStringLiteral("Import ponechal klíče tabulek %1 zapnuté, protože tabulky právě "
                                                    "používá jiný uživatel."))
                              .arg(tables.join(QStringLiteral(", "))));
        }
        return;
    }
    for (const CCatalogKey& key : keys)
        (key.index ? m_indexes : m_restore) << key.add;
}

CZyrKeysAfterRows::~CZyrKeysAfterRows()
{
    try {
        Restore();
    } catch (const CDBException& e) {
        ZyrLogFailure("~CZyrKeysAfterRows", e);
    }
}

void CZyrKeysAfterRows::Restore()
{
    // Once tried, never again: a key that failed has failed the transaction.
    const QStringList indexes = std::move(m_indexes);
    const QStringList keys = std::move(m_restore);
    m_indexes.clear();
    m_restore.clear();
    if (indexes.isEmpty() && keys.isEmpty())
        return;
    // An index is built from the rows sorted once, not grown a row at a time. A key's check joins
    // its two tables whole: the tables filled in this transaction have no statistics yet, without
    // which the planner takes them for nearly empty and joins row by row, minutes for a hundred
    // thousand rows.
    m_database.SetQueryTimeout(m_database.GetLongQueryTimeout());
    try {
        for (const QString& statement : indexes)
            m_database.ExecuteSQL(statement);
        if (!m_analyze.isEmpty())
            m_database.ExecuteSQL(QStringLiteral("ANALYZE ") + m_analyze.join(QStringLiteral(", ")));
        for (const QString& statement : keys)
            m_database.ExecuteSQL(statement);
        if (m_formerSchemaVersion)
            m_database.KeepSchemaStamp(*m_formerSchemaVersion);
    } catch (const CDBException& e) {
        m_database.SetQueryTimeout(m_database.GetNormalQueryTimeout());
        // A key over rows that refer to no row says so as the check of the deletions does.
        if (const QString refusal = m_database.BrokenReferenceRefusal(e); !refusal.isEmpty())
            ZyrThrowDbError(refusal);
        throw;
    }
    m_database.SetQueryTimeout(m_database.GetNormalQueryTimeout());
}
