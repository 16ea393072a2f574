#pragma once

#include <QByteArray>
#include <string_view>

// Unicode upper and lower case of UTF-8 text for the database functions; SQLite's own change
// ASCII letters only. Full mappings apply, so a result may be longer than its input ("ß" → "SS");
// bytes that are not valid UTF-8 come back as U+FFFD.
namespace CaseMapping {

QByteArray ToUpper(std::string_view utf8);
QByteArray ToLower(std::string_view utf8);

} // namespace CaseMapping
