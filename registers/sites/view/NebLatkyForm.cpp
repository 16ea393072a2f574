#include "registers/sites/view/NebLatkyForm.h"

#include "framework/ui/ZyrDataExchange.h"
#include "framework/ui/ZyrEdit.h"
#include "framework/ui/ZyrFormBuilder.h"
#include "registers/sites/view/SitesCaptionIds.h"
#include "registers/sites/view/SitesTemplateIds.h"

CNebLatkyForm::CNebLatkyForm()
    : CEntityForm({
          .templateId = kTplNebLatkyForm,
          .newTemplateId = kTplNebLatkyFormAdd,
          .focusId = kNazNebLatky,
          .controls =
              {
                  {.id = kNazNebLatky,
                   .field = ZyrEditField,
                   .column = "NazNebLatky",
                   .label = "Název nebezp. látky:",
                   .resize = EZyrResize::Right},
                  {.id = kIdeNebez, .field = ZyrEditField, .column = "IdeNebez", .label = "Kemler:"},
                  {.id = kKodUN, .field = ZyrEditField, .column = "KodUN", .label = "UN - kód:"},
                  {.id = kIdeTridy, .field = ZyrEditField, .column = "IdeTridy", .label = "Třída:"},
                  {.id = kNazTridy,
                   .field = ZyrEditField,
                   .column = "NazTridy",
                   .label = "Název třídy:",
                   .resize = EZyrResize::Right},
              },
      })
{
}

void CNebLatkyForm::DoDataExchange(CDataExchange* pDX)
{
    CEntityForm::DoDataExchange(pDX);
    if (!pDX->m_bSaveAndValidate)
        return;
    if (auto* name = dynamic_cast<CZyrBoundEdit*>(GetControl(kNazNebLatky)))
        DDV_Required(pDX, name->GetText(), kCapNazNebLatky);
}
