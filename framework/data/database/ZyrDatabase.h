#pragma once

#include "framework/data/database/ZyrTableDdl.h"
#include "framework/data/database/ZyrTableInfo.h"
#include "framework/data/errors/ZyrMessageService.h"
#include "framework/platform/db/Database.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

class CRsZyrSys;
class CZyrCore;
class CZyrDateTime;
class CZyrRecordset;
class CZyrRecordsetClass;
class CZyrTableWriteWatch;
class CZyrTransaction;
class QObject;

// The program's ODBC connection: opens with the connect string of the core's settings, knows the
// database product behind the driver, and offers the statement helpers that compose INSERT,
// UPDATE and DELETE from the table, columns and condition it holds, keeping the error text of
// the last failure.
class CZyrDatabase : public CDatabase
{
public:
    CZyrDatabase();
    ~CZyrDatabase() override;

    // Set by the core that creates the database object: messages and the connect string then
    // come from it.
    void SetOwnerCore(CZyrCore* core) { m_pOwnerCore = core; }
    CZyrCore* GetOwnerCore() const { return m_pOwnerCore; }
    // Set by the command object that created this database object for itself.
    void SetOwnerCommand(CZyrTransaction* command) { m_pOwnerCommand = command; }
    CZyrTransaction* GetOwnerCommand() const { return m_pOwnerCommand; }

    // The right code and record id that govern changes made from the view; the base knows of
    // none (-1, -1), the product answers from the view.
    virtual void GetViewRight(const QObject* view, long& rightCode, long& rightRecord) const;

    // The DBMS kind, set when the connection opens. The embedded SQLite file is the kind the
    // framework calls Access (no nested outer joins); PostgreSQL is a server.
    bool IsSqlServer() const { return m_bIsSqlServer; }
    bool IsOracle() const { return m_bIsOracle; }
    bool IsPostgreSql() const { return m_bIsPostgreSql; }
    bool IsServer() const { return m_bIsSqlServer || m_bIsOracle || m_bIsPostgreSql; }
    bool IsAccess() const { return !IsServer() && m_bNoNestedOuterJoins; }
    // Sets the kind from the driver's file name and its outer-join capabilities (nullopt when
    // the driver does not say).
    void RecogniseDriver(const QString& driverFile, std::optional<quint32> outerJoinCapabilities);

    // The database name and version that the system table must hold; the product answers them
    // (without them the system table is not checked).
    virtual QString GetProductCode() const { return QString(); }
    virtual QString GetRequiredVersion() const { return QString(); }

    // The checks after every open, each only when the one before succeeded: the tables that are
    // missing are created, then the system table, the product's seeding (AfterOpen) and the
    // code-list keys. The first failure has been shown.
    virtual bool CheckAfterOpen();
    // No start has completed the database yet: it has no system table, or no seed mark in it.
    bool IsFirstOpen();
    // Brings the database to the declared schema (SQLite and PostgreSQL): creates the registered
    // tables it lacks, in registry order, then the log tables ZyrExp and ZyrDel, adds the columns
    // and indexes missing from existing tables, all in one transaction, and logs each change and
    // each column whose type differs from its declaration. Nothing existing is dropped or changed.
    // A failure rolls every change back and is shown with the table and the database's error.
    bool CreateMissingTables();
    // For a SQLite file found complete at its open, whose caller took indexes off in its own
    // transaction and put them back as they were: the file stays known as complete, so that its
    // next open need not walk the catalog. formerVersion is the file's schema version before.
    void KeepSchemaStamp(qint64 formerVersion);
    // Defers the foreign-key checks of the open transaction to its commit: for the one command
    // that deletes or restores rows in an order the references do not follow.
    void DeferForeignKeysToCommit();
    // Ends that deferral: the checks deferred so far are made now (a broken reference throws) and
    // each later statement is checked on its own. SQLite forgets what it has counted when its
    // deferral ends, so the keys of the tables written meanwhile are checked here row by row.
    void CheckDeferredForeignKeys(const QStringList& writtenTables);
    // A reference that the server found broken (at the end of a deferral, or adding a key over rows already written),
    // told as the embedded database's check tells it, with the server's text as its details; empty for any other
    // failure.
    QString BrokenReferenceRefusal(const CDBException& e);
    virtual bool CheckTypeKeys();
    virtual bool AfterOpen() { return true; }
    // The system table is readable, its rows are there and name and version are the required ones.
    virtual bool CheckSystemTable();
    // The system values as this connection reads and writes them: the core's recordset on the
    // core's database, a recordset of this object's own on any other.
    CRsZyrSys* GetSysRecordset();
    // After a full restore, inside the transaction that restored the data: the system rows and the
    // product's seeding, written on this connection so that they are kept or undone with the
    // data. The first failure has been shown.
    bool SeedRestored();
    // The recordset over the generic code list, created once.
    virtual CZyrRecordset* GetTypeRecordset();
    // The key of the code-list row with the GUID; 0 for a GUID that is not there.
    virtual long GetTypeKey(const QString& guid) const;
    // Maps the code list's GUIDs to their keys again; an unreadable code list leaves the map empty.
    virtual bool LoadTypeKeys();
    // Takes the map of another connection to the same database, which needs no query.
    void CopyTypeKeys(const CZyrDatabase& other) { m_typeKeys = other.m_typeKeys; }

