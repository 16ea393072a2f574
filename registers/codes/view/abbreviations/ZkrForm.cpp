#include "registers/codes/view/abbreviations/ZkrForm.h"

CZkrForm::CZkrForm()
    : CEntityForm(
          {
              .templateId = kTplZkrForm,
              .focusId = kIdeZkr,
              .controls =
                  {
                      {.id = kIdeZkr, .field = ZyrEditField, .column = "IdeZkr", .label = "Zkratka:"},
                      {.id = kNazZkr,
                       .field = ZyrEditField,
                       .column = "NazZkr",
                       .label = "Význam zkratky:",
                       .resize = EZyrResize::Right},
                  },
          },
          {
              .required = {{.column = "IdeZkr", .captionId = kCapIdeZkr},
                           {.column = "NazZkr", .captionId = kCapNazZkr}},
          })
{
}
