#pragma once

#include <QByteArray>
#include <QString>
#include <string_view>

// Unicode upper and lower case of UTF-8 text for the database functions; SQLite's own change
// ASCII letters only. Full mappings apply, so a result may be longer than its input ("ß" → "SS");
// bytes that are not valid UTF-8 come back as U+FFFD.
namespace CaseMapping {

QByteArray ToUpper(std::string_view utf8);
QByteArray ToLower(std::string_view utf8);
// ToUpper of the UTF-8 of a valid UTF-16 text, as text.
QString TextToUpper(const QString& text);

} // namespace CaseMapping
