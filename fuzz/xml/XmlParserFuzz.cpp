/*
 * Drives the XML document class with arbitrary bytes, so that a crash, hang or memory error ends
 * the run. A recursive walk reads the tree through the document's own cursor. The in-memory copies
 * are then also searched, edited and Base64-decoded, while the file copy is only walked; nothing
 * is asserted about the results.
 */
#include "framework/util/ZyrXmlDocument.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <cstdint>
#include <unistd.h>

namespace {

// Walks every element the way the importers do: names, attributes, data, children.
void Walk(CZyrXmlDocument& doc, int depth)
{
    // Caps the recursion, not the walk: an element at depth 64 is read and its children are
    // skipped, but its siblings still follow.
    constexpr int kMaxDepth = 64;
    while (doc.FindElement()) {
        doc.GetElementName();
        for (int i = 0; i < 4 && !doc.GetAttributeName(i).isEmpty(); ++i)
            doc.GetAttribute(doc.GetAttributeName(i));
        doc.GetElementText();
        if (depth < kMaxDepth && doc.EnterElement()) {
            Walk(doc, depth + 1);
            doc.LeaveElement();
        }
    }
}

} // namespace

// The first byte chooses the document flags; the rest is the text, parsed in memory (as
// UTF-8 and as Latin-1) and read as a file in chunks.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    // The low four bits land in bits 8 to 11, and bit 3 is also kept in place: 0x0B gives 0xB08.
    const unsigned flags = (data[0] & 0x0F) << 8 | (data[0] & 0x08);
    const QByteArray bytes(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));

    for (const QString& text : {QString::fromUtf8(bytes), QString::fromLatin1(bytes)}) {
        CZyrXmlDocument doc;
        doc.SetDocFlags(flags & (CZyrXmlDocument::kDocIgnoreCase | CZyrXmlDocument::kDocTrimWhitespace |
                                 CZyrXmlDocument::kDocCollapseWhitespace));
        doc.SetDocumentText(text);
        Walk(doc, 0);
        doc.FindElement("//a");
        doc.FindElement("/a/b[2]");
        doc.AddElement("x", text.left(16));
        doc.SetAttribute("y", text.left(8));
        doc.InsertNode(CZyrXmlDocument::kNodeComment, "c", CZyrXmlDocument::kAddBefore);
        // The call without a buffer gives the size for the one that fills it.
        QByteArray buffer(CZyrXmlDocument::DecodeBase64(text, nullptr, 0), '\0');
        CZyrXmlDocument::DecodeBase64(text, buffer.data(), buffer.size());
    }

    static const QString path = QDir::tempPath() + QStringLiteral("/zyr-xml-fuzz-") + QString::number(getpid());
    {
        // The block closes the file, and so flushes it, before the reader opens it.
        QFile file(path);
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(bytes);
    }
    CZyrXmlDocument reader;
    if (reader.Open(path, CZyrXmlDocument::kDocReadFile)) {
        Walk(reader, 0);
        reader.Close();
    }
    return 0;
}
