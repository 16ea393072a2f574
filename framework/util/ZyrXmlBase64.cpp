/*
 * Converts binary values to Base64 text and back: the encoder breaks its text into lines of 64
 * characters, and the decoder skips those line breaks.
 */
#include "framework/util/ZyrXmlDocument.h"

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int kCharsPerLine = 64;

int SixBits(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'A' && u <= u'Z')
        return u - u'A';
    if (u >= u'a' && u <= u'z')
        return u - u'a' + 26;
    if (u >= u'0' && u <= u'9')
        return u - u'0' + 52;
    if (u == u'+')
        return 62;
    if (u == u'/')
        return 63;
    return 0; // "=" and characters the encoder never writes
}

} // namespace

QString CZyrXmlDocument::EncodeBase64(const QByteArray& bytes)
{
    // A group of up to three bytes gives four characters: the single byte "M" (77) splits into 19
    // and 16 and becomes "TQ==".
    const qsizetype groups = (bytes.size() + 2) / 3;
    // The characters go straight into a text of the largest length, cut to what was written:
    // every binary value of an export is written here.
    QString text(2 + groups * 4 + (groups * 4 / kCharsPerLine + 1) * 2, Qt::Uninitialized);
    // The buffer starts uninitialized, so the final truncate must cut off whatever was not
    // written.
    char16_t* out = reinterpret_cast<char16_t*>(text.data());
    const auto lineBreak = [&out] {
        *out++ = u'\r';
        *out++ = u'\n';
    };
    lineBreak();
    int column = 0;
    for (qsizetype i = 0; i < bytes.size(); i += 3) {
        const qsizetype left = bytes.size() - i;
        const auto b0 = static_cast<unsigned char>(bytes[i]);
        const auto b1 = left > 1 ? static_cast<unsigned char>(bytes[i + 1]) : 0u;
        const auto b2 = left > 2 ? static_cast<unsigned char>(bytes[i + 2]) : 0u;
        *out++ = char16_t(kAlphabet[b0 >> 2]);
        *out++ = char16_t(kAlphabet[((b0 & 0x03) << 4) | (b1 >> 4)]);
        *out++ = left > 1 ? char16_t(kAlphabet[((b1 & 0x0F) << 2) | (b2 >> 6)]) : u'=';
        *out++ = left > 2 ? char16_t(kAlphabet[b2 & 0x3F]) : u'=';
        column += 4;
        // A short last group ends its line too; one condition for both cases keeps a short group
        // that also fills the line from getting two breaks.
        if (column == kCharsPerLine || left < 3) {
            lineBreak();
            column = 0;
        }
    }
    text.truncate(out - reinterpret_cast<const char16_t*>(text.constData()));
    return text;
}

qsizetype CZyrXmlDocument::DecodeBase64(QStringView text, char* buffer, qsizetype capacity)
{
    // A capacity of zero asks for a buffer size. The answer is an upper bound, since line breaks
    // and padding are counted as data.
    if (capacity == 0)
        return text.size() / 4 * 3 + 3;
    qsizetype written = 0;
    int group[4] = {};
    int filled = 0;
    int padding = 0;
    for (const QChar c : text) {
        if (c == u'\r' || c == u'\n')
            continue;
        if (c == u'=')
            ++padding;
        group[filled++] = SixBits(c);
        if (filled < 4)
            continue;
        // Padding shortens the group: "TQ==" has two signs, so one byte, 77, is written.
        const int count = std::max(0, 3 - padding);
        // Too small a buffer gives 0, though earlier groups are already in it.
        if (written + count > capacity)
            return 0;
        const unsigned bits = (group[0] << 18) | (group[1] << 12) | (group[2] << 6) | group[3];
        const char decoded[3] = {static_cast<char>(bits >> 16), static_cast<char>(bits >> 8), static_cast<char>(bits)};
        for (int k = 0; k < count; ++k)
            buffer[written++] = decoded[k];
        filled = 0;
        padding = 0;
    }
    // A last group of fewer than four characters is dropped.
    return written;
}
