/*
 * Turns a QTextDocument into RTF bytes in one pass over its blocks and their fragments. Paragraph
 * and character formats are first reduced to small value structs, and controls are written where
 * these differ from what was written before. Fonts and colours get their table index when the body
 * first uses them, so the header with both tables is built after the body and put in front of it.
 * The body, the tables and the current run format pile up in the builder, so one builder serves
 * one document.
 */
#include "framework/ui/richtext/ZyrRtfWriter.h"

#include "framework/platform/values/Cp1250.h"
#include "framework/ui/richtext/ZyrRtfFormat.h"

#include <QColor>
#include <QHash>
#include <QStringList>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextList>
#include <algorithm>
#include <vector>

namespace {

// The rich-edit control's bullet: the Symbol font's bullet, with a Symbol font entry of its own.
const QString kBulletFont = QStringLiteral("Symbol");
constexpr int kSymbolCharset = 2;
constexpr int kTextCharset = 238; // Central European, the charset of Windows-1250
constexpr int kCzechLanguage = 1029;

enum class Alignment
{
    Left,
    Center,
    Right,
    Justify,
};

// The character state a reader holds at some point of the text. The defaults have to match its
// state right after the header: font 0 through \deff0, no bold, italic or underline, automatic
// colours.
struct RunFormat
{
    int font = 0;
    int halfPoints = ZyrRtf::kDefaultHalfPoints;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    int foreground = 0; // colour table index, 0: automatic
    int background = 0;
};

// Build compares it as a whole, so a field added here also helps to decide whether \pard is
// written again.
struct ParagraphFormat
{
    Alignment alignment = Alignment::Left;
    int leftTwips = 0;
    int rightTwips = 0;
    // Counted from leftTwips, so a negative value hangs the first line out to the left.
    int firstTwips = 0;
    bool bullet = false;

    bool operator==(const ParagraphFormat&) const = default;
};

int ToTwips(qreal pixels)
{
    return qRound(pixels * ZyrRtf::kTwipsPerPixel);
}

// Text as RTF: the three special characters escaped, Windows-1250 as \'hh, the rest as \uN with
// "?" for readers without Unicode.
QByteArray Escape(QStringView text)
{
    QByteArray out;
    out.reserve(text.size());
    for (const QChar c : text) {
        const char16_t unit = c.unicode();
        switch (unit) {
        case u'\\':
        case u'{':
        case u'}':
            out += '\\';
            out += static_cast<char>(unit);
            continue;
        case u'\t':
            out += "\\tab ";
            continue;
        case QChar::LineSeparator:
            out += "\\line ";
            continue;
        case QChar::ObjectReplacementCharacter:
            continue; // an image or other object, which this text does not carry
        default:
            break;
        }
        // The remaining control characters are dropped; tab has been handled above.
        if (unit < 0x20)
            continue;
        if (unit < 0x80) {
            out += static_cast<char>(unit);
            continue;
        }
        // A character of the code page goes out as its byte: "ř" is 0xF8 in Windows-1250 and
        // becomes \'f8.
        const QByteArray encoded = Cp1250::Encode(QString(c));
        if (encoded.size() == 1 && encoded.at(0) != Cp1250::kReplacement) {
            out += "\\'";
            out += QByteArray::number(static_cast<unsigned char>(encoded.at(0)), 16).rightJustified(2, '0');
        } else {
            out += "\\u";
            out += QByteArray::number(static_cast<qint16>(unit));
            out += '?';
        }
    }
    return out;
}

class RtfBuilder
{
public:
    explicit RtfBuilder(const QTextDocument& document) : m_document(document) {}

    QByteArray Build();

private:
    int FontIndex(const QString& family);
    int ColorIndex(const QBrush& brush);
    RunFormat RunFormatOf(const QTextCharFormat& format);
    ParagraphFormat ParagraphFormatOf(const QTextBlock& block) const;
    QByteArray Header() const;

    void WriteControl(const char* word);
    void WriteControl(const char* word, int value);
    void WriteText(const QByteArray& escaped);
    void WriteParagraphFormat(const ParagraphFormat& format);
    void WriteBulletText();
    void WriteRunFormat(const RunFormat& format);

