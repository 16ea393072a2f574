#pragma once

#include <QFile>
#include <QString>

// Stand-in for the platform's text file read line by line: lines are in the ANSI code page
// (Windows-1250), their line ends (LF or CR LF) removed.
class CStdioFile
{
public:
    CStdioFile() = default;
    virtual ~CStdioFile() = default;
    CStdioFile(const CStdioFile&) = delete;
    CStdioFile& operator=(const CStdioFile&) = delete;

    // Opens the file for reading text.
    bool Open(const QString& path);
    void Close();
    // FALSE at the end of the file.
    bool ReadString(QString& line);
    // No line is left to read: tells an empty line from the end of the file.
    bool AtEnd() const { return !m_file.isOpen() || m_file.atEnd(); }
    // The line read last ended with its line end: a last line without one is cut off.
    bool LineEnded() const { return m_bLineEnded; }

private:
    QFile m_file;
    bool m_bLineEnded = false;
};
