/*
 * Ties a list of records to the editing state of its wizard page: a chosen row is loaded into the
 * controls, and a saved record is written back into its row. m_nCurrentRow counts from 1, with 0
 * for no row, whereas the list model and SelectRow count from 0. A change of the selection comes
 * back as kNotifyRecordChanged and sets the current row, so code that selects or clears rows
 * changes m_nCurrentRow too. m_bSavingNew tells the cell setters whether a save adds a row or
 * rewrites the current one.
 */
#include "framework/ui/dialogs/ZyrPropertyPageListEx.h"

#include "framework/data/ZyrDataApp.h"
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/ZyrUiStrings.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/lists/ListViewEx.h"
#include "framework/ui/lists/ZyrListModel.h"
#include "framework/ui/lists/ZyrListViewSingleEx.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <algorithm>

CZyrPropertyPageListEx::CZyrPropertyPageListEx(int nTemplateId, int nCaptionId, int nHeaderTitleId,
                                               int nHeaderSubtitleId)
    : CZyrPropertyPageEx(nTemplateId, nCaptionId, nHeaderTitleId, nHeaderSubtitleId), m_pList(new CListViewEx)
{
    Prepare();
}

CZyrPropertyPageListEx::CZyrPropertyPageListEx(const CZyrFormDecl& decl, int nListCtrlId, int nCaptionId,
                                               int nHeaderTitleId, int nHeaderSubtitleId)
    : CZyrPropertyPageEx(decl, nCaptionId, nHeaderTitleId, nHeaderSubtitleId), m_pList(new CListViewEx),
      m_nListCtrlId(nListCtrlId)
{
    Prepare();
}

void CZyrPropertyPageListEx::Prepare()
{
    // The page becomes the Qt parent and so deletes the list. The connection below is made to the
    // present selection model; a list given another model would get a new one and no longer report
    // to the page.
    m_pList->SetEmbedded(true);
    m_pList->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_pList->setParent(this);
    m_pList->hide();
    // The embedded list tells the page of every change of its selection.
    QObject::connect(m_pList->selectionModel(), &QItemSelectionModel::selectionChanged, this,
                     [this] { ZyrSendCommand(this, kNotifyRecordChanged); });
}

bool CZyrPropertyPageListEx::OnInitDialog()
{
    // The list takes the place of the declared control.
    ZyrReplaceControl(m_pList, this, m_nListCtrlId);
    m_pList->show();
    if (!CZyrPropertyPageEx::OnInitDialog())
        return false;
    // Columns must exist before rows are filled, because SetCellText ignores a column beyond the
    // model's count.
    DefineColumns();
    FillRows();
    return true;
}

bool CZyrPropertyPageListEx::HasData()
{
    // A record still being entered counts as data even while the list is empty.
    return GetRowCount() > 0 || IsEditing();
}

bool CZyrPropertyPageListEx::InsertColumn(int nCaptionId, int nFormat, int nWidth)
{
    return CZyrListViewSingleEx::AppendColumn(*m_pList, nCaptionId, nFormat, nWidth);
}

int CZyrPropertyPageListEx::GetRowCount() const
{
    return m_pList->GetListModel()->rowCount();
}

void CZyrPropertyPageListEx::SetCellText(int nColumn, const QString& text)
{
    CZyrListModel* model = m_pList->GetListModel();
    if (nColumn < 1 || nColumn > model->columnCount())
        return;
    m_nState = kBrowse;
    m_nCurrentRow = 0;
    // Column 1 creates the row and the later columns fill it, so column 1 has to come first.
    // Appending to three rows inserts at index 3; column 2 then finds four rows and writes to row
    // index 3, column index 1.
    if (nColumn == 1) {
        const int count = GetRowCount();
        model->InsertRow(m_bInsertAtTop ? 0 : count, count, text);
        return;
    }
    if (GetRowCount() > 0)
        model->SetCell(m_bInsertAtTop ? 0 : GetRowCount() - 1, nColumn - 1, text);
}

void CZyrPropertyPageListEx::SetCurrentCellText(int nColumn, const QString& text)
{
    // While a new record is being saved there is no row for it yet, so the text goes to the row
    // that SetCellText adds.
    if (m_bSavingNew) {
        SetCellText(nColumn, text);
        return;
    }
    int row = m_nCurrentRow;
    // With a single row in the list, that row is meant even when none is current.
    if (row == 0 && GetRowCount() == 1)
        row = 1;
    CZyrListModel* model = m_pList->GetListModel();
    if (row >= 1 && row <= GetRowCount() && nColumn >= 1 && nColumn <= model->columnCount())
        model->SetCell(row - 1, nColumn - 1, text);
}

QString CZyrPropertyPageListEx::GetCellText(int nRow, int nColumn) const
{
    const CZyrListModel* model = m_pList->GetListModel();
    // Row 0, which stands for no current row, falls out here, so GetCurrentCellText gives an empty
    // string without a selection.
    if (nRow < 1 || nRow > GetRowCount() || nColumn < 1 || nColumn > model->columnCount())
        return QString();
    return model->GetCell(nRow - 1, nColumn - 1);
}

QString CZyrPropertyPageListEx::GetCurrentCellText(int nColumn) const
{
    return GetCellText(m_nCurrentRow, nColumn);
}

