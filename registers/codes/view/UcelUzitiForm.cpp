#include "registers/codes/view/UcelUzitiForm.h"

#include "registers/codes/RsUcelUziti.h"

CUcelUzitiForm::CUcelUzitiForm()
    : CCodeListForm({
          kTplUcelUzitiForm,
          kIdeUcelUziti,
          {
              {kIdeUcelUziti, ZyrEditField, "IdeUcelUziti", "Kód:"},
              {kNazUcelUziti, ZyrEditField, "NazUcelUziti", "Název:"},
              {kJeZruseno, ZyrCheckField, "JeZruseno", "Zrušeno"},
              {kJeTpkv, ZyrCheckField, "JeTpkv", "Je TPKV ?"},
          },
          {{"IdeUcelUziti", 4207, "Kód PKW"}},
          {{kNazUcelUziti, ECodeListResize::Right},
           {kJeZruseno, ECodeListResize::RightMove},
           {kJeTpkv, ECodeListResize::RightMove}},
          {kJeTpkv},
          ECodeListLock::Tpkv,
          QelIsRecordsetOf<CRsUcelUziti>,
      })
{
    SetNewTemplateId(kTplUcelUzitiFormAdd);
}

CUcelUzitiFormAdd::CUcelUzitiFormAdd()
{
    SetAddForm(true);
}
