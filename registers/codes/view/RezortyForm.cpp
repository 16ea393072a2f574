#include "registers/codes/view/RezortyForm.h"

#include "registers/codes/RsRezorty.h"

CRezortyForm::CRezortyForm()
    : CCodeListForm({
          kTplRezortyForm,
          kIdeRezortu,
          {
              {kIdeRezortu, ZyrEditField, "IdeRezortu", "Zkratka:"},
              {kNazRezortu, ZyrEditField, "NazRezortu", "Název:"},
              {kKodRezortu, ZyrEditField, "KodRezortu", "Kód:"},
              {kJeZruseno, ZyrCheckField, "JeZruseno", "Zrušeno"},
              {kJeTpkv, ZyrCheckField, "JeTpkv", "Je TPKV ?"},
          },
          {{"IdeRezortu", 4195, "Zkratka"}},
          {{kNazRezortu, ECodeListResize::Right},
           {kKodRezortu, ECodeListResize::RightMove},
           {kJeZruseno, ECodeListResize::RightMove},
           {kJeTpkv, ECodeListResize::RightMove}},
          {kJeTpkv},
          ECodeListLock::Tpkv,
          QelIsRecordsetOf<CRsRezorty>,
      })
{
}
