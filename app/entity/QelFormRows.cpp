#include "app/entity/QelFormRows.h"

#include "framework/ui/ZyrControls.h"
#include "framework/ui/ZyrEnlargeControl.h"
#include "framework/ui/ZyrRecordView.h"

#include <QBoxLayout>
#include <QFormLayout>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

namespace {

QFormLayout* FormOf(const QWidget* content, QWidget* control)
{
    for (QFormLayout* form : content->findChildren<QFormLayout*>()) {
        if (form->indexOf(control) >= 0)
            return form;
    }
    return nullptr;
}

int RowOf(QFormLayout* form, QWidget* control)
{
    int row = -1;
    QFormLayout::ItemRole role = QFormLayout::FieldRole;
    form->getWidgetPosition(control, &row, &role);
    return row;
}

void NarrowPicker(QWidget* control)
{
    auto* button = dynamic_cast<QPushButton*>(control);
    if (!button || button->text() != QLatin1String("..."))
        return;
    button->setFixedWidth(button->fontMetrics().horizontalAdvance(button->text()) +
                          4 * button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button));
}

} // namespace

void QelJoinFormRow(QWidget* content, int nFirstId, std::initializer_list<int> others)
{
    QWidget* first = ZyrFindControl(content, nFirstId);
    QFormLayout* form = first ? FormOf(content, first) : nullptr;
    if (!form)
        return;
    std::vector<QWidget*> joined;
    for (const int id : others) {
        if (QWidget* control = ZyrFindControl(content, id); control && FormOf(content, control) == form)
            joined.push_back(control);
    }
    // Rows are taken from the bottom, so that the rows above keep their numbers.
    std::vector<std::pair<int, QWidget*>> rows;
    for (QWidget* control : joined)
        rows.emplace_back(RowOf(form, control), control);
    std::ranges::sort(rows, std::greater{}, &std::pair<int, QWidget*>::first);
    std::vector<std::pair<QWidget*, QWidget*>> taken;
    for (const auto& [row, control] : rows) {
        const QFormLayout::TakeRowResult parts = form->takeRow(row);
        taken.emplace_back(parts.labelItem ? parts.labelItem->widget() : nullptr, control);
        delete parts.labelItem;
        delete parts.fieldItem;
    }
    std::ranges::reverse(taken);
    const int row = RowOf(form, first);
    const QFormLayout::TakeRowResult head = form->takeRow(row);
    QWidget* label = head.labelItem ? head.labelItem->widget() : nullptr;
    delete head.labelItem;
    delete head.fieldItem;
    auto* line = new QHBoxLayout;
    line->addWidget(first);
    for (const auto& [ownLabel, control] : taken) {
        if (ownLabel)
            line->addWidget(ownLabel);
        NarrowPicker(control);
        line->addWidget(control);
    }
    // A field fills its row up to its buttons; a row of buttons or check boxes keeps them at their size.
    if (!(first->sizePolicy().horizontalPolicy() & QSizePolicy::ExpandFlag))
        line->addStretch(1);
    if (label)
        form->insertRow(row, label, line);
    else
        form->insertRow(row, line);
}

void QelPlaceGroupsInColumns(QWidget* content, const std::vector<std::vector<int>>& columns)
{
    QBoxLayout* area = nullptr;
    int place = -1;
    auto* line = new QHBoxLayout;
    for (const std::vector<int>& column : columns) {
        auto* stack = new QVBoxLayout;
        for (const int id : column) {
            QWidget* group = ZyrFindControl(content, id);
            QBoxLayout* parent = nullptr;
            for (QBoxLayout* box : content->findChildren<QBoxLayout*>()) {
                if (group && box->indexOf(group) >= 0)
                    parent = box;
            }
            if (!parent)
                continue;
            if (!area) {
                area = parent;
                place = area->indexOf(group);
            }
            parent->removeWidget(group);
            stack->addWidget(group);
        }
        stack->addStretch(1);
        line->addLayout(stack);
    }
    if (area)
        area->insertLayout(place, line);
    else
        delete line;
}

void QelFillGroupWithText(CZyrRecordView& form, int groupId, int textId)
{
    form.AddEnlargeControl(new CZyrECBottomRight(groupId));
    QWidget* group = form.GetControl(groupId);
    auto* layout = group ? dynamic_cast<QFormLayout*>(group->layout()) : nullptr;
    if (!layout)
        return;
    layout->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    layout->setRowWrapPolicy(QFormLayout::WrapAllRows);
    if (QWidget* label = layout->labelForField(form.GetControl(textId)))
        label->hide();
}

void QelFillPageWithText(CZyrRecordView& form, int textId)
{
    QWidget* text = form.GetControl(textId);
    auto* column = text && text->parentWidget() ? qobject_cast<QVBoxLayout*>(text->parentWidget()->layout()) : nullptr;
    if (!column)
        return;
    for (int i = column->count() - 1; i >= 0; --i) {
        QLayoutItem* item = column->itemAt(i);
        if (item->spacerItem()) {
            delete column->takeAt(i);
            continue;
        }
        // Out of its row of label and field, the text takes the page's height as well.
        auto* rows = dynamic_cast<QFormLayout*>(item->layout());
        int row = -1;
        QFormLayout::ItemRole role{};
        if (rows)
            rows->getWidgetPosition(text, &row, &role);
        if (row < 0)
            continue;
        const QFormLayout::TakeRowResult taken = rows->takeRow(row);
        if (taken.labelItem) {
            delete taken.labelItem->widget();
            delete taken.labelItem;
        }
        delete taken.fieldItem;
        column->insertWidget(i + 1, text, 1);
    }
}
