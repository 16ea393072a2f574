/*
 * Moves positions by character, word and line, and works out what the selection covers, in text
 * and in table cells. Besides the places in paragraphs there is an end-of-row place behind the
 * last cell of each table row, where nCell equals the number of cells. No paragraph exists there,
 * so a position has to pass ZyrDocIsEndOfRow or OutOfEndOfRow before ParagraphAt is asked for it.
 * The step functions change the position they are given and return false at the edge of the story,
 * leaving it as it was. Reading order gives paragraphs their ordinals, on which comparing and
 * ordering two positions rests.
 */
#include "framework/document/ZyrDocSelection.h"

#include <algorithm>

namespace {

CZyrDocStory& StoryOf(CZyrDocModel& document, const CZyrDocPosition& position)
{
    return document.StoryAt(position);
}

bool IsTable(CZyrDocModel& document, const CZyrDocPosition& block)
{
    return std::holds_alternative<CZyrDocTable>(StoryOf(document, block).at(block.nBlock));
}

// The block after the position's block, the body going on into the next section.
std::optional<CZyrDocPosition> NextBlock(CZyrDocModel& document, const CZyrDocPosition& position)
{
    // Row and cell stay at their defaults, so the result names a whole block; callers enter a
    // table with EnterFromBefore.
    CZyrDocPosition next{.nSection = position.nSection, .eStory = position.eStory, .nBlock = position.nBlock + 1};
    if (next.nBlock < static_cast<int>(StoryOf(document, position).size()))
        return next;
    if (position.eStory != EZyrDocStory::Body || position.nSection + 1 >= static_cast<int>(document.m_sections.size()))
        return std::nullopt;
    // Block 0 of the next section. Headers and footers end with their own story and never get
    // here.
    return CZyrDocPosition{.nSection = position.nSection + 1, .eStory = position.eStory};
}

// The mirror of NextBlock: from block 0 of a later body section it goes to the last block of the
// section before.
std::optional<CZyrDocPosition> PreviousBlock(CZyrDocModel& document, const CZyrDocPosition& position)
{
    if (position.nBlock > 0)
        return CZyrDocPosition{.nSection = position.nSection, .eStory = position.eStory, .nBlock = position.nBlock - 1};
    if (position.eStory != EZyrDocStory::Body || position.nSection == 0)
        return std::nullopt;
    CZyrDocPosition previous{.nSection = position.nSection - 1, .eStory = position.eStory};
    previous.nBlock = static_cast<int>(StoryOf(document, previous).size()) - 1;
    return previous;
}

int LastCellParagraph(CZyrDocModel& document, const CZyrDocPosition& cell)
{
    return static_cast<int>(ZyrDocTableAt(document, cell).rows.at(cell.nRow).cells.at(cell.nCell).paragraphs.size()) -
           1;
}

// An end-of-row place as the last paragraph of the row's last cell.
CZyrDocPosition OutOfEndOfRow(CZyrDocModel& document, CZyrDocPosition position)
{
    if (!ZyrDocIsEndOfRow(document, position))
        return position;
    position.nCell = static_cast<int>(ZyrDocTableAt(document, position).rows.at(position.nRow).cells.size()) - 1;
    // The cell must be set first, since LastCellParagraph looks it up and would throw for the
    // end-of-row index.
    position.nCellParagraph = LastCellParagraph(document, position);
    position.nOffset = document.ParagraphAt(position).Length();
    return position;
}

bool SameParagraph(CZyrDocPosition a, CZyrDocPosition b)
{
    a.nOffset = b.nOffset = 0;
    return a == b;
}

bool IsBlank(QChar c)
{
    return c.isSpace() || c == QChar(0xA0);
}

} // namespace

// The row is tested first because ZyrDocTableAt throws when the block is a paragraph.
bool ZyrDocIsEndOfRow(CZyrDocModel& document, const CZyrDocPosition& position)
{
    return position.nRow >= 0 &&
           position.nCell == static_cast<int>(ZyrDocTableAt(document, position).rows.at(position.nRow).cells.size());
}

CZyrDocTable& ZyrDocTableAt(CZyrDocModel& document, const CZyrDocPosition& position)
{
    return std::get<CZyrDocTable>(StoryOf(document, position).at(position.nBlock));
}

