/*
 * Edits tables inside a story: inserts one at the caret, sets cell borders, and merges or splits
 * cells. Cells are addressed by row and cell index, but rows may be divided differently, so cells
 * of neighbouring rows are matched by their left and right edges, with a tolerance of 0.01.
 * Neighbouring cells each store their own copy of a shared edge, which the border and split code
 * keeps in step. New and emptied cells come from the empty-copy functions, which leave one
 * paragraph in a cell.
 */
#include "framework/document/ZyrDocTables.h"

#include <algorithm>
#include <cmath>
#include <utility>

// Width, borders and vertical merge state are carried over; a caller that wants another merge
// state sets it afterwards. The cell must hold at least one paragraph, as both the first and the
// last are read.
CZyrDocCell ZyrDocEmptyCopy(const CZyrDocCell& cell)
{
    CZyrDocCell copy = cell;
    const CZyrDocParagraph& first = cell.paragraphs.front();
    // The one paragraph left is the cell's end mark: it keeps the format of the last one's mark.
    copy.paragraphs = {CZyrDocParagraph{.strStyle = first.strStyle,
                                        .format = first.format,
                                        .inlines = {},
                                        .markFormat = cell.paragraphs.back().markFormat}};
    return copy;
}

CZyrDocRow ZyrDocEmptyCopy(const CZyrDocRow& row)
{
    CZyrDocRow copy = row;
    for (CZyrDocCell& cell : copy.cells) {
        cell = ZyrDocEmptyCopy(cell);
        // A merge over rows does not run on into a new row.
        cell.eVerticalMerge = EZyrVerticalMerge::None;
    }
    return copy;
}

// The caret must stand in a paragraph that is itself a block of the story, because its block index
// is used to replace or split that paragraph. Afterwards caret and anchor are both in the new
// cell.
void ZyrDocInsertTable(CZyrDocModel& document, double textWidth)
{
    document.Collapse();
    CZyrDocPosition& caret = document.m_active;
    CZyrDocStory& story = document.StoryAt(caret);
    // A copy, since the paragraph in the story may be overwritten by the table and is still needed
    // after that.
    CZyrDocParagraph here = document.ParagraphAt(caret);
    const CZyrDocCell cell{
        .dWidth = textWidth,
        .borders = {.nLeft = 4, .nRight = 4, .nTop = 4, .nBottom = 4},
        .paragraphs = {CZyrDocParagraph{
            .strStyle = here.strStyle, .format = here.format, .inlines = {}, .markFormat = here.markFormat}}};
    const CZyrDocRow row{.cells = {cell}};
    // An empty paragraph right below a table extends that table by a row instead of starting a
    // second one. With two rows present, the new row and the caret get row index 2; the empty
    // paragraph stays below.
    if (here.Length() == 0 && caret.nBlock > 0 && std::holds_alternative<CZyrDocTable>(story[caret.nBlock - 1])) {
        auto& table = std::get<CZyrDocTable>(story[caret.nBlock - 1]);
        table.rows.push_back(row);
        caret = CZyrDocPosition{.nSection = caret.nSection,
                                .eStory = caret.eStory,
                                .nBlock = caret.nBlock - 1,
                                .nRow = static_cast<int>(table.rows.size()) - 1,
                                .nCell = 0};
        document.m_anchor = caret;
        return;
    }
    const CZyrDocTable table{.rows = {row}, .nInsideHorizontal = 4, .nInsideVertical = 4};
    int at = caret.nBlock;
    if (here.Length() == 0) {
        story[at] = table;
        // The table took the empty paragraph's place. The paragraph is put back after it when the
        // story would otherwise end with the table or two tables would touch.
        if (at + 1 == static_cast<int>(story.size()) || std::holds_alternative<CZyrDocTable>(story[at + 1]))
            story.insert(story.begin() + at + 1, here);
    } else {
        CZyrDocParagraph& paragraph = std::get<CZyrDocParagraph>(story[at]);
        CZyrDocParagraph tail{.strStyle = paragraph.strStyle,
                              .format = paragraph.format,
                              .inlines = {},
                              .markFormat = paragraph.markFormat};
        // The text from the caret on moves to a tail paragraph of the same style and format. With
        // the caret at 2 in "abcd" the story becomes "ab", table, "cd"; at 0 the emptied head is
        // removed, leaving table, "abcd". The paragraph reference is not used once the story
        // changes, as inserting or erasing blocks invalidates it.
        const int index = paragraph.SplitAt(caret.nOffset);
        tail.inlines.assign(paragraph.inlines.begin() + index, paragraph.inlines.end());
        paragraph.inlines.erase(paragraph.inlines.begin() + index, paragraph.inlines.end());
        if (caret.nOffset > 0)
            ++at;
        else
            story.erase(story.begin() + at);
        story.insert(story.begin() + at, table);
        story.insert(story.begin() + at + 1, tail);
    }
    caret = CZyrDocPosition{.nSection = caret.nSection, .eStory = caret.eStory, .nBlock = at, .nRow = 0, .nCell = 0};
    document.m_anchor = caret;
}

