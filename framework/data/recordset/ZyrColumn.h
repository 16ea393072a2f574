#pragma once

#include <QString>
#include <QStringList>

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

// Whether an import that matches its rows by their collected values matches by the rule as well.
enum class EZyrImportMatch
{
    ByRule,
    Never
};

// A register's rule that a text is unique, without regard to case, among the rows of one value of
// the scope column (a node) and of the keys within it (a parent row, when the rule has one); a row
// without the text is bound by none. The save checks it to tell the
// user in the register's words, the database holds it by a unique index against other writers.
struct CZyrUniqueRule
{
    QString scopeColumn;
    QString textColumn;
    QStringList withinColumns{};
    EZyrImportMatch importMatch = EZyrImportMatch::ByRule;
    // The scope and the keys within it, as the index and the report of duplicates list them.
    QStringList ScopeColumns() const { return QStringList{scopeColumn} + withinColumns; }
    // "UX_" table "_" the text's column: the name a refusal by the index gives.
    QString IndexName(const QString& table) const
    {
        return QStringLiteral("UX_") + table + QLatin1Char('_') + textColumn;
    }
};
