#include "registers/codes/view/RezortyList.h"

#include "framework/ui/ZyrListViewCol.h"
#include "registers/codes/RsRezorty.h"

CRezortyList::CRezortyList()
    : CCodeListList({
          {
              {"IdeRezortu", 4195, "Zkratka", kColumnLeft, 100},
              {"NazRezortu", 4551, "Název rezortu", kColumnLeft, 200},
              {"KodRezortu", 4330, "Kód rezortu", kColumnLeft, 150},
              {"JeZruseno", 4302, "Zrušeno", kColumnCentre, 55},
              {"JeTpkv", 4276, "Je TPKV", kColumnCentre, 55},
          },
          "Rezorty",
          {},
          kRptRezortyReport,
          0,
          0,
          0,
          ECodeListLock::Tpkv,
          QelIsRecordsetOf<CRsRezorty>,
      })
{
}
