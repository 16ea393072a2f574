#pragma once

#include <QtGlobal>
#include <optional>

// The integer that a text of plain decimal digits writes, with a leading minus sign at most; none
// for any other text (blanks, a plus sign, a decimal point, more than 18 digits), which the caller
// reads by its own rules. Rowsets hold integers as such texts.
template <typename Char> std::optional<qint64> DecimalInteger(const Char* begin, const Char* end)
{
    const bool negative = begin != end && *begin == Char('-');
    if (negative)
        ++begin;
    constexpr qsizetype kMaxDigits = 18;
    if (begin == end || end - begin > kMaxDigits)
        return std::nullopt;
    qint64 value = 0;
    for (; begin != end; ++begin) {
        if (*begin < Char('0') || *begin > Char('9'))
            return std::nullopt;
        value = value * 10 + (*begin - Char('0'));
    }
    return negative ? -value : value;
}
