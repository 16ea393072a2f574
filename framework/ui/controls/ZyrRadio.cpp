/*
 * Makes check boxes act as one radio group behind a single integer column. BindColumn on the
 * button with the column calls BuildGroup, which numbers the siblings after it and points them
 * back to it as their leader. The leader then keeps the state of the group: a click on a member
 * works on the leader, and DoRadioExchange moves the position of the checked button to or from the
 * column. Members take no part in the exchange themselves.
 */
#include "framework/ui/controls/ZyrRadio.h"

#include "framework/data/recordset/ZyrRecordset.h"
#include "framework/platform/values/PseudoNull.h"
#include "framework/ui/forms/ZyrDataExchange.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace {

const char kGroupStartProperty[] = "zyrGroupStart";

} // namespace

CZyrRadio::CZyrRadio(const QString& columnName, QWidget* parent) : CZyrButton(columnName, false, parent)
{
    // Qt's own exclusion would join siblings of one parent across groups and keep one of them
    // checked; CheckOnly works within one group and can leave it with none.
    setAutoExclusive(false);
    // The click steps of a group run on its first button.
    disconnect(this, &QCheckBox::clicked, nullptr, nullptr);
    // Must follow the disconnect, which would drop this handler too.
    connect(this, &QCheckBox::clicked, this, [this] { OnRadioClicked(); });
}

void CZyrRadio::MarkGroupStart(QWidget* control)
{
    control->setProperty(kGroupStartProperty, true);
}

bool CZyrRadio::BindColumn(QWidget* pForm, CZyrRecordset* pFormSet)
{
    if (GetColumnName().isEmpty() || !CZyrButton::BindColumn(pForm, pFormSet))
        return false;
    BuildGroup();
    return true;
}

// Positions come from the order of the parent's children, and they are what the column stores.
// With a leader, two buttons without a column and then one with a column, the two get 1 and 2 and
// the last ends the group. A button put in between shifts the stored numbers of those after it.
// Other widgets are skipped unless marked as a group start.
void CZyrRadio::BuildGroup()
{
    m_members.clear();
    QWidget* parent = parentWidget();
    if (!parent)
        return;
    const QObjectList& siblings = parent->children();
    const qsizetype first = siblings.indexOf(this);
    int index = 0;
    for (qsizetype i = first + 1; i < siblings.size(); ++i) {
        auto* widget = qobject_cast<QWidget*>(siblings[i]);
        if (!widget)
            continue;
        if (widget->property(kGroupStartProperty).toBool())
            break;
        auto* radio = dynamic_cast<CZyrRadio*>(widget);
        if (!radio)
            continue;
        if (!radio->GetColumnName().isEmpty())
            break;
        radio->m_pLeader = this;
        radio->m_nIndex = ++index;
        m_members[index] = radio;
    }
}

CZyrRadio* CZyrRadio::GetMember(int nIndex) const
{
    const auto found = m_members.find(nIndex);
    return found != m_members.end() ? found->second : nullptr;
}

int CZyrRadio::GetCheckedIndex() const
{
    if (isChecked())
        return 0;
    for (const auto& [index, member] : m_members) {
        if (member->isChecked())
            return index;
    }
    return -1;
}

// An index that no button has, such as -1, unchecks them all. setChecked does not emit clicked, so
// OnRadioClicked is not entered again.
void CZyrRadio::CheckOnly(int nIndex)
{
    setChecked(nIndex == 0);
    for (const auto& [index, member] : m_members)
        member->setChecked(index == nIndex);
}

// Null unless the bound column is an Integer one, since only then may its member be taken as a
// long.
long* CZyrRadio::BoundIndex() const
{
    const CZyrBoundColumn bound = ColumnIn(GetBoundRecordset());
    return bound && bound.pColumn->type == EZyrColumnType::Integer ? static_cast<long*>(bound.Member()) : nullptr;
}

void CZyrRadio::ExchangeWith(CDataExchange* pDX, CZyrRecordset* pSet)
{
    if (IsMember())
        return;
    const CZyrBoundColumn bound = ColumnIn(pSet);
    if (bound && bound.pColumn->type == EZyrColumnType::Integer)
        DoRadioExchange(pDX, static_cast<long*>(bound.Member()), bound.pSet);
}

void CZyrRadio::DoRadioExchange(CDataExchange* pDX, long* pValue, CZyrRecordset* pSet)
{
    if (IsMember())
        return;
    ApplyEditableState();
    pDX->PrepareCtrl(GetControlId());
    if (pDX->m_bSaveAndValidate) {
        const int checked = GetCheckedIndex();
        // Every column of the recordsets may be NULL: no checked button stores NULL.
        *pValue = checked >= 0 ? checked : kPseudoNullLong;
        pSet->SetFieldNull(pValue, checked < 0);
        return;
    }
    const bool none = *pValue == kPseudoNullLong || !pSet->IsOpen() || pSet->IsFieldNull(pValue);
    // The NULL flag is brought into line with the member: the pseudo-NULL sets it, another value
    // clears it.
    if (*pValue != kPseudoNullLong && pSet->IsFieldNull(pValue))
        pSet->SetFieldNull(pValue, false);
    else if (*pValue == kPseudoNullLong)
        pSet->SetFieldNull(pValue, true);
    // OnRadioClicked compares with this to tell a real change. After NULL it is -1, which no
    // button has, so the next click counts as a change.
    m_nLastValue = none ? -1 : int(*pValue);
    CheckOnly(none ? -1 : int(*pValue));
}

void CZyrRadio::OnRadioClicked()
{
    CZyrRadio* leader = m_pLeader ? m_pLeader : this;
    leader->m_nClickedIndex = m_nIndex;
    // The click has already toggled the box: a click on button 2 while the value is 2 has
    // unchecked it, and CheckOnly checks it again.
    if (leader->m_nClickedIndex == leader->m_nLastValue) {
        // The button that already holds the value: nothing changes.
        leader->m_nClickedIndex = 0;
        leader->CheckOnly(leader->m_nLastValue);
        return;
    }
    // The group must show the new position before the leader's click steps run.
    leader->CheckOnly(leader->m_nClickedIndex);
    leader->OnBnClicked();
    // Taken over only if the click steps left the clicked button checked; otherwise the previous
    // value stays the one to compare with.
    if (leader->GetCheckedIndex() == leader->m_nClickedIndex)
        leader->m_nLastValue = leader->m_nClickedIndex;
    leader->m_nClickedIndex = 0;
}

bool CZyrRadio::IsUnchecked() const
{
    return (m_pLeader ? m_pLeader : this)->GetCheckedIndex() < 0;
}

void CZyrRadio::SetValueN()
{
    if (long* value = BoundIndex()) {
        *value = kPseudoNullLong;
        GetBoundRecordset()->SetFieldNull(value, true);
    }
}

void CZyrRadio::ApplyEditableState()
{
    CZyrButton::ApplyEditableState();
    for (const auto& [index, member] : m_members) {
        if (member->isEnabled() != isEnabled())
            member->setEnabled(isEnabled());
    }
}

// The class is a check box underneath, so the radio look has to be drawn here.
void CZyrRadio::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    painter.drawControl(QStyle::CE_RadioButton, option);
}
