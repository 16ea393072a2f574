#include "registers/codes/view/MjList.h"

#include "app/core/QelCommandIds.h"
#include "framework/ui/ZyrListViewCol.h"
#include "registers/codes/RsMJ.h"

CMjList::CMjList()
    : CCodeListList({
          {
              {"IdeMJ", 4175, "Zkratka MJ", kColumnLeft, 100},
              {"NazMJ", 4503, "Název MJ", kColumnLeft, 200},
              {"KodMJ", 4324, "Kód MJ", kColumnLeft, 150},
              {"JeZruseno", 4302, "Zrušeno", kColumnCentre, 55},
              {"JeTpkv", 4276, "Je TPKV", kColumnCentre, 55},
          },
          "MJ",
          {},
          0,
          0,
          0,
          kQryDzMJ,
          ECodeListLock::None,
          QelIsRecordsetOf<CRsMJ>,
      })
{
}

bool CMjList::CanDelete()
{
    if (!CCodeListList::CanDelete())
        return false;
    return GetCurrentRow() < 0 || GetSelectedColumnValue(QStringLiteral("JeTpkv")) != QLatin1String("A") ||
           GetSelectedColumnValue(QStringLiteral("JeZruseno")) == QLatin1String("A");
}
