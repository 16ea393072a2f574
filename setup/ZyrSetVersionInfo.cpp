#include "setup/ZyrSetVersionInfo.h"

#include <QFile>
#include <QLocale>

namespace {

// The marker in two pieces, so that the installer's own code holds no false record: only its
// embedded record carries the marker whole.
QByteArray Marker()
{
    return QByteArray("\x1bZYR-VERSION") + QByteArray("-RECORD\x1b");
}

// The value of the line "key=value" in the record.
QByteArray Field(const QByteArray& record, const QByteArray& key)
{
    const qsizetype start = record.indexOf(key + '=');
    if (start < 0)
        return QByteArray();
    const qsizetype from = start + key.size() + 1;
    return record.mid(from, record.indexOf('\n', from) - from);
}

} // namespace

std::optional<SZyrSetVersionInfo> SZyrSetVersionInfo::Read(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    const qsizetype at = bytes.indexOf(Marker());
    if (at < 0)
        return std::nullopt;
    const qsizetype end = bytes.indexOf('\0', at);
    const QByteArray record = bytes.mid(at, end < 0 ? -1 : end - at);
    const QByteArray translation = Field(record, "Translation").replace(' ', QByteArray()).toLower();
    return SZyrSetVersionInfo{QString::fromLatin1(Field(record, "FileVersion")), QString::fromLatin1(translation)};
}

QString SZyrSetVersionInfo::LanguageName() const
{
    bool ok = false;
    const int language = translation.left(4).toInt(&ok, 16);
    // The primary language of the Windows language number: the installer's sets know a few.
    const struct
    {
        int primary;
        QLocale::Language language;
    } names[] = {{0x05, QLocale::Czech}, {0x09, QLocale::English}, {0x1b, QLocale::Slovak}, {0x07, QLocale::German}};
    for (const auto& name : names)
        if (ok && (language & 0x3ff) == name.primary)
            return QLocale::languageToString(name.language);
    return translation.left(4);
}
