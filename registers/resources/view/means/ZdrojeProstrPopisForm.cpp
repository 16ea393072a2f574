#include "registers/resources/view/means/ZdrojeProstrPopisForm.h"

#include "framework/ui/ZyrRichEditCtrl.h"
#include "product/core/RsDoc.h"
#include "registers/resources/view/ResourcesTemplateIds.h"

#include <QFormLayout>

CZdrojeProstrPopisForm::CZdrojeProstrPopisForm()
    : CZdrojeProstrPageForm({
          .templateId = kTplZdrojeProstrPopisForm,
          .focusId = kText,
          .controls = HeadRows({
              {.id = kText, .field = ZyrFieldOf<CZyrRichEditCtrl>, .column = "Doc.DataDoc", .group = kPopis},
          }),
          .groups = {{.id = kIdentifikace, .caption = "Identifikace zdroje", .resize = EZyrResize::Right},
                     {.id = kProstredek, .caption = "Identifikace prostředku", .resize = EZyrResize::Right},
                     {.id = kPopis, .caption = "Popis stavu zdroje", .resize = EZyrResize::BottomRight}},
      })
{
    SetHasFormatBar();
}

bool CZdrojeProstrPopisForm::PrepareRecord(CRsAnZdrojeProstr& means)
{
    if (!CZdrojeProstrPageForm::PrepareRecord(means))
        return false;
    means.m_pDocPopAnZdroje->SetUsed();
    return true;
}

void CZdrojeProstrPopisForm::OnInitialUpdate()
{
    // The text fills its group as the group grows.
    if (auto* form = GetControl(kPopis) ? dynamic_cast<QFormLayout*>(GetControl(kPopis)->layout()) : nullptr) {
        form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
        form->setRowWrapPolicy(QFormLayout::WrapAllRows);
        if (QWidget* label = form->labelForField(GetControl(kText)))
            label->hide();
    }
    CZdrojeProstrPageForm::OnInitialUpdate();
}
