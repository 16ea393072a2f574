#include "framework/platform/SqliteRealText.h"

#include <QtGlobal>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <iterator>

namespace {

constexpr int kDigits = 15;
constexpr double kTooManyDigits = 1e15;
constexpr double kPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                   1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

} // namespace

size_t SqliteRealText(double value, char* text)
{
    const double magnitude = std::fabs(value);
    if (!std::isfinite(value) || magnitude < 1e-7 || magnitude >= 1e15)
        return 0;
    // The fewest decimals d such that some whole number w of at most fifteen digits, divided by
    // 10^d (exact up to 10^22), gives the value again: the value lies so near w·10^-d that
    // SQLite's rounding to fifteen digits gives those digits, whatever its own arithmetic.
    qint64 whole = 0;
    int decimals = 0;
    for (;; ++decimals) {
        if (decimals >= int(std::size(kPowersOfTen)))
            return 0;
        const double scaled = std::nearbyint(magnitude * kPowersOfTen[decimals]);
        if (scaled >= kTooManyDigits)
            return 0;
        if (scaled >= 1 && scaled / kPowersOfTen[decimals] == magnitude) {
            whole = qint64(scaled);
            break;
        }
    }
    char wholeDigits[24];
    const char* end = std::to_chars(wholeDigits, wholeDigits + sizeof wholeDigits, whole).ptr;
    const int count = int(end - wholeDigits);
    int digits[kDigits] = {};
    for (int i = 0; i < count; ++i)
        digits[i] = wholeDigits[i] - '0';
    const int exponent = count - 1 - decimals;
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
