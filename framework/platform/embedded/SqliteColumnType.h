#pragma once

#include "framework/platform/db/SqlCodes.h"

#include <QtGlobal>
#include <string_view>

// How a column of a declared SQLite type is described: as the SQLite ODBC driver describes it, so
// that both routes to an SQLite file report the same. The type name is matched by its start in
// one order ("datetime" before "date"); numbers in parentheses give the size.
struct CSqliteColumnType
{
    short sqlType = SqlType::VarChar; // the ODBC 3 code a catalog row gives
    quint64 size = 255;               // of a result column (a catalog row's BUFFER_LENGTH)
    qint64 catalogSize = 0;           // a catalog row's COLUMN_SIZE
    // NUMERIC(p[,s]): the precision and scale, which a result column reports as NUMERIC.
    int precision = 0;
    short scale = 0;

    static CSqliteColumnType FromDeclared(std::string_view declared);
};
