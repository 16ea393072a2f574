#include "framework/ui/richtext/ZyrRtfReader.h"

#include "framework/platform/values/Cp1250.h"
#include "framework/ui/richtext/ZyrRtfFormat.h"

#include <QColor>
#include <QStringDecoder>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <algorithm>
#include <map>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace {

// Caps that keep hostile input from growing the group stack or the formats without bound.
constexpr qsizetype kMaxGroupDepth = 256;
constexpr qint64 kMaxParameter = 1 << 30;
constexpr qsizetype kMaxKeywordLength = 32;
constexpr int kMaxHalfPoints = 3276;   // 1638 points, the largest size office programs offer
constexpr int kMaxIndentTwips = 31680; // 22 inches
constexpr int kMaxUnicodeSkip = 16;
constexpr int kMaxColorComponent = 255;
constexpr int kWindows1250 = 1250; // the code page of the system's own codec
// Qt marks every item of a list dirty when one is added, so one endless list costs quadratic time.
// Bullets show no numbers: a long list split into lists of this many looks and writes the same.
constexpr int kMaxListItems = 1000;
// Qt's format collection hashes font families poorly: each distinct family costs a scan of the
// others. A document uses a handful; fonts beyond this many read in the default font.
constexpr std::size_t kMaxFonts = 256;

// Windows character sets of the font table and the code pages their bytes are in. The default
// and symbol sets are missing on purpose: their bytes follow the document's code page.
constexpr std::pair<int, int> kCharsetCodePages[] = {
    {0, 1252},   {77, 10000}, {128, 932},  {129, 949},  {134, 936},  {136, 950}, {161, 1253}, {162, 1254},
    {163, 1258}, {177, 1255}, {178, 1256}, {186, 1257}, {204, 1251}, {222, 874}, {238, 1250}, {255, 437},
};

enum class Destination
{
    Text,
    FontTable,
    ColorTable,
    Marker,    // \pntext, \listtext: the paragraph's bullet or number written out as text
    Numbering, // \pn: how the paragraph is numbered
    Skip,
};

enum class Keyword
{
    FontTable,
    ColorTable,
    Marker,
    Numbering,
    SkipGroup,
    Plain,
    Bold,
    Italic,
    Underline,
    UnderlineNone,
    Font,
    FontSize,
    Foreground,
    Background,
    Pard,
    Par,
    Row,
    Cell,
    AlignLeft,
    AlignCenter,
    AlignRight,
    AlignJustify,
    LeftIndent,
    RightIndent,
    FirstIndent,
    ListParagraph,
    NumberingBullet,
    NumberingOther,
    Character,
    Unicode,
    UnicodeSkip,
    AnsiCodePage,
    DefaultFont,
    FontCharset,
    FontCodePage,
    Red,
    Green,
    Blue,
    Binary,
};

struct KeywordInfo
{
    Keyword keyword;
    char16_t character = 0;
};

