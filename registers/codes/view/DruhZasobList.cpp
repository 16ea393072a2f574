#include "registers/codes/view/DruhZasobList.h"

#include "framework/ui/ZyrListViewCol.h"
#include "registers/codes/RsDruhZasob.h"

CDruhZasobList::CDruhZasobList()
    : CCodeListList({
          {
              {"IdeDruhZasob", 4166, "Kód", kColumnLeft, 100},
              {"NazDruhZasob", 4473, "Název druhu zásoby", kColumnLeft, 200},
              {"JeZruseno", 4302, "Zrušeno", kColumnCentre, 55},
              {"JeTpkv", 4276, "Je TPKV", kColumnCentre, 55},
          },
          "DruhZasob",
          {},
          kRptDruhZasobReport,
          0,
          0,
          0,
          ECodeListLock::Tpkv,
          QelIsRecordsetOf<CRsDruhZasob>,
      })
{
}
