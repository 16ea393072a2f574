#pragma once

#include <QLayout>
#include <vector>

class CZyrEnlargeControl;

// The outer layout of a form's client area: it lays the form's own layout out at the design size
// and, when the area is larger, lets the form's resize rules stretch and move their controls by
// the growth. The inner layout's size hint is the least size before the form scrolls. Without
// rules it is the form's own layout.
class CZyrEnlargeLayout : public QLayout
{
public:
    // Takes the inner layout.
    CZyrEnlargeLayout(QWidget* parent, QLayout* inner);
    ~CZyrEnlargeLayout() override;

    QLayout* GetInner() const { return m_pInner; }
    // The rules stay owned by the form; applied in the order added.
    void AddRule(CZyrEnlargeControl* rule) { m_rules.push_back(rule); }
    // The inner layout's size hint, at least as wide as the width the form first opened with.
    QSize GetDesignSize() const;
    // A form that shares its frame with a wider list first opens wider than its layout; that
    // width is its design width, so that nothing has moved when it opens.
    void SetLeastDesignWidth(int nWidth) { m_nLeastDesignWidth = nWidth; }

    void addItem(QLayoutItem* item) override;
    int count() const override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    Qt::Orientations expandingDirections() const override;
    void setGeometry(const QRect& rect) override;
    void invalidate() override;

private:
    QLayout* m_pInner;
    std::vector<CZyrEnlargeControl*> m_rules;
    int m_nLeastDesignWidth = 0;
};
