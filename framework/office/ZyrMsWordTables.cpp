/*
 * Reads and changes tables around the model's selection. A typical call takes the model, has
 * SelectedCells list the touched cells as row and cell indices, and works on the table found at
 * m_active. Outside a table, calls that need a cell raise a CZyrComError, while the cell moves
 * return quietly. Inserting rows or columns, splitting and merging shift the indices, so these
 * calls end by putting the caret into a known cell. The named border and shading calls only fix a
 * width or percentage.
 */
#include "framework/document/ZyrDocTables.h"
#include "framework/office/ZyrMsWord.h"

#include <functional>

// Tables at the selection: cell moves, structure, widths, borders and shading.

namespace {

// Selects the text of the cell.
void SelectCell(CZyrDocModel& model, const CZyrDocPosition& table, int row, int cell)
{
    CZyrDocPosition start = table;
    start.nRow = row;
    start.nCell = cell;
    start.nCellParagraph = 0;
    start.nOffset = 0;
    CZyrDocPosition end = start;
    const CZyrDocCell& target = ZyrDocTableAt(model, start).rows.at(row).cells.at(cell);
    end.nCellParagraph = static_cast<int>(target.paragraphs.size()) - 1;
    end.nOffset = target.paragraphs.back().Length();
    // Set only after the cell was found: at() throws std::out_of_range for a bad row or cell, and
    // the old selection then stays.
    model.m_anchor = start;
    model.m_active = end;
}

// The caret at the start of the cell: where a changed cell's selection collapses to.
void CaretToCell(CZyrDocModel& model, const CZyrDocPosition& table, int row, int cell)
{
    SelectCell(model, table, row, cell);
    model.SetCaret(model.m_anchor);
}

CZyrDocPosition TableBlock(const CZyrDocPosition& position)
{
    // Row, cell and offset are left at their defaults, so the result names the table as a block
    // and nothing inside it.
    return CZyrDocPosition{.nSection = position.nSection, .eStory = position.eStory, .nBlock = position.nBlock};
}

// The selected cells of the whole table, raising outside one.
void RequireTable(const std::vector<CZyrDocCellRef>& cells)
{
    // Callers may take front() of a list that passed here. InsertTableRow passes an empty list
    // just to raise this same error.
    if (cells.empty())
        throw CZyrComError(kZyrErrorFail, QStringLiteral("Výběr není v tabulce."));
}

// Changes every selected cell.
void ChangeCells(CZyrDocModel& model, const std::function<void(CZyrDocCell&)>& change)
{
    // The indices are collected first, so change must not add or remove cells.
    const std::vector<CZyrDocCellRef> cells = ZyrDocSelectedCells(model);
    RequireTable(cells);
    for (const CZyrDocCellRef& ref : cells)
        change(ZyrDocTableAt(model, model.m_active).rows[ref.nRow].cells[ref.nCell]);
}

} // namespace

std::vector<CZyrDocCellRef> CZyrMsWord::SelectedCells(CZyrDocModel& model)
{
    std::vector<CZyrDocCellRef> cells = ZyrDocSelectedCells(model);
    RequireTable(cells);
    return cells;
}

void CZyrMsWord::MoveLeftCells(EZyrExtend, int count)
{
    CZyrDocModel& model = GetActiveDocument().model;
    const std::vector<CZyrDocCellRef> cells = ZyrDocSelectedCells(model);
    if (cells.empty())
        return;
    CZyrDocCellRef at = cells.front();
    // With several cells selected the first step only collapses to the first of them: from cells 2
    // to 4, a count of 1 ends in cell 2 and a count of 2 in cell 1.
    int moves = count;
    if (cells.size() > 1)
        --moves;
    const CZyrDocTable& table = ZyrDocTableAt(model, model.m_active);
    for (; moves > 0; --moves) {
        // From the first cell of a row the move goes to the last cell of the row above, whatever
        // that row's length; at the table's first cell it stops.
        if (at.nCell > 0)
            --at.nCell;
        else if (at.nRow > 0)
            at = {.nRow = at.nRow - 1, .nCell = static_cast<int>(table.rows[at.nRow - 1].cells.size()) - 1};
        else
            break;
    }
    SelectCell(model, TableBlock(model.m_active), at.nRow, at.nCell);
}

