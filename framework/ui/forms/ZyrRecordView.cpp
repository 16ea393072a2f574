#include "framework/ui/forms/ZyrRecordView.h"

#include "framework/data/ZyrDataApp.h"
#include "framework/data/ZyrUser.h"
#include "framework/data/database/ZyrDatabase.h"
#include "framework/data/recordset/ZyrRecordset.h"
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/platform/db/DbException.h"
#include "framework/ui/ZyrUiStrings.h"
#include "framework/ui/controls/ZyrBoundEdit.h"
#include "framework/ui/controls/ZyrComboBox.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/controls/ZyrFieldControl.h"
#include "framework/ui/controls/ZyrTabCtrl.h"
#include "framework/ui/dialogs/ZyrDbErrorBox.h"
#include "framework/ui/dialogs/ZyrMessageBox.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/docview/ZyrDocument.h"
#include "framework/ui/docview/ZyrFrameWnd.h"
#include "framework/ui/docview/ZyrParamCreate.h"
#include "framework/ui/docview/ZyrWaitCursor.h"
#include "framework/ui/forms/ZyrDataExchange.h"
#include "framework/ui/forms/ZyrEnlargeControl.h"
#include "framework/ui/forms/ZyrEnlargeLayout.h"
#include "framework/ui/lists/ZyrListView.h"

#include <QApplication>
#include <QScrollArea>
#include <QTabWidget>
#include <QTextEdit>
#include <algorithm>

namespace {

bool IsPrintCommand(int nId)
{
    return nId == kCmdPrint || nId == kCmdPrintPreview || nId == kCmdReport;
}

inline constexpr char kForeignRowNotSaved[] = "Vybraný záznam nelze uložit, protože patří cizímu uzlu!";

bool IsRecordMove(int nId)
{
    return nId >= kCmdRecordFirst && nId <= kCmdRecordPrev;
}

} // namespace

CZyrRecordView* ZyrFindRecordView(const QWidget* widget)
{
    for (QWidget* w = const_cast<QWidget*>(widget); w; w = w->parentWidget()) {
        if (auto* form = dynamic_cast<CZyrRecordView*>(w))
            return form;
    }
    return nullptr;
}

CZyrRecordView::CZyrRecordView(int nTemplateId, int nFirstFocusCtrlId, QWidget* parent)
    : QWidget(parent), m_nTemplateId(nTemplateId), m_pScrollArea(new QScrollArea(this)), m_pContent(new QWidget),
      m_nFirstFocusCtrl(nFirstFocusCtrlId)
{
    // The form grows and takes the focus as the scroll area that fills it.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setFocusProxy(m_pScrollArea);
    m_pScrollArea->setWidgetResizable(true);
    m_pScrollArea->setFrameShape(QFrame::NoFrame);
    m_pScrollArea->setWidget(m_pContent);
}

CZyrRecordView::~CZyrRecordView() = default;

// ---- The control table.

void CZyrRecordView::SetLayout(const std::vector<CZyrControlDecl>& controls, const std::vector<CZyrGroupDecl>& groups,
                               const std::vector<CZyrTabDecl>& tabs, const CZyrGroupColumns& columns)
{
    SetLayout({.templateId = m_nTemplateId, .controls = controls, .groups = groups, .tabs = tabs, .columns = columns});
}

void CZyrRecordView::SetLayout(const CZyrFormDecl& decl)
{
    if (decl.newTemplateId)
        m_nNewTemplateId = decl.newTemplateId;
    CZyrBuiltForm built = CZyrFormBuilder::Lay(m_pContent, decl);
    m_pTabs = built.tabs;
    for (QWidget* control : built.controls) {
        if (auto* field = dynamic_cast<CZyrFieldControl*>(control))
            m_fieldControls.push_back(field);
    }
    for (std::unique_ptr<CZyrEnlargeControl>& rule : built.rules)
        m_enlargeRules.push_back(std::move(rule));
    m_declarations.insert(m_declarations.end(), decl.controls.begin(), decl.controls.end());
}

