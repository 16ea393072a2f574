#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
#include <sql.h>
#include <variant>

// A date and time as the ODBC drivers exchange it (TIMESTAMP_STRUCT without the C layout).
struct SqlTimestamp
{
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
    unsigned int fraction = 0; // nanoseconds

    friend bool operator==(const SqlTimestamp&, const SqlTimestamp&) = default;

    // The one text form in which timestamps are stored on SQLite: "2024-01-31 13:45:00",
    // with ".mmm" only when there are milliseconds. Literals and bound values both take
    // it, so that equality holds between them.
    QString ToCanonicalText() const;
    // Reads "YYYY-MM-DD[ HH:MM[:SS[.fff]]]" (also with "T"); nullopt for anything else.
    static std::optional<SqlTimestamp> FromText(const QString& text);

    static SqlTimestamp FromStruct(const SQL_TIMESTAMP_STRUCT& ts);
    SQL_TIMESTAMP_STRUCT ToStruct() const;
};

// A NULL parameter, typed so that the driver knows the column's kind (bytea and integer
// columns on PostgreSQL refuse an untyped text NULL).
struct SqlNull
{
    SQLSMALLINT sqlType = SQL_VARCHAR;
};

// One bound parameter value.
using SqlValue = std::variant<SqlNull, qint64, double, QString, QByteArray, SqlTimestamp>;