void CZyrMsWord::MoveRightCells(EZyrExtend, int count)
{
    // EditDocument, unlike in MoveLeftCells, because this move can add a row.
    CZyrDocModel& model = EditDocument();
    const std::vector<CZyrDocCellRef> cells = ZyrDocSelectedCells(model);
    if (cells.empty())
        return;
    CZyrDocCellRef at = cells.front();
    int moves = count;
    if (cells.size() > 1)
        --moves;
    CZyrDocTable& table = ZyrDocTableAt(model, model.m_active);
    for (; moves > 0; --moves) {
        if (at.nCell + 1 < static_cast<int>(table.rows[at.nRow].cells.size())) {
            ++at.nCell;
            continue;
        }
        // Stepping past the last cell adds a row: in a single row of two cells, a move from cell 1
        // creates row 1 and selects its cell 0.
        if (at.nRow + 1 == static_cast<int>(table.rows.size()))
            table.rows.push_back(ZyrDocEmptyCopy(table.rows.back()));
        at = {.nRow = at.nRow + 1, .nCell = 0};
    }
    SelectCell(model, TableBlock(model.m_active), at.nRow, at.nCell);
}

double CZyrMsWord::InsertTableAtCaret(CZyrDocModel& model)
{
    // A row index of 0 or more means that the caret is in a cell; tables are not nested.
    if (model.m_active.nRow >= 0)
        throw CZyrComError(kZyrErrorFail, QStringLiteral("Tabulku nelze vložit do buňky tabulky."));
    const CZyrDocPageSetup& page = model.SectionAt(model.m_active).page;
    const double textWidth = page.dWidth - page.dLeft - page.dRight;
    ZyrDocInsertTable(model, textWidth);
    return textWidth;
}

void CZyrMsWord::InsertTable(double cellWidth, double leftIndent)
{
    CZyrDocModel& model = EditDocument();
    InsertTableAtCaret(model);
    if (leftIndent != 0)
        ZyrDocTableAt(model, model.m_active).dLeftIndent = CentimetersToPoints(leftIndent);
    SetCellWidths(model, CentimetersToPoints(cellWidth), false);
}

void CZyrMsWord::AddTable(int columns)
{
    CZyrDocModel& model = EditDocument();
    const double textWidth = InsertTableAtCaret(model);
    // The caret's row and not row 0, as the new row may have joined a table above.
    std::vector<CZyrDocCell>& cells = ZyrDocTableAt(model, model.m_active).rows[model.m_active.nRow].cells;
    // The width is set before the copies are made, so all cells share it: 453 points over 3
    // columns give 151 each. A count below 1 is taken as 1.
    cells.front().dWidth = textWidth / std::max(1, columns);
    cells.resize(std::max(1, columns), cells.front());
}

void CZyrMsWord::InsertTableRow()
{
    CZyrDocModel& model = EditDocument();
    CZyrDocPosition& caret = model.m_active;
    int row = 0;
    CZyrDocPosition block = TableBlock(caret);
    if (caret.nRow < 0) {
        // The paragraph right after a table grows the table at its end.
        CZyrDocStory& story = model.StoryAt(caret);
        if (caret.nBlock == 0 || !std::holds_alternative<CZyrDocTable>(story[caret.nBlock - 1]))
            RequireTable({});
        --block.nBlock;
        CZyrDocTable& table = std::get<CZyrDocTable>(story[block.nBlock]);
        table.rows.push_back(ZyrDocEmptyCopy(table.rows.back()));
        row = static_cast<int>(table.rows.size()) - 1;
    } else {
        // The copy goes in above the first selected row and takes over its index, so row names the
        // new row when the caret is placed.
        row = SelectedCells(model).front().nRow;
        CZyrDocTable& table = ZyrDocTableAt(model, caret);
        table.rows.insert(table.rows.begin() + row, ZyrDocEmptyCopy(table.rows[row]));
    }
    CaretToCell(model, block, row, 0);
}

