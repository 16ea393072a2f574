#pragma once

#include <QByteArray>

class QTextDocument;

// Writes a QTextDocument as RTF that the Windows rich-edit control and office programs read: text in
// Windows-1250 (\uN for what the code page lacks), fonts and sizes, bold, italic, underline, colours,
// alignment, indents and bullets as the rich-edit control writes them.
class CZyrRtfWriter
{
public:
    static QByteArray Write(const QTextDocument& document);
};
