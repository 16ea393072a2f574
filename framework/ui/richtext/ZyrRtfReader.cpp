/*
 * Loads RTF bytes into a QTextDocument. Read empties the document, checks the opening bytes and
 * hands both to an RtfParser, whose Run walks the bytes from front to back and inserts through a
 * text cursor.
 */
#include "framework/ui/richtext/ZyrRtfReader.h"

#include "framework/ui/richtext/ZyrRtfParser.h"

#include <QTextDocument>

namespace ZyrRtf {

void RtfParser::Run()
{
    m_cursor.beginEditBlock();
    while (!AtEnd() && !m_finished) {
        if (Current().destination == Destination::Skip) {
            SkipGroup();
            continue;
        }
        const char c = At(m_pos++);
        switch (c) {
        case '{':
            OpenGroup();
            break;
        case '}':
            CloseGroup();
            break;
        case '\\':
            ReadControl();
            break;
        case '\r':
        case '\n':
            break;
        default:
            AddByte(c, true);
            break;
        }
    }
    // The data may end with text still collected, so it is flushed before the last block is
    // finished.
    FlushBytes();
    FlushRun();
    if (!m_paragraphPending)
        FinishBlock();
    m_cursor.endEditBlock();
}

} // namespace ZyrRtf

bool CZyrRtfReader::Read(const QByteArray& rtf, QTextDocument& document)
{
    document.clear();
    if (!rtf.startsWith("{\\rtf"))
        return false;
    ZyrRtf::RtfParser(rtf, document).Run();
    return true;
}