void CZyrMsWord::InsertTableColumn(double width)
{
    CZyrDocModel& model = EditDocument();
    const std::vector<CZyrDocCellRef> selected = SelectedCells(model);
    // At the end-of-row mark with nothing selected the column goes to the right of the last cell,
    // otherwise to the left of the first selected one.
    const bool atRowEnd = ZyrDocIsEndOfRow(model, model.m_active) && model.m_anchor == model.m_active;
    CZyrDocTable& table = ZyrDocTableAt(model, model.m_active);
    // Rows can differ in their cells, so the place is carried as a distance from the left and not
    // as an index. With left at 100, a row whose first cell is 200 points wide gets the new cell
    // before that one.
    const double left = ZyrDocCellLeft(table.rows[selected.front().nRow], selected.front().nCell);
    for (CZyrDocRow& row : table.rows) {
        const int at = atRowEnd ? static_cast<int>(row.cells.size()) - 1 : ZyrDocCellHolding(row, left);
        CZyrDocCell cell = ZyrDocEmptyCopy(row.cells[at]);
        // A negative width keeps that of the copied cell; InsertTableColumnPlain relies on this.
        if (width >= 0)
            cell.dWidth = CentimetersToPoints(width);
        row.cells.insert(row.cells.begin() + at + (atRowEnd ? 1 : 0), cell);
    }
    const CZyrDocRow& top = table.rows.front();
    CaretToCell(model, TableBlock(model.m_active), 0,
                atRowEnd ? static_cast<int>(top.cells.size()) - 1 : ZyrDocCellHolding(top, left));
}

void CZyrMsWord::InsertTableColumnPlain()
{
    InsertTableColumn(-1);
}

void CZyrMsWord::SetRowHeight(double height)
{
    CZyrDocModel& model = EditDocument();
    for (const CZyrDocCellRef& ref : SelectedCells(model))
        ZyrDocTableAt(model, model.m_active).rows[ref.nRow].dHeight = CentimetersToPoints(height);
}

void CZyrMsWord::SetRowsAllowBreak(bool allow)
{
    CZyrDocModel& model = EditDocument();
    for (const CZyrDocCellRef& ref : SelectedCells(model))
        ZyrDocTableAt(model, model.m_active).rows[ref.nRow].bAllowBreak = allow;
}

void CZyrMsWord::SelectRow()
{
    CZyrDocModel& model = GetActiveDocument().model;
    const int row = SelectedCells(model).front().nRow;
    const CZyrDocPosition block = TableBlock(model.m_active);
    SelectCell(model, block, row, 0);
    // SelectCell sets both ends, so the row's start is saved here and put back as the anchor once
    // the last cell is selected.
    const CZyrDocPosition start = model.m_anchor;
    SelectCell(model, block, row, static_cast<int>(ZyrDocTableAt(model, start).rows[row].cells.size()) - 1);
    model.m_anchor = start;
    // Marks the selection as a block of cells; SetShading asks for such a block to shade cells and
    // not paragraphs.
    model.m_cellBlockAt = std::pair(model.m_anchor, model.m_active);
}

void CZyrMsWord::SplitCells(int rows, int columns)
{
    CZyrDocModel& model = EditDocument();
    const std::vector<CZyrDocCellRef> cells = SelectedCells(model);
    if (rows != 1 || columns < 1 || cells.size() != 1)
        throw CZyrComError(kZyrErrorFail, QStringLiteral("Buňku lze rozdělit jen na sloupce jednoho řádku."));
    ZyrDocSplitCell(ZyrDocTableAt(model, model.m_active), cells.front(), columns);
    CaretToCell(model, TableBlock(model.m_active), cells.front().nRow, cells.front().nCell);
}

void CZyrMsWord::MergeCells()
{
    CZyrDocModel& model = EditDocument();
    const std::vector<CZyrDocCellRef> cells = SelectedCells(model);
    // A false result means that nothing could be merged. The first cell keeps its index, so the
    // caret can go there afterwards.
    if (!ZyrDocMergeCells(ZyrDocTableAt(model, model.m_active), cells))
        throw CZyrComError(kZyrErrorFail, QStringLiteral("Sloučit lze jen souvislý obdélník buněk."));
    CaretToCell(model, TableBlock(model.m_active), cells.front().nRow, cells.front().nCell);
}

