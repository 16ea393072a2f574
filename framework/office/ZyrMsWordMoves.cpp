#include "framework/document/ZyrDocSelection.h"
#include "framework/office/ZyrMsWord.h"

#include <stdexcept>

// Moving the selection and asking where it is.

namespace {

using CStep = bool (*)(CZyrDocModel&, CZyrDocPosition&);

// Count steps of the active end; without extend a selection first collapses, which counts as
// the first step.
void Move(CZyrDocModel& model, EZyrExtend extend, int count, CStep step, bool forward)
{
    if (extend == EZyrExtend::Move && model.m_anchor != model.m_active) {
        ZyrDocCollapse(model, forward);
        --count;
    }
    for (int i = 0; i < count && step(model, model.m_active); ++i) {
    }
    if (extend == EZyrExtend::Move)
        model.Collapse();
}

// Extending over the cells of the anchor's row, up to the row's end: inside the anchor cell's
// text a unit is a plain step; by characters the unit that passes the end of that text makes the
// block of the anchor cell, by words the unit from its end (or from an empty cell) takes in the
// next cell; every further unit adds a cell.
bool ExtendOverCells(CZyrDocModel& model, CZyrDocPosition& active, CStep step, bool byWords)
{
    CZyrDocPosition& anchor = model.m_anchor;
    if (anchor.nRow < 0 || active.nRow != anchor.nRow || active.nBlock != anchor.nBlock ||
        active.nSection != anchor.nSection || active.eStory != anchor.eStory || ZyrDocIsEndOfRow(model, active))
        return step(model, active);
    const CZyrDocRow& row = ZyrDocTableAt(model, active).rows.at(active.nRow);
    auto toTextEnd = [&](CZyrDocPosition& position) {
        const CZyrDocCell& cell = row.cells.at(position.nCell);
        position.nCellParagraph = static_cast<int>(cell.paragraphs.size()) - 1;
        position.nOffset = cell.paragraphs.back().Length();
    };
    if (active.nCell == anchor.nCell && !model.IsCellBlock()) {
        CZyrDocPosition end = active;
        toTextEnd(end);
        if (active != end)
            return step(model, active);
        if (!byWords) {
            anchor.nCellParagraph = 0;
            anchor.nOffset = 0;
            model.m_cellBlockAt = std::pair(anchor, active);
            return true;
        }
    }
    if (active.nCell + 1 >= static_cast<int>(row.cells.size()))
        return false;
    ++active.nCell;
    toTextEnd(active);
    return true;
}

bool ExtendCharRight(CZyrDocModel& model, CZyrDocPosition& active)
{
    return ExtendOverCells(model, active, ZyrDocStepRight, false);
}

bool ExtendWordRight(CZyrDocModel& model, CZyrDocPosition& active)
{
    return ExtendOverCells(model, active, ZyrDocWordRight, true);
}

// The start of the selection in reading order.
CZyrDocPosition SelectionStart(CZyrDocModel& model)
{
    return ZyrDocBefore(model, model.m_active, model.m_anchor) ? model.m_active : model.m_anchor;
}

} // namespace

void CZyrMsWord::MoveLeftChars(EZyrExtend extend, int count)
{
    Move(GetActiveDocument().model, extend, count, ZyrDocStepLeft, false);
}

void CZyrMsWord::MoveRightChars(EZyrExtend extend, int count)
{
    Move(GetActiveDocument().model, extend, count, extend == EZyrExtend::Extend ? ExtendCharRight : ZyrDocStepRight,
         true);
}

void CZyrMsWord::MoveLeftWords(EZyrExtend extend, int count)
{
    Move(GetActiveDocument().model, extend, count, ZyrDocWordLeft, false);
}

void CZyrMsWord::MoveRightWords(EZyrExtend extend, int count)
{
    Move(GetActiveDocument().model, extend, count, extend == EZyrExtend::Extend ? ExtendWordRight : ZyrDocWordRight,
         true);
}

