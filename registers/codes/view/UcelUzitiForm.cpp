#include "registers/codes/view/UcelUzitiForm.h"

CUcelUzitiForm::CUcelUzitiForm()
    : CEntityForm({
          .templateId = kTplUcelUzitiForm,
          .focusId = kIdeUcelUziti,
          .controls =
              {
                  {.id = kIdeUcelUziti, .field = ZyrEditField, .column = "IdeUcelUziti", .label = "Kód:"},
                  {.id = kNazUcelUziti, .field = ZyrEditField, .column = "NazUcelUziti", .label = "Název:"},
                  {.id = kJeZruseno, .field = ZyrCheckField, .column = "JeZruseno", .label = "Zrušeno"},
                  {.id = kJeTpkv, .field = ZyrCheckField, .column = "JeTpkv", .label = "Je TPKV ?"},
              },
          .required = {{.column = "IdeUcelUziti", .captionId = kCapIdeUcelUziti}},
          .resize = {{.id = kNazUcelUziti, .rule = ECodeListResize::Right},
                     {.id = kJeZruseno, .rule = ECodeListResize::RightMove},
                     {.id = kJeTpkv, .rule = ECodeListResize::RightMove}},
          .disabled = {kJeTpkv},
          .lock = ECodeListLock::Tpkv,
      })
{
    SetNewTemplateId(kTplUcelUzitiFormAdd);
}

CUcelUzitiFormAdd::CUcelUzitiFormAdd()
{
    SetAddForm(true);
}
