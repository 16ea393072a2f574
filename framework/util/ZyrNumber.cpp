/*
 * Holds a decimal as a double, with one reserved value standing for empty, and converts it to and
 * from text. Typed text goes through ParseText, which reduces it to plain text with a point, and
 * then SetText, which rounds it. Format and ParseText ask the same UseDecimalComma, so display and
 * input agree on the decimal separator. Arithmetic and SetValue leave the value unrounded; GetText
 * and Format apply the decimals only to the text.
 */
#include "framework/util/ZyrNumber.h"

#include "framework/platform/values/UserLocale.h"
#include "framework/util/NumberText.h"
#include "framework/util/SystemFunctions.h"
#include "framework/util/ZyrBaseApp.h"

#include <cmath>

CZyrNumber::CZyrNumber(int decimals) : m_nDecimals(std::max(decimals, 0)) {}

bool CZyrNumber::UseDecimalComma() const
{
    return ZyrAppUsesDecimalComma();
}

// Empty must be replaced by 0 before the operation, since the reserved value would otherwise be
// calculated with as a number. Empty minus 5 gives -5, and empty times 5 gives 0, not empty.
template <typename Operation> void CZyrNumber::Combine(const CZyrNumber& other, Operation operation)
{
    double x = other.m_dValue;
    if (x == kEmptyNumber) {
        if (m_dValue == kEmptyNumber)
            return;
        x = 0.0;
    }
    const double self = m_dValue == kEmptyNumber ? 0.0 : m_dValue;
    m_dValue = operation(self, x);
}

void CZyrNumber::Add(const CZyrNumber& other)
{
    Combine(other, [](double a, double b) { return a + b; });
}

void CZyrNumber::Subtract(const CZyrNumber& other)
{
    Combine(other, [](double a, double b) { return a - b; });
}

void CZyrNumber::Multiply(const CZyrNumber& other)
{
    Combine(other, [](double a, double b) { return a * b; });
}

void CZyrNumber::SetText(const QString& plain)
{
    if (plain.isEmpty()) {
        m_dValue = kEmptyNumber;
        return;
    }
    const double factor = std::pow(10.0, m_nDecimals);
    // Adding 0.5 before floor sends halves upwards, for negative values too: without decimals 2.5
    // becomes 3 and -2.5 becomes -2.
    m_dValue = std::floor(StringToDouble(plain) * factor + 0.5) / factor;
}

QString CZyrNumber::GetText(bool stripZeros) const
{
    if (IsEmpty())
        return QString();
    QString text = FormatDouble(m_dValue, m_nDecimals);
    if (stripZeros)
        StripTrailingZeros(text);
    return text;
}

QString CZyrNumber::Format(bool stripZeros) const
{
    if (IsEmpty())
        return QString();
    const QString plain = FormatDouble(m_dValue, m_nDecimals);
    const qsizetype point = plain.lastIndexOf(QLatin1Char('.'));
    const QString integerPart = point < 0 ? plain : plain.left(point);
    QString fraction = point < 0 ? QString() : plain.mid(point + 1);
    if (stripZeros) {
        // Stripping can use up the whole fraction: "50" leaves "5", while "00" leaves nothing and
        // the separator is then dropped as well.
        while (fraction.endsWith(QLatin1Char('0')))
            fraction.chop(1);
    }

    QString text;
    if (UseDecimalComma()) {
        text = GroupDigitsWithBlanks(integerPart);
        if (!fraction.isEmpty())
            text += QLatin1Char(',') + fraction;
    } else {
        // The locale's layout of the integer part with its default decimals, whose place then
        // takes the number's own fraction.
        const CUserLocale locale;
        // Only the integer part and zeros go through the locale, so its default decimals cannot
        // round or cut the number's own fraction.
        text = locale.FormatNumber(integerPart + QLatin1Char('.') +
                                   QString(CUserLocale::kDefaultDigits, QLatin1Char('0')));
        const QString separator = locale.GetDecimalPoint();
        // Searched from the end, as the decimal separator follows any group separators. In a
        // locale that writes "1,234.00", a fraction "5" replaces what follows the point and gives
        // "1,234.5".
        const qsizetype at = text.lastIndexOf(separator);
        if (at >= 0) {
            if (!fraction.isEmpty() || !stripZeros)
                text = text.left(at + separator.size()) + fraction;
            else
                text = text.left(at);
            // Without decimals the fraction is empty and the branch above has kept the separator,
            // so "1,234." still has to lose it.
            if (m_nDecimals == 0 && !stripZeros)
                text.chop(separator.size());
        }
    }
    return text.trimmed();
}

bool CZyrNumber::ParseText(const QString& text)
{
    const bool comma = UseDecimalComma();
    const CUserLocale locale;
    const QString separator = comma ? QStringLiteral(",") : locale.GetDecimalPoint();
    // Users type the point for the decimal comma too ("10.125"); it is a group separator only where the text also
    // holds the decimal separator after it ("1.234,5") or the locale groups digits with points.
    const bool pointIsSeparator =
        !text.contains(separator) && (comma || locale.GetGroupSeparator() != QStringLiteral("."));
    const QString plain = PlainTextOfUserInput(text, separator, pointIsSeparator, false);
    // Only the empty text is the empty number; a text without digits is 0.
    SetText(plain.isEmpty() && !text.isEmpty() ? QStringLiteral("0") : plain);
    return true;
}