const std::unordered_map<std::string_view, KeywordInfo>& Keywords()
{
    static const std::unordered_map<std::string_view, KeywordInfo> table = {
        {"fonttbl", {Keyword::FontTable}},
        {"colortbl", {Keyword::ColorTable}},
        {"pntext", {Keyword::Marker}},
        {"listtext", {Keyword::Marker}},
        {"pn", {Keyword::Numbering}},
        // Groups whose content is not text of the document.
        {"stylesheet", {Keyword::SkipGroup}},
        {"info", {Keyword::SkipGroup}},
        {"pict", {Keyword::SkipGroup}},
        {"object", {Keyword::SkipGroup}},
        {"nonshppict", {Keyword::SkipGroup}},
        {"shp", {Keyword::SkipGroup}},
        {"do", {Keyword::SkipGroup}},
        {"header", {Keyword::SkipGroup}},
        {"headerl", {Keyword::SkipGroup}},
        {"headerr", {Keyword::SkipGroup}},
        {"headerf", {Keyword::SkipGroup}},
        {"footer", {Keyword::SkipGroup}},
        {"footerl", {Keyword::SkipGroup}},
        {"footerr", {Keyword::SkipGroup}},
        {"footerf", {Keyword::SkipGroup}},
        {"footnote", {Keyword::SkipGroup}},
        {"annotation", {Keyword::SkipGroup}},
        {"fldinst", {Keyword::SkipGroup}},
        {"xe", {Keyword::SkipGroup}},
        {"tc", {Keyword::SkipGroup}},
        {"txe", {Keyword::SkipGroup}},
        {"rxe", {Keyword::SkipGroup}},
        {"pntxta", {Keyword::SkipGroup}},
        {"pntxtb", {Keyword::SkipGroup}},
        {"listtable", {Keyword::SkipGroup}},
        {"listoverridetable", {Keyword::SkipGroup}},
        {"revtbl", {Keyword::SkipGroup}},
        {"filetbl", {Keyword::SkipGroup}},
        {"plain", {Keyword::Plain}},
        {"b", {Keyword::Bold}},
        {"i", {Keyword::Italic}},
        {"ul", {Keyword::Underline}},
        {"uld", {Keyword::Underline}},
        {"uldash", {Keyword::Underline}},
        {"uldashd", {Keyword::Underline}},
        {"uldashdd", {Keyword::Underline}},
        {"uldb", {Keyword::Underline}},
        {"ulhwave", {Keyword::Underline}},
        {"ulldash", {Keyword::Underline}},
        {"ulth", {Keyword::Underline}},
        {"ulthd", {Keyword::Underline}},
        {"ulthdash", {Keyword::Underline}},
        {"ulw", {Keyword::Underline}},
        {"ulwave", {Keyword::Underline}},
        {"ulnone", {Keyword::UnderlineNone}},
        {"f", {Keyword::Font}},
        {"fs", {Keyword::FontSize}},
        {"cf", {Keyword::Foreground}},
        {"highlight", {Keyword::Background}},
        {"cb", {Keyword::Background}},
        {"pard", {Keyword::Pard}},
        {"par", {Keyword::Par}},
        {"sect", {Keyword::Par}},
        {"row", {Keyword::Row}},
        {"nestrow", {Keyword::Row}},
        {"cell", {Keyword::Cell}},
        {"nestcell", {Keyword::Cell}},
        {"ql", {Keyword::AlignLeft}},
        {"qc", {Keyword::AlignCenter}},
        {"qr", {Keyword::AlignRight}},
        {"qj", {Keyword::AlignJustify}},
        {"li", {Keyword::LeftIndent}},
        {"ri", {Keyword::RightIndent}},
        {"fi", {Keyword::FirstIndent}},
        {"ls", {Keyword::ListParagraph}},
        {"pnlvlblt", {Keyword::NumberingBullet}},
        {"pnlvlbody", {Keyword::NumberingOther}},
        {"pnlvlcont", {Keyword::NumberingOther}},
        {"pnlvl", {Keyword::NumberingOther}},
        {"tab", {Keyword::Character, u'\t'}},
        {"line", {Keyword::Character, QChar::LineSeparator}},
        {"emdash", {Keyword::Character, u'\u2014'}},
        {"endash", {Keyword::Character, u'\u2013'}},
        {"bullet", {Keyword::Character, u'\u2022'}},
        {"lquote", {Keyword::Character, u'\u2018'}},
        {"rquote", {Keyword::Character, u'\u2019'}},
        {"ldblquote", {Keyword::Character, u'\u201C'}},
        {"rdblquote", {Keyword::Character, u'\u201D'}},
        {"u", {Keyword::Unicode}},
        {"uc", {Keyword::UnicodeSkip}},
        {"ansicpg", {Keyword::AnsiCodePage}},
        {"deff", {Keyword::DefaultFont}},
        {"fcharset", {Keyword::FontCharset}},
        {"cpg", {Keyword::FontCodePage}},
        {"red", {Keyword::Red}},
        {"green", {Keyword::Green}},
        {"blue", {Keyword::Blue}},
        {"bin", {Keyword::Binary}},
    };
    return table;
}

bool IsAsciiLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

