#pragma once

#include <QString>

class CZyrRecordset;

// The database kinds for which the program creates its tables.
enum class EZyrSqlDialect
{
    Sqlite,
    PostgreSql,
    SqlServer,
};

// The CREATE TABLE statement of one recordset's declaration: its declared columns with their
// types, the key as primary key, and foreign keys for its lookups, its tree parent, its own
// role as the detail or child of a master, and the details whose key it holds. Table names get
// the schema in front when one is given.
QString CreateTableStatement(const CZyrRecordset& recordset, EZyrSqlDialect dialect, const QString& schema = QString());
