#pragma once

// The database product behind a connection, recognised from the driver's DBMS name; the
// ODBC layer picks its translations of escapes and timestamps by it.
enum class DbmsKind
{
    Other,
    Sqlite,
    PostgreSql,
    SqlServer,
    Oracle,
};