int HexValue(char c)
{
    if (IsDigit(c))
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

int CodePageOfCharset(int charset)
{
    for (const auto& [set, codePage] : kCharsetCodePages) {
        if (set == charset)
            return codePage;
    }
    return 0;
}

// A marker that spells no number or letter is a bullet; "o" is the hollow bullet of office programs.
bool IsBulletMarker(const QString& marker)
{
    const QString glyph = marker.simplified();
    if (glyph.isEmpty())
        return false;
    return glyph == QLatin1String("o") ||
           std::none_of(glyph.begin(), glyph.end(), [](QChar c) { return c.isLetterOrNumber(); });
}

struct CharState
{
    int font = -1; // -1: the document's default font
    int halfPoints = ZyrRtf::kDefaultHalfPoints;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    int foreground = 0; // colour table index; an entry without colour means automatic
    int background = 0;
};

struct GroupState
{
    Destination destination = Destination::Text;
    CharState chars;
    int unicodeSkip = 1;
};

struct ParagraphState
{
    Qt::Alignment alignment = Qt::AlignLeft;
    int leftTwips = 0;
    int rightTwips = 0;
    int firstTwips = 0;
    bool numberingBullet = false; // \pnlvlblt
    bool listParagraph = false;   // \ls: bullet or number told by the marker text
};

struct FontEntry
{
    QString name;
    int codePage = 0; // 0: the document's code page
};

struct ControlWord
{
    std::string_view word;
    bool hasParameter = false;
    int parameter = 0;
};

// One pass over the bytes without recursion: braces push and pop group states, so nesting depth
// costs no stack, and every step consumes input, so no input can make it loop.
class RtfParser
{
public:
    RtfParser(const QByteArray& rtf, QTextDocument& document) : m_rtf(rtf), m_cursor(&document) {}

    void Run();

private:
    GroupState& Current() { return m_groups.back(); }
    char At(qsizetype pos) const { return m_rtf.at(pos); }
    bool AtEnd() const { return m_pos >= m_rtf.size(); }

    void OpenGroup();
    void CloseGroup();
    void SkipGroup();
    void SkipBinary(int count);
    ControlWord ParseControlWord();
    void ReadControl();
    void ReadControlSymbol(char symbol);
    void HandleControlWord(const ControlWord& control);
    void HandleKeyword(const KeywordInfo& info, const ControlWord& control);
    void EmitUnicode(int value);

    void AddByte(char byte, bool literal);
    int CurrentCodePage() const;
    QString Decode(int codePage, const QByteArray& bytes);
    void FlushBytes();
    void Emit(QStringView text);
    void FlushRun();
    QColor TableColor(int index) const;
    QTextCharFormat CharFormat(const CharState& chars) const;

    void BeginContent();
    void EndParagraph();
    void FinishBlock();
    void FinishFont();
    void FinishColor();

    const QByteArray& m_rtf;
    qsizetype m_pos = 0;
    bool m_finished = false;
    QTextCursor m_cursor;

    std::vector<GroupState> m_groups{GroupState()};
    int m_overflowDepth = 0;    // groups beyond the depth cap, sharing the deepest state
    bool m_starPending = false; // "\*": an unknown destination that follows is skipped
    int m_unicodeFallback = 0;  // characters still to drop after a \u

    int m_codePage = ZyrRtf::kDefaultCodePage;
    int m_defaultFont = 0;
    std::map<int, FontEntry> m_fonts;
    std::map<int, QStringDecoder> m_decoders;
    bool m_fontOpen = false;
    int m_fontIndex = 0;
    FontEntry m_fontEntry;
    std::vector<QColor> m_colors;
    int m_red = 0;
    int m_green = 0;
    int m_blue = 0;
    bool m_colorSet = false;

    QByteArray m_pendingBytes;
    int m_pendingCodePage = 0;
    QString m_run;

    ParagraphState m_paragraph;
    bool m_paragraphPending = false; // a \par ended the last block; the next content opens one
    bool m_cellPending = false;      // a cell ended; a tab separates it from what follows
    QString m_marker;
    QTextCharFormat m_markerFormat;
    QTextList* m_list = nullptr; // the list of the previous paragraph, when it was a bullet
    int m_listItems = 0;
};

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
    FlushBytes();
    FlushRun();
    if (!m_paragraphPending)
        FinishBlock();
    m_cursor.endEditBlock();
}

void RtfParser::OpenGroup()
{
    FlushBytes();
    FlushRun();
    m_starPending = false;
    m_unicodeFallback = 0;
    if (std::ssize(m_groups) > kMaxGroupDepth)
        ++m_overflowDepth;
    else
        m_groups.push_back(m_groups.back());
}

void RtfParser::CloseGroup()
{
    FlushBytes();
    FlushRun();
    m_starPending = false;
    m_unicodeFallback = 0;
    if (m_overflowDepth > 0) {
        --m_overflowDepth;
        return;
    }
    switch (Current().destination) {
    case Destination::FontTable:
        FinishFont();
        break;
    case Destination::Marker:
        m_markerFormat = CharFormat(Current().chars);
        break;
    default:
        break;
    }
    m_groups.pop_back();
    // The brace that closes the document ends the reading; what follows it is not RTF.
    if (m_groups.size() <= 1)
        m_finished = true;
}

