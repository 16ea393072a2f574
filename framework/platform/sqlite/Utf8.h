#pragma once

#include <cstddef>
#include <string_view>

// Reads UTF-8 as SQLite hands it over. Text is normally valid, but nothing stops a client from
// storing stray bytes, so every byte that starts no valid sequence reads as a character of its own
// that equals only itself.
namespace Utf8 {

// Stray bytes map into the surrogate range, which valid UTF-8 never decodes to.
inline constexpr char32_t kStrayByteBase = 0xDC00;

// True for the bytes that continue a multi-byte sequence: no character starts there.
inline bool IsContinuation(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// Returns the character at pos (which must be before the end) and moves pos past it.
inline char32_t Next(std::string_view text, std::size_t& pos)
{
    const auto lead = static_cast<unsigned char>(text[pos]);
    if (lead < 0x80) {
        ++pos;
        return lead;
    }
    // The lead byte gives the sequence length, its payload bits and the smallest code point that
    // needs that length (anything below is an overlong form).
    std::size_t length = 0;
    char32_t code = 0;
    char32_t smallest = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        code = lead & 0x1F;
        smallest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        code = lead & 0x0F;
        smallest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        code = lead & 0x07;
        smallest = 0x10000;
    }
    bool valid = length != 0 && pos + length <= text.size();
    for (std::size_t i = 1; valid && i < length; ++i) {
        valid = IsContinuation(text[pos + i]);
        code = (code << 6) | (static_cast<unsigned char>(text[pos + i]) & 0x3F);
    }
    if (!valid || code < smallest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
        ++pos;
        return kStrayByteBase | lead;
    }
    pos += length;
    return code;
}

} // namespace Utf8