// Adds up the widths of the cells before the given one. With widths 50 and 70, cell 1 starts at
// 50, and index 2, behind the last cell, gives the row's right edge at 120.
double ZyrDocCellLeft(const CZyrDocRow& row, int cell)
{
    double left = 0;
    for (int i = 0; i < cell && i < static_cast<int>(row.cells.size()); ++i)
        left += row.cells[i].dWidth;
    return left;
}

// Finds the cell that covers a horizontal place. With widths 50 and 70, a place at 50 belongs to
// cell 1, and so does 49.995, because the margin of 0.01 absorbs rounding in the summed widths. A
// place beyond the right edge gives the last cell.
int ZyrDocCellHolding(const CZyrDocRow& row, double left)
{
    double edge = 0;
    for (int i = 0; i < static_cast<int>(row.cells.size()); ++i) {
        edge += row.cells[i].dWidth;
        if (left < edge - 0.01)
            return i;
    }
    return static_cast<int>(row.cells.size()) - 1;
}

// Lists each paragraph of the story once, at offset 0, with tables read row by row and cell by
// cell. The body starts at section 0 whatever section the position names; end-of-row places are
// not listed.
std::vector<CZyrDocPosition> ZyrDocReadingOrder(CZyrDocModel& document, const CZyrDocPosition& position)
{
    std::vector<CZyrDocPosition> order;
    CZyrDocPosition block{.nSection = position.eStory == EZyrDocStory::Body ? 0 : position.nSection,
                          .eStory = position.eStory};
    for (std::optional<CZyrDocPosition> at = block; at; at = NextBlock(document, *at)) {
        if (!IsTable(document, *at)) {
            order.push_back(*at);
            continue;
        }
        const CZyrDocTable& table = ZyrDocTableAt(document, *at);
        for (int r = 0; r < static_cast<int>(table.rows.size()); ++r)
            for (int c = 0; c < static_cast<int>(table.rows[r].cells.size()); ++c)
                for (int p = 0; p < static_cast<int>(table.rows[r].cells[c].paragraphs.size()); ++p) {
                    CZyrDocPosition paragraph = *at;
                    paragraph.nRow = r;
                    paragraph.nCell = c;
                    paragraph.nCellParagraph = p;
                    order.push_back(paragraph);
                }
    }
    return order;
}

// Counts from 1. An end-of-row place gets the ordinal of the last paragraph in its row.
int ZyrDocParagraphOrdinal(CZyrDocModel& document, const CZyrDocPosition& position)
{
    const CZyrDocPosition at = OutOfEndOfRow(document, position);
    const std::vector<CZyrDocPosition> order = ZyrDocReadingOrder(document, at);
    const auto found =
        std::find_if(order.begin(), order.end(), [&](const CZyrDocPosition& p) { return SameParagraph(p, at); });
    return static_cast<int>(found - order.begin()) + 1;
}

bool ZyrDocBefore(CZyrDocModel& document, const CZyrDocPosition& a, const CZyrDocPosition& b)
{
    // Doubling the ordinal leaves a gap for the end-of-row place. If the row's last paragraph has
    // ordinal 5, its places have key 10, the end of the row 11 and the next paragraph 12. Equal
    // positions are not before each other. Both positions should lie in one story, as ordinals are
    // counted within the position's own story.
    auto key = [&](const CZyrDocPosition& p) {
        const bool endOfRow = ZyrDocIsEndOfRow(document, p);
        return std::pair(ZyrDocParagraphOrdinal(document, p) * 2 + (endOfRow ? 1 : 0), endOfRow ? 0 : p.nOffset);
    };
    return key(a) < key(b);
}

namespace {

// The start of a block entered from before it: a table's first cell.
CZyrDocPosition EnterFromBefore(CZyrDocModel& document, CZyrDocPosition block)
{
    if (IsTable(document, block)) {
        block.nRow = 0;
        block.nCell = 0;
    }
    return block;
}

// The end of a block entered from after it: a table's last end-of-row place.
CZyrDocPosition EnterFromAfter(CZyrDocModel& document, CZyrDocPosition block)
{
    if (IsTable(document, block)) {
        const CZyrDocTable& table = ZyrDocTableAt(document, block);
        block.nRow = static_cast<int>(table.rows.size()) - 1;
        // An index equal to the cell count is the end-of-row place; paragraph and offset stay 0
        // there.
        block.nCell = static_cast<int>(table.rows.back().cells.size());
        return block;
    }
    block.nOffset = document.ParagraphAt(block).Length();
    return block;
}

CZyrDocPosition BlockOf(const CZyrDocPosition& position)
{
    return CZyrDocPosition{.nSection = position.nSection, .eStory = position.eStory, .nBlock = position.nBlock};
}

} // namespace

