#include "framework/platform/values/Cp1250.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

namespace {

// Unicode code points of the bytes 0x80-0xFF; 0 marks the five unassigned bytes.
constexpr char16_t kHighHalf[128] = {
    0x20AC, 0x0000, 0x201A, 0x0000, 0x201E, 0x2026, 0x2020, 0x2021, 0x0000, 0x2030, 0x0160, 0x2039, 0x015A,
    0x0164, 0x017D, 0x0179, 0x0000, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x0000, 0x2122,
    0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A, 0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6,
    0x00A7, 0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B, 0x00B0, 0x00B1, 0x02DB, 0x0142,
    0x00B4, 0x00B5, 0x00B6, 0x00B7, 0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C, 0x0154,
    0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7, 0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD,
    0x00CE, 0x010E, 0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7, 0x0158, 0x016E, 0x00DA,
    0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF, 0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F, 0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4,
    0x0151, 0x00F6, 0x00F7, 0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,
};

// Every character's byte, 0 for one the code page lacks: one look per character.
const std::vector<char>& BytesOf()
{
    static const std::vector<char> table = [] {
        std::vector<char> bytes(0x10000, '\0');
        for (int c = 1; c < 0x80; ++c)
            bytes[size_t(c)] = static_cast<char>(c);
        for (int i = 0; i < 128; ++i) {
            if (kHighHalf[i] != 0)
                bytes[kHighHalf[i]] = static_cast<char>(0x80 + i);
        }
        return bytes;
    }();
    return table;
}

} // namespace

namespace Cp1250 {

// Both directions write into a buffer sized once: the transfer files pass whole through here.
QString Decode(const QByteArray& bytes)
{
    static const std::array<char16_t, 256> characters = [] {
        std::array<char16_t, 256> table{};
        for (int b = 0; b < 0x80; ++b)
            table[b] = char16_t(b);
        for (int b = 0x80; b < 0x100; ++b)
            table[b] = kHighHalf[b - 0x80] != 0 ? kHighHalf[b - 0x80] : char16_t(QChar::ReplacementCharacter);
        return table;
    }();
    // Most of a transfer file is ASCII, where the code page is Latin-1: a run of it is widened by
    // Qt's own vectorised conversion, the bytes above it one by one.
    const qsizetype n = bytes.size();
    const char* const in = bytes.constData();
    QString text;
    text.reserve(n);
    qsizetype i = 0;
    while (i < n) {
        qsizetype run = i;
        constexpr quint64 kHighBits = 0x8080808080808080ULL;
        for (quint64 word = 0; run + qsizetype(sizeof word) <= n; run += qsizetype(sizeof word)) {
            std::memcpy(&word, in + run, sizeof word);
            if (word & kHighBits)
                break;
        }
        while (run < n && static_cast<unsigned char>(in[run]) < 0x80)
            ++run;
        if (run > i)
            text.append(QLatin1StringView(in + i, run - i));
        for (i = run; i < n && static_cast<unsigned char>(in[i]) >= 0x80; ++i)
            text.append(QChar(characters[static_cast<unsigned char>(in[i])]));
    }
    return text;
}

QByteArray Encode(QStringView text, int* lossCount)
{
    const qsizetype n = text.size();
    QByteArray bytes(n, Qt::Uninitialized);
    char* out = bytes.data();
    const char16_t* in = text.utf16();
    const std::vector<char>& bytesOf = BytesOf();
    int lost = 0;
    // Most of a transfer file is ASCII: a block of it is narrowed at once, through a buffer of its
    // own that the compiler fills in vector registers; a block with any other character goes
    // through the table character by character.
    constexpr qsizetype kBlock = 16;
    qsizetype i = 0;
    while (i < n) {
        const qsizetype end = std::min(n, i + kBlock);
        if (end - i == kBlock) {
            char16_t bits = 0;
            for (qsizetype k = 0; k < kBlock; ++k)
                bits |= in[i + k];
            if (bits < 0x80) {
                std::array<char, kBlock> block;
                for (qsizetype k = 0; k < kBlock; ++k)
                    block[size_t(k)] = static_cast<char>(in[i + k]);
                std::memcpy(out, block.data(), kBlock);
                out += kBlock;
                i = end;
                continue;
            }
        }
        while (i < end) {
            const char16_t c = in[i++];
            if (const char byte = bytesOf[c]; byte != '\0' || c == 0) {
                *out++ = byte;
                continue;
            }
            // A surrogate pair is one character that the code page lacks.
            if (QChar::isHighSurrogate(c) && i < n && QChar::isLowSurrogate(in[i]))
                ++i;
            *out++ = kReplacement;
            ++lost;
        }
    }
    bytes.truncate(out - bytes.constData());
    if (lossCount)
        *lossCount = lost;
    return bytes;
}

bool CanEncodeCharacter(char16_t c)
{
    return c < 0x80 || BytesOf()[c] != '\0';
}

bool CanEncode(const QString& text)
{
    int lost = 0;
    Encode(text, &lost);
    return lost == 0;
}

} // namespace Cp1250
