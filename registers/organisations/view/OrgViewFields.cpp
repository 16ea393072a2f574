#include "registers/organisations/view/OrgViewFields.h"

#include "framework/ui/ZyrControls.h"
#include "framework/ui/ZyrEnlargeControl.h"
#include "framework/ui/ZyrRecordView.h"

#include <QFormLayout>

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
