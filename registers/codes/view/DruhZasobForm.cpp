#include "registers/codes/view/DruhZasobForm.h"

CDruhZasobForm::CDruhZasobForm()
    : CEntityForm({
          .templateId = kTplDruhZasobForm,
          .focusId = kIdeDruhZasob,
          .controls =
              {
                  {.id = kIdeDruhZasob, .field = ZyrEditField, .column = "IdeDruhZasob", .label = "Kód:"},
                  {.id = kNazDruhZasob, .field = ZyrEditField, .column = "NazDruhZasob", .label = "Název:"},
                  {.id = kJeZruseno, .field = ZyrCheckField, .column = "JeZruseno", .label = "Zrušeno"},
                  {.id = kJeTpkv, .field = ZyrCheckField, .column = "JeTpkv", .label = "Je TPKV ?"},
              },
          .required = {{.column = "IdeDruhZasob", .captionId = kCapIdeDruhZasob}},
          .resize = {{.id = kNazDruhZasob, .rule = ECodeListResize::Right},
                     {.id = kJeZruseno, .rule = ECodeListResize::RightMove},
                     {.id = kJeTpkv, .rule = ECodeListResize::RightMove}},
          .disabled = {kJeTpkv},
          .lock = ECodeListLock::Tpkv,
      })
{
}
