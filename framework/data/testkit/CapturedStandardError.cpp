/*
 * Points the process's standard error descriptor at a file and later back at its saved duplicate.
 */
#include "framework/data/testkit/CapturedStandardError.h"

#include <QFile>
#include <cstdio>
#include <unistd.h>

CCapturedStandardError::CCapturedStandardError(const QString& path) : m_strPath(path)
{
    // Text buffered earlier must reach the old target before the descriptor changes.
    std::fflush(stderr);
    m_nSaved = ::dup(STDERR_FILENO);
    std::FILE* file = std::fopen(QFile::encodeName(path).constData(), "w");
    ::dup2(::fileno(file), STDERR_FILENO);
    std::fclose(file);
}

QString CCapturedStandardError::Text()
{
    Restore();
    QFile file(m_strPath);
    return file.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(file.readAll()) : QStringLiteral("<none>");
}

void CCapturedStandardError::Restore()
{
    // After Text has ended the capture, the destructor's call stops here.
    if (m_nSaved < 0)
        return;
    std::fflush(stderr);
    ::dup2(m_nSaved, STDERR_FILENO);
    ::close(m_nSaved);
    m_nSaved = -1;
}
