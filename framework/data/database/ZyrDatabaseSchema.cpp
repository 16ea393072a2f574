#include "framework/data/ZyrDataApp.h"
#include "framework/data/ZyrSqlText.h"
#include "framework/data/database/ZyrDatabase.h"
#include "framework/data/errors/ZyrDbError.h"
#include "framework/data/errors/ZyrDbErrorText.h"
#include "framework/data/recordset/ZyrRecordset.h"
#include "framework/data/recordset/ZyrRenamedColumns.h"
#include "framework/data/transaction/ZyrTransactionScope.h"
#include "framework/platform/odbc/OdbcStatement.h"

#include <QCryptographicHash>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QtEndian>
#include <algorithm>

namespace {

// A column as the catalog reports it.
struct CStoredColumn
{
    QString typeName;
    int size = 0;
    int digits = 0;
};

// What the catalog holds, read once for every table: its names compare without case, as
// PostgreSQL folds them to lower case.
struct CStoredCatalog
{
    QSet<QString> tables;
    QHash<QString, QHash<QString, CStoredColumn>> columns;
    QHash<QString, QSet<QString>> indexes;
};

// The server's own catalog in two statements: the driver's catalog functions take many times as
// long. Like them it reports every schema but the system's, and types by their short names.
CStoredCatalog ReadPostgreSqlCatalog(CDatabase& database)
{
    CStoredCatalog stored;
    {
        COdbcStatement catalog(database);
        catalog.ExecDirect(QStringLiteral(
            "SELECT c.relname, a.attname, t.typname, a.atttypmod FROM pg_catalog.pg_class c "
            "JOIN pg_catalog.pg_namespace n ON n.oid = c.relnamespace "
            "LEFT JOIN pg_catalog.pg_attribute a ON a.attrelid = c.oid AND a.attnum > 0 AND NOT a.attisdropped "
            "LEFT JOIN pg_catalog.pg_type t ON t.oid = a.atttypid "
            "WHERE c.relkind IN ('r', 'p', 'v', 'm', 'f') AND n.nspname NOT IN ('pg_catalog', 'information_schema') "
            "AND n.nspname !~ '^pg_'"));
        while (catalog.Fetch()) {
            const QString table = catalog.GetText(0).value_or(QString()).toLower();
            stored.tables.insert(table);
            const std::optional<QString> name = catalog.GetText(1);
            if (!name)
                continue;
            CStoredColumn column;
            column.typeName = catalog.GetText(2).value_or(QString());
            // The type's modifier holds a text's length, and a number's precision and scale, after
            // four bytes of header.
            const qint64 modifier = catalog.GetLong(3).value_or(-1) - 4;
            if (modifier >= 0 && column.typeName == QLatin1String("numeric")) {
                column.size = int((modifier >> 16) & 0xffff);
                column.digits = int(modifier & 0xffff);
            } else if (modifier >= 0) {
                column.size = int(modifier);
            }
            stored.columns[table].insert(name->toLower(), column);
        }
    }
    // The driver describes the indexes of one table a call; the server's catalog answers for
    // every table it finds as the driver does, on the search path.
    COdbcStatement catalog(database);
    catalog.ExecDirect(QStringLiteral("SELECT t.relname, i.relname FROM pg_catalog.pg_index x "
                                      "JOIN pg_catalog.pg_class t ON t.oid = x.indrelid "
                                      "JOIN pg_catalog.pg_class i ON i.oid = x.indexrelid "
                                      "WHERE pg_catalog.pg_table_is_visible(t.oid)"));
    while (catalog.Fetch())
        stored.indexes[catalog.GetText(0).value_or(QString()).toLower()].insert(
            catalog.GetText(1).value_or(QString()).toLower());
    return stored;
}

CStoredCatalog ReadCatalog(CDatabase& database)
{
    if (database.Kind() == DbmsKind::PostgreSql)
        return ReadPostgreSqlCatalog(database);
    CStoredCatalog stored;
    {
        COdbcStatement catalog(database);
        catalog.Tables();
        const int name = catalog.FindColumn(QStringLiteral("TABLE_NAME"));
        while (catalog.Fetch())
            stored.tables.insert(catalog.GetText(name).value_or(QString()).toLower());
    }
    {
        COdbcStatement catalog(database);
        catalog.Columns(QString());
        const int table = catalog.FindColumn(QStringLiteral("TABLE_NAME"));
        const int name = catalog.FindColumn(QStringLiteral("COLUMN_NAME"));
        const int type = catalog.FindColumn(QStringLiteral("TYPE_NAME"));
        const int size = catalog.FindColumn(QStringLiteral("COLUMN_SIZE"));
        const int digits = catalog.FindColumn(QStringLiteral("DECIMAL_DIGITS"));
        while (catalog.Fetch()) {
            CStoredColumn column;
            column.typeName = catalog.GetText(type).value_or(QString());
            column.size = int(catalog.GetLong(size).value_or(0));
            column.digits = int(catalog.GetLong(digits).value_or(0));
            stored.columns[catalog.GetText(table).value_or(QString()).toLower()].insert(
                catalog.GetText(name).value_or(QString()).toLower(), column);
        }
    }
    for (const QString& table : std::as_const(stored.tables)) {
        COdbcStatement catalog(database);
        catalog.Statistics(table, false);
        const int name = catalog.FindColumn(QStringLiteral("INDEX_NAME"));
        QSet<QString>& indexes = stored.indexes[table];
        while (catalog.Fetch()) {
            if (const std::optional<QString> index = catalog.GetText(name))
                indexes.insert(index->toLower());
        }
    }
    return stored;
}

// A number that SQLite keeps in the file's header.
qint64 SqlitePragma(CDatabase& database, const QString& name)
{
    COdbcStatement pragma(database);
    pragma.ExecDirect(QStringLiteral("PRAGMA ") + name);
    return pragma.Fetch() ? pragma.GetLong(0).value_or(0) : 0;
}

// The stamp of a SQLite database whose schema was found complete, kept in the file's user
// version: a hash of the declared schema and of the database's schema version, which SQLite moves
// on with every change of its schema. While both stay as they were, the catalog need not be walked.
qint64 SchemaStamp(const QByteArray& declared, qint64 schemaVersion)
{
    QCryptographicHash hash(QCryptographicHash::Sha1);
    hash.addData(declared);
    hash.addData(QByteArray::number(schemaVersion));
    const qint64 stamp = qFromBigEndian<quint32>(hash.result().constData()) & 0x7fffffff;
    // Zero is the user version of a file that was never stamped.
    return stamp == 0 ? 1 : stamp;
}

// The columns of the declared tables that an earlier version named otherwise get their names; the
// catalog as it is then.
CStoredCatalog RenameColumns(CZyrDatabase& database, const std::vector<CZyrTableSchema>& tables, CStoredCatalog catalog,
                             const QString& schema, QStringList& changes)
{
    bool renamed = false;
    for (const CZyrRenamedColumn& column : ZyrRenamedColumns()) {
        if (std::ranges::none_of(tables, [&](const CZyrTableSchema& table) { return table.table == column.table; }))
            continue;
        const auto stored = catalog.columns.constFind(column.table.toLower());
        if (stored == catalog.columns.cend() || !stored->contains(column.former.toLower()) ||
            stored->contains(column.current.toLower()))
            continue;
        database.ExecuteSQL(RenameColumnStatement(column, schema));
        changes << QStringLiteral("V tabulce %1 přejmenován sloupec %2 na %3")
                       .arg(column.table, column.former, column.current);
        renamed = true;
    }
    return renamed ? ReadCatalog(database) : catalog;
}

QByteArray DeclaredSchema(const std::vector<CZyrTableSchema>& tables, EZyrSqlDialect dialect, const QString& schema)
{
    QString text;
    for (const CZyrTableSchema& declared : tables) {
        text += CreateTableStatement(declared, dialect, schema);
        for (const CZyrIndex& index : declared.Indexes())
            text += QLatin1Char('\n') + CreateIndexStatement(declared.table, index, schema);
        text += QLatin1Char('\n');
    }
    return text.toUtf8();
}

// A row that refers to a row no longer there, by the registers of both tables.
QString BrokenReferenceText(const QString& table, const QString& parent)
{
    return QStringLiteral("Záznam tabulky '%1' odkazuje na neexistující záznam tabulky '%2' !")
        .arg(ZyrTableCaption(table), ZyrTableCaption(parent));
}

} // namespace