QList<int> CZyrPropertyPageListEx::SelectedRows() const
{
    QList<int> rows;
    for (const QModelIndex& index : m_pList->selectionModel()->selectedRows())
        rows << index.row();
    // The selection model promises no order, while callers take the first entry as the topmost row
    // and delete from the end.
    std::sort(rows.begin(), rows.end());
    return rows;
}

void CZyrPropertyPageListEx::SelectRow(int n)
{
    // Clearing first lets the same row count as a new selection, so its values are loaded again.
    // An n out of range, such as -1 from a current row of 0, just leaves nothing selected.
    m_pList->clearSelection();
    if (n < 0 || n >= GetRowCount())
        return;
    const QModelIndex index = m_pList->GetListModel()->index(n, 0);
    m_pList->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void CZyrPropertyPageListEx::OnSelectionChanged()
{
    const QList<int> rows = SelectedRows();
    if (rows.isEmpty()) {
        m_nCurrentRow = 0;
        OnRowUnchanged();
        return;
    }
    // With several rows selected the topmost is the current one; extending the selection downwards
    // does not reload it and so keeps the input in the controls.
    if (rows.first() + 1 == m_nCurrentRow) {
        OnRowUnchanged();
        return;
    }
    m_nCurrentRow = rows.first() + 1;
    LoadRow();
    UpdateData(false);
    UpdateControls();
}

bool CZyrPropertyPageListEx::AskToSave() const
{
    return ZyrAsk(EZyrMessage::Question, ZyrUiString(kStrSaveEntered), EZyrButtons::YesNo) == EZyrAnswer::Yes;
}

bool CZyrPropertyPageListEx::AddNew()
{
    if (IsEditing()) {
        // Yes with a failed save keeps the record open. No drops it by going back to kBrowse,
        // without which the base class would refuse a new record.
        if (AskToSave() && !Save())
            return false;
        m_nState = kBrowse;
    }
    return CZyrPropertyPageEx::AddNew();
}

bool CZyrPropertyPageListEx::Save()
{
    // Noted before the base class saves, since that sets the state to kBrowse and the difference
    // between new and edited would be lost.
    m_bSavingNew = m_nState == kNew;
    if (!CZyrPropertyPageEx::Save()) {
        m_bSavingNew = false;
        return false;
    }
    StoreRow();
    // The flag is lowered before the selection moves, so cell writes caused by that go to the
    // current row and add none.
    const bool savedNew = m_bSavingNew;
    m_bSavingNew = false;
    if (savedNew)
        SelectRow(m_bInsertAtTop ? 0 : GetRowCount() - 1);
    else
        SelectRow(m_nCurrentRow - 1);
    UpdateControls();
    return true;
}

void CZyrPropertyPageListEx::ClearRows()
{
    m_pList->clearSelection();
    m_pList->GetListModel()->Clear();
    m_nCurrentRow = 0;
}

bool CZyrPropertyPageListEx::RemoveSelectedRows()
{
    QList<int> rows = SelectedRows();
    if (rows.isEmpty()) {
        const QModelIndex focused = m_pList->selectionModel()->currentIndex();
        // With nothing selected the focused row goes, or else the last one; in an empty list that
        // gives -1 and nothing is removed.
        const int row = focused.isValid() ? focused.row() : GetRowCount() - 1;
        if (row < 0)
            return false;
        rows << row;
    }
    const int position = rows.first();
    m_pList->clearSelection();
    // Removing from the bottom up keeps the remaining indexes valid. For rows 1 and 3 of five, 3
    // goes before 1, and row 1 of the three left is selected.
    for (auto it = rows.crbegin(); it != rows.crend(); ++it)
        m_pList->GetListModel()->RemoveRow(*it);
    m_nCurrentRow = 0;
    if (GetRowCount() > 0)
        SelectRow(std::min(position, GetRowCount() - 1));
    return true;
}

bool CZyrPropertyPageListEx::Delete()
{
    if (!CZyrPropertyPageEx::Delete() || !RemoveSelectedRows())
        return false;
    // The last row went: a new one starts at once.
    return GetRowCount() > 0 || CZyrPropertyPageEx::AddNew();
}

int CZyrPropertyPageListEx::OnWizardNext()
{
    const int result = CZyrPropertyPageEx::OnWizardNext();
    if (result == kStay || IsBrowse())
        return result;
    // The first record of an empty list is saved without a question; with rows present the user
    // may decline, which drops the input and returns to the current row.
    if (GetRowCount() == 0) {
        if (!Save())
            return kStay;
    } else if (AskToSave()) {
        if (!Save())
            return kStay;
    } else {
        m_nState = kBrowse;
        SelectRow(m_nCurrentRow - 1);
    }
    // With no current row, OnSelectionChanged cannot take the selected row for an unchanged one
    // and loads it anew.
    m_nCurrentRow = 0;
    OnSelectionChanged();
    return result;
}

bool CZyrPropertyPageListEx::OnCommand(int nId, qintptr argument)
{
    if (nId == kNotifyRecordChanged) {
        OnSelectionChanged();
        return true;
    }
    return CZyrPropertyPageEx::OnCommand(nId, argument);
}
