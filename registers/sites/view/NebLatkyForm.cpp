/*
 * Describes the hazardous substance form as a table of controls bound to columns and hands it to
 * the base form, so the constructor's own body stays empty.
 */
#include "registers/sites/view/NebLatkyForm.h"

#include "framework/ui/controls/ZyrEdit.h"
#include "framework/ui/forms/ZyrFormBuilder.h"
#include "product/core/ids/QelControlIds.h"
#include "registers/sites/view/SitesCaptionIds.h"
#include "registers/sites/view/SitesControlIds.h"
#include "registers/sites/view/SitesTemplateIds.h"

// The name is the only field marked required and takes the focus first. Adding a substance uses a
// template id of its own. The two names stretch to the right with the form, while the three short
// codes have no resize rule.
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
                   .required = kCapNazNebLatky,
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