const CZyrControlDecl* CZyrRecordView::FindDeclaration(int nId) const
{
    const auto found = std::ranges::find(m_declarations, nId, &CZyrControlDecl::id);
    return found == m_declarations.end() ? nullptr : &*found;
}

int CZyrRecordView::MoreAboutTarget(int nCtrlId) const
{
    const CZyrControlDecl* button = FindDeclaration(nCtrlId);
    if (!button || !button->more.field)
        return nCtrlId;
    const auto picker = std::ranges::find(m_declarations, button->more.field, &CZyrControlDecl::picks);
    return picker == m_declarations.end() ? nCtrlId : picker->id;
}

void CZyrRecordView::ShowDeclaredControls()
{
    for (const CZyrControlDecl& declaration : m_declarations) {
        if (declaration.shown)
            ZyrShowControl(GetControl(declaration.id), declaration.shown(*this));
    }
}

QSize CZyrRecordView::sizeHint() const
{
    // The whole design without scroll bars; a smaller window scrolls.
    const int frame = 2 * m_pScrollArea->frameWidth();
    return m_pContent->sizeHint() + QSize(frame, frame);
}

QSize CZyrRecordView::minimumSizeHint() const
{
    return m_pScrollArea->minimumSizeHint().boundedTo(sizeHint());
}

void CZyrRecordView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_pScrollArea->setGeometry(rect());
}

void CZyrRecordView::SetActiveRichEdit(QTextEdit* pEdit)
{
    m_pActiveRichEdit = pEdit;
}

QTextEdit* CZyrRecordView::GetActiveRichEdit() const
{
    return m_pActiveRichEdit;
}

QSize CZyrRecordView::GetDesignSize() const
{
    const auto* layout = dynamic_cast<const CZyrEnlargeLayout*>(m_pContent->layout());
    return layout ? layout->GetDesignSize() : m_pContent->sizeHint();
}

void CZyrRecordView::SetLeastDesignWidth(int nWidth)
{
    if (auto* layout = dynamic_cast<CZyrEnlargeLayout*>(m_pContent->layout())) {
        layout->SetLeastDesignWidth(nWidth - 2 * m_pScrollArea->frameWidth());
        layout->invalidate();
    }
}

void CZyrRecordView::AddEnlargeControl(CZyrEnlargeControl* pRule)
{
    m_enlargeRules.emplace_back(pRule);
}

void CZyrRecordView::AttachEnlargeControls()
{
    std::vector<CZyrEnlargeControl*> rules;
    for (const auto& rule : m_enlargeRules)
        rules.push_back(rule.get());
    CZyrFormBuilder::AttachRules(m_pContent, rules);
}

void CZyrRecordView::AddFieldControl(CZyrFieldControl* control)
{
    m_fieldControls.push_back(control);
}

QWidget* CZyrRecordView::GetControl(int nId) const
{
    return ZyrFindControl(m_pContent, nId);
}

void CZyrRecordView::ShowRecordValue(int nId)
{
    if (auto* control = dynamic_cast<CZyrFieldControl*>(GetControl(nId)))
        control->UpdateValue(false);
}

void CZyrRecordView::ShowRecordValues(std::initializer_list<int> ids)
{
    for (const int id : ids)
        ShowRecordValue(id);
}

void CZyrRecordView::ChangeControlEditable(int nId, bool editable)
{
    QWidget* control = GetControl(nId);
    if (auto* edit = dynamic_cast<CZyrBoundEdit*>(control))
        edit->ChangeEditable(editable);
    else if (auto* combo = dynamic_cast<CZyrComboBox*>(control))
        combo->ChangeEditable(editable);
}

void CZyrRecordView::BindControls()
{
    for (CZyrFieldControl* control : m_fieldControls) {
        if (!control->IsBound())
            control->BindColumn(this, m_pSet);
    }
}

void CZyrRecordView::EmbedDetailLists()
{
    CDataExchange dx(m_pContent, false);
    for (CZyrListView* list : m_detailLists)
        list->DoControlExchange(&dx);
}

