#pragma once

#include <QString>
#include <QStringList>

// The installer's own examination of its arguments: the log switch, the edition word that follows
// the addpath switch, the unattended switch, and the first argument that is no switch.
class CZyrSetCommandLine
{
public:
    // The arguments after the program's name, in order.
    explicit CZyrSetCommandLine(const QStringList& arguments);

    bool IsLog() const { return m_bLog; }
    const QString& GetAddPath() const { return m_strAddPath; }
    const QString& GetFileName() const { return m_strFileName; }
    // A run without a screen: the wizard finished on its default folder, every question answered No.
    bool IsUnattended() const { return m_bUnattended; }

private:
    bool m_bLog = false;
    QString m_strAddPath;
    QString m_strFileName;
    bool m_bUnattended = false;
};
