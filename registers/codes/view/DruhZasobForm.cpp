#include "registers/codes/view/DruhZasobForm.h"

#include "registers/codes/RsDruhZasob.h"

CDruhZasobForm::CDruhZasobForm()
    : CCodeListForm({
          kTplDruhZasobForm,
          kIdeDruhZasob,
          {
              {kIdeDruhZasob, ZyrEditField, "IdeDruhZasob", "Kód:"},
              {kNazDruhZasob, ZyrEditField, "NazDruhZasob", "Název:"},
              {kJeZruseno, ZyrCheckField, "JeZruseno", "Zrušeno"},
              {kJeTpkv, ZyrCheckField, "JeTpkv", "Je TPKV ?"},
          },
          {{"IdeDruhZasob", 4166, "Kód"}},
          {{kNazDruhZasob, ECodeListResize::Right},
           {kJeZruseno, ECodeListResize::RightMove},
           {kJeTpkv, ECodeListResize::RightMove}},
          {kJeTpkv},
          ECodeListLock::Tpkv,
          QelIsRecordsetOf<CRsDruhZasob>,
      })
{
}