void CZyrRecordView::FocusControl(int nId)
{
    QWidget* control = GetControl(nId);
    if (!control)
        return;
    // A control on a hidden tab page takes no focus: its page comes forward first.
    for (int page = 0; m_pTabs && page < m_pTabs->count(); ++page) {
        if (m_pTabs->widget(page)->isAncestorOf(control))
            m_pTabs->setCurrentIndex(page);
    }
    control->setFocus(Qt::OtherFocusReason);
}

void CZyrRecordView::DoDataExchange(CDataExchange* pDX)
{
    if (m_pTabCtrl)
        m_pTabCtrl->ExchangeControl(pDX);
    for (CZyrFieldControl* control : m_fieldControls) {
        if (!control->IsBound())
            continue;
        if (IsSingleControlExchange()) {
            // A field reached through its "..." button answers to that button's id.
            const bool target = m_pExchangeTarget && dynamic_cast<QWidget*>(control) == m_pExchangeTarget;
            if (control->GetControlId() == m_nExchangeControl || target)
                control->ExchangeWith(pDX, m_pExchangeValue);
        } else {
            control->ExchangeWith(pDX, m_pSet);
        }
    }
    if (m_pSet && !IsSingleControlExchange())
        DDV_DeclaredRequired(pDX, m_declarations, m_pContent);
}

void CZyrRecordView::SendToControls(int nId)
{
    for (QWidget* child : m_pContent->findChildren<QWidget*>())
        ZyrSendCommand(child, nId);
}

// ---- Hooks and answers with their defaults.

bool CZyrRecordView::IsReadOnlyForUser()
{
    return ZyrIsAccessDenied(m_nRightCode, m_nRightRecord);
}

void CZyrRecordView::OnRecordChanged() {}

void CZyrRecordView::OnAfterSave() {}

bool CZyrRecordView::ValidateRecord()
{
    return true;
}

void CZyrRecordView::OnBeginEdit()
{
    UpdateControlStates();
}

void CZyrRecordView::SelectReportTemplate() {}

bool CZyrRecordView::PrepareRecordset(CZyrRecordset*)
{
    return true;
}

void CZyrRecordView::OpenDocument(int nTemplateId, CZyrParamCreate* pParam)
{
    if (CZyrDocManager* manager = ZyrGetDocManager())
        manager->OpenTemplate(nTemplateId, pParam);
}

void CZyrRecordView::OpenAddWindow()
{
    CZyrListView* list = GetListBeside();
    if (!list) {
        OpenDocument(m_nNewTemplateId, nullptr);
        return;
    }
    // Above its list, the form's frame owns the add window, so that the list shows what the window saves; the
    // list opens it, handing it the owner of its rows as it does for its own New.
    CZyrParamCreate request;
    request.m_pCallerFrame = GetParentFrame();
    list->OpenDocument(m_nNewTemplateId, &request);
}

void CZyrRecordView::UpdateControlStates() {}

bool CZyrRecordView::OnControlCommitted(int)
{
    return true;
}

bool CZyrRecordView::CanBeginEditFrom(int)
{
    return true;
}

bool CZyrRecordView::CanDelete()
{
    return m_bCanDelete;
}

bool CZyrRecordView::CanAddNew()
{
    return m_bCanAdd;
}

bool CZyrRecordView::IsEditable()
{
    return m_bEditable;
}

bool CZyrRecordView::NeedsCodeListCheck(int)
{
    return false;
}

bool CZyrRecordView::OffersSaveOfNewOnClose()
{
    return true;
}

bool CZyrRecordView::IsRecordEdited() const
{
    if (m_eState != kNew)
        return m_eState != kBrowse;
    return m_bEntered || std::any_of(m_fieldControls.begin(), m_fieldControls.end(),
                                     [](const CZyrFieldControl* control) { return control->IsModified(); });
}

bool CZyrRecordView::SaveBeforeClose()
{
    if (!IsRecordEdited() || (m_eState != kEdit && !OffersSaveOfNewOnClose()))
        return true;
    return ZyrAsk(EZyrMessage::Question, ZyrUiString(kStrSaveBeforeClose), EZyrButtons::YesNo) != EZyrAnswer::Yes ||
           SaveRecord();
}

void CZyrRecordView::OnRecordPicked(int, CZyrRecordset*) {}

