#include "registers/codes/view/CzCpaList.h"

#include "framework/ui/ZyrListViewCol.h"
#include "registers/codes/RsCzCpa.h"
#include "registers/codes/view/CzCpaForm.h"

CCzCpaList::CCzCpaList()
    : CCodeListList({
          {
              {"IdeCzCpa", 5023, "Kód CZ-CPA", kColumnLeft, 100},
              {"NazCzCpa", 5024, "Název CZ-CPA", kColumnLeft, 600},
              {"JeZruseno", 4302, "Zrušeno", kColumnCentre, 55},
          },
          "CzCpa",
          {},
          kReportTemplate,
          CCzCpaForm::kTemplate,
          0,
          1838,
          ECodeListLock::Cancelled,
          QelIsRecordsetOf<CRsCzCpa>,
      })
{
}
