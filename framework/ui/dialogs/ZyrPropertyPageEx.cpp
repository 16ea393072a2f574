/*
 * Carries a wizard page through its record states, its entry and exit steps and the memory of its
 * control values. Values move between controls and members through UpdateData and UpdateFormData;
 * flags set by the earlier steps decide whether required fields are checked on the way.
 * UpdateControls is called after m_nState has changed, so an override sees the new state.
 * Remembered values are kept in the global parameter object under template id and control id,
 * written when the wizard finishes and read back when a page is initialised.
 */
#include "framework/ui/dialogs/ZyrPropertyPageEx.h"

#include "framework/data/ZyrDataApp.h"
#include "framework/data/ZyrParamGlobal.h"
#include "framework/data/recordset/ZyrRecordset.h"
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/platform/db/DbException.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/dialogs/ZyrDbErrorBox.h"
#include "framework/ui/dialogs/ZyrMessageBox.h"
#include "framework/ui/dialogs/ZyrPropertySheetEx.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/docview/ZyrParamCreate.h"
#include "framework/ui/docview/ZyrWaitCursor.h"
#include "framework/ui/forms/ZyrDataExchange.h"
#include "framework/ui/forms/ZyrFormBuilder.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>

namespace {

// The controls whose values a page remembers and clears: edits, combo boxes and check and radio
// buttons that carry a control id (the edit inside a combo box or spin box is part of it).
enum class EKind
{
    kOther,
    kEdit,
    kComboBox,
    kButton,
};

// Callers cast by the answer: kComboBox is a QComboBox and kButton a checkable QAbstractButton,
// while kEdit can be either edit class and is reached through the window text helpers. A push
// button that cannot be checked is kOther.
EKind KindOf(const QWidget* control)
{
    if (ZyrGetControlId(control) <= 0)
        return EKind::kOther;
    if (dynamic_cast<const QLineEdit*>(control)) {
        const QWidget* parent = control->parentWidget();
        if (dynamic_cast<const QComboBox*>(parent) || dynamic_cast<const QAbstractSpinBox*>(parent))
            return EKind::kOther;
        return EKind::kEdit;
    }
    if (dynamic_cast<const QPlainTextEdit*>(control))
        return EKind::kEdit;
    if (dynamic_cast<const QComboBox*>(control))
        return EKind::kComboBox;
    if (const auto* button = dynamic_cast<const QAbstractButton*>(control))
        return button->isCheckable() ? EKind::kButton : EKind::kOther;
    return EKind::kOther;
}

// Gives 0 for off, 1 for on and 2 for a half-checked check box, the numbers SetCheckState takes
// back. The partial state is tested first because isChecked is true for it as well.
int CheckState(const QAbstractButton* button)
{
    if (const auto* check = dynamic_cast<const QCheckBox*>(button))
        return check->checkState() == Qt::PartiallyChecked ? 2 : (check->isChecked() ? 1 : 0);
    return button->isChecked() ? 1 : 0;
}

// Numbers other than 1 and 2 switch a check box off; for other buttons only 1 means on.
void SetCheckState(QAbstractButton* button, int state)
{
    if (auto* check = dynamic_cast<QCheckBox*>(button)) {
        check->setCheckState(state == 2 ? Qt::PartiallyChecked : (state == 1 ? Qt::Checked : Qt::Unchecked));
        return;
    }
    // An exclusive radio button refuses to be unchecked directly.
    const bool exclusive = button->autoExclusive();
    button->setAutoExclusive(false);
    button->setChecked(state == 1);
    button->setAutoExclusive(exclusive);
}

// A radio button that starts its group: the first of its button group, or of the radio buttons
// beside it in its parent.
bool StartsGroup(const QRadioButton* radio)
{
    if (const QButtonGroup* group = radio->group())
        return !group->buttons().isEmpty() && group->buttons().first() == radio;
    // Without a button group the first radio button in the parent's child list decides, so of
    // three under one parent only that one gives true.
    for (const QObject* sibling : radio->parentWidget()->children()) {
        if (const auto* other = qobject_cast<const QRadioButton*>(sibling))
            return other == radio;
    }
    return false;
}

} // namespace

CZyrPropertyPageEx::CZyrPropertyPageEx(int nTemplateId, int nCaptionId, int nHeaderTitleId, int nHeaderSubtitleId)
    : CZyrDialog(nTemplateId), m_nCaptionId(nCaptionId), m_nHeaderTitleId(nHeaderTitleId),
      m_nHeaderSubtitleId(nHeaderSubtitleId)
{
    // A dialog is a window by default; as a plain widget it lies inside its parent, which the
    // isWindow test in keyPressEvent relies on.
    setWindowFlags(Qt::Widget);
}

