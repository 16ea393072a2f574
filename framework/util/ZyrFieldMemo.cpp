/*
 * Converts the bytes of memo and binary fields to text and back, as Windows-1250 text or as
 * Base64, and reads and writes simple RTF documents. Both storing functions end in StoreBytes, and
 * failures are rethrown through Tagged with a function name in front of the cause. The RTF reader
 * is one forward scan: Read chooses what to do at each position, while ReadRun, SkipControlWord
 * and SkipGroup move the shared position on and ReadRun collects most of the text.
 */
#include "framework/util/ZyrFieldMemo.h"

#include "framework/platform/values/Cp1250.h"
#include "framework/util/ZyrRtfFile.h"
#include "framework/util/ZyrXmlDocument.h"

#include <new>
#include <stdexcept>

namespace {

std::runtime_error Tagged(const char* tag, const char* inner)
{
    // The inner text is copied into the message, so callers may pass the data of a temporary.
    return std::runtime_error(std::string(tag) + ":\n" + inner);
}

// Replaces the field's content; an allocation failure leaves the field without content.
void StoreBytes(const QByteArray& bytes, CLongBinary& field)
{
    field.Free();
    try {
        field.SetData(bytes);
    } catch (const std::bad_alloc&) {
        field.Free();
        throw std::runtime_error(QStringLiteral("Nepodařilo se alokovat dost paměti !").toStdString());
    }
}

// Plain-text reading of RTF as the stored documents need it: control words and groups are
// skipped, \'hh gives the character of that code.
class CRtfPlainReader
{
public:
    explicit CRtfPlainReader(const QByteArray& rtf) : m_rtf(rtf) {}

    QByteArray Read()
    {
        constexpr qsizetype kFirstByte = 6; // after "{\rtf" and one more character
        // The opening brace of the document lies before this position and is not counted, so a
        // closing brace met by the loop below ends the document.
        m_pos = kFirstByte;
        while (m_pos < m_rtf.size()) {
            const char c = m_rtf[m_pos];
            if (c == '\\') {
                // True means that text follows the control word; otherwise the loop looks at the
                // next character afresh.
                if (SkipControlWord())
                    ReadRun();
            } else if (c == '{') {
                SkipGroup();
                // A line feed right after a group, such as the font table, belongs to the layout
                // of the file and not to the text.
                if (m_pos < m_rtf.size() && m_rtf[m_pos] == '\n')
                    ++m_pos;
            } else if (c == '}') {
                break;
            } else if (c == '\r') {
                ReadRun();
            } else {
                m_out += c;
                ++m_pos;
                ReadRun();
            }
        }
        // Removes one final line break; of two, the first stays.
        if (m_out.endsWith("\r\n"))
            m_out.chop(2);
        return m_out;
    }

private:
    bool At(qsizetype i, char c) const { return i < m_rtf.size() && m_rtf[i] == c; }

    // From a backslash: true when the word ended at a blank not followed by "}", or just
    // before an escaped character.
    bool SkipControlWord()
    {
        // Steps over the backslash. Adjoining control words are passed in one go: in "\pard\f0
        // text" the scan runs to the blank and returns true with the position at "t".
        ++m_pos;
        while (m_pos < m_rtf.size()) {
            const char c = m_rtf[m_pos];
            if (c == ' ') {
                ++m_pos;
                return !At(m_pos, '}');
            }
            // The position stays on the backslash, so that ReadRun can decode the escaped
            // character.
            if (c == '\\' && At(m_pos + 1, '\''))
                return true;
            if (c == '\n') {
                ++m_pos;
                return false;
            }
            if (c == '{')
                SkipGroup();
            else
                ++m_pos;
        }
        return false;
    }

    void SkipGroup()
    {
        // Expects the position on the opening brace. Nested groups raise the depth, so "{a{b}c}d"
        // ends before "d"; without a closing brace the scan stops at the end of the data.
        int depth = 0;
        while (m_pos < m_rtf.size()) {
            const char c = m_rtf[m_pos++];
            if (c == '{')
                ++depth;
            else if (c == '}' && --depth == 0)
                return;
        }
    }

    void ReadRun()
    {
        while (m_pos < m_rtf.size()) {
            const char c = m_rtf[m_pos];
            if (c == '\n') {
                ++m_pos;
                return;
            }
            // Line breaks of the result come from the carriage returns in the file; a control word
            // such as \par adds nothing itself.
            if (c == '\r') {
                m_out += "\r\n";
                ++m_pos;
            } else if (c == '\\' && At(m_pos + 1, '\'')) {
                bool ok = false;
                // "\'e1" gives the byte E1, which becomes a letter when the whole result is
                // decoded as Windows-1250. Digits that are not hexadecimal add nothing, but the
                // four characters are passed in either case. At a cut-off end the position may go
                // beyond the data, which ends the loops.
                const int code = m_rtf.mid(m_pos + 2, 2).toInt(&ok, 16);
                if (ok)
                    m_out += static_cast<char>(code);
                m_pos += 4;
            } else if (c == '\\') {
                if (!SkipControlWord())
                    return;
            } else {
                m_out += c;
                ++m_pos;
            }
        }
    }