void CZyrDatabase::WriteLogLine(const QString& text)
{
    if (const CZyrDataApp* app = CZyrDataApp::Current())
        app->WriteLog(text);
}

void CZyrDatabase::KeepSchemaStamp(qint64 formerVersion)
{
    if (Kind() != DbmsKind::Sqlite)
        return;
    const QByteArray declared =
        DeclaredSchema(CreatedTables(), EZyrSqlDialect::Sqlite, CZyrRecordset(this).GetSchemaName());
    if (SqlitePragma(*this, QStringLiteral("user_version")) == SchemaStamp(declared, formerVersion))
        ExecuteSQL(QStringLiteral("PRAGMA user_version = %1")
                       .arg(SchemaStamp(declared, SqlitePragma(*this, QStringLiteral("schema_version")))));
}

void CZyrDatabase::DeferForeignKeysToCommit()
{
    // Both last until the transaction ends.
    ExecuteSQL(Kind() == DbmsKind::Sqlite ? QStringLiteral("PRAGMA defer_foreign_keys = ON")
                                          : QStringLiteral("SET CONSTRAINTS ALL DEFERRED"));
}

void CZyrDatabase::CheckDeferredForeignKeys(const QStringList& writtenTables)
{
    if (Kind() != DbmsKind::Sqlite) {
        try {
            ExecuteSQL(QStringLiteral("SET CONSTRAINTS ALL IMMEDIATE"));
        } catch (const CDBException& e) {
            const QString refusal = BrokenReferenceRefusal(e);
            if (refusal.isEmpty())
                throw;
            ZyrThrowDbError(refusal);
        }
        return;
    }
    for (const QString& table : writtenTables) {
        COdbcStatement check(*this);
        check.Prepare(QStringLiteral("PRAGMA foreign_key_check(") + SqlTextLiteral(table) + QLatin1Char(')'));
        check.Execute();
        if (check.Fetch()) {
            const QString parent = check.GetText(2).value_or(QString());
            check.CloseCursor();
            ZyrThrowDbError(BrokenReferenceText(table, parent));
        }
        check.CloseCursor();
    }
    ExecuteSQL(QStringLiteral("PRAGMA defer_foreign_keys = OFF"));
}

