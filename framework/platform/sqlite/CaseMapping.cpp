#include "framework/platform/sqlite/CaseMapping.h"

#include <QString>

namespace CaseMapping {

namespace {

QString FromUtf8(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

} // namespace

QByteArray ToUpper(std::string_view utf8)
{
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
