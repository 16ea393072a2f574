/*
 * Recognises a picture by its first bytes and reads pixel size and resolution from its header
 * without decoding the image. ZyrReadPictureInfo resets the result, picks one of three format
 * readers and passes on its verdict. The readers fetch bytes through helpers that give 0 past the
 * end, so a truncated header ends in a zero size and false rather than in a read outside the data.
 * NaturalCx and NaturalCy then turn pixels and resolution into a length.
 */
#include "framework/document/ZyrPictureInfo.h"

#include "framework/document/ZyrDocContent.h"

#include <cmath>

namespace {

constexpr double kDefaultDpi = 96;
constexpr double kInchesPerMetre = 39.3700787;

unsigned Byte(const QByteArray& data, qsizetype at)
{
    // Zero past the end lets the readers ask for fields without checking the size each time; at
    // must not be negative.
    return at < data.size() ? static_cast<unsigned char>(data[at]) : 0;
}

unsigned Big16(const QByteArray& data, qsizetype at)
{
    return Byte(data, at) << 8 | Byte(data, at + 1);
}

unsigned long Big32(const QByteArray& data, qsizetype at)
{
    return static_cast<unsigned long>(Big16(data, at)) << 16 | Big16(data, at + 2);
}

unsigned long Little32(const QByteArray& data, qsizetype at)
{
    return static_cast<unsigned long>(Byte(data, at)) | static_cast<unsigned long>(Byte(data, at + 1)) << 8 |
           static_cast<unsigned long>(Byte(data, at + 2)) << 16 | static_cast<unsigned long>(Byte(data, at + 3)) << 24;
}

bool ReadJpeg(const QByteArray& data, SZyrPictureInfo& info)
{
    // Skips the two-byte start marker. Each segment after it is 0xFF, a marker byte and a two-byte
    // length that counts itself but not the marker.
    qsizetype at = 2;
    while (at + 4 <= data.size()) {
        if (Byte(data, at) != 0xFF)
            return false;
        const unsigned marker = Byte(data, at + 1);
        // 0xFF may be repeated as filling before a marker, so only one byte is passed.
        if (marker == 0xFF) {
            ++at;
            continue;
        }
        const unsigned length = Big16(data, at + 2);
        // A length below 2 cannot cover its own field and marks damaged data.
        if (length < 2)
            return false;
        if (marker == 0xE0 && data.mid(at + 4, 5) == QByteArray("JFIF\0", 5)) {
            const unsigned units = Byte(data, at + 11);
            const double x = Big16(data, at + 12);
            const double y = Big16(data, at + 14);
            if (units == 1 && x > 0 && y > 0) {
                info.dDpiX = x;
                info.dDpiY = y;
            } else if (units == 2 && x > 0 && y > 0) {
                // Unit 2 is dots per centimetre: 100 becomes 254 dots per inch. Other units leave
                // the default, as they give only a ratio of the sides.
                info.dDpiX = x * 2.54;
                info.dDpiY = y * 2.54;
            }
        }
        // The start-of-frame markers carry the size. C4, C8 and CC lie in the same range but mark
        // other segments, whose bytes would be misread as a size.
        const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            info.nHeight = static_cast<int>(Big16(data, at + 5));
            info.nWidth = static_cast<int>(Big16(data, at + 7));
            return info.nWidth > 0 && info.nHeight > 0;
        }
        at += 2 + length;
    }
    return false;
}

bool ReadPng(const QByteArray& data, SZyrPictureInfo& info)
{
    qsizetype at = 8;
    bool header = false;
    while (at + 8 <= data.size()) {
        const unsigned long length = Big32(data, at);
        const QByteArray type = data.mid(at + 4, 4);
        if (type == "IHDR" && length >= 8) {
            info.nWidth = static_cast<int>(Big32(data, at + 8));
            info.nHeight = static_cast<int>(Big32(data, at + 12));
            header = true;
        } else if (type == "pHYs" && length >= 9 && Byte(data, at + 16) == 1) {
            const double x = static_cast<double>(Big32(data, at + 8)) / kInchesPerMetre;
            const double y = static_cast<double>(Big32(data, at + 12)) / kInchesPerMetre;
            if (x > 0 && y > 0) {
                info.dDpiX = x;
                info.dDpiY = y;
            }
        } else if (type == "IDAT" || type == "IEND") {
            break;
        }
        // Stops before an impossible length is added to the position.
        if (length > static_cast<unsigned long>(data.size()))
            break;
        // Length, type and checksum take 4 bytes each beside the chunk's data, hence 12.
        at += 12 + static_cast<qsizetype>(length);
    }
    return header && info.nWidth > 0 && info.nHeight > 0;
}

bool ReadBmp(const QByteArray& data, SZyrPictureInfo& info)
{
    if (data.size() < 26)
        return false;
    const unsigned long headerSize = Little32(data, 14);
    // The old 12-byte header has 16-bit sizes and no resolution.
    if (headerSize == 12) {
        info.nWidth = static_cast<int>(Byte(data, 18) | Byte(data, 19) << 8);
        info.nHeight = static_cast<int>(Byte(data, 20) | Byte(data, 21) << 8);
    } else if (headerSize >= 40 && data.size() >= 46) {
        info.nWidth = static_cast<int>(static_cast<qint32>(Little32(data, 18)));
        // A negative height only says that the rows are stored from the top down.
        info.nHeight = std::abs(static_cast<int>(static_cast<qint32>(Little32(data, 22))));
        const double x = static_cast<double>(Little32(data, 38)) / kInchesPerMetre;
        const double y = static_cast<double>(Little32(data, 42)) / kInchesPerMetre;
        if (x > 0 && y > 0) {
            info.dDpiX = x;
            info.dDpiY = y;
        }
    }
    return info.nWidth > 0 && info.nHeight > 0;
}

long long Emu(int pixels, double dpi)
{
    // 192 pixels at 96 dpi are 2 inches, that is 144 points, times kZyrEmuPerPoint. The readers
    // replace the default only with positive values, so dpi is not 0 after a read.
    return std::llround(pixels / dpi * 72.0 * kZyrEmuPerPoint);
}

} // namespace

long long SZyrPictureInfo::NaturalCx() const
{
    return Emu(nWidth, dDpiX);
}

long long SZyrPictureInfo::NaturalCy() const
{
    return Emu(nHeight, dDpiY);
}

bool ZyrReadPictureInfo(const QByteArray& data, SZyrPictureInfo& info)
{
    info = SZyrPictureInfo{};
    info.dDpiX = info.dDpiY = kDefaultDpi;
    if (data.startsWith("\xFF\xD8")) {
        // The extension is set before the header is read, so it is filled in even when the result
        // is false.
        info.strExtension = QStringLiteral("jpeg");
        return ReadJpeg(data, info);
    }
    if (data.startsWith("\x89PNG\r\n\x1A\n")) {
        info.strExtension = QStringLiteral("png");
        return ReadPng(data, info);
    }
    if (data.startsWith("BM")) {
        info.strExtension = QStringLiteral("bmp");
        return ReadBmp(data, info);
    }
    return false;
}