void RtfParser::SkipGroup()
{
    int depth = 1;
    while (!AtEnd()) {
        const char c = At(m_pos++);
        if (c == '{') {
            ++depth;
        } else if (c == '}') {
            if (--depth == 0) {
                CloseGroup();
                return;
            }
        } else if (c == '\\' && !AtEnd()) {
            if (!IsAsciiLetter(At(m_pos))) {
                ++m_pos; // an escaped character, braces among them
                continue;
            }
            const ControlWord control = ParseControlWord();
            if (control.word == "bin" && control.hasParameter)
                SkipBinary(control.parameter);
        }
    }
}

void RtfParser::SkipBinary(int count)
{
    m_pos += std::clamp<qsizetype>(count, 0, m_rtf.size() - m_pos);
}

ControlWord RtfParser::ParseControlWord()
{
    const qsizetype start = m_pos;
    while (!AtEnd() && IsAsciiLetter(At(m_pos)))
        ++m_pos;
    ControlWord control;
    control.word = std::string_view(m_rtf.constData() + start, std::min(m_pos - start, kMaxKeywordLength));
    bool negative = false;
    if (m_pos + 1 < m_rtf.size() && At(m_pos) == '-' && IsDigit(At(m_pos + 1))) {
        negative = true;
        ++m_pos;
    }
    qint64 value = 0;
    while (!AtEnd() && IsDigit(At(m_pos))) {
        control.hasParameter = true;
        value = std::min(value * 10 + (At(m_pos) - '0'), kMaxParameter);
        ++m_pos;
    }
    control.parameter = static_cast<int>(negative ? -value : value);
    if (!AtEnd() && At(m_pos) == ' ')
        ++m_pos;
    return control;
}

void RtfParser::ReadControl()
{
    if (AtEnd())
        return;
    if (IsAsciiLetter(At(m_pos))) {
        HandleControlWord(ParseControlWord());
        return;
    }
    ReadControlSymbol(At(m_pos++));
}

void RtfParser::ReadControlSymbol(char symbol)
{
    m_starPending = symbol == '*';
    if (m_starPending)
        return;
    if (symbol == '\'') {
        if (m_pos + 1 < m_rtf.size() && HexValue(At(m_pos)) >= 0 && HexValue(At(m_pos + 1)) >= 0) {
            AddByte(static_cast<char>(HexValue(At(m_pos)) * 16 + HexValue(At(m_pos + 1))), false);
            m_pos += 2;
        }
        return;
    }
    if (symbol == '\\' || symbol == '{' || symbol == '}') {
        AddByte(symbol, false);
        return;
    }
    FlushBytes();
    if (m_unicodeFallback > 0) {
        --m_unicodeFallback;
        return;
    }
    switch (symbol) {
    case '~':
        Emit(u"\u00A0");
        break;
    case '-':
        Emit(u"\u00AD");
        break;
    case '_':
        Emit(u"\u2011");
        break;
    case '\r':
    case '\n':
        if (Current().destination == Destination::Text)
            EndParagraph();
        break;
    default:
        break;
    }
}

void RtfParser::HandleControlWord(const ControlWord& control)
{
    FlushBytes();
    FlushRun();
    const bool starred = std::exchange(m_starPending, false);
    const auto& keywords = Keywords();
    const auto it = keywords.find(control.word);
    if (it == keywords.end() || (starred && it->second.keyword != Keyword::Numbering)) {
        if (starred)
            Current().destination = Destination::Skip;
        return;
    }
    HandleKeyword(it->second, control);
}

