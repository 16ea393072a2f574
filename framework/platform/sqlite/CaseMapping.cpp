#include "framework/platform/sqlite/CaseMapping.h"

#include <QString>
#include <algorithm>

namespace CaseMapping {

namespace {

QString FromUtf8(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

} // namespace

QByteArray ToUpper(std::string_view utf8)
{
    // ASCII, what most texts of a database are, has only its letters a to z to change.
    if (std::all_of(utf8.begin(), utf8.end(), [](char c) { return uchar(c) < 0x80; })) {
        QByteArray upper(utf8.data(), qsizetype(utf8.size()));
        for (char& c : upper) {
            if (c >= 'a' && c <= 'z')
                c = char(c - ('a' - 'A'));
        }
        return upper;
    }
    return TextToUpper(FromUtf8(utf8)).toUtf8();
}

QString TextToUpper(const QString& text)
{
    return text.toUpper();
}

QByteArray ToLower(std::string_view utf8)
{
    return FromUtf8(utf8).toLower().toUtf8();
}

} // namespace CaseMapping