void CZyrMsWord::MoveUpLines(EZyrExtend extend, int count)
{
    CZyrDocModel& model = GetActiveDocument().model;
    for (int i = 0; i < count && ZyrDocLineUp(model, model.m_active); ++i) {
    }
    if (extend == EZyrExtend::Move)
        model.Collapse();
}

void CZyrMsWord::MoveDownLines(EZyrExtend extend, int count)
{
    CZyrDocModel& model = GetActiveDocument().model;
    auto down = [&](int lines) {
        for (int i = 0; i < lines && ZyrDocLineDown(model, model.m_active); ++i) {
        }
        if (extend == EZyrExtend::Move)
            model.Collapse();
    };
    if (extend == EZyrExtend::Extend) {
        down(count);
        return;
    }
    const int before = GetLineNumber();
    down(count);
    if (count == 1 && before != -1 && GetLineNumber() <= before)
        down(1);
}

void CZyrMsWord::MoveDownParagraph()
{
    CZyrDocModel& model = GetActiveDocument().model;
    model.Collapse();
    if (ZyrDocLineDown(model, model.m_active))
        model.m_active.nOffset = 0;
    model.Collapse();
}

void CZyrMsWord::HomeKey(EZyrExtend extend)
{
    CZyrDocModel& model = GetActiveDocument().model;
    if (!ZyrDocIsEndOfRow(model, model.m_active))
        model.m_active.nOffset = 0;
    if (extend == EZyrExtend::Move)
        model.Collapse();
}

void CZyrMsWord::EndKey(EZyrExtend extend)
{
    CZyrDocModel& model = GetActiveDocument().model;
    if (!ZyrDocIsEndOfRow(model, model.m_active))
        model.m_active.nOffset = model.ParagraphAt(model.m_active).Length();
    if (extend == EZyrExtend::Move)
        model.Collapse();
}

void CZyrMsWord::SelectWholeStory()
{
    CZyrDocModel& model = GetActiveDocument().model;
    model.m_anchor = model.StartOfStory(model.m_active);
    model.m_active = model.EndOfStory(model.m_active);
}

void CZyrMsWord::DeleteSelection(int count)
{
    CZyrDocModel& model = EditDocument();
    if (model.m_anchor == model.m_active)
        Move(model, EZyrExtend::Extend, count, ZyrDocStepRight, true);
    if (!model.SelectionInOneParagraph())
        throw CZyrComError(kZyrErrorFail, QStringLiteral("Výběr přes více odstavců nelze smazat."));
    model.DeleteSelection();
}

int CZyrMsWord::GetInformation(int type)
{
    CZyrDocModel& model = GetActiveDocument().model;
    const CZyrDocPosition start = SelectionStart(model);
    switch (type) {
    case 10:
        return ZyrDocParagraphOrdinal(model, start);
    case 12:
        return start.nRow >= 0 ? 1 : 0;
    case 13:
        return start.nRow + 1;
    case 16: {
        const int cells =
            start.nRow >= 0 ? static_cast<int>(ZyrDocTableAt(model, start).rows.at(start.nRow).cells.size()) : 0;
        return std::min(start.nCell, cells - 1) + 1;
    }
    default:
        throw CZyrComError(kZyrErrorFail, QStringLiteral("Neznámý druh informace o výběru: %1.").arg(type));
    }
}

int CZyrMsWord::GetLineNumber()
{
    return GetInformation(10);
}

bool CZyrMsWord::IsInTable()
{
    return GetInformation(12) != 0;
}

int CZyrMsWord::GetRowNumber()
{
    return IsInTable() ? GetInformation(13) : 0;
}

int CZyrMsWord::GetColumnNumber()
{
    return IsInTable() ? GetInformation(16) : 0;
}

bool CZyrMsWord::IsAtDocumentEnd()
{
    const int before = GetLineNumber();
    MoveDownLines(EZyrExtend::Move, 1);
    return GetLineNumber() == before;
}
