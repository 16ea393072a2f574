#include "registers/resources/view/means/ZdrojeProstrPopisForm.h"

#include "framework/ui/ZyrRichEditCtrl.h"
#include "product/core/RsDoc.h"
#include "registers/resources/view/ResourcesTemplateIds.h"

CZdrojeProstrPopisForm::CZdrojeProstrPopisForm()
    : CZdrojeProstrPageForm({
          .templateId = kTplZdrojeProstrPopisForm,
          .focusId = kText,
          .controls = HeadRows({
              {.id = kText,
               .field = ZyrFieldOf<CZyrRichEditCtrl>,
               .column = "Doc.DataDoc",
               .group = kPopis,
               .fill = EZyrFill::Group},
          }),
          .groups = {{.id = kIdentifikace, .caption = "Identifikace zdroje", .resize = EZyrResize::Right},
                     {.id = kProstredek, .caption = "Identifikace prostředku", .resize = EZyrResize::Right},
                     {.id = kPopis, .caption = "Popis stavu zdroje"}},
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
