/*
 * Does money arithmetic on a 64-bit count of ten-thousandths, so sums and differences are exact.
 * An operator given an invalid operand, or a result that doesn't fit, returns an invalid value
 * instead of wrapping, so one failure carries through a whole chain of operations. Format ends
 * such a chain with a null string.
 */
#include "framework/platform/values/OleCurrency.h"

#include <charconv>

namespace {

constexpr std::int64_t kScale = 10000;

COleCurrency Invalid()
{
    COleCurrency value;
    value.m_status = COleCurrency::invalid;
    return value;
}

} // namespace

COleCurrency::COleCurrency(std::int64_t units, long fractionalUnits)
{
    SetCurrency(units, fractionalUnits);
}

COleCurrency COleCurrency::FromTenThousandths(std::int64_t value)
{
    COleCurrency currency;
    currency.m_cur = value;
    return currency;
}

// The fraction counts ten-thousandths and is simply added: (1, 5000) stores 15000, and (1, 25000)
// carries to 35000. A negative amount needs both parts negative, as (-1, 5000) stores -5000.
void COleCurrency::SetCurrency(std::int64_t units, long fractionalUnits)
{
    std::int64_t scaled = 0;
    if (__builtin_mul_overflow(units, kScale, &scaled) || __builtin_add_overflow(scaled, fractionalUnits, &m_cur)) {
        m_cur = 0;
        m_status = invalid;
        return;
    }
    m_status = valid;
}

COleCurrency COleCurrency::operator+(const COleCurrency& other) const
{
    COleCurrency result;
    if (m_status != valid || other.m_status != valid || __builtin_add_overflow(m_cur, other.m_cur, &result.m_cur))
        return Invalid();
    return result;
}

COleCurrency COleCurrency::operator-(const COleCurrency& other) const
{
    COleCurrency result;
    if (m_status != valid || other.m_status != valid || __builtin_sub_overflow(m_cur, other.m_cur, &result.m_cur))
        return Invalid();
    return result;
}

// Subtracting from zero catches the smallest value, whose positive counterpart does not fit in 64
// bits.
COleCurrency COleCurrency::operator-() const
{
    COleCurrency result;
    if (m_status != valid || __builtin_sub_overflow(std::int64_t{0}, m_cur, &result.m_cur))
        return Invalid();
    return result;
}

COleCurrency COleCurrency::operator*(long factor) const
{
    COleCurrency result;
    if (m_status != valid || __builtin_mul_overflow(m_cur, static_cast<std::int64_t>(factor), &result.m_cur))
        return Invalid();
    return result;
}

// Truncates toward zero: 10000 / 3 gives 3333, and -10000 / 3 gives -3333.
COleCurrency COleCurrency::operator/(long divisor) const
{
    if (m_status != valid || divisor == 0 || (m_cur == INT64_MIN && divisor == -1))
        return Invalid();
    return FromTenThousandths(m_cur / divisor);
}

QString COleCurrency::Format() const
{
    if (m_status != valid)
        return QString();
    const bool negative = m_cur < 0;
    // Unsigned arithmetic holds the magnitude of the smallest value too.
    const std::uint64_t magnitude =
        negative ? 0 - static_cast<std::uint64_t>(m_cur) : static_cast<std::uint64_t>(m_cur);
    // In one buffer, as writers bind money in every row.
    char text[32];
    // The longest text takes 21 characters: a sign, 15 whole digits, the point and four decimals.
    char* end = text;
    if (negative)
        *end++ = '-';
    end = std::to_chars(end, text + sizeof text, magnitude / kScale).ptr;
    char fraction[4];
    std::uint64_t rest = magnitude % kScale;
    for (int digit = 3; digit >= 0; --digit, rest /= 10)
        fraction[digit] = char('0' + rest % 10);
    // Trailing zeros are dropped, and the point with them when no decimal is left: 12500 gives
    // "1.25", 20000 gives "2".
    int digits = 4;
    while (digits > 0 && fraction[digits - 1] == '0')
        --digits;
    if (digits > 0) {
        *end++ = '.';
        for (int digit = 0; digit < digits; ++digit)
            *end++ = fraction[digit];
    }
    return QString::fromLatin1(text, end - text);
}
