#include "framework/data/errors/ZyrMessageService.h"

namespace {

// The record separator of the character set: no text that a user types or a database gives holds it.
constexpr QChar kDetailsMark(0x1e);

} // namespace

QString ZyrWithDetails(const QString& text, const QString& details)
{
    return details.isEmpty() ? text : text + kDetailsMark + details;
}

QString ZyrTextOf(const QString& message)
{
    return message.section(kDetailsMark, 0, 0);
}

QString ZyrDetailsOf(const QString& message)
{
    return message.section(kDetailsMark, 1);
}

QString ZyrAppendText(const QString& message, const QString& more)
{
    return ZyrWithDetails(ZyrTextOf(message) + more, ZyrDetailsOf(message));
}

QString ZyrPlainMessage(const QString& message)
{
    const QString details = ZyrDetailsOf(message);
    return details.isEmpty() ? message : ZyrTextOf(message) + QStringLiteral("\r\n") + details;
}
