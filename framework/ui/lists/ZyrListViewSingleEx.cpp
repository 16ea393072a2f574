/*
 * Sets up a plain list in place of a dialog control and fills it in a fixed order. The columns
 * must be appended before SetItemText is called, and the text of column 1 must come before the
 * other cells of its row.
 */
#include "framework/ui/lists/ZyrListViewSingleEx.h"

#include "framework/ui/ZyrUiStrings.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/lists/ZyrListModel.h"

namespace {

constexpr int kMaxCaption = 255;
constexpr int kMaxText = 1023;
constexpr int kCaptionMargin = 15;

} // namespace

CZyrListViewSingleEx::CZyrListViewSingleEx(QWidget* parent, int nControlId) : CListViewEx(parent)
{
    SetEmbedded(true);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSortingEnabled(false);
    InitialUpdateEx();
    ZyrReplaceControl(this, parent, nControlId);
}

// Static, so that it can serve another CListViewEx as well.
bool CZyrListViewSingleEx::AppendColumn(CListViewEx& list, int nCaptionId, int nFormat, int nWidth)
{
    const QString caption = ZyrUiString(nCaptionId).left(kMaxCaption);
    if (caption.isEmpty())
        return false;
    CZyrListModel* model = list.GetListModel();
    model->AppendColumn(caption, nFormat);
    // The caption is measured after it was cut: one 80 pixels wide gives a column of 95.
    list.setColumnWidth(model->columnCount() - 1,
                        nWidth > 0 ? nWidth : list.fontMetrics().horizontalAdvance(caption) + kCaptionMargin);
    return true;
}

void CZyrListViewSingleEx::SetItemText(int nColumn, const QString& text)
{
    CZyrListModel* model = GetListModel();
    if (nColumn < 1 || nColumn > model->columnCount())
        return;
    const QString cell = text.left(kMaxText);
    const int rows = model->rowCount();
    // Rows are only appended here, so the row count is both the new position and the key: the
    // first row gets key 0. A higher column before any row is dropped.
    if (nColumn == 1)
        model->InsertRow(rows, rows, cell);
    else if (rows > 0)
        model->SetCell(rows - 1, nColumn - 1, cell);
}
