#include "app/ZyrCommandLineInfo.h"

#include <QFileInfo>

namespace {

const QString kMasked = QStringLiteral("*****");

// "-x" is a switch; "/x" is one too unless it is a path of this file system, which starts with
// "/" as well: one with a further "/" or one that exists.
bool IsSwitch(const QString& argument)
{
    if (argument.startsWith(QLatin1Char('-')))
        return true;
    return argument.startsWith(QLatin1Char('/')) && argument.indexOf(QLatin1Char('/'), 1) < 0 &&
           !QFileInfo::exists(argument);
}

} // namespace

void CZyrCommandLineInfo::ParseCommandLine(const QStringList& arguments)
{
    m_arguments = arguments;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        const bool isFlag = !IsPathParam(static_cast<int>(i + 1)) && IsSwitch(argument);
        ParseParam(isFlag ? argument.mid(1) : argument, isFlag, i + 1 == arguments.size());
    }
}

void CZyrCommandLineInfo::ParseParam(const QString& param, bool isFlag, bool)
{
    if (!isFlag && m_strFileName.isEmpty()) {
        m_strFileName = param;
        m_nShellCommand = kFileOpen;
    }
}

void CZyrCommandLineInfo::Reset()
{
    m_nCommandId = 0;
    m_nKeepRunning = 0;
}

QString CZyrCommandLineInfo::GetArgumentText() const
{
    QStringList shown;
    for (qsizetype i = 0; i < m_arguments.size(); ++i)
        shown << (IsSecretParam(static_cast<int>(i + 1)) && !m_arguments[i].isEmpty() ? kMasked : m_arguments[i]);
    return shown.join(QLatin1Char(' '));
}