void CZyrMsWord::CenterCellsVertically()
{
    ChangeCells(EditDocument(), [](CZyrDocCell& cell) { cell.nVerticalAlign = 1; });
}

void CZyrMsWord::TopAlignCellsVertically()
{
    ChangeCells(EditDocument(), [](CZyrDocCell& cell) { cell.nVerticalAlign = 0; });
}

void CZyrMsWord::SetCellWidths(CZyrDocModel& model, double points, bool nextAbsorbs)
{
    const std::vector<CZyrDocCellRef> cells = SelectedCells(model);
    CZyrDocTable& table = ZyrDocTableAt(model, model.m_active);
    for (const CZyrDocCellRef& ref : cells) {
        std::vector<CZyrDocCell>& row = table.rows[ref.nRow].cells;
        // Taken before the width is overwritten, as the next cell makes up for it: 100 to 130
        // turns a neighbour of 80 into 50, and one of 20 into 0. A selected neighbour is passed
        // over, because it gets the new width itself.
        const double difference = points - row[ref.nCell].dWidth;
        row[ref.nCell].dWidth = points;
        const int next = ref.nCell + 1;
        if (nextAbsorbs && next < static_cast<int>(row.size()) &&
            std::find(cells.begin(), cells.end(), CZyrDocCellRef{.nRow = ref.nRow, .nCell = next}) == cells.end())
            row[next].dWidth = std::max(0.0, row[next].dWidth - difference);
    }
}

void CZyrMsWord::SetCellWidth(double width)
{
    SetCellWidths(EditDocument(), CentimetersToPoints(width), true);
    MoveLeftChars(EZyrExtend::Move, 1);
}

double CZyrMsWord::GetCellWidth()
{
    CZyrDocModel& model = GetActiveDocument().model;
    const CZyrDocCellRef ref = SelectedCells(model).front();
    // Read before MoveLeftChars, as m_active finds the table. Asking for the width thus moves the
    // selection, just as setting it does.
    const double width = ZyrDocTableAt(model, model.m_active).rows[ref.nRow].cells[ref.nCell].dWidth;
    MoveLeftChars(EZyrExtend::Move, 1);
    return PointsToCentimeters(width);
}

void CZyrMsWord::SetCellBorder(EZyrBorder edge, int eighths)
{
    CZyrDocModel& model = EditDocument();
    const std::vector<CZyrDocCellRef> cells = SelectedCells(model);
    ZyrDocSetBorder(ZyrDocTableAt(model, model.m_active), cells, edge, eighths);
}

void CZyrMsWord::SetCellBorders(int eighths)
{
    // Inside lines are not among these edges and need SetCellBorder calls of their own.
    for (const EZyrBorder edge : {EZyrBorder::Left, EZyrBorder::Right, EZyrBorder::Top, EZyrBorder::Bottom})
        SetCellBorder(edge, eighths);
}

