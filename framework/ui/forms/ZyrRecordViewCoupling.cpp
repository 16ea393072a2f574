#include "framework/data/recordset/ZyrRecordset.h"
#include "framework/data/recordset/ZyrRowValues.h"
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/platform/db/DbException.h"
#include "framework/ui/controls/ZyrBoundEdit.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/dialogs/ZyrMessageBox.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/docview/ZyrDocument.h"
#include "framework/ui/docview/ZyrFrameWnd.h"
#include "framework/ui/docview/ZyrParamCreate.h"
#include "framework/ui/docview/ZyrWaitCursor.h"
#include "framework/ui/forms/ZyrDataExchange.h"
#include "framework/ui/forms/ZyrRecordView.h"
#include "framework/ui/lists/ZyrListView.h"
#include "framework/ui/trees/ZyrTreeView.h"

#include <QApplication>
#include <QTabWidget>
#include <algorithm>
#include <typeinfo>

namespace {

inline constexpr char kNoRecordFound[] = "Nebyl nalezen žádný záznam!";

// The taken row's values go into the lookup, and the rows its own lookups read with it into the lookups the form
// shows of it (an element's unit), so that a field that shows one of them shows the taken row's.
void PutTakenRow(CZyrRecordset& target, const CZyrRecordset& taken)
{
    ZyrPutRowValues(target, ZyrTakeRowValues(taken));
    for (const std::unique_ptr<CZyrRecordset>& lookup : target.GetLookups()) {
        CZyrRecordset& shown = *lookup;
        const CZyrRecordset* read = shown.IsUsed() ? taken.FindLookup(shown.GetLookupFkColumn()) : nullptr;
        if (!read || !read->IsUsed())
            continue;
        const CZyrRecordset& readRow = *read;
        if (typeid(readRow) == typeid(shown))
            PutTakenRow(shown, readRow);
    }
}

// The frames that the frame opened and owns.
std::vector<CZyrFrameWnd*> OwnedFrames(const CZyrFrameWnd* owner)
{
    std::vector<CZyrFrameWnd*> frames;
    if (!owner)
        return frames;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        auto* frame = dynamic_cast<CZyrFrameWnd*>(window);
        if (frame && frame != owner && frame->GetOwnerFrame() == owner && frame->isVisible())
            frames.push_back(frame);
    }
    return frames;
}

} // namespace

// ---- Partners.

CZyrListView* CZyrRecordView::GetMasterList() const
{
    return m_pMasterList;
}

void CZyrRecordView::ForgetMasterList()
{
    // A form that followed the list's rows holds the row it shows, and no other.
    if (IsListDriven())
        m_bOneRowShown = true;
    m_pMasterList = nullptr;
}

bool CZyrRecordView::IsListDriven() const
{
    // A form beside its own list follows that list, whichever list opened it.
    return m_pMasterList && !m_bAddForm && !IsReadOnlyDocument() && !GetListBeside();
}

bool CZyrRecordView::SharesFrameWithMaster() const
{
    return IsListDriven() && m_pMasterList->GetParentFrame() == GetParentFrame();
}

CZyrRecordView* CZyrRecordView::GetParentForm() const
{
    return GetDocument() ? GetDocument()->GetParentForm() : nullptr;
}

bool CZyrRecordView::IsDetail() const
{
    return m_bDetailMode && GetParentForm();
}

bool CZyrRecordView::IsDetailForControl() const
{
    const CZyrFrameWnd* frame = GetParentFrame();
    return IsDetail() && frame && frame->m_nCallerControlId > 0;
}

bool CZyrRecordView::IsDetailWithMasterSet() const
{
    return IsDetailForControl() && GetDocument()->HasMasterRecordset();
}

bool CZyrRecordView::IsOnCallerRow() const
{
    return m_pSet && GetDocument() && GetDocument()->GetCallerRow() == m_pSet;
}

