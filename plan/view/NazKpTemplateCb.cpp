#include "plan/view/NazKpTemplateCb.h"

#include "plan/outlines/KpOutlines.h"

CNazKpTemplateCb::CNazKpTemplateCb(const QString& column, QWidget* parent) : CQelComboBox(column, false, parent) {}

void CNazKpTemplateCb::FillFromRecordset()
{
    size_t position = 0;
    while (const CKpTemplate* outline = QelGetNextPlanOutline(position))
        addItem(outline->GetDisplayName());
}
