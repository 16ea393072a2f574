/*
 * Recreates a PostgreSQL database over a maintenance connection, which must name another database
 * because the server refuses to drop the one in use by the session.
 */
#include "BenchServer.h"

#include "framework/platform/db/Database.h"
#include "framework/platform/odbc/OdbcConnectString.h"

#include <stdexcept>

QString PgDatabase(const QString& maintenance, const QString& name)
{
    CDatabase server;
    if (!server.OpenEx(maintenance))
        throw std::runtime_error("the PostgreSQL server does not answer");
    // The name is not quoted, so it must be a plain lower-case identifier such as bench_list to
    // match the connect string returned below.
    server.ExecuteSQL(QStringLiteral("DROP DATABASE IF EXISTS %1").arg(name));
    server.ExecuteSQL(QStringLiteral("CREATE DATABASE %1").arg(name));
    return WithConnectStringValue(maintenance, QStringLiteral("Database"), name);
}