bool CZyrRecordView::UseInParent()
{
    CZyrRecordView* parent = IsOnCallerRow() ? GetParentForm() : nullptr;
    // What the user typed in the parent meanwhile is kept; where both show a column, the detail's value wins,
    // and the parent shows it, so that its own save does not write the old one back.
    if (parent && !parent->UpdateFormData(true))
        return false;
    if (!UpdateFormData(true))
        return false;
    if (parent)
        parent->UpdateFormData(false);
    return true;
}

bool CZyrRecordView::IsDetailWithoutControl() const
{
    const CZyrFrameWnd* frame = GetParentFrame();
    return IsDetail() && GetDocument()->HasMasterRecordset() && frame && frame->m_nCallerControlId == 0;
}

CZyrListView* CZyrRecordView::GetListInFrame() const
{
    const CZyrDocument* document = GetDocument();
    return document && document->GetFormView() == this && document->HasFormMark() ? document->GetListView() : nullptr;
}

CZyrListView* CZyrRecordView::GetListBeside() const
{
    const CZyrDocument* document = GetDocument();
    return document && !document->IsHeaderForm() ? GetListInFrame() : nullptr;
}

CZyrListView* CZyrRecordView::GetFollowedList() const
{
    // A form beside its list in one frame shows the list's row, though it is not list-driven.
    return IsListDriven() ? m_pMasterList.data() : GetListBeside();
}

long CZyrRecordView::GetCurrentKey() const
{
    const CZyrListView* rows = GetFollowedList();
    if (!rows || (m_bPickMode && m_bAddForm))
        return m_pSet ? m_pSet->GetKey() : 0;
    return m_nMasterRow >= 0 ? rows->GetRowKey(m_nMasterRow) : 0;
}

void CZyrRecordView::FindRowInMaster()
{
    const CZyrListView* rows = GetFollowedList();
    if (!rows || !m_pSet)
        return;
    if (const int row = rows->FindRowByKey(m_pSet->GetKey()); row >= 0)
        m_nMasterRow = row;
}

void CZyrRecordView::PullValueFromParent(bool bShow)
{
    CZyrRecordView* parent = GetParentForm();
    const CZyrFrameWnd* frame = GetParentFrame();
    if (!parent || !frame || (parent->GetState() == kBrowse && !m_bAddWhenEmpty))
        return;
    parent->ExchangeSingleControl(frame->m_nCallerControlId, m_pSet, true, nullptr);
    if (bShow)
        UpdateData(false);
}

void CZyrRecordView::ReloadFromMasterRow()
{
    if (!m_pSet)
        return;
    m_pSet->SetKeyFilter(GetCurrentKey());
    m_bOneRowShown = true;
    m_pSet->Requery();
}

// ---- Life of the form.

void CZyrRecordView::OnInitialUpdate()
{
    CZyrDocument* document = GetDocument();
    CZyrFrameWnd* frame = GetParentFrame();
    if (frame) {
        m_bPickMode = frame->m_bPick;
        m_bDetailMode = frame->m_bDetail;
        if (m_bFormatBar)
            frame->ShowFormatBar();
        else
            frame->HideFormatBar();
    }
    if (m_bAddForm && document)
        document->SetAddDocument();
    m_pMasterList = document ? document->GetMasterList() : nullptr;
    ShowDeclaredControls();
    UpdateControlStates();
    SelectReportTemplate();
    // The parent's row is fetched with the parent's record.
    // An open that fails has shown why; the form then stays empty, binding and adding nothing on the closed
    // recordset.
    if (m_pSet && !m_pSet->IsOpen() && !IsOnCallerRow() && !m_pSet->Open())
        return;
    BindControls();
    EmbedDetailLists();
    UpdateFormData(false);
    AttachEnlargeControls();
    if (IsListDriven()) {
        m_pMasterList->AddRelatedView(this);
        m_nMasterRow = m_pMasterList->GetCurrentRow();
    }
    if ((m_bPickMode && m_bAddForm) || (frame && frame->m_bStartNew && !m_bAddForm)) {
        AddNewRecord();
        return;
    }
    if (!HoldsRecord()) {
        if (!IsDetail() || m_bAddWhenEmpty) {
            if (m_pMasterList && !m_bAddForm)
                WarnNoRecordFound();
            AddNewRecord();
        }
        if (IsDetailWithMasterSet())
            PullValueFromParent(true);
    }
    // A form that goes along rows of its own (no list or tree leads it) offers no move where they are the one row it
    // shows: a key or condition from its caller, or a table of one row.
    if (m_eState == kBrowse && HoldsRecord() && !IsListDriven() && !GetListBeside() && !GetCallerTree() &&
        !m_bAddForm) {
        m_nOwnRows = m_pSet->CountOpenedRows();
        m_nOwnRow = 0;
        m_bOneRowShown = m_nOwnRows >= 0 && m_nOwnRows <= 1;
    }
    if (m_pTabs && frame && frame->m_nSavedTabIndex >= 0)
        m_pTabs->setCurrentIndex(frame->m_nSavedTabIndex);
}

