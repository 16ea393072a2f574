/*
 * Rearranges a finished form layout so that a field and its buttons share one row. The buttons'
 * rows are taken out first, then the field's row is replaced by a horizontal box under the same
 * label.
 */
#include "registers/sites/view/ButtonsBesideField.h"

#include "framework/ui/ZyrControls.h"

#include <QAbstractButton>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QStyle>
#include <vector>

namespace {

// The form layout row of the widget, or -1 when no form layout of the content holds it.
int RowOf(QWidget* content, QWidget* widget, QFormLayout*& form)
{
    // Qt leaves the row at -1 when a layout does not hold the widget, so the search goes on to the
    // next layout.
    for (QFormLayout* candidate : content->findChildren<QFormLayout*>()) {
        int row = -1;
        QFormLayout::ItemRole role = QFormLayout::FieldRole;
        candidate->getWidgetPosition(widget, &row, &role);
        if (row >= 0) {
            form = candidate;
            return row;
        }
    }
    return -1;
}

} // namespace

void QelPlaceButtonsBesideField(QWidget* content, int nFieldId, std::initializer_list<int> buttonIds)
{
    QWidget* field = ZyrFindControl(content, nFieldId);
    QFormLayout* form = nullptr;
    if (!field || RowOf(content, field, form) < 0)
        return;
    std::vector<QWidget*> buttons;
    for (const int id : buttonIds) {
        QWidget* button = ZyrFindControl(content, id);
        QFormLayout* buttonForm = nullptr;
        const int buttonRow = button ? RowOf(content, button, buttonForm) : -1;
        // A button that is missing or lies in another form layout stays where it is.
        if (buttonRow < 0 || buttonForm != form)
            continue;
        // takeRow removes the row but keeps its widgets; the returned layout items belong to the
        // caller, so they are deleted here.
        const QFormLayout::TakeRowResult taken = form->takeRow(buttonRow);
        delete taken.labelItem;
        delete taken.fieldItem;
        if (auto* pushButton = qobject_cast<QAbstractButton*>(button); pushButton && pushButton->text() == u"...")
            button->setFixedWidth(button->fontMetrics().horizontalAdvance(pushButton->text()) +
                                  4 * button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button));
        buttons.push_back(button);
    }
    // The row is looked up again because rows taken from above move the field: from row 4 it is at
    // 3 after one such removal.
    const int fieldRow = RowOf(content, field, form);
    const QFormLayout::TakeRowResult taken = form->takeRow(fieldRow);
    QWidget* label = taken.labelItem ? taken.labelItem->widget() : nullptr;
    delete taken.labelItem;
    delete taken.fieldItem;
    auto* row = new QHBoxLayout;
    row->addWidget(field);
    for (QWidget* button : buttons)
        row->addWidget(button);
    form->insertRow(fieldRow, label, row);
}
