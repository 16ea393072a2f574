#pragma once

#include <QString>

// The log that the program's update reads while the installer runs: a file beside the installer,
// which the update leaves there empty and a run by hand makes. Each line is appended by an
// open, one write and a close, so that the reader in the other process sees whole lines.
class CZyrSetLog
{
public:
    // The log of the installer whose program file is the path given: the path and ".log".
    explicit CZyrSetLog(const QString& programFile);

    void SetOn(bool on) { m_bOn = on; }
    bool IsOn() const { return m_bOn; }
    const QString& GetPath() const { return m_strPath; }

    // Appends the text and CR LF in Windows-1250 while the log is on, making the file when it is
    // missing. A file that cannot be written turns the log off and throws CZyrSetException.
    void WriteLogLine(const QString& text);
    void LogOk(const QString& text) { WriteLogLine(QStringLiteral("OK ") + text); }
    void LogError(const QString& text) { WriteLogLine(QStringLiteral("ERROR ") + text); }
    void LogUserAbort() { LogError(QStringLiteral("Předčasné ukončení uživatelem!")); }

private:
    QString m_strPath;
    bool m_bOn = false;
};
