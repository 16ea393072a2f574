#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

// Converts files with the office suite run headless, when it is installed: Word 97 binaries to
// OOXML, documents to PDF. The program is called with an argument list (no shell), with a
// profile of its own and on a copy of the input in the user's private temporary folder, in a
// process group of its own that is ended as a whole after the time limit and when the run ends.
class CZyrOfficeConverter
{
public:
    static constexpr int kTimeLimitMs = 60000;

    // The suite's program, empty when it is not installed.
    static QString Program();
    // Runs the suite headless with its profile in profileFolder and the arguments after it; what it wrote in output.
    // False, with the reason in error, when it is missing, cannot start or runs longer than timeLimitMs. Nothing the
    // run started stays running after it.
    static bool Run(const QString& profileFolder, const QStringList& arguments, int timeLimitMs, QByteArray& output,
                    QString& error);
    // The converted bytes in the format ("docx", "pdf"); nullopt, with the reason in error, when
    // the suite is missing, fails or runs too long.
    static std::optional<QByteArray> Convert(const QByteArray& input, const QString& inputExtension,
                                             const QString& format, QString& error);
};

// True for the bytes of a Word 97 binary (an OLE compound file).
bool ZyrIsWord97File(const QByteArray& head);
