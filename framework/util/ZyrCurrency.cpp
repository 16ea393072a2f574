/*
 * Turns currency amounts into display text and user input into amounts. An amount is a 64-bit
 * count of ten-thousandths with a status beside it, and SetText sets both together. Format and
 * ParseText ask the running application the same question, so the decimal-comma layout or the
 * user's locale governs both directions.
 */
#include "framework/util/ZyrCurrency.h"

#include "framework/platform/values/UserLocale.h"
#include "framework/util/NumberText.h"
#include "framework/util/ZyrBaseApp.h"

namespace {

// The leading 64-bit integer of a text (blanks, sign, digits up to the first other character);
// false on overflow.
bool ReadInt64(const QString& text, std::int64_t& value)
{
    value = 0;
    qsizetype i = 0;
    while (i < text.size() && text.at(i).isSpace())
        ++i;
    bool negative = false;
    if (i < text.size() && (text.at(i) == QLatin1Char('-') || text.at(i) == QLatin1Char('+'))) {
        negative = text.at(i) == QLatin1Char('-');
        ++i;
    }
    for (; i < text.size() && text.at(i) >= QLatin1Char('0') && text.at(i) <= QLatin1Char('9'); ++i) {
        const int digit = text.at(i).unicode() - '0';
        // Each digit is added with the sign already applied, so the smallest 64-bit value can be
        // read too.
        if (__builtin_mul_overflow(value, 10, &value) ||
            __builtin_add_overflow(value, negative ? -digit : digit, &value))
            return false;
    }
    // A text without digits is no error and gives 0.
    return true;
}

} // namespace

bool CZyrCurrency::UseDecimalComma() const
{
    return ZyrAppUsesDecimalComma();
}

void CZyrCurrency::SetSymbol(const QString& symbol)
{
    m_strSymbol = symbol.trimmed();
}

void CZyrCurrency::CopyFrom(const CZyrCurrency& other)
{
    // Only the display settings are taken over; amount and status stay.
    m_nHideSymbol = other.m_nHideSymbol;
    m_strSymbol = other.m_strSymbol;
}

void CZyrCurrency::SetText(const QString& plain, bool twoDecimals)
{
    QString text = plain;
    // The sign is set aside first, because the integer part of "-0.50" reads as 0 and would lose
    // it.
    const bool negative = text.startsWith(QLatin1Char('-'));
    if (negative)
        text.remove(0, 1);
    std::int64_t integer = 0;
    std::int64_t fraction = 0;
    bool ok = true;
    const qsizetype point = text.indexOf(QLatin1Char('.'));
    if (point < 0) {
        ok = ReadInt64(text, integer);
    } else {
        // Padding to four digits yields ten-thousandths: "12.5" gives 12 and 5000, hence 125000.
        // Surplus digits are cut, not rounded: "1.239" with twoDecimals gives 12300.
        ok = ReadInt64(text.left(point), integer) &&
             ReadInt64(text.mid(point + 1).left(twoDecimals ? 2 : 4).leftJustified(4, QLatin1Char('0')), fraction);
    }
    std::int64_t value = 0;
    // An amount beyond the 64-bit range is no amount: the value becomes invalid.
    if (!ok || __builtin_mul_overflow(integer, std::int64_t{10000}, &value) ||
        __builtin_add_overflow(value, fraction, &value)) {
        m_cur = 0;
        m_status = invalid;
        return;
    }
    m_cur = negative ? -value : value;
    m_status = valid;
}

QString CZyrCurrency::Format() const
{
    if (m_status != valid)
        return QString();
    const QString plain = COleCurrency::Format();
    QString text;
    if (UseDecimalComma()) {
        const qsizetype point = plain.lastIndexOf(QLatin1Char('.'));
        const QString integerPart = point < 0 ? plain : plain.left(point);
        // This layout cuts to two decimals, where the locale branch rounds: 1234.5 is shown as "1
        // 234,50".
        const QString fraction =
            (point < 0 ? QString() : plain.mid(point + 1)).left(2).leftJustified(2, QLatin1Char('0'));
        text = GroupDigitsWithBlanks(integerPart) + QLatin1Char(',') + fraction;
        if (!m_nHideSymbol)
            text += QLatin1Char(' ') + m_strSymbol;
    } else {
        const CUserLocale locale;
        text = locale.FormatCurrency(RoundNumberText(plain, CUserLocale::kDefaultDigits));
        if (!m_strSymbol.isEmpty() || m_nHideSymbol) {
            const QString localeSymbol = locale.GetCurrencySymbol();
            // An empty symbol would be found at position 0, so it is ruled out before the search.
            const qsizetype at = localeSymbol.isEmpty() ? -1 : text.indexOf(localeSymbol);
            if (at >= 0)
                text = text.left(at) + (m_nHideSymbol ? QString() : m_strSymbol) + text.mid(at + localeSymbol.size());
        }
    }
    // Removes the blank that a hidden or empty symbol leaves at either end.
    return text.trimmed();
}

bool CZyrCurrency::ParseText(const QString& text)
{
    const QString separator = UseDecimalComma() ? QStringLiteral(",") : CUserLocale().GetMonetaryDecimalPoint();
    SetText(PlainTextOfUserInput(text, separator, true, true), true);
    // The result is true for any input; an amount out of range shows only in the status that
    // SetText leaves.
    return true;
}
