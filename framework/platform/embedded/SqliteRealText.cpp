/*
 * Writes a double as decimal text from the digits and exponent of ShortDecimalOf, in plain or
 * exponent form. Each form has a decimal point with a digit after it. The caller gets the length,
 * as no terminating zero is written; 0 means there was no short decimal.
 */
#include "framework/platform/embedded/SqliteRealText.h"

#include "framework/platform/values/ShortDecimal.h"

#include <cstdlib>

namespace {

constexpr int kDigits = ShortDecimal::kMostDigits;

} // namespace

size_t SqliteRealText(double value, char* text)
{
    // SQLite rounds to fifteen digits: a value of fewer gives its own digits, whatever SQLite's
    // arithmetic.
    const std::optional<ShortDecimal> decimal = ShortDecimalOf(value);
    if (!decimal)
        return 0;
    // Places past count stay zero, so 100, the digit 1 with exponent 2, can print as "100.0".
    int digits[kDigits] = {};
    for (int i = 0; i < decimal->count; ++i)
        digits[i] = decimal->digits[i] - '0';
    const int exponent = decimal->exponent;
    int last = kDigits - 1;
    while (last > 0 && digits[last] == 0)
        --last;
    char* out = text;
    if (value < 0)
        *out++ = '-';
    const auto put = [&out, &digits](int from, int to) {
        for (int i = from; i <= to; ++i)
            *out++ = char('0' + digits[i]);
    };
    // 1e20 becomes "1.0e+20" and 1.5e-7 becomes "1.5e-07": the exponent has at least two digits.
    if (exponent < -4 || exponent >= kDigits) {
        put(0, 0);
        *out++ = '.';
        if (last == 0)
            *out++ = '0';
        else
            put(1, last);
        *out++ = 'e';
        *out++ = exponent < 0 ? '-' : '+';
        int shown = std::abs(exponent);
        if (shown >= 100) {
            *out++ = char('0' + shown / 100);
            shown %= 100;
        }
        *out++ = char('0' + shown / 10);
        *out++ = char('0' + shown % 10);
    } else if (exponent >= 0) {
        put(0, exponent);
        *out++ = '.';
        if (last <= exponent)
            *out++ = '0';
        else
            put(exponent + 1, last);
    } else {
        *out++ = '0';
        *out++ = '.';
        // For 0.0012 the exponent is -3, so two zeros go before "12".
        for (int zero = exponent + 1; zero < 0; ++zero)
            *out++ = '0';
        put(0, last);
    }
    return size_t(out - text);
}
