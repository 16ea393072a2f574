#pragma once

#include <QByteArray>
#include <optional>

// Whether a reply announces the keyword: found anywhere without regard to case, not at the start of the text,
// after a blank, "-" or "=", and followed by a blank, "=" or CR LF (not by the end of the text).
bool HasSmtpKeyword(const QByteArray& reply, const QByteArray& keyword);

// The code of the final line of the reply text collected so far: the first complete line (CR LF) of at least five
// bytes that begins with three digits followed by a blank or by nothing; nullopt while none has arrived.
std::optional<int> SmtpFinalReplyCode(const QByteArray& collected);
