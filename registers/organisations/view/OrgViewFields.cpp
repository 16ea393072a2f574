#include "registers/organisations/view/OrgViewFields.h"

#include "framework/ui/ZyrControls.h"
#include "framework/ui/ZyrEnlargeControl.h"
#include "framework/ui/ZyrRecordView.h"
#include "registers/persons/view/QelEditMemberPersons.h"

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

namespace {

// It shows the person it was bound to, whatever row the form exchanges.
class CContactPersonEd : public CKontaktEd
{
public:
    void ExchangeWith(CDataExchange* pDX, CZyrRecordset*) override { Exchange(pDX); }
};

} // namespace

QWidget* QelContactPersonField(const CZyrControlDecl&)
{
    constexpr int kShownChars = 50;
    auto* edit = new CContactPersonEd;
    // The person's names and contacts are edited in the person's own form.
    edit->setReadOnly(true);
    edit->setMinimumWidth(kShownChars * edit->fontMetrics().horizontalAdvance(u'x'));
    return edit;
}
