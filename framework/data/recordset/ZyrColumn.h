#pragma once

#include <QString>

// The SQL types a recordset declares for its columns; the field exchange binds the member by
// the type, and the DDL writer creates the column from it.
enum class EZyrColumnType
{
    Integer,    // long member
    Varchar,    // QString member, varchar(length)
    Numeric,    // QString member holding plain decimal text, numeric(precision, scale)
    Double,     // double member
    Timestamp,  // CZyrDateTime member
    LongBinary, // CLongBinary member
};

// The size of a text column that declares none.
inline constexpr int kZyrTextLength = 255;
// A money column is a Numeric one of this precision and scale: the range and the four decimal
// places of the currency type.
inline constexpr int kZyrMoneyPrecision = 19;
inline constexpr int kZyrMoneyScale = 4;

// One declared column of a recordset's table.
struct CZyrColumn
{
    QString name;
    EZyrColumnType type = EZyrColumnType::Integer;
    void* member = nullptr;
    int length = 0;    // Varchar
    int precision = 0; // Numeric
    int scale = 0;     // Numeric
};
