#include "registers/codes/view/MjForm.h"

#include "app/core/QelCaptionIds.h"

CMjForm::CMjForm()
    : CEntityForm({
          .templateId = kTplMjForm,
          .focusId = kIdeMJ,
          .controls =
              {
                  {.id = kIdeMJ, .field = ZyrEditField, .column = "IdeMJ", .label = "Zkratka:"},
                  {.id = kNazMJ, .field = ZyrEditField, .column = "NazMJ", .label = "Název:"},
                  {.id = kKodMJ, .field = ZyrEditField, .column = "KodMJ", .label = "Kód:"},
                  {.id = kJeZruseno, .field = ZyrCheckField, .column = "JeZruseno", .label = "Zrušeno"},
                  {.id = kJeTpkv, .field = ZyrCheckField, .column = "JeTpkv", .label = "Je TPKV ?"},
              },
          .required = {{.column = "IdeMJ", .captionId = kCapIdeMJ}},
          .resize = {{.id = kNazMJ, .rule = ECodeListResize::Right},
                     {.id = kKodMJ, .rule = ECodeListResize::RightMove},
                     {.id = kJeZruseno, .rule = ECodeListResize::RightMove},
                     {.id = kJeTpkv, .rule = ECodeListResize::RightMove}},
          .disabled = {kJeTpkv},
          .lock = ECodeListLock::Tpkv,
      })
{
}
