#include "notify/smtp/MailBase64.h"

namespace {

int SextetOf(char c)
{
    if (c >= 'A' && c <= 'Z')
        return c - 'A';
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 26;
    if (c >= '0' && c <= '9')
        return c - '0' + 52;
    if (c == '+')
        return 62;
    if (c == '/')
        return 63;
    return -1;
}

} // namespace

QByteArray MailBase64Encode(const QByteArray& bytes)
{
    return bytes.toBase64();
}

QByteArray MailBase64Decode(const QByteArray& text)
{
    QByteArray bytes;
    quint32 bits = 0;
    int count = 0;
    for (const char c : text) {
        const int sextet = SextetOf(c);
        if (sextet < 0)
            break;
        bits = (bits << 6) | static_cast<quint32>(sextet);
        if (++count == 4) {
            bytes.append(static_cast<char>(bits >> 16))
                .append(static_cast<char>(bits >> 8))
                .append(static_cast<char>(bits));
            bits = 0;
            count = 0;
        }
    }
    // The bits of a short last group stand at its top: n characters carry n - 1 whole bytes.
    for (int i = 0; i < count - 1; ++i)
        bytes.append(static_cast<char>(bits >> (6 * count - 8 * (i + 1))));
    return bytes;
}
