#include "framework/platform/sqlite/CzechCollation.h"

#include "framework/platform/sqlite/Utf8.h"

#include <QChar>
#include <QString>
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <optional>
#include <vector>

namespace CzechCollation {

namespace {

// The weights of one collation element: a character, or the two letters of "ch".
struct Element
{
    std::uint32_t primary = 0;
    std::uint32_t secondary = 0;
    std::uint32_t tertiary = 0;
};

// Primary weights rise by group; within the punctuation group they follow the code point.
constexpr std::uint32_t kPunctuationBase = 1;
constexpr std::uint32_t kDigitBase = kPunctuationBase + 0x110000;
constexpr std::uint32_t kLetterBase = kDigitBase + 10;
// Each of a..z has two weights: its own and one for the letter that follows it in the Czech
// alphabet (č after c, ch after h, ř after r, š after s, ž after z).
constexpr std::uint32_t kOtherBase = kLetterBase + 2 * 26;

constexpr std::uint32_t kAcute = 1;
constexpr std::uint32_t kCaron = 2;
constexpr std::uint32_t kRing = 3;
constexpr std::uint32_t kOtherMarkBase = 4;

constexpr std::uint32_t kLower = 0;
constexpr std::uint32_t kUpper = 1;

// Characters below this carry their weights in a table built once; above it lie no Latin letters
// with diacritics, so weighing is cheap there anyway.
constexpr char32_t kCachedCount = 0x2000;

constexpr char32_t kCombiningAcute = 0x301;
constexpr char32_t kCombiningRing = 0x30A;
constexpr char32_t kCombiningCaron = 0x30C;

constexpr std::uint32_t LetterWeight(char lower)
{
    return kLetterBase + 2 * static_cast<std::uint32_t>(lower - 'a');
}

constexpr std::uint32_t FollowerWeight(char lower)
{
    return LetterWeight(lower) + 1;
}

bool IsInLatinBlocks(char32_t c)
{
    return (c >= 0xC0 && c <= 0x24F) || (c >= 0x1E00 && c <= 0x1EFF);
}

std::uint32_t MarkWeight(char32_t mark)
{
    switch (mark) {
    case kCombiningAcute:
        return kAcute;
    case kCombiningCaron:
        return kCaron;
    case kCombiningRing:
        return kRing;
    default:
        return kOtherMarkBase + mark;
    }
}

// A Latin letter whose canonical decomposition is an ASCII letter and diacritics sorts by that
// letter, except č ř š ž, which are letters of their own.
std::optional<Element> DecomposedLatin(char32_t c)
{
    const QString nfd = QString::fromUcs4(&c, 1).normalized(QString::NormalizationForm_D);
    if (nfd.size() < 2 || nfd[0].unicode() >= 0x80 || !nfd[0].isLetter() || !nfd[1].isMark()) {
        return std::nullopt;
    }
    const char base = static_cast<char>(nfd[0].toLower().unicode());
    const char32_t mark = nfd[1].unicode();
    const std::uint32_t tertiary = nfd[0].isUpper() ? kUpper : kLower;
    const bool ownLetter = mark == kCombiningCaron && (base == 'c' || base == 'r' || base == 's' || base == 'z');
    if (ownLetter) {
        return Element{FollowerWeight(base), 0, tertiary};
    }
    return Element{LetterWeight(base), MarkWeight(mark), tertiary};
}

constexpr Element WeighAscii(char32_t c)
{
    if (c >= '0' && c <= '9') {
        return {kDigitBase + (c - '0')};
    }
    if (c >= 'a' && c <= 'z') {
        return {LetterWeight(static_cast<char>(c)), 0, kLower};
    }
    if (c >= 'A' && c <= 'Z') {
        return {LetterWeight(static_cast<char>(c - 'A' + 'a')), 0, kUpper};
    }
    return {kPunctuationBase + c};
}

constexpr std::array<Element, 0x80> kAsciiElements = [] {
    std::array<Element, 0x80> table{};
    for (char32_t c = 0; c < table.size(); ++c) {
        table[c] = WeighAscii(c);
    }
    return table;
}();

Element Weigh(char32_t c)
{
    if (c < kAsciiElements.size()) {
        return kAsciiElements[c];
    }
    if (IsInLatinBlocks(c)) {
        if (const std::optional<Element> latin = DecomposedLatin(c)) {
            return *latin;
        }
    }
    if (QChar::isLetterOrNumber(c) || QChar::isMark(c)) {
        const bool upper = QChar::isUpper(c) || QChar::isTitleCase(c);
        return {kOtherBase + QChar::toLower(c), 0, upper ? kUpper : kLower};
    }
    return {kPunctuationBase + c};
}

const std::vector<Element>& CachedElements()
{
    static const std::vector<Element> elements = [] {
        std::vector<Element> table(kCachedCount);
        for (char32_t c = 0; c < kCachedCount; ++c) {
            table[c] = Weigh(c);
        }
        return table;
    }();
    return elements;
}

bool IsC(char c)
{
    return c == 'c' || c == 'C';
}

bool IsH(char c)
{
    return c == 'h' || c == 'H';
}

// Reads the element at pos and moves pos past it.
Element ReadElement(std::string_view text, std::size_t& pos)
{
    if (IsC(text[pos]) && pos + 1 < text.size() && IsH(text[pos + 1])) {
        const std::uint32_t tertiary = (text[pos] == 'C' ? 2 : 0) + (text[pos + 1] == 'H' ? 1 : 0);
        pos += 2;
        return {FollowerWeight('h'), 0, tertiary};
    }
    const auto byte = static_cast<unsigned char>(text[pos]);
    if (byte < kAsciiElements.size()) {
        ++pos;
        return kAsciiElements[byte];
    }
    const char32_t c = Utf8::Next(text, pos);
    return c < kCachedCount ? CachedElements()[c] : Weigh(c);
}

// Where both texts may start to differ: their common bytes weigh the same in both, but the walk
// must resume where an element starts, neither inside a character nor between the "c" and "h" of
// "ch".
std::size_t SharedPrefix(std::string_view a, std::string_view b)
{
    // Eight bytes at a time first: keys of one series (GUIDs counting up) share most of their text.
    const std::size_t shorter = std::min(a.size(), b.size());
    std::size_t n = 0;
    for (std::uint64_t x = 0, y = 0; n + sizeof(x) <= shorter; n += sizeof(x)) {
        std::memcpy(&x, a.data() + n, sizeof(x));
        std::memcpy(&y, b.data() + n, sizeof(y));
        if (x != y) {
            break;
        }
    }
    while (n < shorter && a[n] == b[n]) {
        ++n;
    }
    const auto insideCharacter = [n](std::string_view text) {
        return n < text.size() && Utf8::IsContinuation(text[n]);
    };
    while (n > 0 && (insideCharacter(a) || insideCharacter(b))) {
        --n;
    }
    if (n > 0 && IsC(a[n - 1])) {
        --n;
    }
    return n;
}

int Order(std::uint32_t x, std::uint32_t y)
{
    return x < y ? -1 : (x > y ? 1 : 0);
}

} // namespace

int Compare(std::string_view a, std::string_view b)
{
    // One walk decides every level: while the primary weights agree, the elements of both texts
    // pair up one to one, so the first secondary and tertiary differences met on the way are what
    // comparing those levels over the whole texts would find.
    std::size_t i = SharedPrefix(a, b);
    std::size_t j = i;
    int secondary = 0;
    int tertiary = 0;
    while (i < a.size() && j < b.size()) {
        const Element x = ReadElement(a, i);
        const Element y = ReadElement(b, j);
        if (x.primary != y.primary) {
            return Order(x.primary, y.primary);
        }
        if (secondary == 0) {
            secondary = Order(x.secondary, y.secondary);
        }
        if (tertiary == 0) {
            tertiary = Order(x.tertiary, y.tertiary);
        }
    }
    if (i < a.size() || j < b.size()) {
        return i < a.size() ? 1 : -1;
    }
    if (secondary != 0) {
        return secondary;
    }
    if (tertiary != 0) {
        return tertiary;
    }
    return a.compare(b);
}

} // namespace CzechCollation