CZyrPropertyPageEx::CZyrPropertyPageEx(const CZyrFormDecl& decl, int nCaptionId, int nHeaderTitleId,
                                       int nHeaderSubtitleId)
    : CZyrDialog(decl), m_nFocusCtrlId(decl.focusId), m_nCaptionId(nCaptionId), m_nHeaderTitleId(nHeaderTitleId),
      m_nHeaderSubtitleId(nHeaderSubtitleId)
{
    setWindowFlags(Qt::Widget);
}

CZyrPropertyPageEx::~CZyrPropertyPageEx() = default;

CZyrPropertySheetEx* CZyrPropertyPageEx::GetSheet() const
{
    // The sheet may hold the page inside other widgets, so the whole chain of parents is searched.
    // The result is null for a page outside a sheet.
    for (QWidget* w = parentWidget(); w; w = w->parentWidget()) {
        if (auto* sheet = dynamic_cast<CZyrPropertySheetEx*>(w))
            return sheet;
    }
    return nullptr;
}

void CZyrPropertyPageEx::reject()
{
    // Without a sheet nothing happens: the dialog's own reject is not called, so an embedded page
    // never vanishes alone.
    if (CZyrPropertySheetEx* sheet = GetSheet())
        sheet->reject();
}

void CZyrPropertyPageEx::keyPressEvent(QKeyEvent* event)
{
    // A page is a dialog that would take Enter for a default button of its own, which it has none of.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && !isWindow()) {
        // An ignored key event goes on to the parent widget, which is how Enter gets out of the
        // page.
        event->ignore();
        return;
    }
    CZyrDialog::keyPressEvent(event);
}

void CZyrPropertyPageEx::SendToChildren(int nId)
{
    // The search is recursive, so a control nested in a group box gets the command too.
    for (QWidget* child : findChildren<QWidget*>())
        ZyrSendCommand(child, nId);
}

// ---- The wizard's steps.

bool CZyrPropertyPageEx::OnInitDialog()
{
    m_bInitialised = true;
    // Restoring also takes the values over into the members. Its result is not used, so a failed
    // exchange does not stop the page from opening.
    RestoreControlValues();
    return true;
}

bool CZyrPropertyPageEx::OnSetActive()
{
    // Ends the effect of OnWizardBack; otherwise a page once left backwards would never check its
    // required fields again.
    m_bMovingBack = false;
    UpdateControls();
    // From the second activation on, the controls are refreshed from the members, which other
    // pages may have led to change.
    if (m_bActivatedBefore)
        UpdateData(false);
    m_bActivatedBefore = true;
    return true;
}

bool CZyrPropertyPageEx::OnKillActive()
{
    return UpdateFormData(true);
}

int CZyrPropertyPageEx::OnWizardBack()
{
    // Switches NeedsValidation off, so a half-filled page can be left backwards. It works only if
    // set before the exchange of OnKillActive.
    m_bMovingBack = true;
    // Here -1 means that no page is configured, not kStay: SetBackPage(-1) gives the sheet's
    // order. OnWizardNext treats m_nNextPage the same way.
    return m_nBackPage != -1 ? m_nBackPage : kSheetOrder;
}

int CZyrPropertyPageEx::OnWizardNext()
{
    return m_nNextPage != -1 ? m_nNextPage : kSheetOrder;
}

bool CZyrPropertyPageEx::OnWizardFinish()
{
    // A page that refuses its values stops the finish before anything global is reset or
    // remembered.
    if (!OnKillActive())
        return false;
    // The reset comes before the saving, so it cannot touch the values stored just after it.
    if (CZyrParamGlobal* param = ZyrAppParamGlobal())
        param->Reset();
    SaveControlValues();
    return true;
}

// ---- Record state.

bool CZyrPropertyPageEx::AddNew()
{
    if (IsEditing())
        return false;
    if (m_pSet) {
        try {
            // A new record still pending from an earlier AddNew is dropped first, so the next one
            // starts afresh.
            if (m_pSet->IsAdding())
                m_pSet->CancelUpdate();
            m_pSet->AddNew();
            UpdateData(false);
        } catch (const CDBException& e) {
            ZyrShowDbError("CZyrPropertyPageEx", e);
            // The state has not been changed yet, so after a database error the page is still
            // browsing.
            return false;
        }
    } else {
        SendToChildren(kCmdClearValue);
    }
    m_nState = kNew;
    UpdateControls();
    if (QWidget* focus = ZyrFindControl(this, m_nFocusCtrlId))
        focus->setFocus(Qt::OtherFocusReason);
    return true;
}

