#include "registers/codes/view/RezortyForm.h"

CRezortyForm::CRezortyForm()
    : CEntityForm({
          .templateId = kTplRezortyForm,
          .focusId = kIdeRezortu,
          .controls =
              {
                  {.id = kIdeRezortu, .field = ZyrEditField, .column = "IdeRezortu", .label = "Zkratka:"},
                  {.id = kNazRezortu, .field = ZyrEditField, .column = "NazRezortu", .label = "Název:"},
                  {.id = kKodRezortu, .field = ZyrEditField, .column = "KodRezortu", .label = "Kód:"},
                  {.id = kJeZruseno, .field = ZyrCheckField, .column = "JeZruseno", .label = "Zrušeno"},
                  {.id = kJeTpkv, .field = ZyrCheckField, .column = "JeTpkv", .label = "Je TPKV ?"},
              },
          .required = {{.column = "IdeRezortu", .captionId = kCapIdeRezortu}},
          .resize = {{.id = kNazRezortu, .rule = ECodeListResize::Right},
                     {.id = kKodRezortu, .rule = ECodeListResize::RightMove},
                     {.id = kJeZruseno, .rule = ECodeListResize::RightMove},
                     {.id = kJeTpkv, .rule = ECodeListResize::RightMove}},
          .disabled = {kJeTpkv},
          .lock = ECodeListLock::Tpkv,
      })
{
}
