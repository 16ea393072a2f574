#pragma once

#include <QLayout>
#include <QPointer>
#include <vector>

// A row of buttons that goes on in further lines where it would be wider than the rest of its form: the form keeps
// the width its fields ask for, and a button that keeps its place while hidden keeps it on its line, so that nothing
// moves when the form shows or hides it. Each button stands at its natural size, the lines from the left.
class CZyrButtonLines : public QLayout
{
public:
    // The lines are as wide as the widest item of the outer layout other than the one that holds them.
    CZyrButtonLines(QLayout* outer, QLayout* holder);
    ~CZyrButtonLines() override;

    void addItem(QLayoutItem* item) override;
    int count() const override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    Qt::Orientations expandingDirections() const override;
    void setGeometry(const QRect& rect) override;

private:
    // The room of a line: what the rest of the form asks, or the widest button where that is less.
    int Room() const;
    // Lays the buttons out from the origin in lines of the room (only measures without place) and gives the size
    // they take.
    QSize Arrange(const QPoint& origin, bool place) const;

    std::vector<QLayoutItem*> m_items;
    QPointer<QLayout> m_pOuter;
    QPointer<QLayout> m_pHolder;
};
