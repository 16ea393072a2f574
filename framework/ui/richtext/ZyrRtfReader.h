#pragma once

#include <QByteArray>

class QTextDocument;

// Reads RTF as the Windows rich-edit control and office programs write it into a QTextDocument:
// fonts and sizes, bold, italic, underline, colours, alignment, indents, bullets, line breaks and
// tabs; tables become tab-separated paragraphs, and what it does not know it skips.
class CZyrRtfReader
{
public:
    // Replaces the document's content. Returns false, leaving the document empty, when the bytes
    // do not begin with "{\rtf". Malformed RTF reads as far as it makes sense and never fails.
    static bool Read(const QByteArray& rtf, QTextDocument& document);
};
