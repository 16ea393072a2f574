#pragma once

#include <QString>
#include <cstdint>

// A money amount as MFC's COleCurrency: an exact 64-bit count of ten-thousandths with a status.
// Arithmetic that overflows, or that involves a value that is not valid, gives an invalid value.
class COleCurrency
{
public:
    enum CurrencyStatus
    {
        valid = 0,
        invalid = 1,
        null = 2
    };

    COleCurrency() = default;
    // units + fractionalUnits / 10000, as SetCurrency.
    COleCurrency(std::int64_t units, long fractionalUnits);
    static COleCurrency FromTenThousandths(std::int64_t value);

    CurrencyStatus GetStatus() const { return m_status; }
    void SetStatus(CurrencyStatus status) { m_status = status; }
    void SetCurrency(std::int64_t units, long fractionalUnits);

    COleCurrency operator+(const COleCurrency& other) const;
    COleCurrency operator-(const COleCurrency& other) const;
    COleCurrency operator-() const;
    COleCurrency operator*(long factor) const;
    COleCurrency operator/(long divisor) const; // truncates; 0 gives an invalid value
    COleCurrency& operator+=(const COleCurrency& other) { return *this = *this + other; }
    COleCurrency& operator-=(const COleCurrency& other) { return *this = *this - other; }
    COleCurrency& operator*=(long factor) { return *this = *this * factor; }
    COleCurrency& operator/=(long divisor) { return *this = *this / divisor; }

    bool operator==(const COleCurrency& other) const { return m_status == other.m_status && m_cur == other.m_cur; }
    auto operator<=>(const COleCurrency& other) const { return m_cur <=> other.m_cur; }

    // The amount as plain decimal text with "." whatever the regional settings, up to four
    // decimals without trailing zeros ("1234.5", "-0.0001", "12"); empty when not valid.
    QString Format() const;

    std::int64_t m_cur = 0;
    CurrencyStatus m_status = valid;
};
