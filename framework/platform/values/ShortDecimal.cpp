#include "framework/platform/values/ShortDecimal.h"

#include <QtGlobal>
#include <charconv>
#include <cmath>
#include <iterator>

namespace {

constexpr double kTooLarge = 1e15;
constexpr double kTooSmall = 1e-7;
// Powers of ten that a double holds exactly.
constexpr double kPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                   1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

} // namespace

std::optional<ShortDecimal> ShortDecimalOf(double value)
{
    const double magnitude = std::fabs(value);
    if (!std::isfinite(value) || magnitude < kTooSmall || magnitude >= kTooLarge)
        return std::nullopt;
    for (int decimals = 0; decimals < int(std::size(kPowersOfTen)); ++decimals) {
        const double scaled = std::nearbyint(magnitude * kPowersOfTen[decimals]);
        if (scaled >= kTooLarge)
            return std::nullopt;
        if (scaled >= 1 && scaled / kPowersOfTen[decimals] == magnitude) {
            ShortDecimal decimal;
            decimal.count =
                int(std::to_chars(decimal.digits, decimal.digits + ShortDecimal::kMostDigits, qint64(scaled)).ptr -
                    decimal.digits);
            decimal.exponent = decimal.count - 1 - decimals;
            return decimal;
        }
    }
    return std::nullopt;
}
