#pragma once

#include "framework/document/ZyrDocSelection.h"

// Changes of a table's structure as the office program makes them.

// The border edges of cells.
enum class EZyrBorder
{
    Top = -1,
    Left = -2,
    Bottom = -3,
    Right = -4,
    InsideHorizontal = -5,
    InsideVertical = -6,
};

// The cell with its format and its first paragraph's style and format, without text.
CZyrDocCell ZyrDocEmptyCopy(const CZyrDocCell& cell);
CZyrDocRow ZyrDocEmptyCopy(const CZyrDocRow& row);

// A one-cell table at the caret (rules of InsertTable); the caret ends in the new cell.
void ZyrDocInsertTable(CZyrDocModel& document, double textWidth);
// Sets the edge of the cells, and the same edge of each neighbour that shares it.
void ZyrDocSetBorder(CZyrDocTable& table, const std::vector<CZyrDocCellRef>& cells, EZyrBorder edge, int eighths,
                     bool doubleLine = false);
// One cell in place of a rectangle of cells (over rows a merge down the column, the text in the
// top cell); false when the cells are not a rectangle.
bool ZyrDocMergeCells(CZyrDocTable& table, const std::vector<CZyrDocCellRef>& cells);
// The cell cut into equal columns, its text in the first.
void ZyrDocSplitCell(CZyrDocTable& table, const CZyrDocCellRef& cell, int columns);
