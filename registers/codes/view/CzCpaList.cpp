#include "registers/codes/view/CzCpaList.h"

#include "app/core/QelCommandIds.h"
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
          kRptCzCpaReport,
          kTplCzCpaForm,
          0,
          kQryDzCzCpa,
          ECodeListLock::Cancelled,
          QelIsRecordsetOf<CRsCzCpa>,
      })
{
}
