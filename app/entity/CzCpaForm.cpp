/*
 * Declares the CZ-CPA form as tables for the code-list form base; the only behaviour of its own is
 * to refuse new rows.
 */
#include "app/entity/CzCpaForm.h"

#include "app/entity/QelEditMemberCodes.h"
#include "app/entity/RsCzCpa.h"

// The values follow the member order of CDecl; the empty braces mean that no control is
// permanently disabled.
CCzCpaForm::CCzCpaForm()
    : CCodeListForm({
          kTemplate,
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
