#pragma once

// A map colour as the styles store it: red in the low byte, then green, then blue.
constexpr long MapRgb(int red, int green, int blue)
{
    return red + 256L * green + 65536L * blue;
}

// A colour of the map drawing as three bytes.
struct SMapRgb
{
    unsigned char red = 0;
    unsigned char green = 0;
    unsigned char blue = 0;

    bool operator==(const SMapRgb&) const = default;
};