void CZyrRecordView::PrintForm(int) {}

void CZyrRecordView::OnBeforeCodeListCheck() {}

void CZyrRecordView::OnCodeListValueMissing(int) {}

void CZyrRecordView::SetRight(long nRightCode, long nRightRecord)
{
    m_nRightCode = nRightCode;
    m_nRightRecord = nRightRecord;
}

int CZyrRecordView::GetReportTemplateId() const
{
    if (m_nReportTemplateId > 0)
        return m_nReportTemplateId;
    return GetDocument() ? GetDocument()->GetReportTemplateId() : 0;
}

bool CZyrRecordView::HoldsRecord() const
{
    return m_pSet && m_pSet->IsOpen() && !(m_pSet->IsEOF() && m_pSet->IsBOF());
}

bool CZyrRecordView::IsReadOnlyDocument() const
{
    return GetDocument() && GetDocument()->IsReadOnlyTemplate();
}

bool CZyrRecordView::ShowDatabaseError(const CDBException& e) const
{
    return ZyrShowDbError("CZyrRecordView", e);
}

// ---- Commands.

bool CZyrRecordView::SaveIfEditing()
{
    return m_eState == kBrowse || SaveRecord();
}

bool CZyrRecordView::OpenMoreAboutRow(int nCtrlId, const CZyrMoreAbout& more, CZyrRecordset* pRow)
{
    return OpenLinkedWithSet(more.templateId, nCtrlId, pRow);
}

bool CZyrRecordView::PrepareLookup(int)
{
    return true;
}

bool CZyrRecordView::OnCommand(int nId, qintptr)
{
    CZyrCmdUI rule(nId);
    if (OnUpdateCommand(rule) && !rule.IsEnabled())
        return false;
    if (const CZyrControlDecl* declaration = FindDeclaration(nId); declaration && declaration->more.templateId) {
        const CZyrMoreAbout& more = declaration->more;
        auto* field = dynamic_cast<CZyrBoundEdit*>(GetControl(more.field));
        if (field && !ZyrGetWindowText(GetControl(more.field)).isEmpty() && m_pSet && field->GetRecordset() &&
            (!more.saveFirst || SaveIfEditing()))
            OpenMoreAboutRow(nId, more, field->GetRecordset());
        return true;
    }
    if (const CZyrControlDecl* declaration = FindDeclaration(nId); declaration && declaration->picks) {
        if (auto* field = dynamic_cast<CZyrBoundEdit*>(GetControl(declaration->picks)); field && PrepareLookup(nId))
            field->OpenLookup();
        return true;
    }
    if (IsRecordMove(nId)) {
        OnMove(nId);
        return true;
    }
    if (IsPrintCommand(nId)) {
        PrintForm(nId);
        return true;
    }
    if (OnDetailCommand(nId))
        return true;
    switch (nId) {
    case kCmdNew:
        if (!m_bAddForm && m_nNewTemplateId > 0)
            OpenAddWindow();
        else
            AddNewRecord();
        return true;
    case kCmdBeginEdit:
        BeginEdit();
        return true;
    case kCmdSave:
        SaveRecord();
        return true;
    case kCmdRefresh:
    case kCmdCancelEdit:
        CancelEdit(false);
        return true;
    case kCmdDelete:
        DeleteRecord();
        return true;
    case kCmdReload:
        Requery(true);
        return true;
    case kCmdPickConfirm:
        if (CZyrFrameWnd* frame = GetParentFrame())
            frame->ReturnPick(m_pSet, GetCurrentKey(), GetDocument() ? GetDocument()->GetMasterRecordset() : nullptr,
                              this);
        return true;
    case kCmdPickCancel:
        if (CZyrFrameWnd* frame = GetParentFrame())
            frame->ReturnPick(nullptr, 0, nullptr, nullptr);
        return true;
    case kCmdOk:
        OnEnter();
        return true;
    case kCmdCancel:
        OnEscape();
        return true;
    case kCmdLookup:
        if (QWidget* focus = QApplication::focusWidget()) {
            ZyrSendCommand(focus, kCmdLookup);
            if (focus->parentWidget() && focus->parentWidget() != this)
                ZyrSendCommand(focus->parentWidget(), kCmdLookup);
        }
        return true;
    case kCmdRefused:
        m_bCommitAccepted = false;
        return true;
    case kCmdAccepted:
        m_bCommitAccepted = true;
        UpdateControlStates();
        return true;
    default:
        return false;
    }
}

