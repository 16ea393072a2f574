#include "framework/data/ZyrDataApp.h"
#include "framework/data/recordset/ZyrRecordset.h"
#include "framework/platform/db/DbException.h"
#include "framework/ui/ZyrUiStrings.h"
#include "framework/ui/dialogs/ZyrMessageBox.h"
#include "framework/ui/docview/ZyrFrameWnd.h"
#include "framework/ui/docview/ZyrWaitCursor.h"
#include "framework/ui/forms/ZyrRecordView.h"
#include "framework/ui/lists/ZyrListView.h"

bool CZyrRecordView::DeleteRecord()
{
    if (ZyrAsk(EZyrMessage::Question, ZyrUiString(kStrDeleteFormRecord), EZyrButtons::YesNo) != EZyrAnswer::Yes)
        return false;
    bool close = false;
    bool deleted;
    {
        const CZyrWaitCursor wait;
        // A form beside its own list goes along that list, whichever list opened it.
        deleted = m_pMasterList && !GetListBeside() ? DeleteListRow(close) : DeleteCurrent();
    }
    // The form stays on the record the delete left it on, or on the one the database kept, and the list it goes
    // along on that record's row, wherever the list's order puts it once listed again.
    const auto keepListOnRecord = [&] {
        CZyrListView* rows = GetFollowedList();
        if (!rows || close || !HoldsRecord())
            return;
        if (const int row = rows->FindRowByKey(m_pSet->GetKey()); row >= 0) {
            rows->SelectRow(row);
            m_nMasterRow = row;
        }
    };
    if (!deleted) {
        keepListOnRecord();
        return false;
    }
    CZyrListView::ReloadListsAfterDelete(*m_pSet, m_pMasterList);
    OnAfterSave();
    keepListOnRecord();
    const CZyrFrameWnd* frame = GetParentFrame();
    if (close || (frame && frame->m_bCloseAfterDelete))
        CloseFrame();
    return true;
}

void CZyrRecordView::CloseFrame()
{
    if (CZyrFrameWnd* frame = GetParentFrame())
        frame->close();
}

bool CZyrRecordView::RefuseForeignRow()
{
    if (m_pSet->IsOwnRow())
        return false;
    ZyrWarn(ZyrUiString(kStrForeignNodeRow));
    return true;
}

bool CZyrRecordView::DeleteCurrent()
{
    if (RefuseForeignRow())
        return false;
    try {
        m_pSet->SetMayOfferDependants(true);
        m_pSet->Delete();
        if (!m_pSet->IsEOF())
            m_pSet->MoveNext();
        if (m_pSet->IsEOF())
            m_pSet->MoveLast();
        if (m_pSet->IsBOF()) {
            m_pSet->Close();
            // A reopen that fails has shown why; a new record cannot start on the closed recordset.
            if (m_pSet->Open())
                AddNewRecord();
        } else {
            UpdateFormData(false);
        }
        NotifyAfterSave();
    } catch (const CDBException& e) {
        ShowDatabaseError(e);
        CancelEdit(false);
        return false;
    }
    return true;
}

bool CZyrRecordView::DeleteListRow(bool& bClose)
{
    m_pMasterList->SetCurrentRow(m_nMasterRow);
    int row = m_nMasterRow;
    m_nMasterRow = -1;
    const long key = m_pMasterList->GetCurrentKey();
    if (RefuseForeignRow()) {
        m_nMasterRow = row;
        return false;
    }
    try {
        m_pSet->SetMayOfferDependants(true);
        m_pSet->Delete();
    } catch (const CDBException& e) {
        ShowDatabaseError(e);
        m_nMasterRow = row;
        CancelEdit(false);
        return false;
    }
    m_pMasterList->RemoveRowsOfKey(key);
    while (row > 0 && row >= m_pMasterList->GetRowCount())
        --row;
    m_nMasterRow = row;
    if (m_pMasterList->GetRowCount() == 0) {
        m_pSet->Close();
        bClose = true;
        return true;
    }
    m_pSet->OpenWaitForNoRows(key);
    ReloadFromMasterRow();
    UpdateFormData(false);
    return true;
}