void CZyrRecordView::WarnNoRecordFound()
{
    ZyrWarn(QString::fromUtf8(kNoRecordFound));
}

void CZyrRecordView::OnDestroy()
{
    if (m_pMasterList)
        m_pMasterList->RemoveRelatedView(this);
    for (CZyrListView* list : m_detailLists)
        list->DestroyView();
    // A detail that edits this form's row cannot outlive the row.
    for (CZyrFrameWnd* frame : OwnedFrames(GetParentFrame())) {
        const auto& views = frame->GetViews();
        if (std::any_of(views.begin(), views.end(), [this](CZyrView* view) {
                auto* form = dynamic_cast<CZyrRecordView*>(view);
                return form && form->IsOnCallerRow() && form->GetParentForm() == this;
            }))
            frame->close();
    }
}

// ---- The data exchange protocol.

bool CZyrRecordView::UpdateData(bool bSave)
{
    return ZyrRunDataExchange(this, bSave, [this](CDataExchange* pDX) { DoDataExchange(pDX); });
}

bool CZyrRecordView::UpdateFormData(bool bSave)
{
    if (!bSave) {
        UpdateControlStates();
        if (!UpdateData(false))
            return false;
        RefreshDetailLists(nullptr);
        RefreshOwnedWindows();
        return true;
    }
    if (!m_bSkipDetailCommit && !CommitDetailForms())
        return false;
    // The control being typed in commits first; a refusal (20428) clears the answer. It is the form's own focus
    // child also where the save comes while another window is active: its checks would be skipped otherwise.
    m_bCommitAccepted = true;
    QWidget* focus = QApplication::focusWidget();
    if (!focus || !isAncestorOf(focus))
        focus = focusWidget();
    if (focus && isAncestorOf(focus)) {
        ZyrSendCommand(focus, kCmdCommit);
        if (m_bCommitAccepted && focus->parentWidget())
            ZyrSendCommand(focus->parentWidget(), kCmdCommit);
    }
    const bool accepted = m_bCommitAccepted;
    m_bCommitAccepted = false;
    return accepted && UpdateData(true);
}

bool CZyrRecordView::CommitDetailForms()
{
    for (CZyrFrameWnd* frame : OwnedFrames(GetParentFrame())) {
        if (!frame->m_bDetail)
            continue;
        for (CZyrView* view : frame->GetViews()) {
            auto* form = dynamic_cast<CZyrRecordView*>(view);
            if (form && form != this && !form->UpdateFormData(true))
                return false;
        }
    }
    return true;
}

void CZyrRecordView::RefreshOwnedWindows()
{
    for (CZyrFrameWnd* frame : OwnedFrames(GetParentFrame()))
        ZyrSendCommand(frame, kCmdDetailRefresh);
}

void CZyrRecordView::AfterControlCommitted(CZyrRecordset* pSet, void* member)
{
    m_bEntered = true;
    if (pSet && member)
        pSet->MarkTyped(member);
    RefreshOwnedWindows();
    for (CZyrRecordView* parent = IsDetail() ? GetParentForm() : nullptr; parent;
         parent = parent->IsDetail() ? parent->GetParentForm() : nullptr)
        parent->UpdateData(false);
}

