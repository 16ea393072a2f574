/*
 * Builds an RTF document as bytes and writes it piece by piece. Open composes the font and colour
 * tables and leaves the outer group open, Write adds a message with its complete formatting, and
 * Close ends the group, so the calls must come in that order. All output passes through WriteText,
 * and message text first through RtfText, which keeps markup characters from being read as RTF.
 */
#include "framework/util/ZyrRtfFile.h"

#include "framework/platform/values/Cp1250.h"

#include <stdexcept>

namespace {

constexpr char kFonts[] = "Times New Roman;Arial;";
constexpr char kColors[] = "0;0;0;255;0;0;192;192;192;255;255;255";
constexpr qsizetype kMaxParagraph = 4095;
// Leaves room for the three dots: 4092 + 3 = 4095.
constexpr qsizetype kCutParagraph = 4092;
constexpr char kEllipsis[] = "...";

std::runtime_error Error(const char* tag, const QString& text)
{
    return std::runtime_error(QString(QString::fromUtf8(tag) + QStringLiteral(":\n") + text).toStdString());
}

QByteArray Escape(QChar c, QChar next)
{
    const char16_t u = c.unicode();
    if (u == u'\\' || u == u'{' || u == u'}')
        return QByteArray(1, '\\') + static_cast<char>(u);
    if (u < 0x80)
        return QByteArray(1, static_cast<char>(u));
    const QString one = QChar::isHighSurrogate(u) && next.isLowSurrogate() ? QString(c) + next : QString(c);
    // For example, "č" is 0xE8 in Windows-1250 and becomes \'e8.
    if (one.size() == 1 && Cp1250::CanEncode(one)) {
        const auto byte = static_cast<unsigned char>(Cp1250::Encode(one).at(0));
        return QByteArrayLiteral("\\'") + QByteArray::number(byte, 16).rightJustified(2, '0');
    }
    // RTF takes \u with a signed 16-bit number, then one fallback character.
    return QByteArrayLiteral("\\u") + QByteArray::number(static_cast<qint16>(u)) + QByteArrayLiteral(" ?");
}

} // namespace

QByteArray RtfText(const QString& text, qsizetype maxLength)
{
    QByteArray escaped;
    escaped.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QByteArray unit = Escape(text[i], i + 1 < text.size() ? text[i + 1] : QChar());
        // An escape is added whole or not at all: with maxLength 5, "ačb" gives "a\'e8", five
        // bytes, and stops before "b".
        if (maxLength >= 0 && escaped.size() + unit.size() > maxLength)
            break;
        escaped += unit;
    }
    return escaped;
}

CZyrRtfFile::CZyrRtfFile(const QString& fileName) : m_strFileName(fileName) {}

bool CZyrRtfFile::WriteText(const QByteArray& text)
{
    QByteArray lines = text;
    // The file is opened without text mode, so line ends are converted here.
    lines.replace("\n", "\r\n");
    return m_output.isOpen() && m_output.write(lines) == lines.size();
}

