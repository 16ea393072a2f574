#pragma once

#include "framework/data/recordset/ZyrColumn.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

class CZyrRecordset;

// The database kinds for which the program creates its tables.
enum class EZyrSqlDialect
{
    Sqlite,
    PostgreSql,
    SqlServer,
};

// A reference from a column of one table to the integer key of another (or the same) table.
struct CZyrForeignKey
{
    QString table;
    QString column;
    QString referencedTable;
    QString referencedColumn;
};

// An index the program keeps on one column of a table, or the unique index of a register's rule.
struct CZyrIndex
{
    QString name;
    QString column;
    bool unique = false;
    std::optional<CZyrUniqueRule> rule{};
};

// One table as the program declares it: its columns, key and GUID, the foreign keys of its
// columns and the columns it looks rows up by (its unique key and its node). Several recordset
// classes of one table add up to one schema.
struct CZyrTableSchema
{
    QString table;
    QString keyColumn;
    QString guidColumn;
    std::vector<CZyrColumn> columns; // members are not kept
    std::vector<CZyrForeignKey> foreignKeys;
    QStringList lookupColumns;
    std::vector<CZyrUniqueRule> uniqueRules;
    // The indexes of several columns in turn that sorts read as ordered parts seek.
    std::vector<QStringList> sortIndexes;

    const CZyrColumn* FindColumn(const QString& name) const;
    const CZyrForeignKey* FindForeignKey(const QString& column) const;
    // Adds the columns, foreign keys and lookup columns of the other schema that this one lacks.
    void Merge(const CZyrTableSchema& other);
    // The indexes, named "IX_" table "_" column: every foreign-key column, every lookup column,
    // and the GUID column as a unique one; then the unique index of each rule (CZyrUniqueRule), and each
    // sort index, named "IX_" table and its columns joined by "_".
    std::vector<CZyrIndex> Indexes() const;
};

// The name of the sort index of the columns in turn.
QString SortIndexName(const QString& table, const QStringList& columns);

// The schema that one recordset's declaration states for its table: its columns, the foreign
// keys of its lookups by key, of its tree parent, of its own role as the detail or child of a
// master, and of the details whose key it holds.
CZyrTableSchema TableSchemaOf(const CZyrRecordset& recordset);
// The foreign keys that the recordset's details and children state for their own tables.
std::vector<CZyrForeignKey> ForeignKeysOfDependants(const CZyrRecordset& recordset);

// The statements, table names with the schema in front when one is given. On PostgreSQL a
// foreign key is DEFERRABLE INITIALLY IMMEDIATE, so that one command may defer its checks.
QString CreateTableStatement(const CZyrTableSchema& table, EZyrSqlDialect dialect, const QString& schema = QString());
QString CreateTableStatement(const CZyrRecordset& recordset, EZyrSqlDialect dialect, const QString& schema = QString());
QString CreateIndexStatement(const QString& table, const CZyrIndex& index, const QString& schema = QString());
// A column added to an existing table, with its foreign key when it has one.
QString AddColumnStatement(const CZyrTableSchema& table, const CZyrColumn& column, EZyrSqlDialect dialect,
                           const QString& schema = QString());
// A foreign key added to an existing table (not on the embedded database, which has no such
// statement and needs none: it accepts a reference to a table created later).
QString AddForeignKeyStatement(const CZyrForeignKey& foreignKey, EZyrSqlDialect dialect,
                               const QString& schema = QString());

// Whether a column's type as the catalog reports it (type name, column size, decimal digits)
// is the declared one.
bool IsDeclaredType(const CZyrColumn& column, EZyrSqlDialect dialect, const QString& typeName, int size, int digits);