namespace {

// The list of a window that shows a form above its list; none in other windows.
CZyrListView* ListBesideForm(const CZyrFrameWnd* frame)
{
    if (!frame || frame->GetKind() != CZyrFrameWnd::kFormListFrame)
        return nullptr;
    for (CZyrView* view : frame->GetViews()) {
        if (auto* list = dynamic_cast<CZyrListView*>(view); list && !list->IsEmbedded())
            return list;
    }
    return nullptr;
}

} // namespace

bool CZyrRecordView::NotifyAfterSave()
{
    // The record the form holds, wherever the list's order has put its row by now: the list follows the form.
    const long key = m_eState == kNew                                 ? m_nNewRowKey
                     : HoldsRecord() && ZyrIsSetKey(m_pSet->GetKey()) ? m_pSet->GetKey()
                                                                      : GetCurrentKey();
    const bool keyed = key != 0 && key != kPseudoNullLong;
    const CZyrFrameWnd* frame = GetParentFrame();
    if (auto* owner = frame ? dynamic_cast<CZyrFrameWnd*>(frame->GetOwnerFrame()) : nullptr) {
        const CZyrFrameWnd::EKind kind = owner->GetKind();
        if ((kind == CZyrFrameWnd::kFormFrame || kind == CZyrFrameWnd::kDetailSaveFrame) && m_bNotifyOwnerForm) {
            ZyrSendCommand(owner, kCmdRefresh);
        } else if (CZyrListView* list = ListBesideForm(owner); list && keyed) {
            // The add window of a form above its list: the list reads its rows in its order again and shows the
            // saved one, which its form then follows (the frame would hand a reload to the form).
            ZyrSendCommand(list, kCmdReload);
            list->SetKeyToSelect(key);
            ZyrSendCommand(list, kCmdSelectRow);
            list->SyncFormWithRow();
        } else if (owner->IsListFrame() && m_bNotifyOwnerList) {
            ZyrSendCommand(owner, kCmdReload);
        }
    }
    // A form opened from a tree shows the saved node there, under its new label.
    if (CZyrTreeView* tree = GetCallerTree(); tree && keyed)
        tree->ShowSavedNode(key);
    // The list that the form follows shows the saved row: the master list, or the list beside the form.
    CZyrListView* list = SharesFrameWithMaster() || (m_pMasterList && m_bUpdateMasterRow) ? m_pMasterList : nullptr;
    if (!list && !m_pMasterList)
        list = ListBesideForm(frame);
    if (list) {
        if (!keyed)
            return false;
        list->SetKeyToSelect(key);
        ZyrSendCommand(list, kCmdSelectRow);
    }
    // A form beside its own list goes along that list, whichever list opened it: that list shows the saved row too.
    CZyrListView* followed = GetFollowedList();
    if (followed && followed != list && keyed) {
        followed->SetKeyToSelect(key);
        ZyrSendCommand(followed, kCmdSelectRow);
    }
    // The form's place in the list it goes along is its record's row, wherever the list's order has put it.
    if (const int row = followed && keyed ? followed->FindRowByKey(key) : -1; row >= 0)
        m_nMasterRow = row;
    return true;
}

void CZyrRecordView::RefreshFromList(CZyrListView* pList)
{
    if (m_bRefillOnMove)
        SendToControls(kCmdRefill);
    UpdateData(false);
    RefreshDetailLists(pList);
    RefreshOwnedWindows();
    UpdateControlStates();
}