// Stops at each offset, then at the next paragraph of the cell, the next cell, the end of the row,
// the first cell of the next row and finally the next block. ZyrDocStepLeft goes through the same
// places backwards.
bool ZyrDocStepRight(CZyrDocModel& document, CZyrDocPosition& position)
{
    if (!ZyrDocIsEndOfRow(document, position)) {
        if (position.nOffset < document.ParagraphAt(position).Length()) {
            ++position.nOffset;
            return true;
        }
        if (position.nRow >= 0) {
            if (position.nCellParagraph < LastCellParagraph(document, position))
                ++position.nCellParagraph;
            else {
                // From the last cell this gives the end-of-row place: in a row of two cells, cell
                // 1 becomes 2.
                ++position.nCell;
                position.nCellParagraph = 0;
            }
            position.nOffset = 0;
            return true;
        }
    } else if (position.nRow + 1 < static_cast<int>(ZyrDocTableAt(document, position).rows.size())) {
        // Paragraph and offset need no reset, because the steps leave both at 0 at an end-of-row
        // place.
        ++position.nRow;
        position.nCell = 0;
        return true;
    }
    // Reached from the end of a paragraph outside tables and from the end of a table's last row.
    const std::optional<CZyrDocPosition> next = NextBlock(document, position);
    if (!next)
        return false;
    position = EnterFromBefore(document, *next);
    return true;
}

bool ZyrDocStepLeft(CZyrDocModel& document, CZyrDocPosition& position)
{
    if (ZyrDocIsEndOfRow(document, position)) {
        position = OutOfEndOfRow(document, position);
        return true;
    }
    if (position.nOffset > 0) {
        --position.nOffset;
        return true;
    }
    if (position.nRow >= 0 && (position.nCellParagraph > 0 || position.nCell > 0)) {
        if (position.nCellParagraph > 0)
            --position.nCellParagraph;
        else {
            --position.nCell;
            position.nCellParagraph = LastCellParagraph(document, position);
        }
        position.nOffset = document.ParagraphAt(position).Length();
        return true;
    }
    // At the start of a row's first cell the place before is the end of the row above, not the
    // text of its last cell.
    if (position.nRow > 0) {
        --position.nRow;
        position.nCell = static_cast<int>(ZyrDocTableAt(document, position).rows.at(position.nRow).cells.size());
        position.nCellParagraph = 0;
        return true;
    }
    const std::optional<CZyrDocPosition> previous = PreviousBlock(document, BlockOf(position));
    if (!previous)
        return false;
    position = EnterFromAfter(document, *previous);
    return true;
}

// Passes the rest of the word and then the blanks behind it. In "ab  cd" offset 0 goes to 2 and
// then to 4, the start of the next word. At the end of a paragraph or a row it moves as a single
// step does.
bool ZyrDocWordRight(CZyrDocModel& document, CZyrDocPosition& position)
{
    if (ZyrDocIsEndOfRow(document, position) || position.nOffset >= document.ParagraphAt(position).Length())
        return ZyrDocStepRight(document, position);
    const QString text = document.ParagraphAt(position).Text();
    int at = position.nOffset;
    while (at < text.size() && !IsBlank(text[at]))
        ++at;
    while (at < text.size() && IsBlank(text[at]))
        ++at;
    position.nOffset = at;
    return true;
}

// Passes the blanks first and then the word, so it lands on the start of a word: in "ab  cd"
// offset 6 goes to 4, and 4 goes to 0.
bool ZyrDocWordLeft(CZyrDocModel& document, CZyrDocPosition& position)
{
    if (ZyrDocIsEndOfRow(document, position) || position.nOffset == 0)
        return ZyrDocStepLeft(document, position);
    const QString text = document.ParagraphAt(position).Text();
    int at = position.nOffset;
    while (at > 0 && IsBlank(text[at - 1]))
        --at;
    while (at > 0 && !IsBlank(text[at - 1]))
        --at;
    position.nOffset = at;
    return true;
}

