#pragma once

#include "framework/document/ZyrDocContent.h"

#include <QString>
#include <optional>
#include <utility>
#include <vector>

// A document of the office program: styles, sections and the one selection.

// Page set-up of a section (points); A4 portrait with margins of 2.5 cm by default.
struct CZyrDocPageSetup
{
    double dWidth = 21 * kZyrPointsPerCm;
    double dHeight = 29.7 * kZyrPointsPerCm;
    // 0 portrait, 1 landscape.
    int nOrientation = 0;
    double dTop = 2.5 * kZyrPointsPerCm;
    double dBottom = 2.5 * kZyrPointsPerCm;
    double dLeft = 2.5 * kZyrPointsPerCm;
    double dRight = 2.5 * kZyrPointsPerCm;
    double dHeader = 1.25 * kZyrPointsPerCm;
    double dFooter = 1.25 * kZyrPointsPerCm;

    bool operator==(const CZyrDocPageSetup&) const = default;
};

// A section; a header or footer without a story of its own is linked to the previous section's.
struct CZyrDocSection
{
    CZyrDocPageSetup page{};
    std::optional<CZyrDocStory> header{};
    std::optional<CZyrDocStory> footer{};
    CZyrDocStory body{CZyrDocParagraph{}};
};

// A style. The program names styles as a Czech office program does ("Normální", "Nadpis 1");
// the file knows them by their canonical names ("Normal", "heading 1").
struct CZyrDocStyle
{
    QString strName{};
    QString strBasedOn{};
    bool bCharacter = false;
    CZyrDocCharFormat character{};
    CZyrDocParaFormat paragraph{};
    // Outline level 0-8 of a heading, -1 none.
    int nOutlineLevel = -1;
    // Keep the paragraph with the next one (headings).
    bool bKeepNext = false;
};

enum class EZyrDocStory
{
    Body,
    Header,
    Footer,
};

// A place in the document: the story of a section, its block, in a table the row, the cell and
// the cell's paragraph, and the text offset in that paragraph.
struct CZyrDocPosition
{
    int nSection = 0;
    EZyrDocStory eStory = EZyrDocStory::Body;
    int nBlock = 0;
    int nRow = -1;
    int nCell = -1;
    int nCellParagraph = 0;
    int nOffset = 0;

    bool operator==(const CZyrDocPosition&) const = default;
};

// The user interface has a CZyrDocument class of its own; the model carries another name so that
// both can live in one program.
class CZyrDocModel
{
public:
    std::vector<CZyrDocStyle> m_styles{};
    // Headings carry the outline numbering "1", "1.1", ... (number, one space).
    bool m_bNumberedHeadings = false;
    std::vector<CZyrDocSection> m_sections{CZyrDocSection{}};
    // The selection: anchor and active end; collapsed when equal.
    CZyrDocPosition m_anchor{};
    CZyrDocPosition m_active{};
    // A font set on the collapsed selection: what typing takes while the caret stays at the place.
    std::optional<CZyrDocCharFormat> m_caretFormat{};
    CZyrDocPosition m_caretFormatAt{};
    // Extending by characters past the end of a cell's text selects the whole cell as a block of
    // cells; it stays one while the selection is where it was then.
    std::optional<std::pair<CZyrDocPosition, CZyrDocPosition>> m_cellBlockAt{};

    const CZyrDocStyle* FindStyle(const QString& name) const;
    // The style's character format with what it inherits; the document defaults for none.
    CZyrDocCharFormat ResolvedCharFormat(const QString& styleName) const;

    // The story a position lies in: a linked header or footer edits the nearest earlier
    // section's own one, the first section's is created when none has one.
    CZyrDocStory& StoryAt(const CZyrDocPosition& position);
    CZyrDocParagraph& ParagraphAt(const CZyrDocPosition& position);
    CZyrDocSection& SectionAt(const CZyrDocPosition& position) { return m_sections.at(position.nSection); }
    // The section whose header (or footer) the story of the position is, through the links.
    int OwnerSection(int section, EZyrDocStory story) const;

    // The caret: a collapsed selection at the active end.
    void Collapse() { m_anchor = m_active; }
    void SetCaret(const CZyrDocPosition& position) { m_anchor = m_active = position; }
    bool IsCellBlock() const { return m_cellBlockAt == std::pair(m_anchor, m_active); }
    // The caret at the end of the position's story.
    CZyrDocPosition EndOfStory(const CZyrDocPosition& position);
    CZyrDocPosition StartOfStory(const CZyrDocPosition& position);

    // Types at the caret (tabs, '\v' and '\f' as in CZyrDocInline; '\r' and '\n' begin a new
    // paragraph) in the format; the caret ends after it.
    void InsertText(const QString& text, const CZyrDocCharFormat& format, const QString& hyperlink = QString());
    void InsertItem(CZyrDocInline item);
    // A new paragraph at the caret, in the style and format of the current one.
    void InsertParagraph();
    // A section break (next page): the new section has this one's page set-up and linked
    // headers and footers; the caret goes to its start.
    void InsertSectionBreak();
    // Inserts whole blocks at the caret: the first paragraph joins the caret's paragraph, the
    // last one takes the text after the caret; the caret ends after them.
    void InsertBlocks(const CZyrDocStory& blocks);

    // The first character format before the caret, the style's without one.
    CZyrDocCharFormat FormatAtCaret();
    // What typing at the caret takes: a font set there, else the format before it.
    CZyrDocCharFormat TypingFormat();

    // The offset of the selection's start and end in the text of their common paragraph.
    bool SelectionInOneParagraph() const;
    // Deletes the selected text of one paragraph and collapses the selection.
    void DeleteSelection();
    // Marks the selected text of one paragraph as a hyperlink.
    void SetHyperlink(const QString& address);
};