QString CZyrDatabase::BrokenReferenceRefusal(const CDBException& e)
{
    // The server tells the first broken reference in its own words.
    const std::optional<CZyrRecordsetFkInfo> broken = BrokenReferenceOf(e);
    return broken ? ZyrWithDetails(BrokenReferenceText(broken->table, broken->referencedTable), e.m_strError)
                  : QString();
}

std::optional<CZyrRecordsetFkInfo> CZyrDatabase::BrokenReferenceOf(const CDBException& e)
{
    // A row written with a missing parent, or a parent deleted under its rows: the server names the table it wrote
    // first ("insert or update on table "child" ... is not present in table "parent"", "update or delete on table
    // "parent" ... on table "child"").
    static const QRegularExpression missing(
        QStringLiteral(R"re(on table "([^"]+)" violates foreign key constraint.*is not present in table "([^"]+)")re"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression referenced(
        QStringLiteral(R"re(on table "([^"]+)" violates foreign key constraint "[^"]*" on table "([^"]+)")re"),
        QRegularExpression::CaseInsensitiveOption);
    const EZyrDbFailure failure = ZyrDbFailureOf(e);
    if (failure != EZyrDbFailure::MissingReference && failure != EZyrDbFailure::ReferencedRow)
        return std::nullopt;
    const bool deleted = failure == EZyrDbFailure::ReferencedRow;
    const QRegularExpressionMatch match = (deleted ? referenced : missing).match(e.m_strError);
    if (!match.hasMatch())
        return std::nullopt;
    const QString table = match.captured(deleted ? 2 : 1);
    const QString parent = match.captured(deleted ? 1 : 2);
    EnsureRegistered();
    const auto registered = std::ranges::find_if(m_fkInfos, [&](const CZyrRecordsetFkInfo& key) {
        return key.table.compare(table, Qt::CaseInsensitive) == 0 &&
               key.referencedTable.compare(parent, Qt::CaseInsensitive) == 0;
    });
    return registered != m_fkInfos.end() ? *registered : CZyrRecordsetFkInfo{table, QString(), parent};
}

bool CZyrDatabase::CreateRuleIndex(const QString& table, const CZyrIndex& index, const QString& schema,
                                   QStringList& reports)
{
    const CZyrUniqueRule& rule = *index.rule;
    try {
        CZyrTransactionScope attempt(*this);
        ExecuteSQL(CreateIndexStatement(table, index, schema));
        attempt.Commit();
        return true;
    } catch (const CDBException& e) {
        if (ZyrDbFailureOf(e) != EZyrDbFailure::Duplicate)
            throw;
    }
    // The rows that break the rule already: the save's own check still refuses a new one.
    const QString upper = QStringLiteral("UPPER(") + rule.textColumn + QLatin1Char(')');
    const QString qualified = schema.isEmpty() ? table : schema + QLatin1Char('.') + table;
    const QStringList scopes = rule.ScopeColumns();
    const QString scope = scopes.join(QStringLiteral(", "));
    COdbcStatement duplicates(*this);
    duplicates.ExecDirect(QStringLiteral("SELECT MIN(%2), COUNT(*), %1 FROM %3 WHERE %2 IS NOT NULL GROUP BY %1, %4 "
                                         "HAVING COUNT(*) > 1 ORDER BY %1, %4")
                              .arg(scope, rule.textColumn, qualified, upper));
    QStringList values;
    while (duplicates.Fetch()) {
        QStringList where;
        for (qsizetype i = 0; i < scopes.size(); ++i)
            where << scopes[i] + QStringLiteral(" = ") +
                         duplicates.GetText(static_cast<int>(i) + 2).value_or(QStringLiteral("NULL"));
        values << QStringLiteral("„%1“ %2× (%3)")
                      .arg(duplicates.GetText(0).value_or(QString()))
                      .arg(duplicates.GetLong(1).value_or(0))
                      .arg(where.join(QStringLiteral(", ")));
    }
    reports << QStringLiteral("Jedinečný index %1 tabulky %2 nelze vytvořit, sloupec %3 obsahuje duplicitní hodnoty: "
                              "%4. Duplicity hlídá jen kontrola při uložení záznamu.")
                   .arg(index.name, table, rule.textColumn, values.join(QStringLiteral(", ")));
    return false;
}

bool CZyrDatabase::CompleteSchema(const std::vector<CZyrTableSchema>& tables, EZyrSqlDialect dialect,
                                  const QString& schema)
{
    QStringList changes;
    QStringList typeReports;
    QString table;
    const bool stamped = dialect == EZyrSqlDialect::Sqlite;
    const QByteArray declaredSchema = stamped ? DeclaredSchema(tables, dialect, schema) : QByteArray();
    try {
        if (stamped && SqlitePragma(*this, QStringLiteral("user_version")) ==
                           SchemaStamp(declaredSchema, SqlitePragma(*this, QStringLiteral("schema_version"))))
            return true;
        CZyrTransactionScope scope(*this);
        const CStoredCatalog catalog = RenameColumns(*this, tables, ReadCatalog(*this), schema, changes);
        // PostgreSQL refuses a reference to a table that does not exist yet (in a cycle of
        // references): such a foreign key is added once every table is there.
        QSet<QString> present;
        std::vector<CZyrForeignKey> laterKeys;
        for (const CZyrTableSchema& declared : tables) {
            table = declared.table;
            if (!catalog.tables.contains(declared.table.toLower())) {
                CZyrTableSchema created = declared;
                if (dialect != EZyrSqlDialect::Sqlite) {
                    std::erase_if(created.foreignKeys, [&](const CZyrForeignKey& key) {
                        const bool later = key.referencedTable != key.table && !present.contains(key.referencedTable) &&
                                           !catalog.tables.contains(key.referencedTable.toLower());
                        if (later)
                            laterKeys.push_back(key);
                        return later;
                    });
                }
                ExecuteSQL(CreateTableStatement(created, dialect, schema));
                for (const CZyrIndex& index : declared.Indexes())
                    ExecuteSQL(CreateIndexStatement(declared.table, index, schema));
                changes << QStringLiteral("Vytvořena tabulka %1").arg(declared.table);
                present.insert(declared.table);
                continue;
            }
            present.insert(declared.table);
            const QHash<QString, CStoredColumn> stored = catalog.columns.value(declared.table.toLower());
            for (const CZyrColumn& column : declared.columns) {
                const auto found = stored.constFind(column.name.toLower());
                if (found == stored.cend()) {
                    ExecuteSQL(AddColumnStatement(declared, column, dialect, schema));
                    changes << QStringLiteral("Do tabulky %1 přidán sloupec %2").arg(declared.table, column.name);
                } else if (!IsDeclaredType(column, dialect, found->typeName, found->size, found->digits)) {
                    typeReports << QStringLiteral("Sloupec %1.%2 má v databázi jiný typ (%3), než program deklaruje; "
                                                  "ponechán beze změny")
                                       .arg(declared.table, column.name, found->typeName);
                }
            }
            const QSet<QString> indexes = catalog.indexes.value(declared.table.toLower());
            for (const CZyrIndex& index : declared.Indexes()) {
                if (indexes.contains(index.name.toLower()))
                    continue;
                if (index.rule && !CreateRuleIndex(declared.table, index, schema, typeReports))
                    continue;
                if (!index.rule)
                    ExecuteSQL(CreateIndexStatement(declared.table, index, schema));
                changes << QStringLiteral("V tabulce %1 vytvořen index %2").arg(declared.table, index.name);
            }
        }
        for (const CZyrForeignKey& key : laterKeys) {
            table = key.table;
            ExecuteSQL(AddForeignKeyStatement(key, dialect, schema));
        }
        // A column of another type or a rule's index that could not be made is reported again at the
        // next open: no stamp then.
        if (stamped && typeReports.isEmpty()) {
            // The statistics that a writing connection's close gathers live in SQLite's own table,
            // and making that table moves the schema version: it is made before the stamp (by an
            // analysis of the schema's own table, which adds no rows), so that the first close does
            // not leave every later open to walk the catalog again.
            ExecuteSQL(QStringLiteral("ANALYZE sqlite_master"));
            ExecuteSQL(QStringLiteral("PRAGMA user_version = %1")
                           .arg(SchemaStamp(declaredSchema, SqlitePragma(*this, QStringLiteral("schema_version")))));
        }
        scope.Commit();
    } catch (const CDBException& e) {
        ShowMessage(EZyrMessage::Warning,
                    QStringLiteral("Strukturu databáze nelze doplnit pro tuto verzi programu, databáze zůstává beze "
                                   "změny.\nTabulka: %1\n%2")
                        .arg(table, e.m_strError));
        return false;
    }
    for (const QString& line : changes + typeReports)
        WriteLogLine(line);
    return true;
}
