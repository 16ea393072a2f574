#include "framework/document/ZyrDocTables.h"
#include "framework/office/ZyrMsWord.h"

#include <algorithm>

// Cut and paste through the program's own clipboard.

namespace {

CZyrDocPosition CellStart(const CZyrDocPosition& at, int cell)
{
    return CZyrDocPosition{
        .nSection = at.nSection, .eStory = at.eStory, .nBlock = at.nBlock, .nRow = at.nRow, .nCell = cell};
}

} // namespace

void CZyrMsWord::Cut()
{
    CZyrDocModel& model = EditDocument();
    const std::vector<CZyrDocCellRef> cells = ZyrDocSelectedCells(model);
    if (ZyrDocIsCellBlock(model)) {
        CZyrDocTable& table = ZyrDocTableAt(model, model.m_active);
        m_clipboardCells.clear();
        m_clipboardText.clear();
        for (const CZyrDocCellRef& ref : cells) {
            CZyrDocCell& cell = table.rows[ref.nRow].cells[ref.nCell];
            m_clipboardCells.push_back(cell);
            cell.paragraphs = ZyrDocEmptyCopy(cell).paragraphs;
        }
        CZyrDocPosition first = model.m_active;
        first.nRow = cells.front().nRow;
        model.SetCaret(CellStart(first, cells.front().nCell));
        return;
    }
    if (!model.SelectionInOneParagraph())
        throw CZyrComError(kZyrErrorFail, QStringLiteral("Výběr přes více odstavců nelze vyjmout."));
    const int from = std::min(model.m_anchor.nOffset, model.m_active.nOffset);
    const int to = std::max(model.m_anchor.nOffset, model.m_active.nOffset);
    CZyrDocParagraph& paragraph = model.ParagraphAt(model.m_active);
    const int first = paragraph.SplitAt(from);
    const int last = paragraph.SplitAt(to);
    m_clipboardCells.clear();
    m_clipboardText.assign(paragraph.inlines.begin() + first, paragraph.inlines.begin() + last);
    model.DeleteSelection();
}

void CZyrMsWord::Paste()
{
    CZyrDocModel& model = EditDocument();
    if (m_clipboardCells.empty()) {
        model.Collapse();
        for (const CZyrDocInline& item : m_clipboardText)
            model.InsertItem(item);
        return;
    }
    ZyrDocCollapse(model, false);
    const CZyrDocPosition caret = model.m_active;
    if (caret.nRow < 0)
        throw CZyrComError(kZyrErrorFail, QStringLiteral("Buňky lze vložit jen do tabulky."));
    std::vector<CZyrDocCell>& row = ZyrDocTableAt(model, caret).rows.at(caret.nRow).cells;
    const int first = std::min(caret.nCell, static_cast<int>(row.size()) - 1);
    const int last = first + static_cast<int>(m_clipboardCells.size()) - 1;
    if (last >= static_cast<int>(row.size()))
        throw CZyrComError(kZyrErrorFail, QStringLiteral("Vložené buňky se do řádku tabulky nevejdou."));
    for (int c = first; c <= last; ++c)
        row[c].paragraphs = m_clipboardCells[c - first].paragraphs;
    model.m_anchor = CellStart(caret, first);
    CZyrDocPosition end = CellStart(caret, last);
    end.nCellParagraph = static_cast<int>(row[last].paragraphs.size()) - 1;
    end.nOffset = row[last].paragraphs.back().Length();
    model.m_active = end;
    if (first == last)
        model.m_cellBlockAt = std::pair(model.m_anchor, model.m_active);
}