namespace {

void ClampOffset(CZyrDocModel& document, CZyrDocPosition& position, int offset)
{
    position.nOffset = std::min(offset, document.ParagraphAt(position).Length());
}

} // namespace

// Treats each paragraph as one line and keeps the offset as far as the target paragraph is long
// enough. The work is done on a copy, so the position stays unchanged when there is nothing below.
bool ZyrDocLineDown(CZyrDocModel& document, CZyrDocPosition& position)
{
    CZyrDocPosition at = OutOfEndOfRow(document, position);
    // Asked of the position as given, since the copy has already been moved into the last cell.
    // From an end-of-row place the offset becomes 0.
    const int offset = ZyrDocIsEndOfRow(document, position) ? 0 : position.nOffset;
    if (at.nRow >= 0) {
        const CZyrDocTable& table = ZyrDocTableAt(document, at);
        if (at.nCellParagraph < LastCellParagraph(document, at)) {
            ++at.nCellParagraph;
        } else if (at.nRow + 1 < static_cast<int>(table.rows.size())) {
            // Rows may be divided differently, so the target cell is chosen by the left edge and
            // not by the index. From a cell starting at 50, a row with widths 30 and 90 gives cell
            // 1.
            const double left = ZyrDocCellLeft(table.rows[at.nRow], at.nCell);
            ++at.nRow;
            at.nCell = ZyrDocCellHolding(table.rows[at.nRow], left);
            at.nCellParagraph = 0;
        } else {
            const std::optional<CZyrDocPosition> next = NextBlock(document, BlockOf(at));
            if (!next)
                return false;
            at = EnterFromBefore(document, *next);
        }
    } else {
        const std::optional<CZyrDocPosition> next = NextBlock(document, at);
        if (!next)
            return false;
        at = EnterFromBefore(document, *next);
    }
    ClampOffset(document, at, offset);
    position = at;
    return true;
}

bool ZyrDocLineUp(CZyrDocModel& document, CZyrDocPosition& position)
{
    CZyrDocPosition at = OutOfEndOfRow(document, position);
    const int offset = ZyrDocIsEndOfRow(document, position) ? 0 : position.nOffset;
    std::optional<CZyrDocPosition> previous;
    if (at.nRow >= 0) {
        const CZyrDocTable& table = ZyrDocTableAt(document, at);
        if (at.nCellParagraph > 0) {
            --at.nCellParagraph;
        } else if (at.nRow > 0) {
            const double left = ZyrDocCellLeft(table.rows[at.nRow], at.nCell);
            --at.nRow;
            at.nCell = ZyrDocCellHolding(table.rows[at.nRow], left);
            // Going up enters a cell at its last paragraph, where going down enters it at the
            // first.
            at.nCellParagraph = LastCellParagraph(document, at);
        } else {
            previous = PreviousBlock(document, BlockOf(at));
            if (!previous)
                return false;
        }
    } else {
        previous = PreviousBlock(document, at);
        if (!previous)
            return false;
    }
    if (previous) {
        at = *previous;
        if (IsTable(document, at)) {
            at.nRow = static_cast<int>(ZyrDocTableAt(document, at).rows.size()) - 1;
            // A table entered from below takes the first cell of its last row, unlike
            // ZyrDocStepLeft, which stops at the end of that row. The cell must be set before its
            // last paragraph is looked up.
            at.nCell = 0;
            at.nCellParagraph = LastCellParagraph(document, at);
        }
    }
    ClampOffset(document, at, offset);
    position = at;
    return true;
}