    // A reference, not a copy: the bytes must outlive the reader.
    const QByteArray& m_rtf;
    qsizetype m_pos = 0;
    QByteArray m_out;
};

} // namespace

void _ZyrFieldMemoLongBinaryToStdString(const CLongBinary& field, QString& text)
{
    text.clear();
    if (field.GetLength() == 0)
        return;
    const QByteArray& bytes = field.GetData();
    const qsizetype zero = bytes.indexOf('\0');
    // A zero byte is taken as the sign of binary content. The message gives its position and the
    // full length: for the bytes "ab", zero, "c" these are 2 and 4.
    if (zero >= 0) {
        const QString inner = QStringLiteral("Konvertovaná hodnota není řetězec ! sizeStr: ") + QString::number(zero) +
                              QStringLiteral(", nLen: ") + QString::number(bytes.size());
        throw Tagged("[_ZyrFieldMemoLongBinaryToStdString]", inner.toUtf8().constData());
    }
    text = Cp1250::Decode(bytes);
}

void _ZyrFieldMemoLongBinaryToStdCodingString(const CLongBinary& field, QString& text)
{
    text.clear();
    if (field.GetLength() == 0)
        return;
    try {
        text = CZyrXmlDocument::EncodeBase64(field.GetData());
    } catch (const std::bad_alloc&) {
        throw Tagged("[_ZyrFieldMemoLongBinaryToStdCodingString]",
                     QStringLiteral("Nepodařilo se alokovat dost paměti !").toUtf8().constData());
    }
}

void _ZyrFieldStdStringToMemoLongBinary(const QString& text, CLongBinary& field)
{
    try {
        StoreBytes(Cp1250::Encode(text), field);
    } catch (const std::exception& error) {
        throw Tagged("[_ZyrFieldStdCodingStringToMemoLongBinary]", error.what());
    }
}

void _ZyrFieldStdCodingStringToMemoLongBinary(const QString& text, CLongBinary& field)
{
    try {
        // The old content is released before decoding, so a failure later on leaves the field
        // empty.
        field.Free();
        // Decodes in two steps: the call without a buffer gives the size to reserve, the second
        // fills the buffer and returns the length to keep.
        QByteArray bytes(CZyrXmlDocument::DecodeBase64(text, nullptr, 0), '\0');
        bytes.truncate(CZyrXmlDocument::DecodeBase64(text, bytes.data(), bytes.size()));
        StoreBytes(bytes, field);
    } catch (const std::exception& error) {
        throw Tagged("[_ZyrFieldStdCodingStringToMemoLongBinary]", error.what());
    }
}

QString MemoRtfToPlainText(const CLongBinary& field)
{
    constexpr qsizetype kMinLength = 6;
    const QByteArray& bytes = field.GetData();
    // Content must be longer than the start position of the reader, or there would be nothing to
    // read.
    if (bytes.size() <= kMinLength || !bytes.startsWith("{\\rtf"))
        return QString();
    return Cp1250::Decode(CRtfPlainReader(bytes).Read());
}

QString TextToRtfDocument(const QString& text)
{
    return QStringLiteral("{\\rtf1\\ansi\\ansicpg1250\\deff0\\deflang1029{\\fonttbl{\\f0\\fnil\\fcharset238\\cpg1250 "
                          "Times New Roman}"
                          "{\\f1\\fnil\\fcharset238\\cpg1250 Times New Roman}}{\\colortbl\\red0\\green0\\blue0;\\red255"
                          "\\green0\\blue0;\\red192\\green192\\blue192;\\red255\\green255\\blue255;}"
                          "\\viewkind1\\viewscale100\\paperw11905\\paperh16838\\margl1418\\margr1418\\margt1418"
                          "\\margb1418\\gutter0\\sectd\\pgnx5952\\pgny16118\\sbknone\\pgwsxn11905\\"
                          "pghsxn16838\\marglsxn1418\\margrsxn1418\\margtsxn1418\\margbsxn1418\\guttersxn0\\headery720"
                          "\\footery720\\pard\\plain\\ql\\fi0\\li0\\ri0\\sb0\\sa0\\sl0\\"
                          "animtext0\\expndtw0\\kerning0\\charscalex100\\f0\\fs24\\cf0\\b0\\caps0\\striked0\\i0\\outl0"
                          "\\shad0\\scaps0\\strike0\\ulnone ") +
           QString::fromLatin1(RtfText(text)) + QStringLiteral("\\par}");
}
