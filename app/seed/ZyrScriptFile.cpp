/*
 * Writes one text file through a single open handle: the constructor truncates it, Write encodes
 * and appends, Close flushes, and a failure leaves through Fail as an exception that names the
 * file.
 */
#include "app/seed/ZyrScriptFile.h"

#include "framework/platform/values/Cp1250.h"

#include <stdexcept>

namespace {

const char* const kOpenFailed = "Soubor \"%1\" se nepodařilo otevřít !";
const char* const kWriteFailed = "Do souboru \"%1\" se nepodařilo zapsat !";

} // namespace

CZyrScriptFile::CZyrScriptFile(const QString& path) : m_file(path)
{
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        Fail(kOpenFailed);
}

void CZyrScriptFile::Write(const QString& text)
{
    // Callers pass bare line feeds: "a\nb" becomes four bytes, while a CR LF already present would
    // become CR CR LF.
    const QByteArray bytes = Cp1250::Encode(QString(text).replace(QLatin1Char('\n'), QLatin1String("\r\n")));
    if (m_file.write(bytes) != bytes.size())
        Fail(kWriteFailed);
}

void CZyrScriptFile::Close()
{
    // QFile buffers, so a full disk may show only here.
    if (!m_file.flush())
        Fail(kWriteFailed);
    m_file.close();
}

void CZyrScriptFile::Fail(const char* what) const
{
    throw std::runtime_error(QString::fromUtf8(what).arg(m_file.fileName()).toStdString());
}
