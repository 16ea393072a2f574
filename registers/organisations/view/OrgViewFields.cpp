#include "registers/organisations/view/OrgViewFields.h"

#include "framework/ui/ZyrControls.h"
#include "framework/ui/ZyrEnlargeControl.h"
#include "framework/ui/ZyrRecordView.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QStyle>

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

void QelPutButtonsBeside(CZyrRecordView& form, int fieldId, std::initializer_list<int> buttonIds)
{
    QWidget* field = form.GetControl(fieldId);
    if (!field || !field->parentWidget())
        return;
    // The rows of a group box, or of the form outside the groups, lie in a form layout of their own.
    QFormLayout* layout = nullptr;
    for (QFormLayout* candidate : field->parentWidget()->findChildren<QFormLayout*>()) {
        if (candidate->indexOf(field) >= 0)
            layout = candidate;
    }
    if (!layout)
        return;
    int fieldRow = -1;
    QFormLayout::ItemRole role;
    layout->getWidgetPosition(field, &fieldRow, &role);
    if (fieldRow < 0)
        return;
    auto* row = new QHBoxLayout;
    const QFormLayout::TakeRowResult taken = layout->takeRow(fieldRow);
    row->addWidget(field);
    delete taken.fieldItem;
    for (const int id : buttonIds) {
        QWidget* button = form.GetControl(id);
        int buttonRow = -1;
        layout->getWidgetPosition(button, &buttonRow, &role);
        if (buttonRow < 0)
            continue;
        const QFormLayout::TakeRowResult part = layout->takeRow(buttonRow);
        if (ZyrGetWindowText(button) == u"...")
            button->setFixedWidth(button->fontMetrics().horizontalAdvance(ZyrGetWindowText(button)) +
                                  4 * button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button));
        row->addWidget(button);
        delete part.labelItem;
        delete part.fieldItem;
    }
    if (taken.labelItem) {
        layout->insertRow(fieldRow, taken.labelItem->widget(), row);
        delete taken.labelItem;
    } else {
        layout->insertRow(fieldRow, row);
    }
}
