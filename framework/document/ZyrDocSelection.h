#pragma once

#include "framework/document/ZyrDocModel.h"

#include <optional>
#include <vector>

// Walking the selection through a story as a caret does: a line is a paragraph; a table is read
// row by row, cell by cell, each cell's paragraphs; every row ends with its end-of-row place (the
// cell index one past the last cell), which holds no text.

// Every paragraph of the position's story in reading order (the body: of all sections), each at
// offset 0.
std::vector<CZyrDocPosition> ZyrDocReadingOrder(CZyrDocModel& document, const CZyrDocPosition& position);
// The 1-based ordinal of the position's paragraph in reading order; an end-of-row place counts as
// the last paragraph of its row's last cell.
int ZyrDocParagraphOrdinal(CZyrDocModel& document, const CZyrDocPosition& position);
// Whether a comes before b in reading order.
bool ZyrDocBefore(CZyrDocModel& document, const CZyrDocPosition& a, const CZyrDocPosition& b);

bool ZyrDocIsEndOfRow(CZyrDocModel& document, const CZyrDocPosition& position);
CZyrDocTable& ZyrDocTableAt(CZyrDocModel& document, const CZyrDocPosition& position);
// The left edge of the position's cell in its row (points).
double ZyrDocCellLeft(const CZyrDocRow& row, int cell);
// The cell of the row whose span holds the edge; the last one when none does.
int ZyrDocCellHolding(const CZyrDocRow& row, double left);

// One step of a caret; false where the story ends. Word steps skip to the next word's start (or
// back to the current word's start) inside a paragraph and behave as character steps at its ends.
bool ZyrDocStepRight(CZyrDocModel& document, CZyrDocPosition& position);
bool ZyrDocStepLeft(CZyrDocModel& document, CZyrDocPosition& position);
bool ZyrDocWordRight(CZyrDocModel& document, CZyrDocPosition& position);
bool ZyrDocWordLeft(CZyrDocModel& document, CZyrDocPosition& position);
// A line down or up, the offset kept as far as the paragraph reaches.
bool ZyrDocLineDown(CZyrDocModel& document, CZyrDocPosition& position);
bool ZyrDocLineUp(CZyrDocModel& document, CZyrDocPosition& position);

// A cell of a table: row and cell index.
struct CZyrDocCellRef
{
    int nRow = 0;
    int nCell = 0;

    bool operator==(const CZyrDocCellRef&) const = default;
};

// The cells the selection covers: none outside a table, the caret's cell for a selection inside
// one cell, otherwise the block between the anchor's and the active end's cells (a row range in
// one row, the rectangle of their edges across rows).
std::vector<CZyrDocCellRef> ZyrDocSelectedCells(CZyrDocModel& document);

// Whether the selection is a block of whole cells: more than one cell, or one cell selected past its
// text or as a row.
bool ZyrDocIsCellBlock(CZyrDocModel& document);

// A piece of a paragraph the selection covers.
struct CZyrDocRange
{
    CZyrDocParagraph* pParagraph = nullptr;
    int nFrom = 0;
    int nTo = 0;
};

// What the selection covers: whole paragraphs of selected cells, or the text between its ends.
std::vector<CZyrDocRange> ZyrDocSelectedRanges(CZyrDocModel& document);

// Collapses the selection to its start or its end in reading order.
void ZyrDocCollapse(CZyrDocModel& document, bool toEnd);
