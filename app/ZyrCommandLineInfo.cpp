#include "app/ZyrCommandLineInfo.h"

namespace {

const QString kMasked = QStringLiteral("*****");

} // namespace

void CZyrCommandLineInfo::ParseCommandLine(const QStringList& arguments)
{
    m_arguments = arguments;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        const bool isFlag = argument.startsWith(QLatin1Char('-')) || argument.startsWith(QLatin1Char('/'));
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
