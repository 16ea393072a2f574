#pragma once

#include <QHash>
#include <QString>
#include <QtGlobal>
#include <optional>
#include <vector>

class CDatabase;

// The structure of the database behind an ODBC connection, read through the catalog calls in
// the shape of the ADO catalog: tables with their type, keys, indexes and columns with ADO type
// codes, and views with their SQL text. Where a driver reports less than its database knows,
// the database's own catalog fills in.
class CZyrOdbcCatalog
{
public:
    struct Table
    {
        QString name;
        QString type; // "TABLE", "VIEW", "SYSTEM TABLE", ...
    };

    struct KeyColumn
    {
        QString name;
        QString relatedColumn;
    };

    struct Key
    {
        QString name;
        qint32 type = 0; // AdoKeyType
        QString relatedTable;
        std::vector<KeyColumn> columns;
    };

    struct Index
    {
        QString name;
        std::vector<KeyColumn> columns; // names only
    };

    struct Column
    {
        QString name;
        qint32 type = 0; // AdoDataType
        qint32 definedSize = 0;
        quint8 numericScale = 0;
        qint32 precision = 0;
        std::optional<bool> nullable;
        std::optional<QString> defaultValue; // as the database stores the expression
    };

    struct View
    {
        QString name;
        std::optional<QString> commandText;
    };

    explicit CZyrOdbcCatalog(CDatabase& database);

    std::vector<Table> Tables() const;
    // The primary key, the unique keys (the table's unique indexes other than the primary
    // key's own) and the foreign keys that reference the table. A foreign key is held as the
    // catalog keeps it: by the referenced table, its columns named by the referenced columns,
    // with the referencing table and columns as the related ones. A primary key without a
    // name is named "PK_" + table + columns, a foreign key "FK_" + referencing table + columns.
    std::vector<Key> Keys(const QString& table) const;
    // Every index of the table; the index behind the primary key carries the key's name.
    std::vector<Index> Indexes(const QString& table) const;
    std::vector<Column> Columns(const QString& table) const;
    std::vector<View> Views() const;

private:
    struct IndexRows;

    Key PrimaryKey(const QString& table) const;
    std::vector<IndexRows> ReadIndexes(const QString& table) const;
    std::vector<Key> ForeignKeysTo(const QString& table) const;
    QHash<QString, QString> SqliteDefaults(const QString& table) const;
    std::optional<QString> ViewText(const QString& view) const;

    CDatabase& m_database;
};
