#pragma once

#include <optional>

// The digits of a double as a decimal of at most fifteen significant digits that reads back as the
// value: the whole number w of fewest decimals d with w / 10^d giving the value again. The value
// then lies within half a unit of its last bit of that decimal, so any rounding of the value to
// fifteen or more significant digits gives those digits, padded with zeros: a writer or a rowset
// lays out such a value without the general conversion, which lists and plans meet in every row.
struct ShortDecimal
{
    static constexpr int kMostDigits = 15;
    char digits[kMostDigits]; // '0'..'9', the first not '0'
    int count = 0;            // digits used
    int exponent = 0;         // the power of ten of the first digit
};

// None for a value that needs more digits, for zero, infinities and NaN, and for values from 1e15
// on and below 1e-7; the sign is not kept.
std::optional<ShortDecimal> ShortDecimalOf(double value);
