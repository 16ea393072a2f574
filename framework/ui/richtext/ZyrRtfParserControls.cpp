/*
 * Turns the braces, control words and control symbols of RTF into changes of the parser's state.
 * ReadControl splits a control into symbol or word; a word is parsed, looked up in the keyword
 * table and applied to the current group, the paragraph, or the font and colour tables. Character
 * formatting belongs to the group stack and ends with its brace, while paragraph properties are
 * shared by all groups. Text waits in two stages, undecoded bytes and then a decoded run, and both
 * must be flushed before any state they depend on changes.
 */
#include "framework/ui/richtext/ZyrRtfParser.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

namespace ZyrRtf {
namespace {

// Caps that keep hostile input from growing the group stack or the formats without bound.
constexpr qsizetype kMaxGroupDepth = 256;
// Ten times this cap plus a digit fits qint64, and the cap fits int with either sign, so digits
// can be accumulated without overflow.
constexpr qint64 kMaxParameter = 1 << 30;
// Longer than the longest word in Keywords, so a word cut to this length matches no entry.
constexpr qsizetype kMaxKeywordLength = 32;
constexpr int kMaxHalfPoints = 3276;   // 1638 points, the largest size office programs offer
constexpr int kMaxIndentTwips = 31680; // 22 inches
constexpr int kMaxUnicodeSkip = 16;
constexpr int kMaxColorComponent = 255;

// Windows character sets of the font table and the code pages their bytes are in. The default
// and symbol sets are missing on purpose: their bytes follow the document's code page.
constexpr std::pair<int, int> kCharsetCodePages[] = {
    {0, 1252},   {77, 10000}, {128, 932},  {129, 949},  {134, 936},  {136, 950}, {161, 1253}, {162, 1254},
    {163, 1258}, {177, 1255}, {178, 1256}, {186, 1257}, {204, 1251}, {222, 874}, {238, 1250}, {255, 437},
};

// Built once, on the first call. The keys view string literals, and a lookup takes a view into the
// input, so no word is copied. Matching is case-sensitive. Several words share one meaning: all
// underline styles become a plain underline, and \sect ends a paragraph as \par does.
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

// Returns 0 for a set that is not listed, which FontEntry reads as the document's code page.
int CodePageOfCharset(int charset)
{
    for (const auto& [set, codePage] : kCharsetCodePages) {
        if (set == charset)
            return codePage;
    }
    return 0;
}

} // namespace

void RtfParser::OpenGroup()
{
    FlushBytes();
    FlushRun();
    m_starPending = false;
    m_unicodeFallback = 0;
    // The base state plus 256 groups fit on the stack. Deeper braces are only counted, so that
    // CloseGroup can pair each of them without popping a state that an outer group still needs.
    if (std::ssize(m_groups) > kMaxGroupDepth)
        ++m_overflowDepth;
    else
        m_groups.push_back(m_groups.back());
}

// Flushing comes before the pop because decoding, destination and format are all taken from
// Current(); afterwards the text would get the enclosing group's format.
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
        // Stores an entry that no semicolon ended; if one did, no font is open and this does
        // nothing.
        FinishFont();
        break;
    case Destination::Marker:
        // Groups nested in the marker inherit its destination and set this too, but the outermost
        // closes last, so its format is the one that stays.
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

// Expects m_pos inside a group whose opening brace has been consumed and whose state is on the
// stack. Braces are counted until the matching one, which goes through CloseGroup to keep the
// stack in step. If the input ends first, the group stays open.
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
            // Raw bytes after \bin may contain braces or backslashes, so they must be jumped over
            // and not counted.
            if (control.word == "bin" && control.hasParameter)
                SkipBinary(control.parameter);
        }
    }
}

// A negative count skips nothing, and a count beyond the remaining input stops at its end:
// \bin5000 with 10 bytes left moves by 10.
void RtfParser::SkipBinary(int count)
{
    m_pos += std::clamp<qsizetype>(count, 0, m_rtf.size() - m_pos);
}

// Starts at the first letter, after the backslash. For "\li-360 x" it yields the word "li" and the
// parameter -360, and leaves m_pos at the x. The returned word points into m_rtf, not into a copy.
ControlWord RtfParser::ParseControlWord()
{
    const qsizetype start = m_pos;
    while (!AtEnd() && IsAsciiLetter(At(m_pos)))
        ++m_pos;
    ControlWord control;
    control.word = std::string_view(m_rtf.constData() + start, std::min(m_pos - start, kMaxKeywordLength));
    bool negative = false;
    // A minus counts as a sign only when a digit follows; otherwise it is left in the input as
    // text.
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
    // One space ends the word and belongs to it; a second one is text.
    if (!AtEnd() && At(m_pos) == ' ')
        ++m_pos;
    return control;
}

