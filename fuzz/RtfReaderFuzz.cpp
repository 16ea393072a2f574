// Fuzz target of the RTF reader (build and a long session: see CMakeLists.txt beside it).
//
// Besides crashes, hangs and memory errors it checks that what the writer makes of a read document
// reads back to a document that the writer writes the same way.
#include "framework/ui/richtext/ZyrRtfReader.h"
#include "framework/ui/richtext/ZyrRtfWriter.h"

#include <QGuiApplication>
#include <QTextDocument>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static std::unique_ptr<QGuiApplication> application = std::make_unique<QGuiApplication>(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray rtf(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QTextDocument document;
    if (!CZyrRtfReader::Read(rtf, document))
        return 0;
    const QByteArray written = CZyrRtfWriter::Write(document);
    QTextDocument again;
    if (!CZyrRtfReader::Read(written, again))
        std::abort();
    const QByteArray rewritten = CZyrRtfWriter::Write(again);
    if (rewritten != written) {
        std::fprintf(stderr, "written:\n%s\nrewritten:\n%s\n", written.constData(), rewritten.constData());
        std::abort();
    }
    return 0;
}
