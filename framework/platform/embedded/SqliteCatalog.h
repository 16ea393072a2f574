#pragma once

#include <QString>

struct sqlite3;

// The catalog calls on the embedded database, answered from the schema PRAGMAs with the rows and
// result columns of the SQLite ODBC driver (so that both routes to a file describe it alike). Each
// call gives the text of one SELECT whose result is the catalog's; an empty name means "all".
class CSqliteCatalog
{
public:
    explicit CSqliteCatalog(sqlite3* db) : m_db(db) {}

    QString Tables(const QString& table, const QString& tableType) const;
    QString Columns(const QString& table, const QString& column) const;
    QString PrimaryKeys(const QString& table) const;
    QString ForeignKeys(const QString& primaryKeyTable, const QString& foreignKeyTable) const;
    QString Statistics(const QString& table, bool uniqueOnly) const;

private:
    sqlite3* m_db;
};
