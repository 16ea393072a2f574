/*
 * Rearranges the Qt layouts of a form that is already built: groups move into columns, or a text
 * leaves its label row to take the free space. Controls are found by id, and one that is missing
 * or sits in another kind of layout is passed over.
 */
#include "app/entity/QelFormRows.h"

#include "framework/ui/ZyrControls.h"
#include "framework/ui/ZyrEnlargeControl.h"
#include "framework/ui/ZyrRecordView.h"

#include <QBoxLayout>
#include <QFormLayout>
#include <QVBoxLayout>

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
                // The index is read before the group is removed, since afterwards the layout no
                // longer knows it.
                place = area->indexOf(group);
            }
            parent->removeWidget(group);
            stack->addWidget(group);
        }
        stack->addStretch(1);
        line->addLayout(stack);
    }
    // If no group was found, nothing owns the line, so it is deleted along with the column layouts
    // in it.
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
    // With each field wrapped below its label, hiding the label leaves the text the full width.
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
    // Going backwards keeps the indexes still to be visited valid, as removing item i or inserting
    // at i + 1 shifts only later items.
    for (int i = column->count() - 1; i >= 0; --i) {
        QLayoutItem* item = column->itemAt(i);
        if (item->spacerItem()) {
            // A spacer left in the column would compete with the text for the height.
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
        // takeRow deletes nothing, so the label and both layout items are freed here; the text
        // widget itself survives and is inserted again.
        const QFormLayout::TakeRowResult taken = rows->takeRow(row);
        if (taken.labelItem) {
            delete taken.labelItem->widget();
            delete taken.labelItem;
        }
        delete taken.fieldItem;
        column->insertWidget(i + 1, text, 1);
    }
}
