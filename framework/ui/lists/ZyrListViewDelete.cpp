#include "framework/data/ZyrDataApp.h"
#include "framework/data/database/ZyrDatabase.h"
#include "framework/data/database/ZyrTableInfo.h"
#include "framework/data/recordset/ZyrRecordset.h"
#include "framework/data/transaction/ZyrTransactionDeleteRows.h"
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/platform/db/DbException.h"
#include "framework/ui/ZyrUiStrings.h"
#include "framework/ui/dialogs/ZyrDbErrorBox.h"
#include "framework/ui/dialogs/ZyrMessageBox.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/docview/ZyrFrameWnd.h"
#include "framework/ui/docview/ZyrWaitCursor.h"
#include "framework/ui/forms/ZyrRecordView.h"
#include "framework/ui/lists/ZyrListModel.h"
#include "framework/ui/lists/ZyrListView.h"

#include <QApplication>
#include <QPointer>
#include <algorithm>
#include <vector>

// ---- Deleting.

void CZyrListView::ReloadListsAfterDelete(CZyrRecordset& deleted, const QWidget* except)
{
    CZyrDatabase* database = deleted.GetDatabase();
    if (!database)
        return;
    // The registry names the referring tables as they are declared: they are asked by that name.
    QStringList tables{deleted.GetTableName()};
    for (qsizetype i = 0; i < tables.size(); ++i) {
        for (const CZyrRecordsetFkInfo& fk : database->GetReferringKeys(tables[i])) {
            if (!tables.contains(fk.table, Qt::CaseInsensitive))
                tables << fk.table;
        }
    }
    std::vector<QPointer<CZyrListView>> stale;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        const auto* frame = dynamic_cast<const CZyrFrameWnd*>(window);
        for (CZyrView* view : frame ? frame->GetViews() : std::vector<CZyrView*>()) {
            auto* list = dynamic_cast<CZyrListView*>(view);
            if (list && list != except && list->GetRecordset() && list->GetRecordset()->IsOpen() &&
                tables.contains(list->GetRecordset()->GetTableName(), Qt::CaseInsensitive))
                stale.emplace_back(list);
        }
    }
    for (const QPointer<CZyrListView>& list : stale) {
        if (list && list->IsCommandEnabled(kCmdReload))
            ZyrSendCommand(list, kCmdReload);
    }
}

std::unique_ptr<CZyrRecordset> CZyrListView::NewRecordsetForDelete() const
{
    std::unique_ptr<CZyrRecordset> recordset = m_pSet->CreateSameClass(m_pSet->GetDatabase());
    recordset->InitForDelete();
    recordset->CopyLookupState(*m_pSet);
    recordset->SetRight(m_pSet->GetRightCode(), m_pSet->GetRightRecord());
    recordset->SetParentSet(m_pSet->GetParentSet());
    recordset->SetMayOfferDependants(true);
    return recordset;
}