bool CZyrRecordView::ExchangeSingleControl(int nCtrlId, CZyrRecordset* pValue, bool bSave, CZyrRecordset* pSource)
{
    // A code-list row taken over for a lookup of the form becomes that lookup's row, so that the
    // linked controls show it and saving links it.
    const bool takesRow = !bSave && pSource && pValue && pSource != pValue && typeid(*pSource) == typeid(*pValue);
    m_nExchangeControl = nCtrlId;
    m_pExchangeValue = pValue;
    m_pExchangeTarget = nullptr;
    SendToControls(kCmdSetExchangeTarget);
    bool result = false;
    if (bSave) {
        const bool skipped = m_bSkipDetailCommit;
        m_bSkipDetailCommit = true;
        result = UpdateFormData(true);
        m_bSkipDetailCommit = skipped;
    } else if (m_eState != kBrowse || BeginEdit()) {
        m_bProgrammaticExchange = true;
        if (m_pExchangeTarget)
            ZyrSendCommand(m_pExchangeTarget, kCmdMarkChanged);
        // The row is taken after the field's change, which empties what it looked up before and
        // its dependent fields, so that they show the taken row.
        if (takesRow) {
            PutTakenRow(*pSource, *pValue);
            if (pSource->GetMaster())
                pSource->SetLookupKey(pSource->GetKey());
        }
        result = UpdateFormData(false);
        if (auto* field = dynamic_cast<CZyrBoundEdit*>(m_pExchangeTarget); takesRow && field)
            result = field->UpdateDependents(false) && field->FillLinked(false) && result;
        // A row picked in another window brings the focus back to its field; a row that a field matched as the
        // user left it leaves the focus where the user went.
        if (m_pExchangeTarget && !ZyrIsInSameFrame(m_pExchangeTarget, QApplication::focusWidget()))
            m_pExchangeTarget->setFocus(Qt::OtherFocusReason);
        UpdateControlStates();
        m_bProgrammaticExchange = false;
    }
    m_pExchangeValue = nullptr;
    m_nExchangeControl = 0;
    m_pExchangeTarget = nullptr;
    return result;
}

// ---- Detail lists.

CZyrListView* CZyrRecordView::AddDetailList(CZyrListView* pList, CZyrListView* pParentList)
{
    m_detailLists.push_back(pList);
    SelectReportTemplate();
    pList->SetReportTemplateId(GetReportTemplateId());
    pList->SetParentList(pParentList);
    return pList;
}

void CZyrRecordView::RefreshDetailLists(CZyrListView* pList)
{
    if (m_bProgrammaticExchange)
        return;
    if (pList) {
        for (CZyrListView* list : m_detailLists) {
            if (list->GetParentList() == pList) {
                list->ResetContent();
                RefreshDetailLists(list);
            }
        }
        return;
    }
    for (CZyrListView* list : m_detailLists) {
        // The list reads its rows anew from the first, wherever its last filling left them.
        if (CZyrRecordset* listSet = list->GetRecordset(); listSet && listSet->IsOpen())
            listSet->MoveFirstRow();
        list->ResetContent();
        list->SelectMasterRow();
    }
    for (CZyrListView* list : m_detailLists)
        list->SelectPendingRow();
}

void CZyrRecordView::ReloadDetailRecordsets()
{
    for (CZyrListView* list : m_detailLists) {
        CZyrRecordset* listSet = list->GetRecordset();
        if (!listSet)
            continue;
        if (listSet->GetParentSet() == m_pSet)
            m_pSet->SyncChild(listSet, 0, FetchOrientation::Relative, m_eState == kPasted || listSet->IsAddNewMarked());
        else
            listSet->Requery();
    }
}

void CZyrRecordView::ScrollDetailLists()
{
    for (CZyrListView* list : m_detailLists) {
        if (list->GetCurrentRow() >= 0)
            list->scrollTo(list->model()->index(list->GetCurrentRow(), 0));
    }
}

void CZyrRecordView::ReleaseDetailRecordsets()
{
    for (CZyrListView* list : m_detailLists)
        list->ForgetRecordset();
}

// ---- Record moves.

CZyrTreeView* CZyrRecordView::GetCallerTree() const
{
    return GetDocument() ? dynamic_cast<CZyrTreeView*>(GetDocument()->GetRequest().m_pCallerView.data()) : nullptr;
}

