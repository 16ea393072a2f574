#include "framework/data/ZyrDataApp.h"
#include "framework/data/database/ZyrDatabase.h"
#include "framework/data/errors/ZyrDbError.h"
#include "framework/data/recordset/ZyrRecordset.h"
#include "framework/data/transaction/ZyrTransactionScope.h"
#include "framework/platform/db/DbException.h"
#include "framework/ui/ZyrUiStrings.h"
#include "framework/ui/controls/ZyrBoundColumn.h"
#include "framework/ui/controls/ZyrBoundEdit.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/controls/ZyrFieldControl.h"
#include "framework/ui/dialogs/ZyrMessageBox.h"
#include "framework/ui/docview/ZyrFrameWnd.h"
#include "framework/ui/docview/ZyrWaitCursor.h"
#include "framework/ui/forms/ZyrDataExchange.h"
#include "framework/ui/forms/ZyrRecordView.h"
#include "framework/ui/lists/ZyrListView.h"

#include <QPointer>
#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace {

inline constexpr char kForeignRowNotSaved[] = "Vybraný záznam nelze uložit, protože patří cizímu uzlu!";

} // namespace

bool CZyrRecordView::SaveRecord()
{
    if (m_eState == kBrowse || !m_pSet)
        return false;
    if (const CZyrDatabase* database = m_pSet->GetDatabase(); database && database->IsSqlServer())
        m_nRetryBudget = m_nRetrySetting = 0;
    const CZyrWaitCursor wait;
    if (m_bValidateOnSave) {
        m_pSaveStart = std::make_unique<CZyrSaveState>(m_pSet->TakeSaveState());
        if (!CheckRecord()) {
            PutBackSaveStart();
            return false;
        }
    }
    m_bValidateOnSave = false;
    return SaveOnce();
}

void CZyrRecordView::PutBackSaveStart()
{
    // The checks' steps (an item row left out, a lookup's texts cleared) are taken again by the next save.
    if (const std::unique_ptr<CZyrSaveState> start = std::move(m_pSaveStart); start && m_pSet)
        m_pSet->PutSaveState(*start);
}

bool CZyrRecordView::CheckRecord()
{
    // A check may find or make a row for a field (a command's work joins the transaction): a refused save leaves
    // none of it, nor the texts it showed of it in the fields, so that the save goes through once the refused
    // field is mended.
    std::optional<CZyrTransactionScope> checks;
    try {
        if (CZyrDatabase* database = m_pSet->GetDatabase(); database && database->IsOpen())
            checks.emplace(*database);
    } catch (const CDBException& e) {
        ShowDatabaseError(e);
        return false;
    }
    // A field typed into and not left yet was typed too.
    for (const CZyrFieldControl* control : m_fieldControls) {
        if (!control->IsModified())
            continue;
        if (const CZyrBoundColumn bound = ZyrFindBoundColumn(m_pSet, control->GetColumnName()))
            bound.pSet->MarkTyped(bound.Member());
    }
    std::vector<std::pair<QPointer<QWidget>, QString>> shown;
    for (CZyrFieldControl* control : m_fieldControls) {
        if (auto* field = dynamic_cast<QWidget*>(control); field && dynamic_cast<CZyrBoundEdit*>(control))
            shown.emplace_back(field, ZyrGetWindowText(field));
    }
    if (!UpdateFormData(true) || !ValidateRecord()) {
        checks.reset();
        for (const auto& [field, text] : shown) {
            if (field && ZyrGetWindowText(field) != text)
                ZyrSetWindowText(field, text);
        }
        return false;
    }
    try {
        if (checks)
            checks->Commit();
    } catch (const CDBException& e) {
        ShowDatabaseError(e);
        return false;
    }
    return true;
}