// Gives no cells when the active end is outside a table, and the active cell alone when the anchor
// is outside that table or in the same cell. Within one row it gives the cells between the ends,
// and over several rows those that start within the width spanned by both end cells.
std::vector<CZyrDocCellRef> ZyrDocSelectedCells(CZyrDocModel& document)
{
    const CZyrDocPosition anchor = OutOfEndOfRow(document, document.m_anchor);
    const CZyrDocPosition active = OutOfEndOfRow(document, document.m_active);
    if (active.nRow < 0)
        return {};
    if (anchor.nRow < 0 || BlockOf(anchor) != BlockOf(active) ||
        (anchor.nRow == active.nRow && anchor.nCell == active.nCell))
        return {CZyrDocCellRef{.nRow = active.nRow, .nCell = active.nCell}};
    const CZyrDocTable& table = ZyrDocTableAt(document, active);
    std::vector<CZyrDocCellRef> cells;
    if (anchor.nRow == active.nRow) {
        for (int c = std::min(anchor.nCell, active.nCell); c <= std::max(anchor.nCell, active.nCell); ++c)
            cells.push_back({.nRow = active.nRow, .nCell = c});
        return cells;
    }
    auto right = [&](const CZyrDocPosition& p) {
        return ZyrDocCellLeft(table.rows[p.nRow], p.nCell) + table.rows[p.nRow].cells[p.nCell].dWidth;
    };
    const double left = std::min(ZyrDocCellLeft(table.rows[anchor.nRow], anchor.nCell),
                                 ZyrDocCellLeft(table.rows[active.nRow], active.nCell));
    const double end = std::max(right(anchor), right(active));
    for (int r = std::min(anchor.nRow, active.nRow); r <= std::max(anchor.nRow, active.nRow); ++r)
        for (int c = 0; c < static_cast<int>(table.rows[r].cells.size()); ++c) {
            const double edge = ZyrDocCellLeft(table.rows[r], c);
            // A cell belongs by its left edge alone. With the span from 50 to 100, a row of widths
            // 30, 40 and 30 has edges at 0, 30 and 70, so only its last cell is taken. The margin
            // of 0.01 keeps rounding from dropping a cell at the left or adding one that starts at
            // the right end.
            if (edge > left - 0.01 && edge < end - 0.01)
                cells.push_back({.nRow = r, .nCell = c});
        }
    return cells;
}

bool ZyrDocIsCellBlock(CZyrDocModel& document)
{
    // The mark in the document is what shows a single cell selected as a block, which the count
    // alone cannot tell.
    return document.IsCellBlock() || ZyrDocSelectedCells(document).size() > 1;
}

// Several selected cells give all their paragraphs in full, wherever the ends lie in the text;
// otherwise the ranges run from the earlier end to the later one. The ranges point into the
// document, so adding or removing paragraphs can leave the pointers invalid.
std::vector<CZyrDocRange> ZyrDocSelectedRanges(CZyrDocModel& document)
{
    std::vector<CZyrDocRange> ranges;
    const std::vector<CZyrDocCellRef> cells = ZyrDocSelectedCells(document);
    if (cells.size() > 1) {
        CZyrDocTable& table = ZyrDocTableAt(document, document.m_active);
        for (const CZyrDocCellRef& ref : cells)
            for (CZyrDocParagraph& paragraph : table.rows[ref.nRow].cells[ref.nCell].paragraphs)
                ranges.push_back({.pParagraph = &paragraph, .nFrom = 0, .nTo = paragraph.Length()});
        return ranges;
    }
    CZyrDocPosition from = OutOfEndOfRow(document, document.m_anchor);
    CZyrDocPosition to = OutOfEndOfRow(document, document.m_active);
    // The anchor may lie behind the active end, and the loop below needs the earlier one first.
    if (ZyrDocBefore(document, to, from))
        std::swap(from, to);
    const std::vector<CZyrDocPosition> order = ZyrDocReadingOrder(document, from);
    const int first = ZyrDocParagraphOrdinal(document, from) - 1;
    const int last = ZyrDocParagraphOrdinal(document, to) - 1;
    // With "abc", "de" and "fgh" selected from offset 1 to offset 2 of the last, the ranges are
    // 1-3, 0-2 and 0-2. A collapsed selection gives one empty range.
    for (int i = first; i <= last; ++i) {
        CZyrDocParagraph& paragraph = document.ParagraphAt(order[i]);
        ranges.push_back({.pParagraph = &paragraph,
                          .nFrom = i == first ? from.nOffset : 0,
                          .nTo = i == last ? to.nOffset : paragraph.Length()});
    }
    return ranges;
}

void ZyrDocCollapse(CZyrDocModel& document, bool toEnd)
{
    const bool activeFirst = ZyrDocBefore(document, document.m_active, document.m_anchor);
    // The anchor is wanted when it is the later end and toEnd is set, or the earlier end and toEnd
    // is not; both cases make the two flags equal.
    document.SetCaret(activeFirst == toEnd ? document.m_anchor : document.m_active);
}
