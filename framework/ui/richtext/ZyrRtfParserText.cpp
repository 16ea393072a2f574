#include "framework/platform/values/Cp1250.h"
#include "framework/ui/richtext/ZyrRtfParser.h"

#include <QTextBlock>
#include <QTextList>
#include <algorithm>
#include <utility>

namespace ZyrRtf {
namespace {

constexpr int kWindows1250 = 1250; // the code page of the system's own codec
// Qt marks every item of a list dirty when one is added, so one endless list costs quadratic time.
// Bullets show no numbers: a long list split into lists of this many looks and writes the same.
constexpr int kMaxListItems = 1000;
// Qt's format collection hashes font families poorly: each distinct family costs a scan of the
// others. A document uses a handful; fonts beyond this many read in the default font.
constexpr std::size_t kMaxFonts = 256;

// A marker that spells no number or letter is a bullet; "o" is the hollow bullet of office programs.
bool IsBulletMarker(const QString& marker)
{
    const QString glyph = marker.simplified();
    if (glyph.isEmpty())
        return false;
    return glyph == QLatin1String("o") ||
           std::none_of(glyph.begin(), glyph.end(), [](QChar c) { return c.isLetterOrNumber(); });
}

} // namespace

void RtfParser::AddByte(char byte, bool literal)
{
    if (m_unicodeFallback > 0) {
        --m_unicodeFallback;
        return;
    }
    const Destination destination = Current().destination;
    if (literal && byte == ';') {
        if (destination == Destination::ColorTable) {
            FinishColor();
            return;
        }
        if (destination == Destination::FontTable) {
            FlushBytes();
            FinishFont();
            return;
        }
    }
    if (destination == Destination::ColorTable || destination == Destination::Numbering)
        return;
    if (byte == '\t') {
        FlushBytes();
        Emit(u"\t");
        return;
    }
    if (static_cast<unsigned char>(byte) < 0x20)
        return;
    const int codePage = CurrentCodePage();
    if (codePage != m_pendingCodePage)
        FlushBytes();
    m_pendingCodePage = codePage;
    m_pendingBytes.append(byte);
}

int RtfParser::CurrentCodePage() const
{
    const GroupState& group = m_groups.back();
    if (group.destination == Destination::FontTable && m_fontOpen && m_fontEntry.codePage > 0)
        return m_fontEntry.codePage;
    const auto it = m_fonts.find(group.chars.font < 0 ? m_defaultFont : group.chars.font);
    if (it != m_fonts.end() && it->second.codePage > 0)
        return it->second.codePage;
    return m_codePage;
}

QString RtfParser::Decode(int codePage, const QByteArray& bytes)
{
    if (codePage == kWindows1250)
        return Cp1250::Decode(bytes);
    auto it = m_decoders.find(codePage);
    if (it == m_decoders.end()) {
        const QByteArray number = QByteArray::number(codePage);
        QStringDecoder decoder(QByteArray("windows-" + number).constData(), QStringDecoder::Flag::Stateless);
        if (!decoder.isValid())
            decoder = QStringDecoder(QByteArray("cp" + number).constData(), QStringDecoder::Flag::Stateless);
        it = m_decoders.emplace(codePage, std::move(decoder)).first;
    }
    // A code page that no decoder knows reads as the system's own.
    if (!it->second.isValid())
        return Cp1250::Decode(bytes);
    return it->second.decode(bytes);
}

void RtfParser::FlushBytes()
{
    if (m_pendingBytes.isEmpty())
        return;
    const QString text = Decode(m_pendingCodePage, m_pendingBytes);
    m_pendingBytes.clear();
    Emit(text);
}

void RtfParser::Emit(QStringView text)
{
    QString clean;
    clean.reserve(text.size());
    for (const QChar c : text) {
        // A paragraph separator would split the block behind the paragraph state's back.
        if (c == QChar::ParagraphSeparator)
            clean += QChar(QChar::LineSeparator);
        else if (c.unicode() >= 0x20 || c == u'\t')
            clean += c;
    }
    switch (Current().destination) {
    case Destination::Text:
        BeginContent();
        if (std::exchange(m_cellPending, false))
            m_run += u'\t';
        m_run += clean;
        break;
    case Destination::Marker:
        m_marker += clean;
        break;
    case Destination::FontTable:
        if (m_fontOpen)
            m_fontEntry.name += clean;
        break;
    default:
        break;
    }
}

void RtfParser::FlushRun()
{
    if (m_run.isEmpty())
        return;
    m_cursor.insertText(m_run, CharFormat(Current().chars));
    m_run.clear();
}

QColor RtfParser::TableColor(int index) const
{
    if (index < 0 || index >= std::ssize(m_colors))
        return QColor();
    return m_colors[index];
}

QTextCharFormat RtfParser::CharFormat(const CharState& chars) const
{
    QTextCharFormat format;
    const auto font = m_fonts.find(chars.font < 0 ? m_defaultFont : chars.font);
    if (font != m_fonts.end() && !font->second.name.isEmpty())
        format.setFontFamilies(QStringList{font->second.name});
    format.setFontPointSize(chars.halfPoints / 2.0);
    format.setFontWeight(chars.bold ? QFont::Bold : QFont::Normal);
    format.setFontItalic(chars.italic);
    format.setFontUnderline(chars.underline);
    if (const QColor color = TableColor(chars.foreground); color.isValid())
        format.setForeground(color);
    if (const QColor color = TableColor(chars.background); color.isValid())
        format.setBackground(color);
    return format;
}

void RtfParser::BeginContent()
{
    if (!m_paragraphPending)
        return;
    m_cursor.insertBlock(QTextBlockFormat(), CharFormat(Current().chars));
    m_paragraphPending = false;
}

void RtfParser::EndParagraph()
{
    FlushBytes();
    FlushRun();
    BeginContent();
    FinishBlock();
    m_paragraphPending = true;
}

// Paragraph properties in force at the paragraph's end apply to the whole paragraph.
void RtfParser::FinishBlock()
{
    const bool bullet = m_paragraph.numberingBullet || (m_paragraph.listParagraph && IsBulletMarker(m_marker));
    QTextBlockFormat format;
    format.setAlignment(m_paragraph.alignment);
    // Qt draws the bullet left of the text, in the margin, where the hanging indent puts it.
    const int left = bullet ? std::max(m_paragraph.leftTwips, ZyrRtf::kBulletHangTwips) : m_paragraph.leftTwips;
    format.setLeftMargin(left / ZyrRtf::kTwipsPerPixel);
    format.setRightMargin(m_paragraph.rightTwips / ZyrRtf::kTwipsPerPixel);
    format.setTextIndent(bullet ? 0.0 : m_paragraph.firstTwips / ZyrRtf::kTwipsPerPixel);
    m_cursor.setBlockFormat(format);
    m_cursor.setBlockCharFormat(CharFormat(Current().chars));
    if (bullet) {
        if (m_list && m_listItems < kMaxListItems) {
            m_list->add(m_cursor.block());
            ++m_listItems;
        } else {
            QTextListFormat listFormat;
            listFormat.setStyle(QTextListFormat::ListDisc);
            listFormat.setIndent(0); // the margin above already places the text
            m_list = m_cursor.createList(listFormat);
            m_listItems = 1;
        }
    } else {
        m_list = nullptr;
        // A number that is not a bullet stays as the text it was written as.
        if (!m_marker.isEmpty())
            QTextCursor(m_cursor.block()).insertText(m_marker, m_markerFormat);
    }
    m_marker.clear();
    m_cellPending = false;
}

void RtfParser::FinishFont()
{
    if (!m_fontOpen)
        return;
    m_fontOpen = false;
    if (m_fonts.size() >= kMaxFonts && !m_fonts.contains(m_fontIndex))
        return;
    m_fontEntry.name = m_fontEntry.name.trimmed();
    m_fonts[m_fontIndex] = m_fontEntry;
}

void RtfParser::FinishColor()
{
    m_colors.push_back(m_colorSet ? QColor(m_red, m_green, m_blue) : QColor());
    m_red = m_green = m_blue = 0;
    m_colorSet = false;
}

} // namespace ZyrRtf