void CZyrRtfFile::Open()
{
    // Cleared so that a second Open does not append to the tables of the first.
    m_fontTable.clear();
    const QList<QByteArray> fonts = QByteArray(kFonts).split(';');
    for (int i = 0; i < fonts.size(); ++i) {
        // The list ends with a separator, so its last item is empty and gets no entry; Times New
        // Roman is \f0 and Arial \f1.
        if (!fonts[i].isEmpty())
            m_fontTable += "{\\f" + QByteArray::number(i) + "\\fnil\\fcharset238\\cpg1250 " + fonts[i] + "}";
    }
    m_colorTable.clear();
    const QList<QByteArray> colors = QByteArray(kColors).split(';');
    // Three numbers make one colour, so the twelve give four entries.
    for (qsizetype i = 0; i + 2 < colors.size(); i += 3)
        m_colorTable += "\\red" + colors[i] + "\\green" + colors[i + 1] + "\\blue" + colors[i + 2] + ";";

    const DocumentFormat& d = m_document;
    // The brace before \rtf1 stays open until Close writes its partner. Page sizes and margins are
    // in twips, 1440 to the inch.
    const QByteArray header = "{\\rtf1\\ansi\\ansicpg1250\\deff0\\deflang1029{\\fonttbl" + m_fontTable +
                              "}{\\colortbl" + m_colorTable + "}" +
                              QString::asprintf("\\viewkind%d\\viewscale%d\\paperw%d\\paperh%d\\margl%d\\margr%d"
                                                "\\margt%d\\margb%d\\gutter%d",
                                                d.viewKind, d.viewScale, d.paperWidth, d.paperHeight, d.marginLeft,
                                                d.marginRight, d.marginTop, d.marginBottom, d.gutter)
                                  .toLatin1();
    m_output.setFileName(m_strFileName);
    // A header that cannot be written counts as a failed open, and the file is closed before the
    // throw.
    if (!m_output.open(QIODevice::WriteOnly | QIODevice::Truncate) || !WriteText(header)) {
        m_output.close();
        throw Error("[CZyrRtfFile::Open()]", QStringLiteral("Nepodařilo se otevřít rtf soubor: '") + m_strFileName +
                                                 QStringLiteral("' !\nZkontrolujte zda již není otevřen."));
    }
    const SectionFormat& s = m_section;
    WriteText("\n\\sectd" + QString::asprintf("\\pgnx%d\\pgny%d", s.pageNumberX, s.pageNumberY).toLatin1() +
              "\\sbknone" +
              QString::asprintf("\\pgwsxn%d\\pghsxn%d\\marglsxn%d\\margrsxn%d\\margtsxn%d\\margbsxn%d"
                                "\\guttersxn%d\\headery%d\\footery%d",
                                s.pageWidth, s.pageHeight, s.marginLeft, s.marginRight, s.marginTop, s.marginBottom,
                                s.gutter, s.header, s.footer)
                  .toLatin1());
}

void CZyrRtfFile::Write(const CZyrMessage& message)
{
    m_paragraph.bold = message.m_bBold;
    m_paragraph.fontSize = message.m_nFontSize;
    // \par ends the paragraph before it, so the first message gets none; it would leave an empty
    // line at the top.
    m_paragraph.paragraphMark = message.m_nNewParagraph && m_nMessagesWritten > 0;

    QByteArray paragraph = "\n";
    if (m_paragraph.paragraphMark)
        paragraph += "\\par";
    // \pard and \plain drop the formatting of the previous message, so this one starts from known
    // settings.
    paragraph += "\\pard\\plain\\ql\\fi0\\li0\\ri0\\sb0\\sa0\\sl0";
    paragraph += QString::asprintf("\\animtext0\\expndtw0\\kerning0\\charscalex%d\\f0\\fs%d\\cf0", m_paragraph.scaleX,
                                   m_paragraph.fontSize)
                     .toLatin1();
    paragraph += m_paragraph.bold ? "\\b" : "\\b0";
    paragraph += "\\caps0\\striked0\\i0\\outl0\\shad0\\scaps0\\strike0\\ulnone ";
    const QByteArray text = RtfText(message.m_strText);
    // The limit covers formatting and text together, counted after escaping, since one character
    // can take several bytes.
    if (paragraph.size() + text.size() > kMaxParagraph)
        paragraph += RtfText(message.m_strText, kCutParagraph - paragraph.size()) + kEllipsis;
    else
        paragraph += text;
    if (!WriteText(paragraph))
        throw Error("[CZyrRtfFile::Write(CZyrMessage& message)]", QStringLiteral("Nepodařilo se zapsat text !"));
    ++m_nMessagesWritten;
}

void CZyrRtfFile::Write(const CZyrMessages& messages)
{
    try {
        for (qsizetype i = 0; i < messages.GetSize(); ++i)
            Write(messages[i]);
    } catch (const std::runtime_error& error) {
        // The inner text is kept below the outer tag, so the message names both methods.
        throw Error("[CZyrRtfFile::Write(CZyrMessages& messages)]", QString::fromUtf8(error.what()));
    }
}

void CZyrRtfFile::Close()
{
    // Flushing before the close brings a failure to write buffered data into the result.
    const bool written = WriteText("\n\\par}") && m_output.flush();
    m_output.close();
    // The throw comes after the close, so the file is released even when writing failed.
    if (!written || m_output.error() != QFileDevice::NoError)
        throw Error("[CZyrRtfFile::Close()]", QStringLiteral("Nepodařilo se zavřít rtf soubor !"));
}