bool CZyrRecordView::OnMove(int nCommand)
{
    const CZyrWaitCursor wait;
    m_bAtLast = false;
    try {
        if (m_eState == kNew) {
            // A new record is saved by the move and stays shown.
            if (!UpdateFormData(true))
                return false;
            WriteRecord();
            m_pSet->Requery();
            UpdateFormData(false);
            m_eState = kBrowse;
            return true;
        }
        if (CZyrListView* list = GetListBeside()) {
            // Beside its list the form goes along the list's rows, which the list shows it.
            list->MoveRecord(nCommand);
            return true;
        }
        if (CZyrTreeView* tree = GetCallerTree(); tree && !m_bAddForm) {
            // Opened from a tree the form goes along the tree's nodes of its kind, which the tree shows it.
            const CTreeCursor target = tree->FindFormMoveTarget(nCommand, GetCurrentKey());
            if (!target)
                return true;
            tree->Unhighlight(tree->GetCurrentCursor());
            tree->Highlight(target);
            tree->scrollToItem(target.GetItem());
            m_pSet->SetKeyFilter(tree->GetFormKeyOfNode(target));
            m_bOneRowShown = true;
            m_pSet->Requery();
            OnRecordChanged();
        } else if (IsListDriven()) {
            const int target = m_pMasterList->FindMoveTarget(m_nMasterRow, nCommand);
            m_bAtLast = nCommand == kCmdRecordLast;
            if (target < 0)
                return true;
            m_pMasterList->DeselectCurrentRow();
            m_nMasterRow = target;
            m_pMasterList->SelectRow(target);
            ReloadFromMasterRow();
            OnRecordChanged();
        } else if (!MoveRecordset(nCommand)) {
            return false;
        }
    } catch (const CDBException& e) {
        ShowDatabaseError(e);
        return false;
    }
    if (m_bRefillOnMove)
        SendToControls(kCmdRefill);
    UpdateFormData(false);
    return true;
}

bool CZyrRecordView::MoveRecordset(int nCommand)
{
    if (!HoldsRecord())
        return false;
    // An add form runs backwards.
    if (m_bAddForm) {
        static const std::pair<int, int> swaps[] = {{kCmdRecordFirst, kCmdRecordLast},
                                                    {kCmdRecordLast, kCmdRecordFirst},
                                                    {kCmdRecordNext, kCmdRecordPrev},
                                                    {kCmdRecordPrev, kCmdRecordNext}};
        for (const auto& [from, to] : swaps) {
            if (nCommand == from) {
                nCommand = to;
                break;
            }
        }
    }
    m_bOnFirstRecord = false;
    switch (nCommand) {
    case kCmdRecordNext:
        m_pSet->MoveNext();
        ++m_nOwnRow;
        if (m_pSet->IsEOF()) {
            m_pSet->MoveLast();
            m_bAtLast = true;
            --m_nOwnRow;
        }
        break;
    case kCmdRecordLast:
        m_bAtLast = true;
        m_pSet->MoveLast();
        break;
    case kCmdRecordPrev:
        m_pSet->MovePrev();
        --m_nOwnRow;
        if (m_pSet->IsBOF()) {
            m_pSet->MoveFirst();
            m_bOnFirstRecord = true;
        }
        break;
    default:
        m_pSet->MoveFirst();
        m_bOnFirstRecord = true;
        break;
    }
    // Where the rows were counted, the last of them offers no move on, as the first offers none back.
    if (m_nOwnRows > 0 && !m_bAddForm) {
        if (m_bOnFirstRecord)
            m_nOwnRow = 0;
        else if (nCommand == kCmdRecordLast)
            m_nOwnRow = m_nOwnRows - 1;
        m_bAtLast = m_bAtLast || m_nOwnRow + 1 >= m_nOwnRows;
        m_bOnFirstRecord = m_bOnFirstRecord || m_nOwnRow <= 0;
    }
    return true;
}

