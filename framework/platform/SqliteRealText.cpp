#include "framework/platform/SqliteRealText.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace {

constexpr int kDigits = 15;

} // namespace

size_t SqliteRealText(double value, char* text)
{
    const double magnitude = std::fabs(value);
    // SQLite scales a value into [1, 10) by powers of ten that its long double holds exactly only
    // up to 1e27, and by many steps below 1e-30: there its error grows.
    if (!std::isfinite(value) || magnitude < 1e-30 || magnitude >= 1e27)
        return 0;
    // Seventeen significant digits, "d.dddddddddddddddde-XX": the two past the fifteenth tell on
    // which side of the rounding boundary the value lies, to within a two-hundredth of a digit.
    char exact[40];
    const auto [end, error] = std::to_chars(exact, exact + sizeof exact, magnitude, std::chars_format::scientific, 16);
    if (error != std::errc() || end - exact < 22 || exact[1] != '.' || exact[18] != 'e')
        return 0;
    int digits[kDigits];
    digits[0] = exact[0] - '0';
    for (int i = 1; i < kDigits; ++i)
        digits[i] = exact[i + 1] - '0';
    int exponent = 0;
    std::from_chars(exact + 20, end, exponent);
    if (exact[19] == '-')
        exponent = -exponent;
    // SQLite adds half a unit of the last digit and cuts: near half a unit its long double
    // arithmetic may fall on either side.
    const int rest = (exact[16] - '0') * 10 + (exact[17] - '0');
    if (rest >= 48 && rest <= 52)
        return 0;
    if (rest > 50) {
        int i = kDigits - 1;
        for (; i >= 0 && digits[i] == 9; --i)
            digits[i] = 0;
        if (i >= 0) {
            ++digits[i];
        } else {
            digits[0] = 1;
            ++exponent;
        }
    }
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
        for (int zero = exponent + 1; zero < 0; ++zero)
            *out++ = '0';
        put(0, last);
    }
    return size_t(out - text);
}
