/*
 * Makes, rounds and combines numbers held as plain decimal text. Doubles become text through
 * std::to_chars, which ignores the locale, and RoundNumberText then rounds on the characters, so
 * decimal halves round as they are written. SumText adds through currency or CZyrNumber values,
 * while ProductText multiplies and divides in double and hands the result to FormatDouble. An
 * empty operand means "no value" and gives an empty result, which is also the answer to an
 * overflowing currency sum or a division by zero. The last functions deal with grouped output and
 * typed input.
 */
#include "framework/util/NumberText.h"

#include "framework/platform/values/ShortDecimal.h"
#include "framework/util/SystemFunctions.h"
#include "framework/util/ZyrCurrency.h"
#include "framework/util/ZyrNumber.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

namespace {

// The buffer holds any finite double at the precisions used here: up to 309 digits before the
// point, a sign, the point and 12 decimals.
QString FixedText(double value, int precision)
{
    char buffer[400];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, precision);
    if (error != std::errc())
        return QString();
    return QString::fromLatin1(buffer, end - buffer);
}

// Sums and differences: exact in ten-thousandths up to 4 decimals, else on CZyrNumber values.
QString SumText(const QString& a, const QString& b, int decimals, bool asCurrency, bool subtract)
{
    if (a.isEmpty() || b.isEmpty())
        return QString();
    // A decimals value of -1 comes this way too, with the two-decimal reading. The operands are
    // cut before the sum is made, so 1.239 + 1 at 2 decimals gives 2.23 and not 2.24.
    if (decimals <= 4) {
        const bool twoDecimals = decimals <= 2;
        CZyrCurrency left;
        CZyrCurrency right;
        left.SetText(a, twoDecimals);
        right.SetText(b, twoDecimals);
        const COleCurrency result = subtract ? left - right : left + right;
        // A sum too large for the currency type comes back with another status and ends as an
        // empty text.
        if (result.GetStatus() != COleCurrency::valid)
            return QString();
        QString text = result.Format();
        // RoundNumberText treats -1 as 0 and would round the fraction away, so it is kept out of
        // that call.
        if (decimals != -1)
            text = RoundNumberText(text, decimals);
        return asCurrency ? FormatCurrencyText(text) : text;
    }
    // The currency type holds four decimals, so finer sums are made on CZyrNumber values, where
    // Add and Subtract change left in place.
    CZyrNumber left(decimals);
    CZyrNumber right(decimals);
    left.SetText(a);
    right.SetText(b);
    if (subtract)
        left.Subtract(right);
    else
        left.Add(right);
    return left.GetText(false);
}

// The operation reports an undefined result through its third argument. That starts as true, so
// multiplication can ignore it.
template <typename Operation>
QString ProductText(const QString& a, const QString& b, int decimals, bool asCurrency, Operation operation)
{
    if (a.isEmpty() || b.isEmpty())
        return QString();
    bool defined = true;
    const double result = operation(StringToDouble(a), StringToDouble(b), defined);
    if (!defined)
        return QString();
    const QString text = FormatDouble(result, decimals);
    return asCurrency ? FormatCurrencyText(text) : text;
}

} // namespace

QString IntToString(int value)
{
    return QString::number(value);
}

QString FormatIntInto(QString& target, int value)
{
    target = QString::number(value);
    return target;
}

QString Int64ToString(std::int64_t value)
{
    return QString::number(static_cast<qlonglong>(value));
}