namespace {

// The tolerance keeps cells that merely touch from counting: spans 0 to 100 and 100 to 200 do not
// overlap, since 100 is not below 99.99.
bool Overlap(const CZyrDocRow& a, int cellA, const CZyrDocRow& b, int cellB)
{
    const double leftA = ZyrDocCellLeft(a, cellA);
    const double leftB = ZyrDocCellLeft(b, cellB);
    return leftA < leftB + b.cells[cellB].dWidth - 0.01 && leftB < leftA + a.cells[cellA].dWidth - 0.01;
}

bool Selected(const std::vector<CZyrDocCellRef>& cells, int row, int cell)
{
    return std::find(cells.begin(), cells.end(), CZyrDocCellRef{.nRow = row, .nCell = cell}) != cells.end();
}

} // namespace

namespace {

// One edge of a cell's borders.
void SetEdge(CZyrDocBorders& borders, EZyrBorder edge, int eighths, bool doubleLine)
{
    switch (edge) {
    case EZyrBorder::Left:
        borders.nLeft = eighths;
        borders.bDoubleLeft = doubleLine;
        break;
    case EZyrBorder::Right:
        borders.nRight = eighths;
        borders.bDoubleRight = doubleLine;
        break;
    case EZyrBorder::Top:
        borders.nTop = eighths;
        borders.bDoubleTop = doubleLine;
        break;
    // Bottom is the one side left here; ZyrDocSetBorder turns the inside edges into real sides
    // before calling.
    default:
        borders.nBottom = eighths;
        borders.bDoubleBottom = doubleLine;
        break;
    }
}

} // namespace

// The edge is applied to every listed cell, so for an outline the caller passes just the cells
// along that side. The references must name real cells, not end-of-row places.
void ZyrDocSetBorder(CZyrDocTable& table, const std::vector<CZyrDocCellRef>& cells, EZyrBorder edge, int eighths,
                     bool doubleLine)
{
    const int rows = static_cast<int>(table.rows.size());
    for (const CZyrDocCellRef& ref : cells) {
        CZyrDocRow& row = table.rows[ref.nRow];
        CZyrDocCell& cell = row.cells[ref.nCell];
        const int count = static_cast<int>(row.cells.size());
        auto set = [&](CZyrDocCell& target, EZyrBorder side) { SetEdge(target.borders, side, eighths, doubleLine); };
        // The rows above or below: their overlapping cells share the edge.
        auto vertical = [&](int other, EZyrBorder own, EZyrBorder theirs, bool onlySelected) {
            // No row on that side: an outer edge is still drawn on the cell itself, an inside one
            // has no counterpart and is skipped.
            if (other < 0 || other >= rows) {
                if (!onlySelected)
                    set(cell, own);
                return;
            }
            bool any = false;
            for (int c = 0; c < static_cast<int>(table.rows[other].cells.size()); ++c)
                if (Overlap(row, ref.nCell, table.rows[other], c) && (!onlySelected || Selected(cells, other, c))) {
                    set(table.rows[other].cells[c], theirs);
                    any = true;
                }
            // For an inside edge the cell changes only if a selected cell overlaps it in the other
            // row, so the outer edge of the selection stays as it was.
            if (any || !onlySelected)
                set(cell, own);
        };
        switch (edge) {
        case EZyrBorder::Left:
            set(cell, EZyrBorder::Left);
            if (ref.nCell > 0)
                set(row.cells[ref.nCell - 1], EZyrBorder::Right);
            break;
        case EZyrBorder::Right:
            set(cell, EZyrBorder::Right);
            if (ref.nCell + 1 < count)
                set(row.cells[ref.nCell + 1], EZyrBorder::Left);
            break;
        case EZyrBorder::Top:
            vertical(ref.nRow - 1, EZyrBorder::Top, EZyrBorder::Bottom, false);
            break;
        case EZyrBorder::Bottom:
            vertical(ref.nRow + 1, EZyrBorder::Bottom, EZyrBorder::Top, false);
            break;
        // Looking down is enough, because the upper cell of a pair sets both sides.
        case EZyrBorder::InsideHorizontal:
            vertical(ref.nRow + 1, EZyrBorder::Bottom, EZyrBorder::Top, true);
            break;
        case EZyrBorder::InsideVertical:
            // With cells 0 and 1 of three selected, the edge between them changes and the one
            // between 1 and 2 does not.
            if (ref.nCell + 1 < count && Selected(cells, ref.nRow, ref.nCell + 1)) {
                set(cell, EZyrBorder::Right);
                set(row.cells[ref.nCell + 1], EZyrBorder::Left);
            }
            break;
        }
    }
}