bool CZyrPropertyPageEx::EditRecordset(CZyrRecordset* pSet)
{
    // The page owns the recordset from here on, even when opening fails and false is returned.
    m_pSet.reset(pSet);
    if (!m_pSet || (!m_pSet->IsOpen() && !m_pSet->Open()))
        return false;
    m_pSet->AddNew();
    m_nState = kNew;
    return true;
}

bool CZyrPropertyPageEx::BeginEdit()
{
    // A second call leaves the state alone, so a new record stays kNew and does not turn into
    // kEdit.
    if (IsEditing()) {
        UpdateControls();
        return false;
    }
    m_nState = kEdit;
    UpdateControls();
    return true;
}

bool CZyrPropertyPageEx::Save()
{
    if (IsBrowse())
        return false;
    try {
        // The wait cursor ends with the try block, before the error box of the handler appears.
        CZyrWaitCursor wait;
        if (!UpdateFormData(true))
            return false;
    } catch (const CDBException& e) {
        ZyrShowDbError("CZyrPropertyPageEx", e);
        return false;
    }
    // Reached only after a successful exchange; on failure the page stays in its editing state
    // with the user's input. The controls then show the values as the members hold them.
    UpdateData(false);
    m_nState = kBrowse;
    UpdateControls();
    return true;
}

bool CZyrPropertyPageEx::Delete()
{
    // Removes nothing itself: it only refuses while a record is being edited. A derived page calls
    // it first and then does the removal.
    if (IsEditing())
        return false;
    UpdateControls();
    return true;
}

// ---- Single-control exchange and opening views.

void CZyrPropertyPageEx::ValidateDeclaredRequired(CDataExchange* pDX, const std::vector<CZyrControlDecl>& controls)
{
    if (NeedsValidation() && !IsSingleControlExchange())
        DDV_DeclaredRequired(pDX, controls, this);
}

bool CZyrPropertyPageEx::ExchangeSingleControl(int nCtrlId, CZyrRecordset* pSet, bool bSave, CZyrRecordset*)
{
    // The id and the set must be in place before the command goes out, since a control that
    // answers it can ask the page for them. The one concerned registers through SetExchangeWnd.
    m_nExchangeCtrlId = nCtrlId;
    m_pExchangeSet = pSet;
    m_pExchangeWnd = nullptr;
    SendToChildren(kCmdSetExchangeTarget);
    bool result;
    if (bSave) {
        result = UpdateData(true);
    } else {
        // The control is marked before the new value is written into it.
        if (m_pExchangeWnd)
            ZyrSendCommand(m_pExchangeWnd, kCmdMarkChanged);
        UpdateData(false);
        result = UpdateControls();
    }
    // Left set, these would make every later exchange count as one for a single control and skip
    // the check of required fields.
    m_nExchangeCtrlId = 0;
    m_pExchangeSet = nullptr;
    m_pExchangeWnd = nullptr;
    return result;
}

bool CZyrPropertyPageEx::OpenDocument(int nTemplateId, CZyrParamCreate* pParam)
{
    CZyrDocManager* manager = ZyrGetDocManager();
    return manager && manager->OpenTemplate(nTemplateId, pParam);
}

bool CZyrPropertyPageEx::OpenTemplate(int nTemplateId, int nValue, CZyrRecordset* pSet, const QString& strText1,
                                      const QString& strText2, CZyrParamCreate* pParam)
{
    CZyrParamCreate own;
    CZyrParamCreate* param = pParam ? pParam : &own;
    // These fields are overwritten in a caller's pParam too; whatever else the caller set there is
    // kept.
    param->m_bPick = true;
    param->m_pCallerView = this;
    param->m_pRecordset = pSet;
    param->m_nCallerSideValue = nValue;
    param->m_strFilter = strText1;
    param->m_strSort = strText2;
    param->m_pCallerWindow = window();
    return OpenDocument(nTemplateId, param);
}

// ---- Remembered values.

bool CZyrPropertyPageEx::RemembersValues() const
{
    const CZyrPropertySheetEx* sheet = GetSheet();
    // A true answer also promises that ZyrAppParamGlobal is not null, so the callers use it
    // without a test.
    return sheet && sheet->HasClearButton() && ZyrAppParamGlobal();
}