bool CZyrRecordView::OnUpdateMove(CZyrCmdUI& cmdUI)
{
    const int nId = cmdUI.m_nID;
    const bool backwards = nId == kCmdRecordFirst || nId == kCmdRecordPrev;
    const CZyrListView* list = GetListBeside();
    if (m_eState != kBrowse) {
        cmdUI.Enable(false);
    } else if (list) {
        const int row = list->GetCurrentRow();
        cmdUI.Enable(row >= 0 && (backwards ? row > 0 : row + 1 < list->GetRowCount()));
    } else if (CZyrTreeView* tree = m_bAddForm ? nullptr : GetCallerTree()) {
        cmdUI.Enable(bool(tree->FindFormMoveTarget(nId, GetCurrentKey())));
    } else if (IsListDriven()) {
        cmdUI.Enable(backwards ? m_nMasterRow > 0 : m_nMasterRow + 1 < m_pMasterList->GetRowCount());
    } else if (m_bOneRowShown) {
        cmdUI.Enable(false);
    } else if (m_bAddForm) {
        cmdUI.Enable(backwards ? !m_bAtLast : !m_bOnFirstRecord);
    } else {
        cmdUI.Enable(HoldsRecord() && (backwards ? !m_bOnFirstRecord : !m_bAtLast));
    }
    return true;
}

// ---- Commands of detail forms.

QString CZyrRecordView::FilterOfMaster(bool bWithControl) const
{
    CZyrRecordset* master = GetDocument()->GetMasterRecordset();
    if (!bWithControl)
        return master->GetKeyColumn() + u'=' + QString::number(master->GetKey());
    master->SetUniqueCondition(QString());
    master->DefineUniqueKey();
    const QString unique = master->GetUniqueCondition();
    return unique.isEmpty() ? master->GetKeyColumn() + QStringLiteral("=0") : unique;
}

bool CZyrRecordView::OnDetailCommand(int nId)
{
    const bool ownKind = IsDetailWithMasterSet() || IsDetailWithoutControl();
    CZyrFrameWnd* frame = GetParentFrame();
    switch (nId) {
    case kCmdDetailDiscard:
    case kCmdDetailDiscardOther:
        if (ownKind && m_eState != kBrowse)
            CancelEdit(false);
        else
            CloseFrame();
        return true;
    case kCmdDetailUse:
        if (ownKind) {
            if (frame && !frame->m_bPick) {
                if (m_eState != kBrowse) {
                    SaveRecord();
                    return true;
                }
                if (IsDetailWithMasterSet()) {
                    m_bPassingToParent = true;
                    GetParentForm()->ExchangeSingleControl(frame->m_nCallerControlId, m_pSet, false, nullptr);
                    m_bPassingToParent = false;
                }
            }
        } else if (frame && !frame->m_bPick && !UseInParent()) {
            return true;
        }
        CloseFrame();
        return true;
    case kCmdDetailRestore:
        if (ownKind)
            CancelEdit(false);
        else if (CZyrRecordView* parent = GetParentForm())
            ZyrSendCommand(parent, kCmdCancelEdit);
        return true;
    case kCmdDetailSave:
        if (ownKind)
            SaveRecord();
        else if (CZyrRecordView* parent = GetParentForm())
            ZyrSendCommand(parent, kCmdSave);
        return true;
    case kCmdDetailRefresh:
        if (m_bPassingToParent || !m_bDetailMode)
            return true;
        if (!ownKind) {
            RefreshControls(true);
            return true;
        }
        m_pSet->SetFilter(FilterOfMaster(IsDetailWithMasterSet()));
        if (m_eState != kBrowse)
            CancelEdit(false);
        else
            Requery(false);
        return true;
    default:
        return false;
    }
}

bool CZyrRecordView::OnUpdateDetailCommand(CZyrCmdUI& cmdUI)
{
    const bool ownKind = IsDetailWithMasterSet() || IsDetailWithoutControl();
    const CZyrRecordView* parent = GetParentForm();
    switch (cmdUI.m_nID) {
    case kCmdDetailDiscard:
    case kCmdDetailDiscardOther:
    case kCmdDetailUse:
        cmdUI.Enable(IsDetail());
        return true;
    case kCmdDetailRestore:
        cmdUI.Enable(ownKind ? IsCommandEnabled(kCmdCancelEdit)
                             : parent && parent->GetState() != kBrowse && !parent->GetRecordset()->IsDeleted());
        return true;
    case kCmdDetailSave:
        cmdUI.Enable(ownKind ? IsCommandEnabled(kCmdSave) : parent && parent->GetState() != kBrowse);
        return true;
    case kCmdDetailRefresh:
        cmdUI.Enable(true);
        return true;
    default:
        return false;
    }
}

