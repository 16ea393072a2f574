#pragma once

#include <QString>
#include <QStringList>

// The installer's own examination of its arguments: the log switch, the edition word that follows
// the addpath switch, and the first argument that is no switch.
class CZyrSetCommandLine
{
public:
    // The arguments after the program's name, in order.
    explicit CZyrSetCommandLine(const QStringList& arguments);

    bool IsLog() const { return m_bLog; }
    const QString& GetAddPath() const { return m_strAddPath; }
    const QString& GetFileName() const { return m_strFileName; }

private:
    bool m_bLog = false;
    QString m_strAddPath;
    QString m_strFileName;
};
