#include "setup/ZyrSetCommandLine.h"

namespace {

// The argument without its one switch mark, and whether it had one.
QString WithoutMark(const QString& argument, bool* marked = nullptr)
{
    const bool hasMark = argument.startsWith(u'-') || argument.startsWith(u'/');
    if (marked)
        *marked = hasMark;
    return hasMark ? argument.mid(1) : argument;
}

} // namespace

CZyrSetCommandLine::CZyrSetCommandLine(const QStringList& arguments)
{
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        bool marked = false;
        const QString word = WithoutMark(arguments[i], &marked);
        if (!marked && m_strFileName.isEmpty())
            m_strFileName = arguments[i];
        if (word == u"log")
            m_bLog = true;
        else if (marked && word == u"unattended")
            m_bUnattended = true;
        else if (marked && word == u"addpath" && i + 1 < arguments.size()) {
            // The word after the switch is examined too: "log" there still turns the log on.
            if (const QString edition = WithoutMark(arguments[i + 1]); !edition.isEmpty())
                m_strAddPath = edition;
        }
    }
}