// Collects the digits and the position of the point first, then lays them out. 0.00123 with 2
// digits is "1.2e-03" in scientific form, so the mantissa is "12" and the position -2, written as
// 0.0012.
QString DoubleToPlainText(double value, int digits, QString& target)
{
    if (!std::isfinite(value)) {
        target = QString::number(value);
        return target;
    }
    // The significant digits and the decimal position: how many digits stand before the point
    // (negative for zeros after it); zero has position 0. The plan writers lay out hundreds of
    // thousands of these, so the text is built in one buffer.
    char mantissa[400];
    int count = 0;
    int position = 0;
    if (digits > 0) {
        // The cap keeps the digits inside the 400-character buffers. The longest layout, a sign,
        // "0.", some 323 zeros and 340 digits, fits the 800 of text.
        digits = std::min(digits, 340);
        const std::optional<ShortDecimal> decimal =
            digits <= ShortDecimal::kMostDigits ? ShortDecimalOf(value) : std::nullopt;
        // Negative zero comes here too and gets no sign below, as it is not less than 0. Zero with
        // 3 digits becomes 0.000.
        if (value == 0) {
            std::fill_n(mantissa, digits, '0');
            count = digits;
        } else if (decimal && decimal->count <= digits) {
            // Its rounding to these digits is the decimal itself.
            std::fill(std::copy_n(decimal->digits, decimal->count, mantissa), mantissa + digits, '0');
            count = digits;
            position = decimal->exponent + 1;
        } else {
            char scientific[400];
            // The absolute value keeps the sign out of the mantissa; it is written later from
            // value. Rounding that adds a place shows in the exponent: 9.99 with 2 digits is
            // "1.0e+01", so the position is 2 and the text 10.
            const auto [end, error] = std::to_chars(scientific, scientific + sizeof scientific, std::fabs(value),
                                                    std::chars_format::scientific, digits - 1);
            const char* exponent = error == std::errc() ? std::find(scientific, end, 'e') : scientific;
            for (const char* digit = scientific; digit < exponent; ++digit)
                if (*digit != '.')
                    mantissa[count++] = *digit;
            int power = 0;
            // std::from_chars accepts a minus but no plus, so a plus is stepped over.
            if (error == std::errc() && exponent < end)
                std::from_chars(exponent + (exponent[1] == '+' ? 2 : 1), end, power);
            position = power + 1;
        }
    }
    char text[800];
    char* out = text;
    if (value < 0)
        *out++ = '-';
    auto zeros = [&out](int n) { out = std::fill_n(out, n, '0'); };
    auto digitsFrom = [&](int first, int last) { out = std::copy(mantissa + first, mantissa + last, out); };
    if (position <= 0) {
        *out++ = '0';
        *out++ = '.';
        zeros(-position);
        // No digits were collected because digits was 0 or less; one zero keeps the text from
        // ending in the point.
        if (count == 0 && position == 0)
            zeros(1);
        digitsFrom(0, count);
    } else if (count > position) {
        // 1.5 with 5 digits has the mantissa "15000" and position 1: "1" goes before the point and
        // "5000" after it.
        digitsFrom(0, position);
        *out++ = '.';
        digitsFrom(position, count);
    } else {
        // The digits end at or before the place of the point: 123456 with 3 digits is "123" and
        // three zeros, 123000. No point is written.
        digitsFrom(0, count);
        zeros(position - count);
    }
    target = QString::fromLatin1(text, out - text);
    return target;
}

QString FormatDouble(double value, int decimals, bool roundUp, bool roundDown)
{
    if (roundUp || roundDown) {
        // Floor and ceiling go by value, not by size: -1.25 at 1 decimal is -1.3 down and -1.2 up.
        // The digit rounding below then clears the binary remainder of the division.
        const double factor = std::pow(10.0, decimals);
        value = roundDown ? std::floor(value * factor) / factor : std::ceil(value * factor) / factor;
    }
    // The extra decimals restore halves that a double cannot hold. 1.005 is stored slightly too
    // low, six decimals show "1.005000", and its digits round to 1.01 at 2, where rounding the
    // double directly would give 1.00.
    return RoundNumberText(FixedText(value, decimals == 2 ? 6 : 12), decimals);
}

