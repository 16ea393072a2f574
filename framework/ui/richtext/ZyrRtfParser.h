#pragma once

#include "framework/ui/richtext/ZyrRtfFormat.h"

#include <QByteArray>
#include <QColor>
#include <QString>
#include <QStringDecoder>
#include <QTextCharFormat>
#include <QTextCursor>
#include <map>
#include <string_view>
#include <vector>

class QTextDocument;
class QTextList;

// The reader's parser and the states it keeps. Only the reader's own sources include it.
namespace ZyrRtf {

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

} // namespace ZyrRtf
