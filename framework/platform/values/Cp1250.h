#pragma once

#include <QByteArray>
#include <QString>

// Windows-1250, the code page of the system's files and mail. Text inside the program is
// Unicode; this codec runs only at file and mail boundaries.
namespace Cp1250 {

inline constexpr char kReplacement = '?';

QString Decode(const QByteArray& bytes);

// Characters that the code page cannot hold become '?'; lossCount, when given, receives
// how many characters were replaced, so callers can report the conversion loss.
QByteArray Encode(QStringView text, int* lossCount = nullptr);

// True when every character of the text exists in Windows-1250.
bool CanEncode(const QString& text);
// True when the code page holds the character (a surrogate never).
bool CanEncodeCharacter(char16_t c);

} // namespace Cp1250