// Expects plain text, since an exponent would be handled as if it were decimals. The sign stays
// even when the result is zero: -0.004 at 2 gives -0.00, and DecimalValueText drops that sign
// afterwards.
QString RoundNumberText(const QString& text, int decimals)
{
    const int n = std::max(decimals, 0);
    const qsizetype point = text.indexOf(QLatin1Char('.'));
    // A text short of decimals is padded in one allocation: lists pad a value in every row.
    if (point < 0) {
        if (n == 0)
            return text;
        QString padded;
        padded.reserve(text.size() + 1 + n);
        padded.append(text).append(QLatin1Char('.'));
        padded.resize(padded.size() + n, QLatin1Char('0'));
        return padded;
    }
    const qsizetype fractionDigits = text.size() - point - 1;
    if (fractionDigits <= n) {
        if (fractionDigits == n)
            return text;
        QString padded;
        padded.reserve(text.size() + n - fractionDigits);
        padded.append(text);
        padded.resize(text.size() + n - fractionDigits, QLatin1Char('0'));
        return padded;
    }

    // Lists round a value in every row: the digits are rounded in the result itself, a carry
    // running over the point.
    const bool negative = point > 0 && text.front() == QLatin1Char('-');
    // Cut to the wanted decimals; with none, the point goes too. The one digit after the cut
    // settles half away from zero, whatever follows it.
    QString result = text.left(point + 1 + n);
    if (n == 0)
        result.chop(1);
    const QChar next = text.at(point + 1 + n);
    const qsizetype first = negative ? 1 : 0;
    if (next >= QLatin1Char('5') && next <= QLatin1Char('9')) {
        // 9.996 at 2 is cut to "9.99" and the next digit is 6. The nines turn to 0 from right to
        // left, the point is stepped over, and as no digit took the carry a 1 goes in front:
        // 10.00.
        qsizetype i = result.size() - 1;
        for (; i >= first; --i) {
            const QChar c = result.at(i);
            if (c == QLatin1Char('.'))
                continue;
            if (c == QLatin1Char('9')) {
                result[i] = QLatin1Char('0');
                continue;
            }
            if (c >= QLatin1Char('0') && c < QLatin1Char('9'))
                result[i] = QChar(c.unicode() + 1);
            break; // not a digit: leave the text as it stands
        }
        // The 1 goes behind the sign: -9.96 at 1 gives -10.0.
        if (i < first)
            result.insert(first, QLatin1Char('1'));
    } else if (result.size() == first) {
        // A text without a digit before the point, such as ".4" at 0 decimals, was cut to nothing
        // and needs a 0.
        result.append(QLatin1Char('0'));
    }
    return result;
}

QString DecimalValueText(const QString& text, int decimals, bool stripZeros)
{
    if (text.isEmpty())
        return text;
    // A plain text is rounded on its own digits; any other (an exponent, a sign "+") is read as
    // a double and written in the shortest plain form that reads back as it.
    qsizetype digitsBeforePoint = 0;
    // At least one digit must stand before the point, so ".5" is read as a double and comes out as
    // 0.5. The limit of 128 is needed because isDigit also accepts the digits of other scripts.
    qsizetype pos = text.front() == QLatin1Char('-') ? 1 : 0;
    for (; pos < text.size() && text.at(pos).isDigit() && text.at(pos).unicode() < 128; ++pos)
        ++digitsBeforePoint;
    bool plain = digitsBeforePoint > 0;
    if (plain && pos < text.size()) {
        plain = text.at(pos) == QLatin1Char('.');
        for (++pos; plain && pos < text.size(); ++pos)
            plain = text.at(pos) >= QLatin1Char('0') && text.at(pos) <= QLatin1Char('9');
    }
    QString value = text;
    if (!plain) {
        const double number = StringToDouble(text);
        char buffer[400];
        // "1.0e-05" becomes 0.00001 here; RoundNumberText would take the "e" and the exponent for
        // decimals.
        const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, number, std::chars_format::fixed);
        value = error == std::errc() ? QString::fromLatin1(buffer, end - buffer) : QStringLiteral("0");
    }
    // Zeros that the rounding would pad only to be stripped again are not padded.
    const qsizetype point = value.indexOf(QLatin1Char('.'));
    const bool shortOfDecimals = point < 0 || value.size() - point - 1 <= std::max(decimals, 0);
    QString result = stripZeros && shortOfDecimals ? std::move(value) : RoundNumberText(value, decimals);
    // Done after the rounding, which can create the zero: -0.004 at 2 is -0.00 by now and becomes
    // 0.00. Calling front() is allowed because an empty text returned at the top.
    if (result.front() == QLatin1Char('-') && std::all_of(result.cbegin() + 1, result.cend(), [](QChar c) {
            return c == QLatin1Char('0') || c == QLatin1Char('.');
        }))
        result.remove(0, 1);
    // Also after the rounding, whose carry makes new zeros: 1.996 at 2 is 2.00 and then 2.
    if (stripZeros)
        StripTrailingZeros(result);
    return result;
}

// Counts on a copy, so the text stays as it is: 1.50 gives 1 and 2.000 gives 0.
int CountDecimals(const QString& text)
{
    const qsizetype point = text.lastIndexOf(QLatin1Char('.'));
    if (point < 0)
        return 0;
    QString fraction = text.mid(point + 1);
    while (fraction.endsWith(QLatin1Char('0')))
        fraction.chop(1);
    return static_cast<int>(fraction.size());
}

