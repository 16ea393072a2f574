#include "registers/railway/MeltaReader.h"

#include "framework/platform/values/Cp1250.h"
#include "registers/railway/MeltaFile.h"

#include <QFile>
#include <QRegularExpression>

namespace {

// The number at the start of the text, as the C library's "%d" reads it.
std::optional<int> LeadingInt(const QString& text)
{
    static const QRegularExpression number(QStringLiteral("^\\s*([-+]?\\d+)"));
    const QRegularExpressionMatch match = number.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    return match.captured(1).toInt();
}

} // namespace

CMeltaReader::CMeltaReader(const QString& path)
{
    QFile file(path);
    m_bExists = file.open(QIODevice::ReadOnly);
    if (!m_bExists)
        return;
    m_lines = Cp1250::Decode(file.readAll()).split(QLatin1Char('\n'));
    // The text after the last line end is a line only when it holds something.
    if (!m_lines.isEmpty() && m_lines.last().isEmpty())
        m_lines.removeLast();
    for (QString& line : m_lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    }
}

std::optional<QString> CMeltaReader::NextLine(int limit)
{
    if (m_nNext >= m_lines.size() || m_lines[m_nNext].size() > limit) {
        m_nNext = m_lines.size();
        return std::nullopt;
    }
    return m_lines[m_nNext++];
}

std::optional<QStringList> CMeltaReader::NextRecord(int limit)
{
    const std::optional<QString> line = NextLine(limit);
    if (!line || line->size() <= 10) {
        m_nNext = m_lines.size();
        return std::nullopt;
    }
    return line->split(QLatin1Char('|'));
}

QString MeltaField(const QStringList& fields, int index, int width)
{
    return index < fields.size() ? fields[index].left(width) : QString();
}

int MeltaInt(const QStringList& fields, int index)
{
    return index < fields.size() ? LeadingInt(fields[index]).value_or(0) : 0;
}

int MeltaSecondsOfDay(const QString& time)
{
    const QStringList hours = time.split(QLatin1Char(':'));
    const QStringList minutes = hours.size() > 1 ? hours[1].split(QLatin1Char(',')) : QStringList();
    const int h = LeadingInt(hours.value(0)).value_or(0);
    const int m = LeadingInt(minutes.value(0)).value_or(0);
    const int tenths = LeadingInt(minutes.value(1)).value_or(0);
    return h * 3600 + m * 60 + tenths * 6;
}

std::optional<QDate> MeltaPeriodStart(const QString& line)
{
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
    return start && date(4) ? start : std::nullopt;
}
