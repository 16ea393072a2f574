#pragma once

#include <QFile>
#include <QString>

// One script file being written: created anew, its text stored in Windows-1250 with every
// line feed as CR LF, as the system's script files are.
class CZyrScriptFile
{
public:
    // Throws std::runtime_error when the file cannot be created.
    explicit CZyrScriptFile(const QString& path);

    void Write(const QString& text);
    // Throws std::runtime_error when the text did not reach the file completely.
    void Close();

private:
    [[noreturn]] void Fail(const char* what) const;

    QFile m_file;
};
