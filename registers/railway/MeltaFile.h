#pragma once

#include <QDate>
#include <QFile>
#include <QString>
#include <optional>

// One text file of the exchange with the railway timetable system: Windows-1250 lines that end
// with CR LF whatever the platform.
class CMeltaFile
{
public:
    explicit CMeltaFile(const QString& path) : m_file(path) {}

    // Creates the file anew; false when it cannot be written.
    bool Create();
    // Writes the text as it stands and the line end after it when asked; false on a write error.
    bool Write(const QString& text);
    bool WriteLine(const QString& text) { return Write(text + QStringLiteral("\r\n")); }
    void Close() { m_file.close(); }
    bool Remove() { return m_file.remove(); }

private:
    QFile m_file;
};

// The length of a period of the exchange, and of a calendar day string, in days.
inline constexpr int kMeltaPeriodDays = 400;

// The date of the parts; none for a year before 1900, a month outside 1 to 12, a day outside 1
// to 31 or a day the month does not have.
std::optional<QDate> MeltaValidDate(int day, int month, int year);
// A date as the framework displays it ("%d.%d.%d"), read as a calendar date when valid.
std::optional<QDate> MeltaDisplayDate(const QString& text);
// Calendar days from one displayed date to another (a daylight-saving change counts no hour).
std::optional<int> MeltaDaysBetween(const QString& from, const QString& to);
// DDMMYYYY.
QString MeltaDateText(const QDate& date);
// "00" and the three parts of a traffic point's identity as the other system knows it.
QString MeltaPointKey(const QString& kodSpravy, const QString& ideDopravny, const QString& kodObvodu);
