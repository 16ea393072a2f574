#include "registers/codes/view/CzCpaForm.h"

#include "registers/codes/RsCzCpa.h"
#include "registers/codes/view/CodeEd.h"

CCzCpaForm::CCzCpaForm()
    : CCodeListForm({
          kTplCzCpaForm,
          kIdeCzCpa,
          {
              {kIdeCzCpa, ZyrFieldOf<CIdeCzCpaEd>, "IdeCzCpa", "Kód:"},
              {kNazCzCpa, ZyrFieldOf<CNazCzCpaEd>, "NazCzCpa", "Název:"},
              {kJeZruseno, ZyrCheckField, "JeZruseno", "Zrušeno"},
          },
          {{"IdeCzCpa", 5023, "Kód CZ-CPA"}},
          {{kNazCzCpa, ECodeListResize::Right}, {kJeZruseno, ECodeListResize::RightMove}},
          {},
          ECodeListLock::Cancelled,
          QelIsRecordsetOf<CRsCzCpa>,
      })
{
}

bool CCzCpaForm::CanAddNew()
{
    return false;
}
