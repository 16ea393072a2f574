#include "registers/organisations/view/OrgViewFields.h"

#include "framework/ui/ZyrControls.h"
#include "framework/ui/ZyrEnlargeControl.h"
#include "framework/ui/ZyrRecordView.h"
#include "registers/persons/view/QelEditMemberPersons.h"

#include <QFormLayout>
#include <QVBoxLayout>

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