bool CZyrRecordView::OnUpdateCommand(CZyrCmdUI& cmdUI)
{
    const int nId = cmdUI.m_nID;
    if (IsRecordMove(nId))
        return OnUpdateMove(cmdUI);
    if (IsPrintCommand(nId)) {
        cmdUI.Enable(GetReportTemplateId() > 0);
        return true;
    }
    if (OnUpdateDetailCommand(cmdUI))
        return true;
    const bool browse = m_eState == kBrowse;
    switch (nId) {
    case kCmdNew:
        cmdUI.Enable(browse && !IsReadOnlyDocument() && CanAddNew() && !IsReadOnlyForUser());
        return true;
    case kCmdBeginEdit: {
        bool enable;
        if (IsDetailForControl() && !IsDetailWithMasterSet()) {
            CZyrRecordView* parent = GetParentForm();
            enable = parent && parent->HoldsRecord() && !parent->IsReadOnlyDocument() &&
                     parent->GetState() == kBrowse && IsEditable();
        } else {
            enable = browse && HoldsRecord() && (!IsReadOnlyDocument() || IsDetailWithMasterSet()) && IsEditable();
        }
        cmdUI.Enable(enable && !IsReadOnlyForUser());
        return true;
    }
    case kCmdSave:
        cmdUI.Enable(!browse && !IsReadOnlyDocument() && IsEditable() && !IsReadOnlyForUser());
        return true;
    case kCmdRefresh:
        cmdUI.Enable(HoldsRecord());
        return true;
    case kCmdCancelEdit:
        cmdUI.Enable(!browse && HoldsRecord() && !m_pSet->IsDeleted() && (!IsListDriven() || m_nMasterRow >= 0));
        return true;
    case kCmdDelete:
        cmdUI.Enable(CanDelete() && browse && HoldsRecord() && !IsReadOnlyDocument() && !IsReadOnlyForUser());
        return true;
    case kCmdReload:
    case kCmdPickConfirm:
    case kCmdPickCancel:
        cmdUI.Enable(browse);
        return true;
    case kCmdOk:
        UpdateEnter(cmdUI);
        return true;
    case kCmdCancel:
        UpdateEscape(cmdUI);
        return true;
    case kCmdLookup: {
        if (!IsEditable()) {
            cmdUI.Enable(false);
            return true;
        }
        // The focused control answers; a frame holding the focus would ask this view again.
        QWidget* focus = QApplication::focusWidget();
        for (QWidget* w : {focus, focus ? focus->parentWidget() : nullptr}) {
            if (auto* target = dynamic_cast<CZyrCommandTarget*>(w);
                target && target != this && !dynamic_cast<CZyrFrameWnd*>(w) && target->OnUpdateCommand(cmdUI))
                return true;
        }
        cmdUI.Enable(false);
        return true;
    }
    case kCmdRefused:
    case kCmdAccepted:
        cmdUI.Enable(true);
        return true;
    default:
        return false;
    }
}

void CZyrRecordView::UpdateEnter(CZyrCmdUI& cmdUI)
{
    if (IsDetail()) {
        cmdUI.Enable(true);
        return;
    }
    if (m_eState != kBrowse)
        cmdUI.Enable(IsCommandEnabled(kCmdSave));
    else if (m_bPickMode)
        cmdUI.Enable(IsCommandEnabled(kCmdReload));
    else
        cmdUI.Enable(SharesFrameWithMaster());
}

void CZyrRecordView::UpdateEscape(CZyrCmdUI& cmdUI)
{
    if (IsDetail())
        cmdUI.Enable(true);
    else if (m_eState != kBrowse)
        cmdUI.Enable(IsCommandEnabled(kCmdRefresh));
    else if (m_bPickMode)
        cmdUI.Enable(IsCommandEnabled(kCmdReload));
    else
        cmdUI.Enable(false);
}

