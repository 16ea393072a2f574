/*
 * Carries a click on a check box through to its bound flag and on to the controls that follow it.
 * The click handler passes two gates, stores the value, refreshes the linked and dependent
 * controls, and then reports to the parent window. Showing and storing share one exchange routine,
 * which takes a text column only; the flag accessors find their member under the same condition.
 * While the parent window is locked for an exchange, the refresh steps report success and do
 * nothing.
 */
#include "framework/ui/controls/ZyrButton.h"

#include "framework/data/ZyrSqlText.h"
#include "framework/data/recordset/ZyrRecordset.h"
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/ZyrUiStrings.h"
#include "framework/ui/controls/ZyrBoundEdit.h"
#include "framework/ui/controls/ZyrComboBox.h"
#include "framework/ui/dialogs/ZyrMessageBox.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/forms/ZyrDataExchange.h"
#include "framework/ui/forms/ZyrRecordView.h"

#include <QStyleOptionButton>
#include <QStylePainter>

CZyrButton::CZyrButton(const QString& columnName, bool threeState, QWidget* parent)
    : QCheckBox(parent), CZyrBoundControl(columnName)
{
    setTristate(threeState);
    connect(this, &QCheckBox::clicked, this, [this] { OnBnClicked(); });
}

// Reads the widget's enabled state before ApplyEditableState can disable it for a read-only form;
// read later, that temporary state would become permanent.
bool CZyrButton::BindColumn(QWidget* pForm, CZyrRecordset* pFormSet)
{
    // A button disabled in its declaration stays disabled while the record is edited.
    if (!isEnabled())
        m_bEditable = false;
    return CZyrBoundControl::BindColumn(pForm, pFormSet);
}

// The type test is what makes the cast valid; a caller gets null for a missing column as well as
// for one of another type.
QString* CZyrButton::BoundFlag() const
{
    const CZyrBoundColumn bound = ColumnIn(GetBoundRecordset());
    return bound && bound.pColumn->type == EZyrColumnType::Varchar ? static_cast<QString*>(bound.Member()) : nullptr;
}

void CZyrButton::ExchangeWith(CDataExchange* pDX, CZyrRecordset* pSet)
{
    ApplyEditableState();
    const CZyrBoundColumn bound = ColumnIn(pSet);
    if (bound && bound.pColumn->type == EZyrColumnType::Varchar)
        DDX_FieldCheckAN(pDX, GetControlId(), *static_cast<QString*>(bound.Member()), bound.pSet);
}

QString CZyrButton::GetSearchCondition() const
{
    const QString column = GetColumnName();
    if (column.isEmpty())
        return QString();
    const QString* flag = BoundFlag();
    return column + QStringLiteral("= ") + SqlTextLiteral(flag ? *flag : QString());
}

void CZyrButton::ValidateState(CDataExchange* pDX, int nCaptionId)
{
    if (!IsUnchecked())
        return;
    ZyrWarn(QStringLiteral("V poli '") + ZyrUiString(nCaptionId) + QStringLiteral("' musí být některý stav zvolen !"));
    pDX->Fail();
}

// The indeterminate state counts as unchecked, so ValidateState refuses an unknown flag just as it
// refuses "N".
bool CZyrButton::IsUnchecked() const
{
    return checkState() != Qt::Checked;
}

bool CZyrButton::GetClickResult()
{
    return true;
}

void CZyrButton::SetValueN()
{
    if (QString* flag = BoundFlag()) {
        *flag = QStringLiteral("N");
        // The null mark is set apart from the text, so it has to be cleared along with writing
        // "N".
        GetBoundRecordset()->SetFieldNull(flag, false);
    }
}

bool CZyrButton::CanClick()
{
    return true;
}

void CZyrButton::OnClicked() {}

void CZyrButton::ApplyEditableState()
{
    if (CZyrRecordView* view = GetForm()) {
        const bool enabled = m_bEditable && view->IsEditable();
        if (enabled != isEnabled())
            setEnabled(enabled);
    }
}

bool CZyrButton::IsValueA() const
{
    const QString* flag = BoundFlag();
    return flag && *flag == u"A";
}

// By now nextCheckState has already switched the box. A refusal by CanClick or OnUserChange
// returns before anything is stored or sent; a failed store still refreshes the followers and
// sends the refused command.
bool CZyrButton::OnBnClicked()
{
    if (!CanClick() || !OnUserChange())
        return false;
    OnClicked();
    const bool stored = UpdateValue(true);
    FillLinked(false);
    ClearDependents();
    UpdateDependents(false);
    if (GetParentWindow())
        ZyrSendCommand(GetParentWindow(), stored ? kCmdAccepted : kCmdRefused);
    return GetClickResult();
}

bool CZyrButton::IsLockedOut() const
{
    return GetParentWindow() && CZyrExchangeLockout::Current() == GetParentWindow();
}

bool CZyrButton::FillLinked(bool bSave)
{
    return IsLockedOut() || m_linked.Update(bSave);
}

void CZyrButton::ClearDependents()
{
    m_dependents.Clear();
}

bool CZyrButton::UpdateDependents(bool bSave)
{
    return IsLockedOut() || m_dependents.Update(bSave);
}

void CZyrButton::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // Only the style option changes: checkState() stays partially checked, so the flag is still
    // unknown although the box is drawn empty.
    if (option.state & QStyle::State_NoChange)
        option.state = (option.state & ~QStyle::State_NoChange) | QStyle::State_Off;
    painter.drawControl(QStyle::CE_CheckBox, option);
}

void CZyrButton::nextCheckState()
{
    // From the unknown state the clicks give checked, unchecked, checked.
    setCheckState(checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
}

bool CZyrButton::event(QEvent* event)
{
    bool handled = false;
    if (ZyrDispatchCommandEvent(*this, event, handled))
        return handled;
    return QCheckBox::event(event);
}