// Expects m_pos just after the backslash. A backslash that ends the input is ignored.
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
    // Any symbol other than the star also cancels a star still waiting for its word.
    m_starPending = symbol == '*';
    if (m_starPending)
        return;
    if (symbol == '\'') {
        if (m_pos + 1 < m_rtf.size() && HexValue(At(m_pos)) >= 0 && HexValue(At(m_pos + 1)) >= 0) {
            // \'e9 gives 14 * 16 + 9 = 233. The byte joins the pending ones, so that multibyte
            // characters are decoded whole. Passing false for literal keeps an escaped semicolon,
            // \'3b, from ending a font or colour entry.
            AddByte(static_cast<char>(HexValue(At(m_pos)) * 16 + HexValue(At(m_pos + 1))), false);
            m_pos += 2;
        }
        return;
    }
    if (symbol == '\\' || symbol == '{' || symbol == '}') {
        AddByte(symbol, false);
        return;
    }
    // Earlier bytes must be emitted before the symbol's own character, or the two would change
    // places. AddByte counts down the fallback for the escapes above; the symbols below do it
    // here.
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
    // The word may change the font, code page, format or destination, so waiting text is decoded
    // and inserted under the old state first.
    FlushBytes();
    FlushRun();
    const bool starred = std::exchange(m_starPending, false);
    const auto& keywords = Keywords();
    const auto it = keywords.find(control.word);
    // After \*, only \pn is still interpreted; any other word, known or not, makes the group Skip.
    // Without the star, an unknown word is ignored and the text around it is kept.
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
    // A toggle without a parameter switches on: \b and \b1 set bold, \b0 clears it.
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
        // A later colour table replaces the earlier one, so indexes count from its first entry.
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
            // Inside the font table \f opens an entry instead of selecting a font. An entry still
            // open is stored first, because the next lines overwrite its index and name.
            FinishFont();
            m_fontOpen = true;
            m_fontIndex = value;
            m_fontEntry = FontEntry();
        } else {
            chars.font = value;
        }
        break;
    case Keyword::FontSize:
        // Sizes are in half points, so \fs24 becomes 12 points in CharFormat.
        chars.halfPoints = control.hasParameter ? std::clamp(value, 1, kMaxHalfPoints) : ZyrRtf::kDefaultHalfPoints;
        break;
    case Keyword::Foreground:
        // The index is not checked here: TableColor answers one outside the table with an invalid
        // colour, and CharFormat then sets none.
        chars.foreground = value;
        break;
    case Keyword::Background:
        chars.background = value;
        break;
    case Keyword::Pard:
        // Only this word resets the paragraph properties here. FinishBlock leaves them in force,
        // so the next paragraph inherits them, and closing a group does not restore them.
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
            // Emitting nothing still opens a pending paragraph and writes the tab owed by the
            // previous cell, so empty cells keep their place. "A\cell\cell B\cell\row" becomes A,
            // two tabs and B, with no tab after the last cell.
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
        // Kept in twips until FinishBlock divides by 15: \li720 becomes a margin of 48 pixels.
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
        // Written to the paragraph and not to the group, so the choice outlives the closing brace
        // of \pn and is there when FinishBlock runs.
        if (group.destination == Destination::Numbering)
            m_paragraph.numberingBullet = info.keyword == Keyword::NumberingBullet;
        break;
    case Keyword::Character:
        // Emit sorts by destination: a \tab in the text goes into the run, one inside \pntext into
        // the marker.
        Emit(QStringView(&info.character, 1));
        break;
    case Keyword::UnicodeSkip:
        group.unicodeSkip = std::clamp(value, 0, kMaxUnicodeSkip);
        break;
    case Keyword::AnsiCodePage:
        m_codePage = value > 0 ? value : ZyrRtf::kDefaultCodePage;
        break;
    case Keyword::DefaultFont:
        // Only the number is stored. It is looked up when text is decoded or formatted, so \deff
        // may come before the font table.
        m_defaultFont = value;
        break;
    case Keyword::FontCharset:
        // \cpg overwrites the code page while \fcharset only fills an empty one, so \cpg wins in
        // either order. The font's name itself is decoded with this code page.
        if (m_fontOpen && m_fontEntry.codePage == 0)
            m_fontEntry.codePage = CodePageOfCharset(value);
        break;
    case Keyword::FontCodePage:
        if (m_fontOpen && value > 0)
            m_fontEntry.codePage = value;
        break;
    case Keyword::Red:
        m_red = std::clamp(value, 0, kMaxColorComponent);
        // Tells an explicit black from an empty entry. In "{\colortbl;\red255;}" the first
        // semicolon stores an invalid colour, meaning automatic, as index 0, and the second stores
        // red as index 1.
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
    // Both were handled before the switch and are listed only to complete it.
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

} // namespace ZyrRtf
