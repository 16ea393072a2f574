#pragma once

#include <QLayout>
#include <vector>

class CZyrEnlargeControl;

// The outer layout of a form's client area: it lays the form's own layout out at the design size
// and, when the area is larger, lets the form's resize rules stretch and move their controls by
// the growth. Without rules it is the form's own layout.
class CZyrEnlargeLayout : public QLayout
{
public:
    // Takes the inner layout.
    CZyrEnlargeLayout(QWidget* parent, QLayout* inner);
    ~CZyrEnlargeLayout() override;

    QLayout* GetInner() const { return m_pInner; }
    // The rules stay owned by the form; applied in the order added.
    void AddRule(CZyrEnlargeControl* rule) { m_rules.push_back(rule); }
    // The size at which the inner layout is laid out when rules act; empty: its size hint.
    void SetDesignSize(const QSize& size) { m_designSize = size; }
    QSize GetDesignSize() const;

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
    QSize m_designSize;
};