void RtfParser::HandleKeyword(const KeywordInfo& info, const ControlWord& control)
{
    const int value = control.parameter;
    const bool on = !control.hasParameter || value != 0;
    // Binary data and \u are never part of a \u's fallback; every other word counts as one character.
    if (info.keyword == Keyword::Binary) {
        SkipBinary(control.hasParameter ? value : 0);
        return;
    }
    if (info.keyword == Keyword::Unicode) {
        if (control.hasParameter)
            EmitUnicode(value);
        return;
    }
    if (m_unicodeFallback > 0) {
        --m_unicodeFallback;
        return;
    }
    GroupState& group = Current();
    CharState& chars = group.chars;
    const bool inText = group.destination == Destination::Text;
    switch (info.keyword) {
    case Keyword::FontTable:
        group.destination = Destination::FontTable;
        break;
    case Keyword::ColorTable:
        group.destination = Destination::ColorTable;
        m_colors.clear();
        break;
    case Keyword::Marker:
        group.destination = Destination::Marker;
        m_marker.clear();
        m_markerFormat = CharFormat(chars);
        break;
    case Keyword::Numbering:
        group.destination = Destination::Numbering;
        break;
    case Keyword::SkipGroup:
        group.destination = Destination::Skip;
        break;
    case Keyword::Plain:
        chars = CharState();
        break;
    case Keyword::Bold:
        chars.bold = on;
        break;
    case Keyword::Italic:
        chars.italic = on;
        break;
    case Keyword::Underline:
        chars.underline = on;
        break;
    case Keyword::UnderlineNone:
        chars.underline = false;
        break;
    case Keyword::Font:
        if (!control.hasParameter)
            break;
        if (group.destination == Destination::FontTable) {
            FinishFont();
            m_fontOpen = true;
            m_fontIndex = value;
            m_fontEntry = FontEntry();
        } else {
            chars.font = value;
        }
        break;
    case Keyword::FontSize:
        chars.halfPoints = control.hasParameter ? std::clamp(value, 1, kMaxHalfPoints) : ZyrRtf::kDefaultHalfPoints;
        break;
    case Keyword::Foreground:
        chars.foreground = value;
        break;
    case Keyword::Background:
        chars.background = value;
        break;
    case Keyword::Pard:
        m_paragraph = ParagraphState();
        break;
    case Keyword::Par:
        if (inText)
            EndParagraph();
        break;
    case Keyword::Row:
        if (inText) {
            m_cellPending = false;
            EndParagraph();
        }
        break;
    case Keyword::Cell:
        if (inText) {
            Emit(u"");
            m_cellPending = true;
        }
        break;
    case Keyword::AlignLeft:
        m_paragraph.alignment = Qt::AlignLeft;
        break;
    case Keyword::AlignCenter:
        m_paragraph.alignment = Qt::AlignHCenter;
        break;
    case Keyword::AlignRight:
        m_paragraph.alignment = Qt::AlignRight;
        break;
    case Keyword::AlignJustify:
        m_paragraph.alignment = Qt::AlignJustify;
        break;
    case Keyword::LeftIndent:
        m_paragraph.leftTwips = std::clamp(value, -kMaxIndentTwips, kMaxIndentTwips);
        break;
    case Keyword::RightIndent:
        m_paragraph.rightTwips = std::clamp(value, -kMaxIndentTwips, kMaxIndentTwips);
        break;
    case Keyword::FirstIndent:
        m_paragraph.firstTwips = std::clamp(value, -kMaxIndentTwips, kMaxIndentTwips);
        break;
    case Keyword::ListParagraph:
        m_paragraph.listParagraph = true;
        break;
    case Keyword::NumberingBullet:
    case Keyword::NumberingOther:
        if (group.destination == Destination::Numbering)
            m_paragraph.numberingBullet = info.keyword == Keyword::NumberingBullet;
        break;
    case Keyword::Character:
        Emit(QStringView(&info.character, 1));
        break;
    case Keyword::UnicodeSkip:
        group.unicodeSkip = std::clamp(value, 0, kMaxUnicodeSkip);
        break;
    case Keyword::AnsiCodePage:
        m_codePage = value > 0 ? value : ZyrRtf::kDefaultCodePage;
        break;
    case Keyword::DefaultFont:
        m_defaultFont = value;
        break;
    case Keyword::FontCharset:
        if (m_fontOpen && m_fontEntry.codePage == 0)
            m_fontEntry.codePage = CodePageOfCharset(value);
        break;
    case Keyword::FontCodePage:
        if (m_fontOpen && value > 0)
            m_fontEntry.codePage = value;
        break;
    case Keyword::Red:
        m_red = std::clamp(value, 0, kMaxColorComponent);
        m_colorSet = true;
        break;
    case Keyword::Green:
        m_green = std::clamp(value, 0, kMaxColorComponent);
        m_colorSet = true;
        break;
    case Keyword::Blue:
        m_blue = std::clamp(value, 0, kMaxColorComponent);
        m_colorSet = true;
        break;
    case Keyword::Unicode:
    case Keyword::Binary:
        break;
    }
}

void RtfParser::EmitUnicode(int value)
{
    // RTF writes code units above 32767 as negative numbers.
    const int unit = value < 0 ? value + 0x10000 : value;
    if (unit > 0 && unit <= 0xFFFF) {
        const char16_t c = static_cast<char16_t>(unit);
        Emit(QStringView(&c, 1));
    }
    m_unicodeFallback = Current().unicodeSkip;
}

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

} // namespace

bool CZyrRtfReader::Read(const QByteArray& rtf, QTextDocument& document)
{
    document.clear();
    if (!rtf.startsWith("{\\rtf"))
        return false;
    RtfParser(rtf, document).Run();
    return true;
}