    const QTextDocument& m_document;
    QStringList m_fonts;
    QHash<QString, int> m_fontIndex;
    // Element i has number i + 1 in the written table, because number 0 is the automatic colour.
    std::vector<QColor> m_colors;
    QHash<QRgb, int> m_colorIndex;
    QByteArray m_body;
    // The character format written last, which WriteRunFormat compares the next one with.
    RunFormat m_run;
    bool m_needsDelimiter = false; // a control word was written last; text must not run into it
};

QByteArray RtfBuilder::Build()
{
    FontIndex(m_document.defaultFont().family()); // font 0, the \deff
    ParagraphFormat previous;
    for (QTextBlock block = m_document.begin(); block.isValid(); block = block.next()) {
        const ParagraphFormat paragraph = ParagraphFormatOf(block);
        // A reader carries paragraph properties over \par, so an equal paragraph needs no new
        // \pard. The bullet's text is not carried over and is written again for each bulleted
        // paragraph.
        if (block == m_document.begin() || !(paragraph == previous))
            WriteParagraphFormat(paragraph);
        else if (paragraph.bullet)
            WriteBulletText();
        previous = paragraph;
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid())
                continue;
            // Formats of a fragment that writes no text, such as an image, would only be noise.
            const QByteArray text = Escape(fragment.text());
            if (text.isEmpty())
                continue;
            WriteRunFormat(RunFormatOf(fragment.charFormat()));
            WriteText(text);
        }
        // An empty paragraph keeps its size and font, which set the height of its line.
        if (block.length() <= 1)
            WriteRunFormat(RunFormatOf(block.charFormat()));
        WriteControl("par");
        // The line end already closes the control word, and RTF does not count it as text, so what
        // follows needs no space.
        m_body += "\r\n";
        m_needsDelimiter = false;
    }
    return Header() + m_body + "}\r\n";
}

// Gives the family its number in the font table, adding it on first use. A font has to be asked
// for before Header runs, or the table will lack it.
int RtfBuilder::FontIndex(const QString& family)
{
    const auto it = m_fontIndex.constFind(family);
    if (it != m_fontIndex.constEnd())
        return it.value();
    const int index = static_cast<int>(m_fonts.size());
    m_fonts.append(family);
    m_fontIndex.insert(family, index);
    return index;
}

// Index 0 stands for a brush that was never set; the first real colour gets 1. Colours are matched
// by rgb(), which ignores alpha, so two that differ in transparency alone share an entry.
int RtfBuilder::ColorIndex(const QBrush& brush)
{
    if (brush.style() == Qt::NoBrush)
        return 0;
    const QColor color = brush.color().toRgb();
    const auto it = m_colorIndex.constFind(color.rgb());
    if (it != m_colorIndex.constEnd())
        return it.value();
    m_colors.push_back(color);
    const int index = static_cast<int>(m_colors.size()); // entry 0 is the automatic colour
    m_colorIndex.insert(color.rgb(), index);
    return index;
}

RunFormat RtfBuilder::RunFormatOf(const QTextCharFormat& format)
{
    // Attributes that the fragment leaves unset come from the document's default font.
    const QFont font = format.font().resolve(m_document.defaultFont());
    RunFormat run;
    run.font = FontIndex(font.family());
    qreal points = font.pointSizeF();
    // A font sized in pixels reports no point size. At 96 pixels an inch, 16 pixels make 12
    // points, written as 24 half-points.
    if (points <= 0 && font.pixelSize() > 0)
        points = font.pixelSize() * 72.0 / 96.0;
    run.halfPoints = points > 0 ? qRound(points * 2) : ZyrRtf::kDefaultHalfPoints;
    run.bold = font.weight() >= QFont::DemiBold;
    run.italic = font.italic();
    run.underline = font.underline();
    run.foreground = ColorIndex(format.foreground());
    run.background = ColorIndex(format.background());
    return run;
}

ParagraphFormat RtfBuilder::ParagraphFormatOf(const QTextBlock& block) const
{
    const QTextBlockFormat format = block.blockFormat();
    const QTextList* list = block.textList();
    ParagraphFormat paragraph;
    const Qt::Alignment alignment = format.alignment() & Qt::AlignHorizontal_Mask;
    // Left alignment, or none at all, matches no branch and keeps the default.
    if (alignment & Qt::AlignHCenter)
        paragraph.alignment = Alignment::Center;
    else if ((alignment & Qt::AlignJustify) == Qt::AlignJustify)
        paragraph.alignment = Alignment::Justify;
    else if (alignment & Qt::AlignRight)
        paragraph.alignment = Alignment::Right;
    // Indent levels, of the block and of its list, are steps of the document's indent width.
    const int levels = format.indent() + (list ? list->format().indent() : 0);
    // With an indent width of 40 pixels, a block of indent 1 in a list of indent 1 starts 80
    // pixels to the right of its own margin.
    paragraph.leftTwips = ToTwips(format.leftMargin() + levels * m_document.indentWidth());
    paragraph.rightTwips = ToTwips(format.rightMargin());
    paragraph.bullet = list != nullptr;
    if (paragraph.bullet) {
        // The bullet hangs to the left of the text by kBulletHangTwips, so the left indent must be
        // at least that wide or the bullet would start outside the margin. The block's own text
        // indent is not used for list items.
        paragraph.leftTwips = std::max(paragraph.leftTwips, ZyrRtf::kBulletHangTwips);
        paragraph.firstTwips = -ZyrRtf::kBulletHangTwips;
    } else {
        paragraph.firstTwips = ToTwips(format.textIndent());
    }
    return paragraph;
}

