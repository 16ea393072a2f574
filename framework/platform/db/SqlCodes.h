#pragma once

// The codes that callers of the database layer compare with, under names of our own and with
// ODBC's values (every back-end answers with them), so that no caller needs an ODBC header.

// SQL data types of result columns, parameters and catalog rows. Result columns report dates and
// times with the ODBC 2 codes (Date, Time, Timestamp); catalog rows may give the ODBC 3 ones.
namespace SqlType {
enum : short
{
    Unknown = 0,
    Char = 1,
    Numeric = 2,
    Decimal = 3,
    Integer = 4,
    SmallInt = 5,
    Float = 6,
    Real = 7,
    Double = 8,
    Date = 9,
    Time = 10,
    Timestamp = 11,
    VarChar = 12,
    LongVarChar = -1,
    Binary = -2,
    VarBinary = -3,
    LongVarBinary = -4,
    BigInt = -5,
    TinyInt = -6,
    Bit = -7,
    WChar = -8,
    WVarChar = -9,
    WLongVarChar = -10,
    Guid = -11,
    TypeDate = 91,
    TypeTime = 92,
    TypeTimestamp = 93,
};
} // namespace SqlType

// How a fetch moves through a result.
enum class FetchOrientation : short
{
    Next = 1,
    First = 2,
    Last = 3,
    Prior = 4,
    Absolute = 5,
    Relative = 6,
};

// The status of one row of a rowset.
namespace SqlRowStatus {
enum : unsigned short
{
    Success = 0,
    NoRow = 3,
};
} // namespace SqlRowStatus

// Whether a column takes NULL, in result descriptions and catalog rows.
namespace SqlNullability {
enum : short
{
    NoNulls = 0,
    Nullable = 1,
    Unknown = 2,
};
} // namespace SqlNullability

// The kind of a row of the statistics catalog call: the table's own statistics, or an index.
namespace SqlIndexType {
enum : short
{
    TableStat = 0,
    Clustered = 1,
    Hashed = 2,
    Other = 3,
};
} // namespace SqlIndexType

// The result of a failed call that a database exception carries.
namespace SqlReturn {
enum : short
{
    Error = -1,
};
} // namespace SqlReturn

// What a connection can be asked about its driver and database.
namespace SqlInfo {
enum : unsigned short
{
    DataSourceName = 2,
    DriverName = 6,
    DatabaseName = 16,
    DbmsName = 17,
    DbmsVersion = 18,
    IdentifierQuoteChar = 29,
    TransactionCapable = 46,
    OuterJoinCapabilities = 115,
};
} // namespace SqlInfo

// Bits of the outer-join capabilities.
namespace SqlOuterJoin {
enum : unsigned
{
    Left = 0x1,
    Right = 0x2,
    Full = 0x4,
    Nested = 0x8,
    NotOrdered = 0x10,
    Inner = 0x20,
    AllComparisonOps = 0x40,
};
} // namespace SqlOuterJoin
