// Fuzz target of the OOXML package reader (build: see CMakeLists.txt beside it). Besides crashes,
// hangs and memory errors it checks that what the reader accepts the writer writes and the reader
// takes back.
#include "framework/document/ZyrDocxReader.h"
#include "framework/document/ZyrDocxWriter.h"
#include "framework/document/ZyrZipArchive.h"

#include <QByteArray>
#include <QFile>
#include <cstdint>
#include <cstdlib>
#include <unistd.h>

namespace {

QByteArray Package(const std::vector<std::pair<QString, QByteArray>>& parts)
{
    // The fuzzer's bytes are the package itself; a written document is packed in memory through a file.
    QByteArray bytes;
    const QString path = QStringLiteral("/tmp/docx-fuzz-%1.docx").arg(::getpid());
    if (ZyrWriteZip(path, parts)) {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            bytes = file.readAll();
        file.remove();
    }
    return bytes;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray package(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    CZyrDocModel document;
    QString error;
    if (!CZyrDocxReader::Read(package, document, error))
        return 0;
    CZyrDocModel again;
    if (!CZyrDocxReader::Read(Package(CZyrDocxWriter::Parts(document)), again, error))
        std::abort();
    if (again.m_sections.size() != document.m_sections.size())
        std::abort();
    return 0;
}
