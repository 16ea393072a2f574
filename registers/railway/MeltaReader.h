#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>

// The lines of one text file received from the railway timetable system, read in turn. A missing
// file reads as an empty one; LF and CR LF both end a line.
class CMeltaReader
{
public:
    explicit CMeltaReader(const QString& path);

    bool Exists() const { return m_bExists; }
    // The next line, when there is one of at most limit characters; a longer line ends the file.
    std::optional<QString> NextLine(int limit);
    // The next record line: as NextLine, and a line of 10 characters or fewer ends the records too.
    std::optional<QStringList> NextRecord(int limit);

private:
    QStringList m_lines;
    qsizetype m_nNext = 0;
    bool m_bExists = false;
};

// The field at the index, cut to its width; empty when the line has fewer fields.
QString MeltaField(const QStringList& fields, int index, int width);
// The decimal number at the start of the field; 0 for an empty field or one without a number.
int MeltaInt(const QStringList& fields, int index);
// "%d:%d,%d": hours, minutes and tenths of a minute, as seconds since midnight; missing parts are 0.
int MeltaSecondsOfDay(const QString& time);
// The start date of the period line "%2d%2d%5d|%2d%2d%4d"; none unless both dates are valid.
std::optional<QDate> MeltaPeriodStart(const QString& line);
