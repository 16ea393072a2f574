// Fuzz target of the HTML reader (build: see CMakeLists.txt beside it): crashes, hangs and memory
// errors, and a read document written again must read back.
#include "framework/document/ZyrHtmlDocument.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <cstdint>
#include <cstdlib>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray html(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    // Pictures are looked for in an empty folder, so that none is found outside it.
    const QString folder = QStringLiteral("/tmp/html-fuzz-%1").arg(::getpid());
    QDir().mkpath(folder);
    CZyrDocModel document;
    QString error;
    if (!CZyrHtmlDocument::ReadMarkup(html, folder, document, error))
        return 0;
    const QString path = folder + QStringLiteral("/again.htm");
    CZyrDocModel again;
    if (!CZyrHtmlDocument::Write(document, path) || !CZyrHtmlDocument::Read(path, again, error))
        std::abort();
    QFile::remove(path);
    return 0;
}
