#pragma once

#include <QByteArray>

// The 16 bytes of MD5 of the bytes.
QByteArray SmtpMd5(const QByteArray& bytes);
// The 16 bytes of HMAC-MD5 of the data under the key.
QByteArray SmtpHmacMd5(const QByteArray& key, const QByteArray& data);
// Random bytes of the system's source, as lowercase hexadecimal digits (two per byte).
QByteArray SmtpRandomHex(int byteCount);
