#include "framework/platform/OleCurrency.h"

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
    QString text = negative ? QStringLiteral("-") : QString();
    text += QString::number(magnitude / kScale);
    QString fraction = QStringLiteral("%1").arg(magnitude % kScale, 4, 10, QLatin1Char('0'));
    while (fraction.endsWith(QLatin1Char('0')))
        fraction.chop(1);
    if (!fraction.isEmpty())
        text += QLatin1Char('.') + fraction;
    return text;
}