// The save after the data exchange: a database error there is retried silently while the retry
// budget lasts (the exchange does not run again), then shown.
bool CZyrRecordView::SaveOnce()
{
    const EState saved = m_eState;
    std::vector<CZyrRecordset*> addedRows;
    for (const auto& row : m_pSet->GetSubRecords()) {
        if (row->IsAdding())
            addedRows.push_back(row.get());
    }
    try {
        if (!WriteRecord() && !m_pSet->IsOwnRow()) {
            // The row of another node was not written; its edit stays pending.
            ZyrWarn(QString::fromUtf8(kForeignRowNotSaved));
            m_bValidateOnSave = true;
            PutBackSaveStart();
            return false;
        }
        if (m_eState == kNew) {
            m_nNewRowKey = m_pSet->GetKey();
            if (IsDetailWithMasterSet()) {
                m_pSet->SetUniqueCondition(QString());
                m_pSet->DefineUniqueKey();
                const QString unique = m_pSet->GetUniqueCondition();
                m_pSet->SetFilter(unique.isEmpty() ? m_pSet->GetKeyColumn() + QStringLiteral("=0") : unique);
            } else {
                // The saved row stays shown, whichever rows the form was opened on.
                m_pSet->SetKeyFilter(m_nNewRowKey);
                m_bOneRowShown = true;
            }
            m_pSet->Requery();
        } else {
            // A row just added beside a list stays in the row controls, as the list's current row.
            std::vector<std::pair<CZyrRecordset*, long>> added;
            for (CZyrRecordset* row : addedRows)
                added.emplace_back(row, row->GetKey());
            ReloadDetailRecordsets();
            for (const auto& [row, key] : added) {
                if (key > 0) {
                    row->SetKeyFilter(key);
                    row->Requery();
                }
            }
        }
        OnAfterSave();
        // The record's one-to-one rows are read again, with the rows their lookups show, once the form's own writes
        // after the save are done; a new record was read whole above.
        if (saved != kNew) {
            for (const auto& detail : m_pSet->GetDetails())
                m_pSet->SyncChild(detail.get(), 0, FetchOrientation::Relative, false);
        }
        NotifyAfterSave();
        if (saved == kNew)
            FindRowInMaster();
        // The saved record is no longer new: its window is titled as the one that opens the record, its list's
        // detail or the form's own.
        if (saved == kNew && m_bAddForm && GetParentFrame()) {
            const int detail = m_pMasterList ? m_pMasterList->GetDetailTemplateId() : 0;
            if (const int opening = detail > 0 ? detail : m_nTemplateId; opening > 0)
                GetParentFrame()->TitleAsTemplate(opening);
        }
        SendToControls(kCmdAfterUpdate);
    } catch (const CDBException& e) {
        if (e.m_strSqlState == CRecordset::kUpdateConflictState)
            return RefuseConflictingSave(e.m_strError);
        if (const auto* refusal = dynamic_cast<const CZyrFieldRefusal*>(&e))
            return RefuseField(*refusal);
        if (m_nRetryBudget != 0) {
            --m_nRetryBudget;
            return SaveOnce();
        }
        // The refused write left the record and its lookups as they stood before it: a retry writes them again,
        // the next save checks and writes them as they stood before its checks.
        if (ShowDatabaseError(e))
            return SaveOnce();
        m_nRetryBudget = m_nRetrySetting;
        m_bValidateOnSave = true;
        PutBackSaveStart();
        return false;
    }
    m_pSaveStart.reset();
    m_nRetryBudget = -1;
    m_eState = kBrowse;
    m_pSet->ForgetTyped();
    UpdateFormData(false);
    if (saved == kPasted)
        ScrollDetailLists();
    if (SharesFrameWithMaster())
        GetParentFrame()->ActivateView(m_pMasterList);
    m_nRetryBudget = m_nRetrySetting;
    m_bValidateOnSave = true;
    return true;
}

bool CZyrRecordView::WriteRecord()
{
    // A lookup's new row (an address typed into an organisation) is written before the record: a
    // save that another user's change refuses is refused before anything is written, and one that the database
    // refuses later undoes it.
    m_pSet->RequireUnchanged();
    return m_pSet->UpdateAsOneUnit();
}

bool CZyrRecordView::RefuseField(const CZyrFieldRefusal& refusal)
{
    // The refused write left the record as its checks found it: the next save checks it again.
    m_nRetryBudget = m_nRetrySetting;
    m_bValidateOnSave = true;
    PutBackSaveStart();
    const auto shows = [this, &refusal](const CZyrFieldControl* control) {
        const CZyrBoundColumn bound = ZyrFindBoundColumn(m_pSet, control->GetColumnName());
        return bound && bound.Member() == refusal.m_pMember;
    };
    const auto found = std::ranges::find_if(m_fieldControls, shows);
    const CZyrFieldControl* control = found != m_fieldControls.end() ? *found : nullptr;
    // A value of no row is told as the field's own check of the code list tells it.
    const QWidget* field = dynamic_cast<const QWidget*>(control);
    ZyrWarn(field && dynamic_cast<const CZyrNotInCodeList*>(&refusal)
                ? ZyrUiFormatString(kStrNotInCodeList, ZyrFieldName(field), ZyrGetWindowText(field))
                : refusal.m_strError);
    if (control)
        FocusControl(control->GetControlId());
    return false;
}

bool CZyrRecordView::RefuseConflictingSave(const QString& text)
{
    // What the user typed stays in the form until the user takes the other user's values instead.
    m_nRetryBudget = m_nRetrySetting;
    m_bValidateOnSave = true;
    if (ZyrAsk(EZyrMessage::Question, text + QStringLiteral("\n\nPřejete si záznam načíst znovu ?"),
               EZyrButtons::YesNo) != EZyrAnswer::Yes) {
        // Saved again, the typing overwrites the other user's values it was refused over.
        try {
            m_pSet->CompareWithRowAsItIsNow();
        } catch (const CDBException& e) {
            ShowDatabaseError(e);
        }
        UpdateControlStates();
        return false;
    }
    m_pSet->CancelUpdate();
    m_eState = kBrowse;
    Requery(false);
    return false;
}
