#pragma once

#include <QString>
#include <QStringList>

// The program's command line: the command it is to carry out without its main window (0: none),
// whether the program goes on with its window afterwards, and what the framework itself reads
// (the first plain parameter, a file to open). The product parses its switches on top.
class CZyrCommandLineInfo
{
public:
    enum EShellCommand
    {
        kFileNew,
        kFileOpen,
    };

    virtual ~CZyrCommandLineInfo() = default;

    // Every argument after the program's name, in order; a leading "-" or "/" marks a flag and is
    // removed before the parameter is parsed.
    void ParseCommandLine(const QStringList& arguments);
    // One parameter as the framework hands it over.
    virtual void ParseParam(const QString& param, bool isFlag, bool isLast);
    // No command, the program ends after one.
    virtual void Reset();

    // The arguments for the log, one blank between them, secret ones masked.
    QString GetArgumentText() const;
    // The first argument, the command's switch word.
    QString GetSwitchWord() const { return m_arguments.value(0); }
    // The sentence that refuses a command line that names no command it can run; empty for one
    // that is fine.
    virtual QString GetRefusal() const { return QString(); }

    int m_nCommandId = 0;
    int m_nKeepRunning = 0;
    EShellCommand m_nShellCommand = kFileNew;
    QString m_strFileName;

protected:
    // Whether the parameter at the position (1 for the first) holds a secret that no log shows.
    virtual bool IsSecretParam(int) const { return false; }
    // Whether the parameter at the position (1 for the first) names a file: a leading "/" is then
    // the root of its path, never a switch mark.
    virtual bool IsPathParam(int) const { return false; }

private:
    QStringList m_arguments;
};