namespace {

// Two empty paragraphs count as content, so a merge keeps them.
bool IsEmpty(const CZyrDocCell& cell)
{
    return cell.paragraphs.size() == 1 && cell.paragraphs.front().Length() == 0;
}

// One cell in place of the cells first..last of the row.
void MergeInRow(std::vector<CZyrDocCell>& rowCells, int first, int last)
{
    // Built as a copy because the loop still reads the first cell. It keeps that cell's left, top
    // and bottom borders and takes the right one from the last cell, before that is erased. Widths
    // add up: 100, 50 and 50 give 200.
    CZyrDocCell merged = rowCells[first];
    merged.paragraphs.clear();
    merged.dWidth = 0;
    for (int c = first; c <= last; ++c) {
        const CZyrDocCell& cell = rowCells[c];
        merged.dWidth += cell.dWidth;
        if (!IsEmpty(cell))
            merged.paragraphs.insert(merged.paragraphs.end(), cell.paragraphs.begin(), cell.paragraphs.end());
    }
    // When all cells were empty, one empty paragraph in the first cell's format remains, so the
    // cell is never without a paragraph.
    if (merged.paragraphs.empty())
        merged.paragraphs = ZyrDocEmptyCopy(rowCells[first]).paragraphs;
    merged.borders.nRight = rowCells[last].borders.nRight;
    merged.borders.bDoubleRight = rowCells[last].borders.bDoubleRight;
    rowCells.erase(rowCells.begin() + first + 1, rowCells.begin() + last + 1);
    rowCells[first] = merged;
}

} // namespace

// The cells must come in reading order. All checks run before the first change, so a false result
// leaves the table untouched.
bool ZyrDocMergeCells(CZyrDocTable& table, const std::vector<CZyrDocCellRef>& cells)
{
    if (cells.empty())
        return false;
    // Per row of the block its first and last cell; every row must be one run of cells with the
    // same left and right edges as the first row's.
    struct SRun
    {
        int nRow;
        int nFirst;
        int nLast;
    };
    std::vector<SRun> runs;
    for (const CZyrDocCellRef& ref : cells) {
        if (!runs.empty() && runs.back().nRow == ref.nRow && runs.back().nLast + 1 == ref.nCell) {
            runs.back().nLast = ref.nCell;
            continue;
        }
        // A gap within a row ends up here as well: the row is the same, not the next one, and the
        // merge is refused.
        if (!runs.empty() && ref.nRow != runs.back().nRow + 1)
            return false;
        runs.push_back({.nRow = ref.nRow, .nFirst = ref.nCell, .nLast = ref.nCell});
    }
    auto edges = [&](const SRun& run) {
        const CZyrDocRow& row = table.rows[run.nRow];
        // The right edge is the left edge of the place after the run, which for the last cell is
        // the end of the row. Rows may differ in cell count: two cells of 100 match one of 200.
        return std::pair(ZyrDocCellLeft(row, run.nFirst), ZyrDocCellLeft(row, run.nLast + 1));
    };
    const auto [left, right] = edges(runs.front());
    for (const SRun& run : runs) {
        const auto [runLeft, runRight] = edges(run);
        if (std::abs(runLeft - left) > 0.01 || std::abs(runRight - right) > 0.01)
            return false;
    }
    // Runs lie in different rows, so erasing cells in one does not shift the indexes of another.
    // Afterwards each run is the single cell at nFirst.
    for (const SRun& run : runs)
        MergeInRow(table.rows[run.nRow].cells, run.nFirst, run.nLast);
    if (runs.size() == 1)
        return true;
    // Over rows: the top cell holds the non-empty cells' paragraphs, the cells below continue it.
    CZyrDocCell& top = table.rows[runs.front().nRow].cells[runs.front().nFirst];
    top.eVerticalMerge = EZyrVerticalMerge::First;
    for (std::size_t i = 1; i < runs.size(); ++i) {
        CZyrDocCell& cell = table.rows[runs[i].nRow].cells[runs[i].nFirst];
        if (!IsEmpty(cell)) {
            // The blank paragraph of an empty top cell is dropped before the first text arrives,
            // or it would remain as an empty line above it.
            if (IsEmpty(top))
                top.paragraphs.clear();
            top.paragraphs.insert(top.paragraphs.end(), cell.paragraphs.begin(), cell.paragraphs.end());
        }
        // Emptied only after its paragraphs were copied up; the merge state is set last because
        // the empty copy carries over the old one.
        cell = ZyrDocEmptyCopy(cell);
        cell.eVerticalMerge = EZyrVerticalMerge::Continued;
    }
    return true;
}

// The text stays in the first part and the others start empty. The column count must be at least
// 1, and 1 leaves the cell as it is.
void ZyrDocSplitCell(CZyrDocTable& table, const CZyrDocCellRef& ref, int columns)
{
    std::vector<CZyrDocCell>& cells = table.rows[ref.nRow].cells;
    CZyrDocCell& cell = cells[ref.nCell];
    // Divided before the copy is taken, so the new cells get the reduced width too: 120 in three
    // columns gives 40 each, and the row keeps its total width.
    cell.dWidth /= columns;
    CZyrDocCell empty = ZyrDocEmptyCopy(cell);
    // The new left edges repeat the right border of the cell before them, so both sides of each
    // inner edge agree. The copied right border closes the last part as it closed the whole cell.
    empty.borders.nLeft = cell.borders.nRight;
    empty.borders.bDoubleLeft = cell.borders.bDoubleRight;
    cells.insert(cells.begin() + ref.nCell + 1, columns - 1, empty);
}
