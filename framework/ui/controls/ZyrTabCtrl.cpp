/*
 * Lets the tabs of a form decide which of the form's own controls are visible. SetView and the
 * AddItem calls come before the first ExchangeControl, which puts the tab bar in place, adds one
 * tab for each item and shows the first. After that, each change of tab runs through OnTabChanged,
 * which swaps the visible controls and has the record view update its control states.
 */
#include "framework/ui/controls/ZyrTabCtrl.h"

#include "framework/ui/ZyrUiStrings.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/docview/ZyrFrameWnd.h"
#include "framework/ui/forms/ZyrDataExchange.h"
#include "framework/ui/forms/ZyrRecordView.h"

#include <QLabel>

CZyrTabCtrlItem::CZyrTabCtrlItem(int nCaptionId) : m_strCaption(ZyrUiString(nCaptionId)), m_nCaptionId(nCaptionId) {}

int CZyrTabCtrlItem::AddControl(int nCtrlId)
{
    m_listCtrlIds.append(nCtrlId);
    return nCtrlId;
}

// Controls are looked up by id at each call, so one that was replaced meanwhile is still found; an
// id without a control is skipped.
void CZyrTabCtrlItem::SetVisible(bool bVisible) const
{
    QWidget* form = m_pTabCtrl ? m_pTabCtrl->GetForm() : nullptr;
    if (!form)
        return;
    // A form's label belongs to the control it names.
    const QList<QLabel*> labels = form->findChildren<QLabel*>();
    for (int nId : m_listCtrlIds) {
        QWidget* control = ZyrFindControl(form, nId);
        if (!control)
            continue;
        control->setVisible(bVisible);
        for (QLabel* label : labels) {
            if (label->buddy() == control)
                label->setVisible(bVisible);
        }
    }
}

void CZyrTabCtrlItem::HideControls() const
{
    SetVisible(false);
}

void CZyrTabCtrlItem::ShowControls() const
{
    SetVisible(true);
}

CZyrTabCtrl::CZyrTabCtrl()
{
    connect(this, &QTabBar::currentChanged, this, [this](int nIndex) { OnTabChanged(nIndex); });
}

CZyrTabCtrl::~CZyrTabCtrl() = default;

void CZyrTabCtrl::SetView(QWidget* pForm, int nCtrlId)
{
    m_nCtrlId = nCtrlId;
    m_pForm = pForm;
    m_bAttached = true;
    if (auto* form = dynamic_cast<CZyrRecordView*>(pForm))
        form->SetTabCtrl(this);
}

// The item must come from new and have no other owner, as a unique_ptr deletes it with the tab
// control. An item added after the first exchange gets no tab.
CZyrTabCtrlItem* CZyrTabCtrl::AddItem(CZyrTabCtrlItem* pItem)
{
    pItem->m_pTabCtrl = this;
    m_arrItems.emplace_back(pItem);
    return pItem;
}

void CZyrTabCtrl::ExchangeControl(CDataExchange*)
{
    if (!m_bFirstExchange)
        return;
    ZyrReplaceControl(this, m_pForm, m_nCtrlId);
    {
        // The first tab added becomes current, which QTabBar signals; listeners should not hear of
        // it while the tabs are incomplete.
        const QSignalBlocker blocker(this);
        for (const auto& item : m_arrItems)
            addTab(item->m_strCaption.left(255));
    }
    HideAll();
    ShowItem(0);
    if (auto* form = dynamic_cast<CZyrRecordView*>(m_pForm))
        form->UpdateControlStates();
    m_bFirstExchange = false;
}

void CZyrTabCtrl::HideAll()
{
    for (const auto& item : m_arrItems)
        item->HideControls();
}

void CZyrTabCtrl::ShowItem(int n)
{
    if (n < 0 || size_t(n) >= m_arrItems.size())
        return;
    m_nCurrent = n;
    m_arrItems[size_t(n)]->ShowControls();
}

void CZyrTabCtrl::HideCurrent()
{
    if (CZyrTabCtrlItem* item = GetCurrentItem())
        item->HideControls();
}

CZyrTabCtrlItem* CZyrTabCtrl::GetCurrentItem() const
{
    // The cast turns a negative index into a huge one, so one comparison covers both ends; without
    // items the result is null.
    return size_t(m_nCurrent) < m_arrItems.size() ? m_arrItems[size_t(m_nCurrent)].get() : nullptr;
}

// The change reaches OnTabChanged through currentChanged; choosing the tab that is already current
// does nothing.
void CZyrTabCtrl::SetCurFocus(int n)
{
    if (n >= 0 && n < count())
        setCurrentIndex(n);
}

void CZyrTabCtrl::OnTabChanged(int nIndex)
{
    if (m_bFirstExchange || nIndex < 0)
        return;
    // Hiding comes first: a control listed under both tabs would otherwise end up hidden.
    HideCurrent();
    ShowItem(nIndex);
    if (auto* form = dynamic_cast<CZyrRecordView*>(m_pForm)) {
        form->UpdateControlStates();
        if (CZyrFrameWnd* frame = form->GetParentFrame())
            frame->m_nSavedTabIndex = nIndex;
    }
}
