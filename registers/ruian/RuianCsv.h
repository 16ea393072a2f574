#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class CZyrCsvFile;
class CRuianProgress;

// The files of the address register's downloads: Windows-1250 text, one record a line, fields
// separated by ";". Every failure is raised as a database exception whose text is the message
// for the user.

// Opens the file for reading; a missing file and one that does not open fail.
void OpenCsvForReading(CZyrCsvFile& file, const QString& path);
// The lines of the file that are not empty (a line of blanks counts).
long CountCsvRecords(const QString& path);
// The same, failing for a file of no line or of one line: a header without data.
long CountCsvRecordsMinTwo(const QString& path);
// The first line; an empty one fails.
QString ReadCsvHeaderLine(const QString& path);
// The first line must equal the expected header exactly, byte for byte.
void CheckCsvHeader(const QString& path, const QString& expected);
// The size of the text columns the imports write.
inline constexpr int kRuianTextSize = 255;
// A stored text longer than its column stops the import, naming the file and the line (counted
// from 1, the header included): the database kinds would not agree on what to keep of it.
void CheckCsvTextSize(const QString& path, long line, const QString& text, int size);

// One file of an import read as its loaders read it: counted, its header checked, then every data
// line handed over with its fields and its line number, the progress stepped after each. A data
// line with fewer than minFields fields stops the import. A file needs a data line unless it may
// be empty, when a file without any line is passed over. Answers the number of lines after the
// header, blank ones included.
struct SRuianFile
{
    QString name;
    QString header;
    qsizetype minFields = 0;
    QString progressText;
    // Follows the phase's text at each line: %1 the line after the header, %2 their count.
    QString stepText = QStringLiteral("(%1/%2)");
    bool mayBeEmpty = false;
};
long ReadRuianFile(const QString& folder, const SRuianFile& file, CRuianProgress& progress,
                   const std::function<void(const QStringList& fields, long line)>& take);

// The folder text as the folder pages give it: a "/" after a text that does not end with one and
// before one that does not start with one; an empty text stays empty.
QString RuianFolder(QString text);
// The folder and a name in it, joined by exactly one "/".
QString RuianPath(const QString& folder, const QString& name);