bool CZyrListView::DeleteRecord()
{
    if (GetSelectedCount() > 1)
        return DeleteSelectedRecords();
    if (!m_pSet || m_nCurrentRow < 0)
        return false;
    const long key = m_nCurrentKey;
    m_bUpdatingSelection = true;
    selectionModel()->select(GetListModel()->index(m_nCurrentRow, 0),
                             QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
    m_bUpdatingSelection = false;
    if (ZyrAsk(EZyrMessage::Question, ZyrUiString(kStrDeleteListRow), EZyrButtons::YesNo) != EZyrAnswer::Yes)
        return false;
    bool success = false;
    for (bool again = true; again;) {
        const CZyrWaitCursor wait;
        std::unique_ptr<CZyrRecordset> row = NewRecordsetForDelete();
        try {
            row->CheckDeleteRight();
            row->SetKeyFilter(key);
            if (row->Open() && !row->IsEOF()) {
                if (!row->IsOwnRow()) {
                    ZyrWarn(ZyrUiString(kStrForeignNodeRow));
                    return false;
                }
                row->Delete();
                success = true;
            }
            row->Close();
            again = false;
        } catch (const CDBException& e) {
            if (!ZyrShowDbError("CZyrListView::DeleteRecord", e))
                return false;
        }
    }
    if (success) {
        RemoveRowsOfKey(key);
        NotifyFormsOfChange();
        ReloadListsAfterDelete(*m_pSet, this);
    }
    return success;
}

bool CZyrListView::DeleteSelectedRecords()
{
    const int selected = GetSelectedCount();
    if (selected <= 1 || !m_pSet)
        return false;
    const QString count =
        QString::number(selected) + (selected <= 4 ? QStringLiteral(" záznamy") : QStringLiteral(" záznamů"));
    if (ZyrAsk(EZyrMessage::Question, ZyrUiFormatString(kStrDeleteSelectedRows, count), EZyrButtons::YesNo,
               EZyrAnswer::No) != EZyrAnswer::Yes)
        return false;
    const CZyrWaitCursor wait;
    std::vector<int> rows;
    for (const QModelIndex& index : selectionModel()->selectedRows())
        rows.push_back(index.row());
    std::sort(rows.begin(), rows.end());
    std::vector<long> keys;
    for (const int row : rows)
        keys.push_back(GetRowKey(row));

    // All rows in one transaction; the user is told of each refused row as it comes.
    CZyrTransactionDeleteRows command(m_pSet->GetDatabase(), m_pSet->GetRuntimeClass(), keys);
    command.SetRight(m_pSet->GetRightCode(), m_pSet->GetRightRecord());
    command.SetMaster(m_pSet->GetParentSet());
    bool showErrors = true;
    bool warnForeign = true;
    command.SetRefusedHandler([&](size_t row, bool foreign, const QString& reason) {
        if (foreign) {
            // The warning can be silenced for the rest.
            if (warnForeign)
                warnForeign = ZyrAskYes(ZyrUiString(kStrForeignNodeRows));
            return true;
        }
        if (!showErrors)
            return true;
        const EZyrAnswer answer =
            ZyrAsk(EZyrMessage::Question,
                   reason + QStringLiteral("\nPořadí záznamu v seznamu: ") + QString::number(rows[row] + 1) +
                       QStringLiteral("\n\nZobrazit další případnou chybovou hlášku?"),
                   EZyrButtons::YesNoCancel);
        showErrors = answer == EZyrAnswer::Yes;
        return answer != EZyrAnswer::Cancel;
    });
    if (!command.Execute())
        return false;

    // The deleted rows leave the control from the bottom, so that the indices above stay valid.
    const std::vector<bool>& deleted = command.GetDeleted();
    int lastRow = -1;
    if (!deleted.empty()) {
        lastRow = rows[deleted.size() - 1] - int(std::count(deleted.begin(), deleted.end() - 1, true));
        for (size_t i = deleted.size(); i-- > 0;) {
            if (!deleted[i])
                continue;
            GetListModel()->RemoveRow(rows[i]);
            CloseViewsOfKey(keys[i]);
        }
    }
    clearSelection();
    if (GetRowCount() > 0 && lastRow >= 0) {
        SelectRow(std::min(lastRow, GetRowCount() - 1));
    } else {
        m_nCurrentRow = -1;
        m_nCurrentKey = 0;
    }
    SyncFormWithRow();
    NotifyFormsOfChange();
    ReloadListsAfterDelete(*m_pSet, this);
    if (m_nCurrentRow < 0)
        StartNewInFrameForm();
    return true;
}

void CZyrListView::RemoveRowsOfKey(long key)
{
    if (m_nCurrentRow >= 0) {
        for (int row = FindRowByKey(key); row >= 0; row = FindRowByKey(key)) {
            m_bUpdatingSelection = true;
            GetListModel()->RemoveRow(row);
            m_bUpdatingSelection = false;
            CloseViewsOfKey(key);
        }
        if (GetRowCount() == 0)
            m_nCurrentRow = -1;
        else if (m_nCurrentRow >= GetRowCount())
            m_nCurrentRow = GetRowCount() - 1;
    }
    if (m_nCurrentRow >= 0) {
        const int current = m_nCurrentRow;
        m_nCurrentRow = -1;
        SelectRow(current);
    } else {
        m_nCurrentKey = 0;
    }
    SyncFormWithRow();
    if (m_nCurrentRow < 0)
        StartNewInFrameForm();
}

void CZyrListView::CloseViewsOfKey(long key)
{
    // A view is known by the record it shows: its row may have moved since it opened.
    const CZyrFrameWnd* frame = GetParentFrame();
    const std::vector<CZyrRecordView*> views = m_relatedViews;
    for (CZyrRecordView* view : views) {
        // The form that deletes its own record has let go of its row and moves on by itself.
        if (view->GetMasterRow() < 0)
            continue;
        CZyrFrameWnd* viewFrame = view->GetParentFrame();
        const CZyrRecordset* shown = view->GetRecordset();
        if (viewFrame && viewFrame != frame && shown && shown->IsOpen() && !shown->IsEOF() && shown->GetKey() == key)
            viewFrame->close();
        else
            view->FindRowInMaster();
    }
}
