// Fuzz target of the RTF reader, outside the main build. Build and run from the repository root:
//
//   clang++-14 -std=c++20 -g -O1 -fPIC -fsanitize=fuzzer,address,undefined -Wall -Wextra -Werror -I. \
//       $(pkg-config --cflags Qt6Gui) fuzz/RtfReaderFuzz.cpp framework/ui/ZyrRtfReader.cpp \
//       framework/ui/ZyrRtfWriter.cpp framework/platform/Cp1250.cpp $(pkg-config --libs Qt6Gui) \
//       -o /tmp/rtf-fuzz
//   mkdir -p /tmp/rtf-corpus && cp framework/ui/tests/data/*.rtf /tmp/rtf-corpus/
//   QT_QPA_PLATFORM=offscreen /tmp/rtf-fuzz -dict=fuzz/rtf.dict -max_total_time=120 -max_len=4096 /tmp/rtf-corpus
//
// Besides crashes, hangs and memory errors it checks that what the writer makes of a read document
// reads back to a document that the writer writes the same way.
#include "framework/ui/ZyrRtfReader.h"
#include "framework/ui/ZyrRtfWriter.h"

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
