#pragma once

#include <QByteArray>

// Base64 of the authentication exchange: the standard alphabet, "=" padding, no line breaks.
QByteArray MailBase64Encode(const QByteArray& bytes);

// Decodes from the start up to the first "=" or the first character outside the alphabet (so the CR LF that ends
// a server reply ends the text too); a last group of n characters gives n - 1 bytes.
QByteArray MailBase64Decode(const QByteArray& text);