// Line widths in eighths of a point: 4 is 0.5 pt, 6 0.75, 8 1, 12 1.5, 18 2.25, 24 3.
void CZyrMsWord::SetCellBorders075()
{
    SetCellBorders(6);
}
void CZyrMsWord::SetCellBorders150()
{
    SetCellBorders(12);
}
void CZyrMsWord::SetCellBorders225()
{
    SetCellBorders(18);
}
void CZyrMsWord::SetCellBorders300()
{
    SetCellBorders(24);
}
void CZyrMsWord::ClearCellBorders()
{
    SetCellBorders(0);
}
void CZyrMsWord::ClearLeftBorder()
{
    SetCellBorder(EZyrBorder::Left, 0);
}
void CZyrMsWord::ClearRightBorder()
{
    SetCellBorder(EZyrBorder::Right, 0);
}
void CZyrMsWord::ClearBottomBorder()
{
    SetCellBorder(EZyrBorder::Bottom, 0);
}
void CZyrMsWord::SetLeftBorder075()
{
    SetCellBorder(EZyrBorder::Left, 6);
}
void CZyrMsWord::SetLeftBorder225()
{
    SetCellBorder(EZyrBorder::Left, 18);
}
void CZyrMsWord::SetRightBorder050()
{
    SetCellBorder(EZyrBorder::Right, 4);
}
void CZyrMsWord::SetRightBorder100()
{
    SetCellBorder(EZyrBorder::Right, 8);
}
void CZyrMsWord::SetRightBorder150()
{
    SetCellBorder(EZyrBorder::Right, 12);
}
void CZyrMsWord::SetTopBorder050()
{
    SetCellBorder(EZyrBorder::Top, 4);
}
void CZyrMsWord::SetTopBorder075()
{
    SetCellBorder(EZyrBorder::Top, 6);
}
void CZyrMsWord::SetTopBorder100()
{
    SetCellBorder(EZyrBorder::Top, 8);
}
void CZyrMsWord::SetTopBorder150()
{
    SetCellBorder(EZyrBorder::Top, 12);
}
void CZyrMsWord::SetTopBorder225()
{
    SetCellBorder(EZyrBorder::Top, 18);
}
void CZyrMsWord::SetTopBorder300()
{
    SetCellBorder(EZyrBorder::Top, 24);
}
void CZyrMsWord::SetBottomBorder225()
{
    SetCellBorder(EZyrBorder::Bottom, 18);
}
void CZyrMsWord::SetInsideHorizontalBorder075()
{
    SetCellBorder(EZyrBorder::InsideHorizontal, 6);
}
void CZyrMsWord::SetInsideHorizontalBorder150()
{
    SetCellBorder(EZyrBorder::InsideHorizontal, 12);
}
void CZyrMsWord::SetInsideVerticalBorder075()
{
    SetCellBorder(EZyrBorder::InsideVertical, 6);
}

void CZyrMsWord::SetShading(int percent)
{
    CZyrDocModel& model = EditDocument();
    // After SelectRow the cells are shaded, otherwise the selection's paragraphs. ClearShading
    // takes the same way, so shading on cells goes only when they are selected as a block again.
    if (ZyrDocIsCellBlock(model)) {
        ChangeCells(model, [percent](CZyrDocCell& cell) { cell.nShading = percent; });
        return;
    }
    for (const CZyrDocRange& range : ZyrDocSelectedRanges(model))
        range.pParagraph->format.nShading = percent;
}

void CZyrMsWord::SetShading10()
{
    SetShading(10);
}

void CZyrMsWord::ClearShading()
{
    SetShading(0);
}

void CZyrMsWord::SetDoubleBoxBorder()
{
    CZyrDocModel& model = EditDocument();
    const std::vector<CZyrDocCellRef> cells = SelectedCells(model);
    for (const EZyrBorder edge : {EZyrBorder::Left, EZyrBorder::Right, EZyrBorder::Top, EZyrBorder::Bottom})
        ZyrDocSetBorder(ZyrDocTableAt(model, model.m_active), cells, edge, 6, true);
}

void CZyrMsWord::SetCellsShadingColor(int colorIndex)
{
    // Kept apart from the percentage of SetShading, so clearing one leaves the other. Unlike
    // SetShading, this raises outside a table.
    ChangeCells(EditDocument(), [colorIndex](CZyrDocCell& cell) { cell.nBackgroundColorIndex = colorIndex; });
}

void CZyrMsWord::ResetParagraphFormat()
{
    CZyrDocModel& model = EditDocument();
    // Works outside tables too, and leaves other paragraph settings, such as the shading, alone.
    for (const CZyrDocRange& range : ZyrDocSelectedRanges(model)) {
        CZyrDocParaFormat& format = range.pParagraph->format;
        format.dLeftIndent = 0;
        format.dSpaceBefore = 0;
        format.dSpaceAfter = 0;
        format.nLineSpacingRule = 0;
        format.nAlignment = 0;
    }
}

void CZyrMsWord::ResetParagraphSpacing()
{
    ResetParagraphFormat();
    // With a row of three cells selected this only goes to the first of them; with a last row of
    // one cell it appends a row.
    MoveRightCells(EZyrExtend::Move, 1);
}
