#include "framework/platform/StdioFile.h"

#include "framework/platform/values/Cp1250.h"

bool CStdioFile::Open(const QString& path)
{
    m_file.setFileName(path);
    return m_file.open(QIODevice::ReadOnly);
}

void CStdioFile::Close()
{
    m_file.close();
}

bool CStdioFile::ReadString(QString& line)
{
    line.clear();
    if (!m_file.isOpen() || m_file.atEnd())
        return false;
    QByteArray bytes = m_file.readLine();
    m_bLineEnded = bytes.endsWith('\n');
    if (m_bLineEnded)
        bytes.chop(1);
    if (bytes.endsWith('\r'))
        bytes.chop(1);
    line = Cp1250::Decode(bytes);
    return true;
}