void CZyrPropertyPageEx::SaveControlValues()
{
    if (!RemembersValues())
        return;
    CZyrParamGlobal* param = ZyrAppParamGlobal();
    for (QWidget* child : findChildren<QWidget*>()) {
        const EKind kind = KindOf(child);
        if (kind == EKind::kOther)
            continue;
        const int nId = ZyrGetControlId(child);
        // The old value is wiped first because only a non-empty one is stored below. A control
        // emptied since the last time, or an edit with hidden input, would otherwise keep its
        // former value.
        param->SetRememberedValue(GetTemplateId(), nId, QString());
        QString value;
        if (kind == EKind::kEdit) {
            // A password stays only in the page it was typed into.
            const auto* edit = dynamic_cast<QLineEdit*>(child);
            if (!edit || edit->echoMode() == QLineEdit::Normal)
                value = ZyrGetWindowText(child);
        } else if (kind == EKind::kComboBox) {
            value = static_cast<QComboBox*>(child)->currentText();
        } else {
            value = QString::number(CheckState(static_cast<QAbstractButton*>(child)));
        }
        if (!value.isEmpty())
            param->SetRememberedValue(GetTemplateId(), nId, value);
    }
}

bool CZyrPropertyPageEx::RestoreControlValues()
{
    if (!RemembersValues())
        return false;
    const CZyrParamGlobal* param = ZyrAppParamGlobal();
    for (QWidget* child : findChildren<QWidget*>()) {
        const EKind kind = KindOf(child);
        if (kind == EKind::kOther)
            continue;
        const QString value = param->GetRememberedValue(GetTemplateId(), ZyrGetControlId(child));
        if (kind == EKind::kEdit) {
            // With nothing remembered, the edit keeps the text it was set up with.
            if (!value.isEmpty())
                ZyrSetWindowText(child, value);
        } else if (kind == EKind::kComboBox) {
            auto* combo = static_cast<QComboBox*>(child);
            if (!combo->isEditable()) {
                // Takes the first item that begins with the remembered text: for "Ab" in a list of
                // "Abc" and "Ab" that is "Abc". Without a match the current choice stays.
                const int index = value.isEmpty() ? -1 : combo->findText(value, Qt::MatchStartsWith);
                if (index >= 0)
                    combo->setCurrentIndex(index);
            } else {
                combo->setEditText(value);
            }
        } else if (!value.isEmpty()) {
            SetCheckState(static_cast<QAbstractButton*>(child), value.toInt());
        }
    }
    // The hook runs before the exchange, so what it changes in the controls still reaches the
    // members.
    AfterRestoreControlValues();
    // Holds NeedsValidation off for this one exchange, as empty required fields are normal at this
    // point.
    m_bRestoring = true;
    const bool result = UpdateData(true);
    m_bRestoring = false;
    return result;
}

void CZyrPropertyPageEx::ClearPage()
{
    // Clearing works without remembered values too; param is then null and only the controls are
    // emptied.
    CZyrParamGlobal* param = RemembersValues() ? ZyrAppParamGlobal() : nullptr;
    for (QWidget* child : findChildren<QWidget*>()) {
        const EKind kind = KindOf(child);
        if (kind == EKind::kOther)
            continue;
        if (kind == EKind::kEdit) {
            ZyrSetWindowText(child, QString());
        } else if (kind == EKind::kComboBox) {
            auto* combo = static_cast<QComboBox*>(child);
            if (!combo->isEditable())
                combo->setCurrentIndex(combo->count() > 0 ? 0 : -1);
            else
                combo->setEditText(QString());
        } else {
            const auto* radio = dynamic_cast<QRadioButton*>(child);
            // The first radio button of a group is switched on, so that the group keeps a choice;
            // all other buttons go off.
            SetCheckState(static_cast<QAbstractButton*>(child), radio && StartsGroup(radio) ? 1 : 0);
        }
        if (param)
            param->SetRememberedValue(GetTemplateId(), ZyrGetControlId(child), QString());
    }
}

// ---- Commands.

bool CZyrPropertyPageEx::OnCommand(int nId, qintptr argument)
{
    // The operations are virtual, so a derived page's version runs. The command counts as handled
    // even when the operation refuses.
    switch (nId) {
    case kCmdNew:
        AddNew();
        return true;
    case kCmdBeginEdit:
        BeginEdit();
        return true;
    case kCmdSave:
        Save();
        return true;
    case kCmdDelete:
        Delete();
        return true;
    default:
        return CZyrDialog::OnCommand(nId, argument);
    }
}

bool CZyrPropertyPageEx::OnUpdateCommand(CZyrCmdUI& cmdUI)
{
    switch (cmdUI.m_nID) {
    case kCmdNew:
    case kCmdDelete:
        cmdUI.Enable(!IsEditing());
        return true;
    case kCmdSave:
        cmdUI.Enable(!IsBrowse());
        return true;
    case kCmdBeginEdit:
        // Stays enabled while editing, since BeginEdit copes with a repeated call.
        cmdUI.Enable(true);
        return true;
    default:
        return CZyrDialog::OnUpdateCommand(cmdUI);
    }
}