void CZyrRecordView::OnEnter()
{
    if (IsDetail())
        ZyrSendCommand(this, kCmdDetailUse);
    else if (m_eState != kBrowse)
        ZyrSendCommand(this, kCmdSave);
    else if (m_bPickMode)
        ZyrSendCommand(this, kCmdPickConfirm);
    else if (SharesFrameWithMaster())
        GetParentFrame()->ActivateView(m_pMasterList);
}

void CZyrRecordView::OnEscape()
{
    if (IsDetail())
        ZyrSendCommand(this, kCmdDetailDiscard);
    else if (m_eState != kBrowse)
        CancelEdit(false);
    else if (m_bPickMode)
        ZyrSendCommand(this, kCmdPickCancel);
}

bool CZyrRecordView::event(QEvent* event)
{
    bool handled = false;
    if (ZyrDispatchCommandEvent(*this, event, handled))
        return handled;
    return QWidget::event(event);
}

// ---- The record roads.

bool CZyrRecordView::AddNewRecord()
{
    if (m_eState == kEdit || m_eState == kNew || !m_pSet)
        return false;
    const bool shown = m_pSet->IsOpen() && !m_pSet->IsEOF() && m_pSet->GetKey() > 0;
    try {
        m_pSet->AddNew();
        if (shown && !m_detailLists.empty()) {
            // The embedded lists read the rows of the new record, none; that moves the rows their controls
            // edit off their new records, which start again.
            ReloadDetailRecordsets();
            for (const auto& row : m_pSet->GetSubRecords()) {
                if (!row->IsAdding())
                    row->AddNew();
            }
        }
    } catch (const CDBException& e) {
        ShowDatabaseError(e);
        return false;
    }
    m_eState = kNew;
    m_bEntered = false;
    if (IsDetailWithMasterSet())
        return GetParentForm()->BeginEdit();
    UpdateFormData(false);
    if (QWidget* first = GetControl(m_nFirstFocusCtrl))
        first->setFocus(Qt::OtherFocusReason);
    return true;
}

bool CZyrRecordView::AddRecordFrom(CZyrRecordset* pSource, CZyrListView* pList)
{
    if (m_eState != kBrowse || !pSource)
        return false;
    try {
        pSource->AddNewMarked();
    } catch (const CDBException& e) {
        ShowDatabaseError(e);
        return false;
    }
    if (!BeginEdit())
        return false;
    m_eState = kPasted;
    m_bProgrammaticExchange = true;
    UpdateFormData(false);
    m_bProgrammaticExchange = false;
    if (pList) {
        // The row being typed is none of the listed ones.
        pList->DeselectCurrentRow();
        RefreshDetailLists(pList);
    }
    FocusControl(pSource->GetCtrlId());
    return true;
}

bool CZyrRecordView::BeginEdit()
{
    if (m_eState == kNew && !GetParentForm())
        return true;
    if (IsDetail()) {
        if (IsDetailWithMasterSet() && !HoldsRecord()) {
            const bool added = AddNewRecord();
            if (added)
                PullValueFromParent(true);
            return added;
        }
        if (IsDetailForControl() && !IsDetailWithMasterSet())
            return GetParentForm()->BeginEdit();
    }
    if (!m_pSet || !m_pSet->CanUpdate() || m_pSet->IsDeleted())
        return false;
    try {
        m_pSet->Edit();
    } catch (const CDBException& e) {
        ShowDatabaseError(e);
        return false;
    }
    m_eState = kEdit;
    OnBeginEdit();
    return true;
}

bool CZyrRecordView::CancelEdit(bool bNoNotify)
{
    if (!m_pSet)
        return false;
    try {
        m_pSet->Move(0);
    } catch (const CDBException& e) {
        ShowDatabaseError(e);
        return false;
    }
    m_eState = kBrowse;
    return RefreshControls(bNoNotify);
}

