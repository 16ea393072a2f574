#pragma once

#include <QDate>
#include <QFile>
#include <QString>
#include <QStringList>
#include <optional>
#include <stdexcept>

// A received file that cannot be taken as it stands; its text names the file and the line. The
// whole batch is refused with it: half of a timetable is worse than none.
class CMeltaRefusal : public std::runtime_error
{
public:
    explicit CMeltaRefusal(const QString& text) : std::runtime_error(text.toStdString()), m_strText(text) {}
    const QString& Text() const { return m_strText; }

private:
    QString m_strText;
};

// The lines of one text file received from the railway timetable system, read one at a time, so
// that no file of any size is held whole. LF and CR LF both end a line. A missing file, a line
// over the limit of its file, a last line without its end and a read error refuse the file.
class CMeltaReader
{
public:
    CMeltaReader(const QString& path, int limit);

    // The next line; none at the end of the file.
    std::optional<QString> NextLine();
    // The next record, split into its fields: none at the end, where blank lines may close the
    // file. A record of fewer fields, or one after a blank line, is refused.
    std::optional<QStringList> NextRecord(int fields);

    // Refuses the file at the line read last.
    [[noreturn]] void Refuse(const QString& reason) const;
    // The text field at the index (from 0); refused when longer than its width or holding a control
    // character.
    QString Text(const QStringList& record, int index, int width) const;
    // The decimal number of the field; 0 for an empty one, refused when it is anything else.
    int Int(const QStringList& record, int index) const;
    // "%d:%d,%d" (hours, minutes, tenths of a minute) as seconds since midnight; none for an empty
    // field, refused when it is anything else.
    std::optional<int> SecondsOfDay(const QStringList& record, int index) const;
    // A GUID of 36 characters without braces; refused when it is not one.
    QString Guid(const QStringList& record, int index) const;

private:
    QFile m_file;
    int m_nLimit;
    int m_nLine = 0;
};

// The start date of the period line "%2d%2d%5d|%2d%2d%4d"; none unless both dates are valid.
std::optional<QDate> MeltaPeriodStart(const QString& line);
