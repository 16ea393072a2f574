/*
 * Reads an exchange file line by line, splits lines into fields at "|" and converts fields on
 * request. Input that breaks the format ends in a CMeltaRefusal, whose message gives the file and
 * line. That line is the last one read, so a record's fields should be converted before the next
 * record is fetched.
 */
#include "registers/railway/MeltaReader.h"

#include "framework/platform/values/Cp1250.h"
#include "registers/railway/MeltaFile.h"

#include <QRegularExpression>
#include <QUuid>
#include <algorithm>

CMeltaReader::CMeltaReader(const QString& path, int limit) : m_file(path), m_nLimit(limit)
{
    if (!m_file.open(QIODevice::ReadOnly))
        throw CMeltaRefusal(QStringLiteral("Soubor '%1' chybí nebo jej nelze otevřít.").arg(path));
}

// Always throws, so the code after a call to it runs only for accepted input.
void CMeltaReader::Refuse(const QString& reason) const
{
    throw CMeltaRefusal(QStringLiteral("Soubor '%1', řádek %2: %3").arg(m_file.fileName()).arg(m_nLine).arg(reason));
}

std::optional<QString> CMeltaReader::NextLine()
{
    if (m_file.atEnd())
        return std::nullopt;
    ++m_nLine;
    // The windows code page has one byte per character: the limit and a CR LF, and one more to
    // tell a line too long.
    QByteArray bytes = m_file.readLine(m_nLimit + 3);
    if (bytes.isEmpty() && !m_file.atEnd())
        Refuse(QStringLiteral("soubor nelze přečíst."));
    if (!bytes.endsWith('\n')) {
        // The allowance of one byte covers a line of full length whose CR was written but whose LF
        // was not.
        if (m_file.atEnd() && bytes.size() <= m_nLimit + 1)
            Refuse(QStringLiteral("řádek není ukončen, soubor je zkrácený."));
        Refuse(QStringLiteral("řádek je delší než %1 znaků.").arg(m_nLimit));
    }
    bytes.chop(bytes.endsWith("\r\n") ? 2 : 1);
    // Still needed after the bounded read: with a limit of 10, 11 characters and CR LF fit the 13
    // bytes requested and end properly, yet are one character too long.
    if (bytes.size() > m_nLimit)
        Refuse(QStringLiteral("řádek je delší než %1 znaků.").arg(m_nLimit));
    return Cp1250::Decode(bytes);
}

std::optional<QStringList> CMeltaReader::NextRecord(int fields)
{
    std::optional<QString> line = NextLine();
    if (!line)
        return std::nullopt;
    if (line->trimmed().isEmpty()) {
        // A blank line ends the records. The rest is read only to make sure that nothing but blank
        // lines follows, so data after a gap isn't silently dropped.
        while ((line = NextLine())) {
            if (!line->trimmed().isEmpty())
                Refuse(QStringLiteral("záznam následuje po prázdném řádku."));
        }
        return std::nullopt;
    }
    QStringList record = line->split(QLatin1Char('|'));
    // Only too few fields are refused; extra ones stay in the record.
    if (record.size() < fields)
        Refuse(QStringLiteral("záznam má %1 polí místo %2.").arg(record.size()).arg(fields));
    return record;
}

QString CMeltaReader::Text(const QStringList& record, int index, int width) const
{
    // An index beyond the record yields an empty string, not an error.
    const QString text = record.value(index);
    if (text.size() > width)
        Refuse(QStringLiteral("pole %1 je delší než %2 znaků.").arg(index + 1).arg(width));
    // A database column would keep the text cut at a null character, and no timetable text holds one.
    if (std::any_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7F; }))
        Refuse(QStringLiteral("pole %1 obsahuje řídicí znak.").arg(index + 1));
    return text;
}

int CMeltaReader::Int(const QStringList& record, int index) const
{
    // Nine digits at most keep the value within int. An empty field counts as 0 below, but a field
    // of blanks alone is refused.
    static const QRegularExpression number(QStringLiteral("^ *[-+]?\\d{1,9} *$"));
    const QString text = record.value(index);
    if (text.isEmpty())
        return 0;
    if (!number.match(text).hasMatch())
        Refuse(QStringLiteral("pole %1 ('%2') není celé číslo.").arg(index + 1).arg(text));
    return text.trimmed().toInt();
}

std::optional<int> CMeltaReader::SecondsOfDay(const QStringList& record, int index) const
{
    static const QRegularExpression time(QStringLiteral("^ *(\\d{1,2}):(\\d{1,2})(?:,(\\d))? *$"));
    const QString text = record.value(index);
    if (text.trimmed().isEmpty())
        return std::nullopt;
    const QRegularExpressionMatch match = time.match(text);
    // After a failed match the captures are empty and convert to 0; the check below refuses the
    // field before they are used.
    const int hours = match.captured(1).toInt();
    const int minutes = match.captured(2).toInt();
    if (!match.hasMatch() || hours > 23 || minutes > 59)
        Refuse(QStringLiteral("pole %1 ('%2') není čas ve tvaru h:m,d.").arg(index + 1).arg(text));
    // The digit after the comma is tenths of a minute, 6 seconds each: "7:05,5" gives 25200 + 300
    // + 30 = 25530. Without it the last term is 0.
    return hours * 3600 + minutes * 60 + match.captured(3).toInt() * 6;
}

QString CMeltaReader::Guid(const QStringList& record, int index) const
{
    const QString text = record.value(index);
    // The length of 36 admits only the form with hyphens and no braces, which QUuid alone would
    // also accept. The null GUID is refused too.
    if (text.size() != 36 || QUuid::fromString(text).isNull())
        Refuse(QStringLiteral("pole %1 ('%2') není identifikátor GUID.").arg(index + 1).arg(text));
    return text;
}

std::optional<QDate> MeltaPeriodStart(const QString& line)
{
    // The blanks between the parts are optional, so "01012024|31122024" and "1 1 2024|31 12 2024"
    // both give 1 January 2024.
    static const QRegularExpression period(
        QStringLiteral("^\\s*(\\d{1,2})\\s*(\\d{1,2})\\s*(\\d{1,5})\\|\\s*(\\d{1,2})\\s*(\\d{1,2})\\s*(\\d{1,4})"));
    const QRegularExpressionMatch match = period.match(line);
    if (!match.hasMatch())
        return std::nullopt;
    const auto date = [&match](int first) {
        return MeltaValidDate(match.captured(first).toInt(), match.captured(first + 1).toInt(),
                              match.captured(first + 2).toInt());
    };
    const std::optional<QDate> start = date(1);
    // The end must be a valid date as well, though only the start is returned.
    return start && date(4) ? start : std::nullopt;
}