    // Opens with the core's full connect string; a failure is shown as a warning and kept as the
    // SQL error.
    virtual bool Open();
    bool OpenEx(const QString& connect, unsigned options = noOdbcDialog) override;
    void Close() override;

    void SetSqlTable(const QString& table) { m_strSqlTable = table; }
    void SetSqlColumns(const QString& columns) { m_strSqlColumns = columns; }
    void SetSqlWhere(const QString& condition) { m_strSqlWhere = condition; }
    void SetSqlError(const QString& error) { m_strSqlError = error; }
    QString GetSqlTable() const { return m_strSqlTable; }
    QString GetSqlColumns() const { return m_strSqlColumns; }
    QString GetSqlError() const { return m_strSqlError; }
    // The values and assignments are SQL text already (literals through SqlTextLiteral).
    bool SqlInsert(const QString& values);
    bool SqlUpdate(const QString& assignments);
    bool SqlDelete();
    // A copy of a table kept beside the database learns of every row the three helpers above write
    // or remove in its table, until it is taken away.
    void AddWriteWatch(CZyrTableWriteWatch* watch);
    void RemoveWriteWatch(CZyrTableWriteWatch* watch);
    bool ColumnExists(const QString& table, const QString& column);

    // ---- The table registry: every recordset class of the product with its table, key and
    // foreign keys, in dependency order (referenced tables first, otherwise as registered; the
    // tables of a reference cycle as registered, after what they refer to). Filled on the first
    // request.
    virtual void RegisterTable(const CZyrRecordsetClass* recordsetClass);
    // The base registers the framework's own tables; the product registers all of its classes.
    virtual void RegisterTables();
    void EnsureRegistered();
    int GetTableCount();
    // Null for an index outside the registry.
    const CZyrRecordsetInfo* GetTableInfo(int index);
    const std::vector<CZyrRecordsetInfo>& GetTableInfos();
    // By the table's name exactly as registered; null when none.
    const CZyrRecordsetInfo* FindTableInfo(const QString& table);
    const CZyrRecordsetClass* FindRecordsetClass(const QString& table);
    // The schema of every registered table, once per table, in registry order.
    const std::vector<CZyrTableSchema>& GetTableSchemas();
    // The table the column of the table refers to; empty when none is registered.
    QString GetFkTargetTable(const QString& table, const QString& column);
    // The foreign keys of registered tables that refer to the table.
    std::vector<CZyrRecordsetFkInfo> GetReferringKeys(const QString& table);
    // The registered tables joined by ";".
    virtual QString GetTableList();
    // Deletes every row of every registered table (in reverse registry order), of ZyrExp and of
    // ZyrDel, in one transaction; with ask, after two confirmations. False, with the first
    // failure shown, when nothing was deleted.
    virtual bool EmptyDatabase(bool ask);

    // ---- The deletion log.
    // Whether the database has the log table ZyrDel; asked once per object.
    virtual bool HasDeletionLog();
    // Deletes the rows of the SQL table that match the SQL condition and logs each of them by the
    // GUID column (with its node); false when the delete or a log row failed (the caller's
    // transaction then rolls back both). Without the log table just SqlDelete.
    bool DeleteWithHistory(const QString& guidColumn);
    // One log row, in place of an earlier one of the GUID (a row restored or imported and deleted
    // again keeps only its latest deletion); the SQL table and columns stay as the caller had
    // them. An empty node text logs no node.
    bool InsertDeletionLogRow(const QString& guid, const QString& table, const QString& node,
                              const CZyrDateTime& deleted);