bool CZyrRecordView::RefreshControls(bool bNoNotify)
{
    if (m_eState == kBrowse)
        SendToControls(kCmdRefill);
    UpdateFormData(false);
    if (!bNoNotify)
        NotifyAfterSave();
    return true;
}

bool CZyrRecordView::Requery(bool bToLast)
{
    if (m_eState != kBrowse || !m_pSet)
        return false;
    {
        const CZyrWaitCursor wait;
        try {
            if (!m_pSet->Requery())
                return false;
            if (bToLast && !m_bAddForm && !m_pSet->IsEOF())
                m_pSet->MoveLast();
        } catch (const CDBException& e) {
            ShowDatabaseError(e);
            return false;
        }
        SendToControls(kCmdRefill);
        if (SharesFrameWithMaster() || (m_pMasterList && m_bUpdateMasterRow)) {
            if (const long key = m_pSet->GetKey(); key != 0 && key != kPseudoNullLong) {
                m_pMasterList->SetKeyToSelect(key);
                ZyrSendCommand(m_pMasterList, kCmdSelectRow);
            }
        }
        UpdateFormData(false);
    }
    m_eState = kBrowse;
    return true;
}

bool CZyrRecordView::SaveRecord()
{
    if (m_eState == kBrowse || !m_pSet)
        return false;
    if (const CZyrDatabase* database = m_pSet->GetDatabase(); database && database->IsSqlServer())
        m_nRetryBudget = m_nRetrySetting = 0;
    const CZyrWaitCursor wait;
    if (m_bValidateOnSave && (!UpdateFormData(true) || !ValidateRecord()))
        return false;
    m_bValidateOnSave = false;
    return SaveOnce();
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
        if (!m_pSet->Update() && !m_pSet->IsOwnRow()) {
            // The row of another node was not written; its edit stays pending.
            ZyrWarn(QString::fromUtf8(kForeignRowNotSaved));
            m_bValidateOnSave = true;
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
        NotifyAfterSave();
        if (saved == kNew)
            FindRowInMaster();
        SendToControls(kCmdAfterUpdate);
    } catch (const CDBException& e) {
        if (e.m_strSqlState == CRecordset::kUpdateConflictState)
            return RefuseConflictingSave(e.m_strError);
        if (m_nRetryBudget != 0) {
            --m_nRetryBudget;
            return SaveOnce();
        }
        if (ShowDatabaseError(e))
            return SaveOnce();
        if (saved == kEdit) {
            try {
                m_pSet->CancelUpdate();
                m_pSet->Move(0);
                m_pSet->Edit();
            } catch (const CDBException& again) {
                ShowDatabaseError(again);
            }
        }
        m_nRetryBudget = m_nRetrySetting;
        m_bValidateOnSave = true;
        return false;
    }
    m_nRetryBudget = -1;
    m_eState = kBrowse;
    UpdateFormData(false);
    if (saved == kPasted)
        ScrollDetailLists();
    if (SharesFrameWithMaster())
        GetParentFrame()->ActivateView(m_pMasterList);
    m_nRetryBudget = m_nRetrySetting;
    m_bValidateOnSave = true;
    return true;
}

bool CZyrRecordView::RefuseConflictingSave(const QString& text)
{
    // What the user typed stays in the form until the user takes the other user's values instead.
    m_nRetryBudget = m_nRetrySetting;
    m_bValidateOnSave = true;
    if (ZyrAsk(EZyrMessage::Question, text + QStringLiteral("\n\nPřejete si záznam načíst znovu ?"),
               EZyrButtons::YesNo) != EZyrAnswer::Yes)
        return false;
    m_pSet->CancelUpdate();
    m_eState = kBrowse;
    Requery(false);
    return false;
}

bool CZyrRecordView::DeleteRecord()
{
    if (ZyrAsk(EZyrMessage::Question, ZyrUiString(kStrDeleteFormRecord), EZyrButtons::YesNo) != EZyrAnswer::Yes)
        return false;
    bool close = false;
    bool deleted;
    {
        const CZyrWaitCursor wait;
        deleted = m_pMasterList ? DeleteListRow(close) : DeleteCurrent();
    }
    if (!deleted)
        return false;
    OnAfterSave();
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
