#include "framework/ui/forms/ZyrEnlargeControl.h"

#include "framework/ui/controls/ZyrControls.h"

#include <QAbstractScrollArea>
#include <QLabel>
#include <QScrollBar>
#include <QWidget>
#include <algorithm>

namespace {

// The scroll area that shows the form, when it lies in one.
const QAbstractScrollArea* ScrollAreaOf(const QWidget* form)
{
    for (const QWidget* w = form; w; w = w->parentWidget()) {
        if (const auto* area = dynamic_cast<const QAbstractScrollArea*>(w))
            return area;
    }
    return nullptr;
}

} // namespace

QWidget* CZyrEnlargeControl::GetControl() const
{
    // The form's layout asks for the control several times in every pass: a search of the whole form
    // each time made typing into a large form slow. A control replaced, given another id or taken out
    // of the form is looked up anew; its id is told by its name, which ZyrSetControlId gives with the
    // id, as a look-up of the id's property by its name took most of a pass.
    if (!m_pControl || m_pControl->objectName() != m_strCtrlId || !m_pForm || !m_pForm->isAncestorOf(m_pControl))
        m_pControl = ZyrFindControl(m_pForm, m_nCtrlId);
    return m_pControl;
}

QLabel* CZyrEnlargeControl::GetLabel() const
{
    QWidget* control = GetControl();
    if (!control || !control->parentWidget())
        return nullptr;
    // Found once for the control where it stands (the form builder gives a control its label as it
    // makes both): a search of the box's children in every pass of the layout took most of the pass.
    // A label gone, moved or given to another control is looked up anew.
    QWidget* box = control->parentWidget();
    QLabel* found = m_pLabel;
    const bool known = control == m_pLabelled && box == m_pLabelledIn &&
                       (found ? found->buddy() == control && found->parentWidget() == box : !m_bHasLabel);
    if (known)
        return found;
    m_pLabelled = control;
    m_pLabelledIn = box;
    found = nullptr;
    for (QLabel* label : box->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        if (label->buddy() == control) {
            found = label;
            break;
        }
    }
    m_pLabel = found;
    m_bHasLabel = found != nullptr;
    return found;
}

void CZyrEnlargeControl::Attach(QWidget* pForm)
{
    if (m_bAttachedRule || !pForm)
        return;
    m_pForm = pForm;
    TakeDesignPlace();
    m_bAttachedRule = true;
}

void CZyrEnlargeControl::TakeDesignPlace()
{
    if (const QWidget* control = GetControl()) {
        m_rcDesign = QRect(control->mapTo(m_pForm, QPoint(0, 0)), control->size());
        m_bDesignShown = control->isVisible();
    }
    if (const QLabel* label = GetLabel())
        m_ptLabelDesign = label->pos();
}

bool CZyrEnlargeControl::IsDesignBeforeShow() const
{
    const QWidget* control = GetControl();
    return !m_bDesignShown && control && control->isVisible();
}

QRect CZyrEnlargeControl::Compute(int dx, int dy, bool bHorzScroll, bool bVertScroll) const
{
    QRect result = m_rcDesign;
    if (bHorzScroll && bVertScroll)
        return result;
    if (!bHorzScroll && m_bRight) {
        if (m_bMove && !m_bStretchHorz)
            result.moveLeft(std::max(m_rcDesign.left() + dx, m_rcDesign.left()));
        else
            result.setWidth(std::max(m_rcDesign.width() + dx, m_rcDesign.width()));
    }
    if (!bVertScroll && m_bBottom) {
        if (m_bMove && !m_bStretchVert)
            result.moveTop(std::max(m_rcDesign.top() + dy, m_rcDesign.top()));
        else
            result.setHeight(std::max(m_rcDesign.height() + dy, m_rcDesign.height()));
    }
    return result;
}

void CZyrEnlargeControl::Apply(int dx, int dy)
{
    if (!m_bAttachedRule)
        return;
    const QAbstractScrollArea* area = ScrollAreaOf(m_pForm);
    const bool horz = area && area->horizontalScrollBar()->isVisible();
    const bool vert = area && area->verticalScrollBar()->isVisible();
    Place(Compute(dx, dy, horz, vert));
}

void CZyrEnlargeControl::Place(const QRect& rect) const
{
    QWidget* control = m_bAttachedRule ? GetControl() : nullptr;
    if (!control)
        return;
    // The control's parent may be a group box inside the form.
    const QPoint origin = control->parentWidget()->mapTo(m_pForm, QPoint(0, 0));
    control->setGeometry(rect.translated(-origin));
    if (QLabel* label = GetLabel())
        label->move(m_ptLabelDesign + rect.topLeft() - m_rcDesign.topLeft());
}
