#pragma once

#include "framework/platform/db/SqlCodes.h"

#include <QByteArray>
#include <QString>
#include <optional>
#include <string_view>
#include <variant>

// A date and time as the database layer exchanges it.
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
    // The same text in ASCII into text, which holds at least kCanonicalTextSize characters;
    // returns its length.
    static constexpr int kCanonicalTextSize = 48;
    int WriteCanonicalText(char* text) const;
    // Reads "YYYY-MM-DD[ HH:MM[:SS[.fff]]]" (also with "T"); nullopt for anything else.
    static std::optional<SqlTimestamp> FromText(const QString& text);
    static std::optional<SqlTimestamp> FromUtf8(std::string_view text);
};

// A NULL parameter, typed so that the driver knows the column's kind (bytea and integer
// columns on PostgreSQL refuse an untyped text NULL).
struct SqlNull
{
    short sqlType = SqlType::VarChar;
};

// One bound parameter value.
using SqlValue = std::variant<SqlNull, qint64, double, QString, QByteArray, SqlTimestamp>;
