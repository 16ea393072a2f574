/*
 * Converts timestamps to and from text, with a quick path in each direction for the usual layout
 * and a general path for the rest. Both writing paths give the same text for the same fields, and
 * both reading paths give the same fields for the same text, so a change to one must be made in
 * the other as well. Fields are checked for their number of digits but not against the calendar:
 * month 13 is read and written like any other.
 */
#include "framework/platform/db/SqlValue.h"

#include <cstring>
#include <iterator>

QString SqlTimestamp::ToCanonicalText() const
{
    char text[kCanonicalTextSize];
    return QString::fromLatin1(text, WriteCanonicalText(text));
}

int SqlTimestamp::WriteCanonicalText(char* text) const
{
    // The division drops what is below a millisecond: 1999999 nanoseconds give 1, and 999999 give
    // 0 and so no fraction in the text.
    const unsigned int millis = fraction / 1000000;
    // By hand, as rowsets give the text of a timestamp in every row and writers bind one: a
    // timestamp whose fields keep within their widths, as nearly every one does, is laid out two
    // digits at a time.
    const auto within = [](int value, int limit) { return value >= 0 && value < limit; };
    // These limits keep every index into kPairs between 0 and 99; a year of 9999 splits into 99
    // and 99.
    if (within(year, 10000) && within(month, 100) && within(day, 100) && within(hour, 100) && within(minute, 100) &&
        within(second, 100) && millis < 1000) {
        // The two digits of a value start at twice the value: 45 is found at offset 90.
        static constexpr char kPairs[] =
            "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
            "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
            "8081828384858687888990919293949596979899";
        char* end = text;
        const auto pair = [&](int value) {
            std::memcpy(end, kPairs + 2 * value, 2);
            end += 2;
        };
        const auto separator = [&](char c) { *end++ = c; };
        pair(year / 100);
        pair(year % 100);
        separator('-');
        pair(month);
        separator('-');
        pair(day);
        separator(' ');
        pair(hour);
        separator(':');
        pair(minute);
        separator(':');
        pair(second);
        // Three digits are always written: 7 milliseconds give '0' and then the pair "07", so
        // ".007".
        if (millis != 0) {
            separator('.');
            separator(char('0' + millis / 100));
            pair(int(millis % 100));
        }
        return int(end - text);
    }
    // Any other field as "%0Nd" writes it.
    int length = 0;
    // The sign counts towards the width, so -5 in width 4 becomes "-005". Taking long long lets
    // even the smallest int be negated without overflow.
    const auto put = [&](long long value, int width) {
        if (value < 0) {
            text[length++] = '-';
            value = -value;
            --width;
        }
        // Digits come out lowest first, are padded with zeros at the high end and then copied in
        // reverse. The do loop gives zero its one digit.
        char digits[20];
        int count = 0;
        do {
            digits[count++] = char('0' + value % 10);
            value /= 10;
        } while (value > 0);
        for (; count < width; ++count)
            digits[count] = '0';
        while (count > 0)
            text[length++] = digits[--count];
    };
    const auto separator = [&](char c) { text[length++] = c; };
    put(year, 4);
    separator('-');
    put(month, 2);
    separator('-');
    put(day, 2);
    separator(' ');
    put(hour, 2);
    separator(':');
    put(minute, 2);
    separator(':');
    put(second, 2);
    if (millis != 0) {
        separator('.');
        put(millis, 3);
    }
    return length;
}