// Relies on the tables that Build has filled. The outer group it opens is closed by the brace that
// Build appends at the very end.
QByteArray RtfBuilder::Header() const
{
    QByteArray header = "{\\rtf1\\ansi\\ansicpg" + QByteArray::number(ZyrRtf::kDefaultCodePage) + "\\deff0\\deflang" +
                        QByteArray::number(kCzechLanguage) + "{\\fonttbl";
    for (qsizetype i = 0; i < m_fonts.size(); ++i) {
        // In the Symbol charset byte B7 is the bullet; under the text charset the same byte would
        // be another character.
        const int charset = m_fonts[i] == kBulletFont ? kSymbolCharset : kTextCharset;
        // A ";" would end the name early; as \'3b it is part of it.
        header += "{\\f" + QByteArray::number(i) + "\\fnil\\fcharset" + QByteArray::number(charset) + ' ' +
                  Escape(m_fonts[i]).replace(';', "\\'3b") + ";}";
    }
    header += "}\r\n";
    if (!m_colors.empty()) {
        // The empty entry before the first ";" is number 0, the automatic colour.
        header += "{\\colortbl ;";
        for (const QColor& color : m_colors) {
            header += "\\red" + QByteArray::number(color.red()) + "\\green" + QByteArray::number(color.green()) +
                      "\\blue" + QByteArray::number(color.blue()) + ';';
        }
        header += "}\r\n";
    }
    return header + "\\viewkind4\\uc1";
}

void RtfBuilder::WriteControl(const char* word)
{
    m_body += '\\';
    m_body += word;
    m_needsDelimiter = true;
}

void RtfBuilder::WriteControl(const char* word, int value)
{
    // The number belongs to the control word, so the delimiter is still due after it.
    WriteControl(word);
    m_body += QByteArray::number(value);
}

void RtfBuilder::WriteText(const QByteArray& escaped)
{
    // Without the space, the text "5" after \fs24 would be read as \fs245. The reader takes the
    // space as part of the control word and does not show it.
    if (m_needsDelimiter)
        m_body += ' ';
    m_body += escaped;
    m_needsDelimiter = false;
}

void RtfBuilder::WriteParagraphFormat(const ParagraphFormat& format)
{
    // \pard puts the paragraph properties back to their defaults, so zero indents and left
    // alignment need no control. It leaves character formatting alone, so m_run stays valid.
    WriteControl("pard");
    if (format.bullet) {
        WriteBulletText();
        // This group describes the bullet to readers that make their own; \* lets a reader that
        // does not know \pn skip it.
        m_body +=
            "{\\*\\pn\\pnlvlblt\\pnf" + QByteArray::number(FontIndex(kBulletFont)) + "\\pnindent0{\\pntxtb\\'b7}}";
    }
    if (format.firstTwips != 0)
        WriteControl("fi", format.firstTwips);
    if (format.leftTwips != 0)
        WriteControl("li", format.leftTwips);
    if (format.rightTwips != 0)
        WriteControl("ri", format.rightTwips);
    switch (format.alignment) {
    case Alignment::Center:
        WriteControl("qc");
        break;
    case Alignment::Right:
        WriteControl("qr");
        break;
    case Alignment::Justify:
        WriteControl("qj");
        break;
    case Alignment::Left:
        break;
    }
}

// Writes the bullet as plain text in a group of its own. At the closing brace the reader returns
// to the font it had before, so m_run needs no change, and the brace also spares the following
// text a delimiter.
void RtfBuilder::WriteBulletText()
{
    m_body += "{\\pntext\\f" + QByteArray::number(FontIndex(kBulletFont)) + "\\'b7\\tab}";
    m_needsDelimiter = false;
}

// Writes what differs from the run before and then remembers the new format. Going from bold to
// bold italic gives just \i, and going back to plain text gives \b0\i0.
void RtfBuilder::WriteRunFormat(const RunFormat& format)
{
    if (format.font != m_run.font)
        WriteControl("f", format.font);
    if (format.halfPoints != m_run.halfPoints)
        WriteControl("fs", format.halfPoints);
    if (format.bold != m_run.bold)
        WriteControl(format.bold ? "b" : "b0");
    if (format.italic != m_run.italic)
        WriteControl(format.italic ? "i" : "i0");
    if (format.underline != m_run.underline)
        WriteControl(format.underline ? "ul" : "ulnone");
    if (format.foreground != m_run.foreground)
        WriteControl("cf", format.foreground);
    if (format.background != m_run.background)
        WriteControl("highlight", format.background);
    m_run = format;
}

} // namespace

QByteArray CZyrRtfWriter::Write(const QTextDocument& document)
{
    return RtfBuilder(document).Build();
}