    // Runs the statements of a Windows-1250 script, each ended by the nearest line beginning with
    // ".", "GO" or "/"; with skipDrop, statements that drop an object are passed over. Failures are
    // collected and appended to the log file (Windows-1250) unless silent. True when all ran.
    bool ExecuteScriptFile(const QString& scriptPath, const QString& logPath, bool skipDrop, bool silent);
    // The driver's texts about missing rights as the program's own messages.
    static QString TranslateSqlError(const QString& text);

    void ShowMessage(EZyrMessage kind, const QString& text) const;
    QString GetDataSourceName() const;
    // The core's connection name (passwords masked), for messages.
    QString GetConnectionName() const;
    // The "Schema" setting of the core.
    QString GetSchemaSetting() const;

    // The rows deleted while this object lives; on an import database the delete path deletes a
    // row once however many cascades reach it.
    void AddDeletedKey(const QString& table, long key);
    const CZyrTablePk* FindDeletedKey(const QString& table, long key) const;

    // The database version that the last imported transfer file declared; empty until an import
    // sets it. The seeding migrates data imported from an older version.
    void SetImportedDbVersion(const QString& version) { m_strImportedDbVersion = version; }
    QString GetImportedDbVersion() const { return m_strImportedDbVersion; }

    int GetNormalQueryTimeout() const { return m_nNormalQueryTimeout; }
    int GetLongQueryTimeout() const { return m_nLongQueryTimeout; }

protected:
    // The core that created this object, else the application's.
    CZyrCore* Core() const;

private:
    // The registered reference whose row the server's refusal of a deferred check names (its tables folded to lower
    // case); none for another refusal.
    std::optional<CZyrRecordsetFkInfo> BrokenReferenceOf(const CDBException& e);
    // Deletes the log rows whose GUID meets the condition ("= 'g'", "IN (SELECT ...)").
    bool ClearDeletionLog(const QString& guidCondition);
    // One log row, appended without looking for an earlier one.
    bool AppendDeletionLogRow(const QString& guid, const QString& table, const QString& node,
                              const CZyrDateTime& deleted);
    // The references that details and children declare go to their registered tables' schemas,
    // and every schema's foreign key into the registry.
    void AddDeclaredForeignKeys();
    // Sorts the registered tables into dependency order, stably; a cycle of references is logged.
    void OrderTablesByReferences();
    // The tables the database is brought to: the registered ones, then the log tables.
    std::vector<CZyrTableSchema> CreatedTables();
    // Creates and completes the tables in one transaction (see CreateMissingTables).
    bool CompleteSchema(const std::vector<CZyrTableSchema>& tables, EZyrSqlDialect dialect, const QString& schema);
    // The unique index of a rule on a table that holds rows already: false, and the duplicates
    // that keep it from being made in the reports, when the rows break the rule.
    bool CreateRuleIndex(const QString& table, const CZyrIndex& index, const QString& schema, QStringList& reports);
    // A line in the program's log, when an application object runs.
    static void WriteLogLine(const QString& text);
    // "delete from" the table; a failure is shown (translated or not) and gives false.
    bool EmptyTable(const QString& table, bool translate);
    bool RunHelperStatement(const QString& sql);
    // A helper's statement on the SQL table, the watches of that table told of the rows of the
    // condition (empty: rows inserted) before it and after it.
    bool RunWatchedStatement(const QString& sql, const QString& condition);

    CZyrCore* m_pOwnerCore = nullptr;
    CZyrTransaction* m_pOwnerCommand = nullptr;
    std::unique_ptr<CZyrRecordset> m_pTypeRecordset;
    std::unique_ptr<CRsZyrSys> m_pSysRecordset;
    int m_nHasDeletionLog = -1; // not asked yet
    std::vector<CZyrRecordsetInfo> m_tableInfos;
    std::vector<CZyrRecordsetFkInfo> m_fkInfos;
    std::vector<CZyrTableSchema> m_tableSchemas;
    std::vector<CZyrForeignKey> m_dependantKeys; // while the tables register
    bool m_bRegistered = false;
    QHash<QString, long> m_typeKeys;
    std::vector<CZyrTablePk> m_deletedKeys;
    std::vector<CZyrTableWriteWatch*> m_writeWatches;
    QString m_strSqlTable;
    QString m_strSqlColumns;
    QString m_strSqlWhere;
    QString m_strSqlError;
    QString m_strImportedDbVersion;
    bool m_bNoNestedOuterJoins = false;
    bool m_bIsOracle = false;
    bool m_bIsSqlServer = false;
    bool m_bIsPostgreSql = false;
    int m_nNormalQueryTimeout = 60;
    int m_nLongQueryTimeout = 1800;
    int m_nLoginTimeout = 60;
};