void StripTrailingZeros(QString& text)
{
    const qsizetype point = text.lastIndexOf(QLatin1Char('.'));
    if (point < 0)
        return;
    // The size test stops the loop at the point, so the zeros of the integer part stay: 100.00
    // becomes 100.
    while (text.size() > point + 1 && text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.size() == point + 1)
        text.chop(1);
}

QString AddNumberText(const QString& a, const QString& b, int decimals, bool asCurrency)
{
    return SumText(a, b, decimals, asCurrency, false);
}

QString SubtractNumberText(const QString& a, const QString& b, int decimals, bool asCurrency)
{
    return SumText(a, b, decimals, asCurrency, true);
}

// Worked out in double, unlike the sums, so a product carries about 15 to 17 significant digits.
QString MultiplyNumberText(const QString& a, const QString& b, int decimals, bool asCurrency)
{
    return ProductText(a, b, decimals, asCurrency, [](double x, double y, bool&) { return x * y; });
}

QString DivideNumberText(const QString& a, const QString& b, int decimals, bool asCurrency)
{
    return ProductText(a, b, decimals, asCurrency, [](double x, double y, bool& defined) {
        // Caught before the division, so no infinity reaches FormatDouble.
        defined = y != 0.0;
        return defined ? x / y : 0.0;
    });
}

// Reads with the same two-decimal setting that SumText uses for up to 2 decimals. The symbol has
// to be hidden before Format makes the text.
QString FormatCurrencyText(const QString& plain)
{
    CZyrCurrency currency;
    currency.SetText(plain, true);
    currency.SetHideSymbol(1);
    return currency.Format();
}

QString GroupDigitsWithBlanks(const QString& integerPart)
{
    QString digits = integerPart;
    QString sign;
    // The sign comes off first; counted as a digit, it would turn -123 into "- 123".
    if (digits.startsWith(QLatin1Char('-'))) {
        sign = QStringLiteral("-");
        digits.remove(0, 1);
    }
    QString grouped;
    const qsizetype count = digits.size();
    for (qsizetype i = 0; i < count; ++i) {
        // count - i digits are still to be written, and a blank goes where that is a multiple of
        // three. With seven digits these are indexes 1 and 4: 1 234 567.
        if (i > 0 && (count - i) % 3 == 0)
            grouped += QLatin1Char(' ');
        grouped += digits.at(i);
    }
    return sign + grouped;
}

// "1 234,50" with the separator "," gives 1234.50. In "1.234,50" the point is skipped when
// pointIsSeparator is false, again giving 1234.50; when it is true, the point is the first
// separator and the comma ends the reading at 1.234. The separator needs at least one character,
// as an empty one matches everywhere.
QString PlainTextOfUserInput(const QString& text, const QString& separator, bool pointIsSeparator, bool asciiOnly)
{
    QString plain;
    bool separated = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (asciiOnly && c.unicode() >= 0x80)
            continue;
        const bool atSeparator = QStringView(text).mid(i).startsWith(separator);
        if (atSeparator || (pointIsSeparator && c == QLatin1Char('.'))) {
            if (separated)
                break;
            plain += QLatin1Char('.');
            separated = true;
            // Steps over the rest of a separator longer than one character; the loop's own step
            // covers the last one.
            if (atSeparator)
                i += separator.size() - 1;
        } else if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            plain += c;
        } else if (c == QLatin1Char('-') && i == 0) {
            // The index counts characters of the typed text, so a minus after a leading blank is
            // dropped.
            plain += c;
        }
    }
    // This can be empty or a bare "-" when nothing numeric was typed; IsNumberInput tests for a
    // digit.
    return plain;
}

// Looks at the characters and not at their order: "1-2" passes, "-" fails for want of a digit, and
// "12 Kč" fails although PlainTextOfUserInput would read 12 from it. isSpace also covers the
// no-break space that some locales group with.
bool IsNumberInput(const QString& text)
{
    bool digit = false;
    for (const QChar c : text) {
        if (c.isDigit())
            digit = true;
        else if (!c.isSpace() && c != u',' && c != u'.' && c != u'-' && c != u'+')
            return false;
    }
    return digit;
}
