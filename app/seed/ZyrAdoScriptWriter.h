#pragma once

#include "framework/platform/db/DbmsKind.h"

#include <QString>
#include <QtGlobal>
#include <memory>
#include <vector>

class CAdoPropColumn;
class CAdoPropIndex;
class CAdoPropKey;
class CAdoPropTable;
class CAdoPropView;
class CZyrAdo;
class CZyrScriptFile;
class QDir;

// The statement terminator of the script files: a line with GO alone, where the script runner
// cuts the statements.
inline constexpr char kScriptTerminatorGo[] = "\nGO\n";

// Writes a catalog as DDL script files: per table one file that creates it with its columns,
// primary and unique keys, one of the foreign keys it holds and one of its indexes; per view
// one file; and the command files that drop every foreign key, table and view. The files and
// statements are the same in every dialect; a dialect supplies its drops, key kinds and types.
class CZyrAdoScriptWriter
{
public:
    explicit CZyrAdoScriptWriter(QString terminator);
    virtual ~CZyrAdoScriptWriter();
    CZyrAdoScriptWriter(const CZyrAdoScriptWriter&) = delete;
    CZyrAdoScriptWriter& operator=(const CZyrAdoScriptWriter&) = delete;

    // The writer for a target database: PostgreSQL's dialect for PostgreSQL, SQL Server's for
    // every other server.
    static std::unique_ptr<CZyrAdoScriptWriter> ForTarget(DbmsKind target, const QString& terminator);

    // The dialect's folder below the scripts folder.
    virtual QString FolderName() const = 0;
    // The type of a column from its ADO type code, defined size, precision and scale.
    virtual QString TypeText(qint32 type, qint32 size, qint32 precision, qint32 scale) const = 0;

    // Writes every file of the catalog under folder (subfolders "Tables", "FKeys", "Indexes",
    // "Commands", "Views", created when missing). Throws std::runtime_error, before any file
    // is written, when a table or view name holds a path separator, and when a file cannot be
    // written.
    void WriteCatalog(const CZyrAdo& catalog, const QString& folder) const;

    // The name an index of a table is created under, "IDX_<table>_<index>". A name beyond the 63
    // bytes PostgreSQL keeps ends in a digest of the whole name after as much of it as fits, so
    // that every server holds it whole and two long names that begin alike stay apart.
    static QString IndexName(const QString& table, const QString& index);

protected:
    // One type of the dialect for a group of ADO type codes: its name, and whether size,
    // precision and scale come from the column (kFromColumn) or are forced to a number.
    struct TypeRule
    {
        static constexpr qint32 kFromColumn = -1;
        std::vector<qint32> codes;
        const char* name;
        qint32 size;
        qint32 precision;
        qint32 scale;
    };
    // The type text by the first rule that holds the code: "NAME(size)", "NAME(precision)",
    // "NAME(precision, scale)" or "NAME"; empty for a code of no rule.
    static QString TypeTextByRules(const std::vector<TypeRule>& rules, qint32 type, qint32 size, qint32 precision,
                                   qint32 scale);

    // The dialect's statements, without the terminator.
    virtual QString GuardedDropTable(const QString& table) const = 0;
    virtual QString DropTable(const QString& table) const = 0;
    virtual QString DropForeignKey(const QString& referencingTable, const QString& key) const = 0;
    virtual QString DropIndex(const QString& table, const QString& index) const = 0;
    virtual QString GuardedDropView(const QString& view) const = 0;
    virtual QString DropView(const QString& view) const = 0;
    // The storage words after PRIMARY KEY and UNIQUE; empty for none.
    virtual QString PrimaryKeyStorage() const = 0;
    virtual QString UniqueKeyStorage() const = 0;

private:
    void WriteScript(const CAdoPropTable& table, const QDir& folder, CZyrScriptFile& dropTable) const;
    void WriteScript(const CAdoPropColumn& column, CZyrScriptFile& file, const QString& table) const;
    void WriteScript(const CAdoPropKey& key, CZyrScriptFile& file, const QString& table,
                     CZyrScriptFile* dropForeignKey) const;
    void WriteScript(const CAdoPropIndex& index, CZyrScriptFile& file, const QString& table) const;
    void WriteScript(const CAdoPropView& view, const QDir& folder, CZyrScriptFile& dropView) const;
    void WriteForeignKeys(const CAdoPropTable& table, const QDir& folder, CZyrScriptFile& dropForeignKey) const;
    void WriteIndexes(const CAdoPropTable& table, const QDir& folder) const;

    QString m_strTerminator;
};
