/*
 * Interprets reply text by plain searching, without keeping state between calls.
 */
#include "notify/smtp/SmtpReply.h"

namespace {

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool AnnouncementEnd(const QByteArray& text, qsizetype at)
{
    // A keyword at the very end may still be cut off, so it does not count yet.
    if (at >= text.size())
        return false;
    return text[at] == ' ' || text[at] == '=' || (text[at] == '\r' && at + 1 < text.size() && text[at + 1] == '\n');
}

} // namespace

bool HasSmtpKeyword(const QByteArray& reply, const QByteArray& keyword)
{
    const QByteArray text = reply.toUpper();
    const QByteArray sought = keyword.toUpper();
    // The search starts at 1 because a byte must stand before the keyword. In "250-AUTH LOGIN" the
    // keyword auth is found at 4, between "-" and a blank, and counts.
    for (qsizetype at = text.indexOf(sought, 1); at > 0; at = text.indexOf(sought, at + 1)) {
        const char before = text[at - 1];
        if ((before == ' ' || before == '-' || before == '=') && AnnouncementEnd(text, at + sought.size()))
            return true;
    }
    return false;
}

std::optional<int> SmtpFinalReplyCode(const QByteArray& collected)
{
    for (qsizetype start = 0;;) {
        const qsizetype end = collected.indexOf("\r\n", start);
        if (end < 0)
            return std::nullopt;
        const QByteArray line = collected.mid(start, end - start);
        // In "250-a", CR LF, "250 b", CR LF the first line is passed over for its "-"; start moves
        // to 7 and the second line gives 250.
        if (line.size() >= 3 && IsDigit(line[0]) && IsDigit(line[1]) && IsDigit(line[2]) &&
            (line.size() == 3 || line[3] == ' '))
            return line.left(3).toInt();
        start = end + 2;
    }
}
