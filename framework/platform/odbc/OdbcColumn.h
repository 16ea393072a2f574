#pragma once

#include "framework/platform/db/SqlCodes.h"

#include <QString>

// One result column as the back-end describes it. The SQL type is reported with the codes the
// framework compares with: dates, times and timestamps as the ODBC 2 codes, Unicode text types as
// their character counterparts (Char, VarChar, LongVarChar), and FLOAT as DOUBLE. On SQLite a
// column declared NUMERIC(p,s) is reported as NUMERIC with its precision and scale.
struct COdbcColumn
{
    QString name;
    short sqlType = SqlType::Unknown;
    quint64 size = 0;
    short decimals = 0;
    bool nullable = true;

    bool IsTimestamp() const
    {
        return sqlType == SqlType::Date || sqlType == SqlType::Time || sqlType == SqlType::Timestamp;
    }
    bool IsBinary() const
    {
        return sqlType == SqlType::Binary || sqlType == SqlType::VarBinary || sqlType == SqlType::LongVarBinary;
    }
};

// The code a result column reports for a back-end's type code: dates and times with the ODBC 2
// codes, Unicode text as character text, FLOAT as DOUBLE (psqlODBC's double precision).
inline short NormalisedColumnType(short sqlType)
{
    switch (sqlType) {
    case SqlType::TypeDate:
        return SqlType::Date;
    case SqlType::TypeTime:
        return SqlType::Time;
    case SqlType::TypeTimestamp:
        return SqlType::Timestamp;
    case SqlType::WChar:
        return SqlType::Char;
    case SqlType::WVarChar:
        return SqlType::VarChar;
    case SqlType::WLongVarChar:
        return SqlType::LongVarChar;
    case SqlType::Float:
        return SqlType::Double;
    default:
        return sqlType;
    }
}

// How one result column is read in rowsets: as a timestamp, or as text of at most maxTextLength
// characters.
struct COdbcRowsetBinding
{
    bool timestamp = false;
    int maxTextLength = 256;
};