// ---- Opening other templates.

bool CZyrRecordView::OpenRelated(int nTemplateId, bool bSaveFirst, CZyrParamCreate* pParam)
{
    if ((m_eState == kNew || (bSaveFirst && m_eState != kBrowse)) && !SaveRecord())
        return false;
    CZyrParamCreate request;
    CZyrParamCreate* used = pParam ? pParam : &request;
    used->m_pCallerFrame = GetParentFrame();
    OpenDocument(nTemplateId, used);
    return true;
}

bool CZyrRecordView::OpenDocumentWith(int nTemplateId, CZyrParamCreate* pParam)
{
    CZyrParamCreate request;
    CZyrParamCreate* used = pParam ? pParam : &request;
    used->m_pCallerFrame = GetParentFrame();
    if (!used->m_pRecordset)
        used->m_pRecordset = m_pSet;
    OpenDocument(nTemplateId, used);
    return true;
}

bool CZyrRecordView::OpenLookup(int nTemplateId, int nCtrlId, CZyrRecordset* pMasterSet, const QString& filter,
                                const QString& sort)
{
    CZyrParamCreate request;
    request.m_bPick = true;
    request.m_pCallerView = this;
    request.m_pMasterRecordset = pMasterSet;
    request.m_nCallerControlId = nCtrlId;
    request.m_strFilter = filter;
    request.m_strSort = sort;
    request.m_pCallerFrame = GetParentFrame();
    OpenDocument(nTemplateId, &request);
    return true;
}

bool CZyrRecordView::OpenTemplate(int nTemplateId, const QString& filter, bool bCloseAfterDelete)
{
    CZyrParamCreate request;
    request.m_strFilter = filter;
    request.m_bCloseAfterDelete = bCloseAfterDelete;
    request.m_pCallerFrame = GetParentFrame();
    OpenDocument(nTemplateId, &request);
    return true;
}

bool CZyrRecordView::OpenWithFilterAndSort(int nTemplateId, const QString& filter, const QString& sort)
{
    CZyrParamCreate request;
    request.m_strFilter = filter;
    request.m_strSort = sort;
    request.m_pCallerFrame = GetParentFrame();
    OpenDocument(nTemplateId, &request);
    return true;
}

bool CZyrRecordView::OpenLinked(int nTemplateId, int nCtrlId, CZyrRecordset* pSet, bool bByUniqueKey, bool bSaveNew,
                                int nExtra)
{
    if (!bSaveNew || m_eState != kNew) {
        const bool skipped = m_bSkipDetailCommit;
        m_bSkipDetailCommit = true;
        const bool committed = UpdateFormData(true);
        m_bSkipDetailCommit = skipped;
        if (!committed)
            return false;
    } else if (!SaveRecord()) {
        return false;
    }
    CZyrParamCreate request;
    request.m_bDetail = true;
    request.m_nCallerControlId = nCtrlId;
    request.m_nExtra = nExtra;
    request.m_pCallerView = this;
    if (bByUniqueKey) {
        request.m_pMasterRecordset = pSet;
        pSet->SetUniqueCondition(QString());
        pSet->DefineUniqueKey();
        const QString unique = pSet->GetUniqueCondition();
        request.m_strFilter = unique.isEmpty() ? pSet->GetKeyColumn() + QStringLiteral("=0") : unique;
    } else if (!bSaveNew) {
        request.m_pRecordset = pSet;
    } else {
        request.m_pMasterRecordset = pSet;
        request.m_strFilter = pSet->GetKeyColumn() + u'=' + QString::number(pSet->GetKey());
    }
    return OpenDocumentWith(nTemplateId, &request);
}

bool CZyrRecordView::OpenLinkedWithOwnSet(int nTemplateId)
{
    return OpenLinked(nTemplateId, 0, m_pSet, false, true, 0);
}

bool CZyrRecordView::OpenLinkedWithSet(int nTemplateId, int nCtrlId, CZyrRecordset* pSet)
{
    return OpenLinked(nTemplateId, nCtrlId, pSet, true, false, 0);
}
