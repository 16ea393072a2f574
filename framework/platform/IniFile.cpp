#include "framework/platform/IniFile.h"

#include "framework/platform/values/Cp1250.h"

#include <QFile>

namespace {

QString MakeKey(const QString& section, const QString& key)
{
    return section.trimmed().toLower() + QLatin1Char('\n') + key.trimmed().toLower();
}

// Settings files are written by hand in Notepad-like editors: UTF-8 (with or without a
// byte-order mark) is taken when the bytes are valid UTF-8, else Windows-1250.
QString DecodeSettingsText(const QByteArray& bytes)
{
    QByteArray body = bytes;
    if (body.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(body.mid(3));
    const QString utf8 = QString::fromUtf8(body);
    if (!utf8.contains(QChar::ReplacementCharacter))
        return utf8;
    return Cp1250::Decode(body);
}

// A value enclosed in a pair of double quotes is read without them.
QString Unquote(const QString& value)
{
    if (value.size() >= 2 && value.startsWith(QLatin1Char('"')) && value.endsWith(QLatin1Char('"')))
        return value.mid(1, value.size() - 2);
    return value;
}

} // namespace

CIniFile::CIniFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    m_bExists = true;

    QString section;
    const QString text = DecodeSettingsText(file.readAll());
    for (const QString& rawLine : text.split(QLatin1Char('\n'))) {
        const QString line = rawLine.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')))
            continue;
        if (line.startsWith(QLatin1Char('['))) {
            const qsizetype end = line.indexOf(QLatin1Char(']'));
            section = line.mid(1, end < 0 ? -1 : end - 1);
            continue;
        }
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (equals <= 0)
            continue;
        const QString key = MakeKey(section, line.left(equals));
        // The first occurrence wins, as with the Windows reader.
        if (!m_values.contains(key))
            m_values.insert(key, Unquote(line.mid(equals + 1).trimmed()));
    }
}

QString CIniFile::ReadString(const QString& section, const QString& key, const QString& defaultValue) const
{
    const auto it = m_values.constFind(MakeKey(section, key));
    return it == m_values.constEnd() ? defaultValue : it.value();
}

QString CIniFile::Read(const QString& path, const QString& section, const QString& key, const QString& defaultValue)
{
    return CIniFile(path).ReadString(section, key, defaultValue);
}