namespace {

// "YYYY-MM-DD[( |T)HH:MM[:SS[.f{1,9}]]]" with blanks around it, over any character type: by hand,
// as rowsets read a timestamp from every row.
template <typename Char> std::optional<SqlTimestamp> ParseTimestamp(const Char* text, qsizetype size)
{
    qsizetype pos = 0;
    const auto isSpace = [](Char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
    };
    const auto isDigit = [](Char c) { return c >= '0' && c <= '9'; };
    // Reads at least min and at most max digits.
    const auto number = [&](int min, int max, int* value, int* digits = nullptr) {
        // With at most 9 digits asked for, v stays within an int. The value is stored even when
        // there are too few digits, so callers must look at the result.
        int count = 0;
        int v = 0;
        while (count < max && pos < size && isDigit(text[pos])) {
            v = v * 10 + int(text[pos] - '0');
            ++pos;
            ++count;
        }
        *value = v;
        if (digits)
            *digits = count;
        return count >= min;
    };
    // Moves on only when the character matches, so it serves both for required separators and as
    // the test for optional parts.
    const auto expect = [&](char c) {
        if (pos < size && text[pos] == Char(c)) {
            ++pos;
            return true;
        }
        return false;
    };
    while (pos < size && isSpace(text[pos]))
        ++pos;
    SqlTimestamp ts;
    if (!number(4, 4, &ts.year) || !expect('-') || !number(1, 2, &ts.month) || !expect('-') || !number(1, 2, &ts.day))
        return std::nullopt;
    // The separator is taken only when a digit follows. Blanks after a bare date are thus left to
    // the trimming loop below, while a "T" with no time fails the final check.
    if (pos < size && (text[pos] == Char(' ') || text[pos] == Char('T')) && pos + 1 < size && isDigit(text[pos + 1])) {
        ++pos;
        if (!number(1, 2, &ts.hour) || !expect(':') || !number(1, 2, &ts.minute))
            return std::nullopt;
        if (expect(':')) {
            if (!number(1, 2, &ts.second))
                return std::nullopt;
            if (expect('.')) {
                int fraction = 0;
                int digits = 0;
                if (!number(1, 9, &fraction, &digits))
                    return std::nullopt;
                // Scales the digits read to nanoseconds: "5" becomes 500000000 and "123" becomes
                // 123000000.
                for (; digits < 9; ++digits)
                    fraction *= 10;
                ts.fraction = unsigned(fraction);
            }
        }
    }
    while (pos < size && isSpace(text[pos]))
        ++pos;
    // Anything left over, such as a zone suffix, rejects the whole text.
    if (pos != size)
        return std::nullopt;
    return ts;
}

} // namespace

std::optional<SqlTimestamp> SqlTimestamp::FromText(const QString& text)
{
    return ParseTimestamp(text.utf16(), text.size());
}

std::optional<SqlTimestamp> SqlTimestamp::FromUtf8(std::string_view text)
{
    // The stored form "YYYY-MM-DD HH:MM:SS" is read at once, as a rowset reads one in every row.
    static constexpr int kDigitsAt[] = {0, 1, 2, 3, 5, 6, 8, 9, 11, 12, 14, 15, 17, 18};
    // The length is tested first, so that the fixed positions lie within the text.
    if (text.size() == 19 && text[4] == '-' && text[7] == '-' && text[10] == ' ' && text[13] == ':' &&
        text[16] == ':') {
        int digits[std::size(kDigitsAt)];
        bool stored = true;
        for (size_t i = 0; i < std::size(kDigitsAt); ++i) {
            // A character that is no digit gives a value outside 0 to 9, which sends the text to
            // the general parser.
            digits[i] = text[size_t(kDigitsAt[i])] - '0';
            stored = stored && digits[i] >= 0 && digits[i] <= 9;
        }
        if (stored) {
            SqlTimestamp ts;
            ts.year = digits[0] * 1000 + digits[1] * 100 + digits[2] * 10 + digits[3];
            ts.month = digits[4] * 10 + digits[5];
            ts.day = digits[6] * 10 + digits[7];
            ts.hour = digits[8] * 10 + digits[9];
            ts.minute = digits[10] * 10 + digits[11];
            ts.second = digits[12] * 10 + digits[13];
            return ts;
        }
    }
    return ParseTimestamp(text.data(), qsizetype(text.size()));
}
