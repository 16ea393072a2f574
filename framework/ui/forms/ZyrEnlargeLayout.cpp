#include "framework/ui/forms/ZyrEnlargeLayout.h"

#include "framework/ui/forms/ZyrEnlargeControl.h"

#include <QWidget>

CZyrEnlargeLayout::CZyrEnlargeLayout(QWidget* parent, QLayout* inner) : QLayout(parent), m_pInner(inner)
{
    setContentsMargins(0, 0, 0, 0);
    addChildLayout(inner);
}

CZyrEnlargeLayout::~CZyrEnlargeLayout()
{
    delete m_pInner;
}

QSize CZyrEnlargeLayout::GetDesignSize() const
{
    return m_pInner ? m_pInner->sizeHint().expandedTo(QSize(m_nLeastDesignWidth, 0)) : QSize();
}

void CZyrEnlargeLayout::addItem(QLayoutItem* item)
{
    m_pInner->addItem(item);
}

int CZyrEnlargeLayout::count() const
{
    return m_pInner ? 1 : 0;
}

QLayoutItem* CZyrEnlargeLayout::itemAt(int index) const
{
    return index == 0 ? m_pInner : nullptr;
}

QLayoutItem* CZyrEnlargeLayout::takeAt(int index)
{
    QLayout* taken = index == 0 ? m_pInner : nullptr;
    if (taken)
        m_pInner = nullptr;
    return taken;
}

QSize CZyrEnlargeLayout::sizeHint() const
{
    return m_pInner ? m_pInner->sizeHint() : QSize();
}

QSize CZyrEnlargeLayout::minimumSize() const
{
    return sizeHint();
}

Qt::Orientations CZyrEnlargeLayout::expandingDirections() const
{
    return m_pInner ? m_pInner->expandingDirections() : Qt::Orientations();
}

void CZyrEnlargeLayout::invalidate()
{
    if (m_pInner)
        m_pInner->invalidate();
    QLayout::invalidate();
}

void CZyrEnlargeLayout::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    if (!m_pInner)
        return;
    if (m_rules.empty()) {
        m_pInner->setGeometry(rect);
        return;
    }
    // The controls go back to their design places first: the inner layout moves only what it
    // lays out anew. Once its box shows, one whose place was not taken where it showed (it showed
    // since, is showing or is hidden) stays where its box put it.
    for (const CZyrEnlargeControl* rule : m_rules) {
        const QWidget* control = rule->GetControl();
        const bool boxShows = control && control->parentWidget() && control->parentWidget()->isVisible();
        if (rule->GetDesignRect().isValid() && (rule->IsDesignShown() || !boxShows))
            rule->Place(rule->GetDesignRect());
    }
    const QSize design = GetDesignSize();
    m_pInner->setGeometry(QRect(rect.topLeft(), design));
    // Every place is taken before any rule acts: a group box that grows lays out anew what spans it.
    std::vector<CZyrEnlargeControl*> shown;
    for (CZyrEnlargeControl* rule : m_rules) {
        const QWidget* control = rule->GetControl();
        if (control && !control->isHidden()) {
            rule->TakeDesignPlace();
            shown.push_back(rule);
        }
    }
    for (CZyrEnlargeControl* rule : shown)
        rule->Apply(rect.width() - design.width(), rect.height() - design.height());
}
