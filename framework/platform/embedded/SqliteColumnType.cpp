/*
 * Maps the declared type of an SQLite column to the type code and sizes reported for it. Leading
 * spaces are dropped, the first table entry that begins the text supplies the code and default
 * sizes, and numbers in parentheses then replace those sizes. Text that matches no entry keeps the
 * struct's defaults, though its numbers still count.
 */
#include "framework/platform/embedded/SqliteColumnType.h"

#include <cctype>
#include <vector>

namespace {

struct TypeName
{
    std::string_view prefix;
    short sqlType;
    quint64 size;
    qint64 catalogSize;
};

// The first match wins, so "timestamp" has to stand before "time". An entry also covers longer
// names: "integer" matches "int" and gets 10 and 9.
constexpr TypeName kTypeNames[] = {
    {"longvarbinary", SqlType::LongVarBinary, 65536, 0},
    {"varbinary", SqlType::VarBinary, 255, 0},
    {"binary", SqlType::Binary, 255, 0},
    {"blob", SqlType::Binary, 255, 0},
    {"longvarchar", SqlType::LongVarChar, 65536, 0},
    {"text", SqlType::LongVarChar, 65536, 0},
    {"memo", SqlType::LongVarChar, 65536, 0},
    {"varchar", SqlType::VarChar, 255, 0},
    {"nvarchar", SqlType::VarChar, 255, 0},
    {"char", SqlType::VarChar, 255, 0},
    {"nchar", SqlType::VarChar, 255, 0},
    {"bigint", SqlType::BigInt, 20, 19},
    {"smallint", SqlType::SmallInt, 6, 5},
    {"tinyint", SqlType::TinyInt, 4, 3},
    {"int", SqlType::Integer, 10, 9},
    {"bit", SqlType::Bit, 1, 1},
    {"bool", SqlType::Bit, 1, 1},
    {"timestamp", SqlType::TypeTimestamp, 32, 3},
    {"datetime", SqlType::TypeTimestamp, 32, 3},
    {"date", SqlType::TypeDate, 10, 0},
    {"time", SqlType::TypeTime, 8, 0},
    {"numeric", SqlType::Double, 54, 53},
    {"double", SqlType::Double, 54, 53},
    {"float", SqlType::Double, 54, 53},
    {"real", SqlType::Double, 54, 53},
};

bool StartsWithNoCase(std::string_view text, std::string_view prefix)
{
    if (text.size() < prefix.size())
        return false;
    for (size_t i = 0; i < prefix.size(); ++i) {
        // Only the text is folded, so a prefix has to be in lower case. The cast keeps a byte
        // above 127 from reaching tolower as a negative value.
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i])
            return false;
    }
    return true;
}

// The numbers of "name(n[,m])"; none when there are no parentheses or they hold something else.
std::vector<qint64> ParenthesisedNumbers(std::string_view declared)
{
    std::vector<qint64> numbers;
    const size_t open = declared.find('(');
    if (open == std::string_view::npos)
        return numbers;
    // -1 means no digit since the last separator, which tells an empty place from a zero.
    qint64 number = -1;
    for (size_t i = open + 1; i < declared.size(); ++i) {
        const char c = declared[i];
        if (std::isdigit(static_cast<unsigned char>(c))) {
            number = (number < 0 ? 0 : number * 10) + (c - '0');
        } else if (c == ',' || c == ')') {
            if (number < 0)
                return {};
            numbers.push_back(number);
            number = -1;
            if (c == ')')
                return numbers;
        } else if (c != ' ') {
            return {};
        }
    }
    // Without a closing parenthesis the numbers already read are dropped too: "varchar(10" keeps
    // size 255.
    return {};
}

} // namespace

CSqliteColumnType CSqliteColumnType::FromDeclared(std::string_view declared)
{
    while (!declared.empty() && declared.front() == ' ')
        declared.remove_prefix(1);
    CSqliteColumnType type;
    for (const TypeName& name : kTypeNames) {
        if (StartsWithNoCase(declared, name.prefix)) {
            type.sqlType = name.sqlType;
            type.size = name.size;
            type.catalogSize = name.catalogSize;
            break;
        }
    }
    const std::vector<qint64> numbers = ParenthesisedNumbers(declared);
    if (!numbers.empty()) {
        // "numeric(10,2)" gives size 10 and catalogSize 2; "varchar(40)" gives 40 for both.
        type.size = quint64(numbers.front());
        type.catalogSize = numbers.back();
        if (StartsWithNoCase(declared, "numeric")) {
            // sqlType stays Double here; "numeric(10)" gets precision 10 and scale 0.
            type.precision = int(numbers.front());
            type.scale = numbers.size() > 1 ? short(numbers[1]) : short(0);
        }
    }
    return type;
}
