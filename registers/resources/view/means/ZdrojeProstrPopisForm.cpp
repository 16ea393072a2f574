/*
 * Edits the description of a means resource's state in a rich text control that fills its group.
 * The constructor places the control and asks for the format bar, and PrepareRecord brings the
 * document lookup into use, on which the control's column Doc.DataDoc depends.
 */
#include "registers/resources/view/means/ZdrojeProstrPopisForm.h"

#include "framework/ui/richtext/ZyrRichEditCtrl.h"
#include "product/core/RsDoc.h"
#include "product/core/ids/QelControlIds.h"
#include "registers/resources/view/ResourcesControlIds.h"
#include "registers/resources/view/ResourcesTemplateIds.h"

CZdrojeProstrPopisForm::CZdrojeProstrPopisForm()
    : CZdrojeProstrPageForm({
          .templateId = kTplZdrojeProstrPopisForm,
          .focusId = kTextZdrojeProstrPopis,
          .controls = HeadRows({
              {.id = kTextZdrojeProstrPopis,
               .field = ZyrFieldOf<CZyrRichEditCtrl>,
               .column = "Doc.DataDoc",
               .group = kGroupParametr,
               .fill = EZyrFill::Group},
          }),
          .groups = {{.id = kIdentifikace, .caption = "Identifikace zdroje", .resize = EZyrResize::Right},
                     {.id = kDodavatel, .caption = "Identifikace prostředku", .resize = EZyrResize::Right},
                     {.id = kGroupParametr, .caption = "Popis stavu zdroje"}},
      })
{
    SetHasFormatBar();
}

bool CZdrojeProstrPopisForm::PrepareRecord(CRsAnZdrojeProstr& means)
{
    if (!CZdrojeProstrPageForm::PrepareRecord(means))
        return false;
    // The lookup is marked only after the base has accepted the record; a refused record returns
    // earlier and is left without it.
    means.m_pDocPopAnZdroje->SetUsed();
    return true;
}
