#include "registers/codes/view/MjForm.h"

#include "registers/codes/RsMJ.h"

CMjForm::CMjForm()
    : CCodeListForm({
          kTplMjForm,
          kIdeMJ,
          {
              {kIdeMJ, ZyrEditField, "IdeMJ", "Zkratka:"},
              {kNazMJ, ZyrEditField, "NazMJ", "Název:"},
              {kKodMJ, ZyrEditField, "KodMJ", "Kód:"},
              {kJeZruseno, ZyrCheckField, "JeZruseno", "Zrušeno"},
              {kJeTpkv, ZyrCheckField, "JeTpkv", "Je TPKV ?"},
          },
          {{"IdeMJ", 4409, "MJ"}},
          {{kNazMJ, ECodeListResize::Right},
           {kKodMJ, ECodeListResize::RightMove},
           {kJeZruseno, ECodeListResize::RightMove},
           {kJeTpkv, ECodeListResize::RightMove}},
          {kJeTpkv},
          ECodeListLock::Tpkv,
          QelIsRecordsetOf<CRsMJ>,
      })
{
}
