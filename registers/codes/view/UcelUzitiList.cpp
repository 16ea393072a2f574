#include "registers/codes/view/UcelUzitiList.h"

#include "framework/ui/ZyrListViewCol.h"
#include "registers/codes/RsUcelUziti.h"
#include "registers/codes/view/UcelUzitiForm.h"

CUcelUzitiList::CUcelUzitiList()
    : CCodeListList({
          {
              {"IdeUcelUziti", 4207, "Kód PKW", kColumnLeft, 100},
              {"NazUcelUziti", 4593, "Název PKW", kColumnLeft, 200},
              {"JeZruseno", 4302, "Zrušeno", kColumnCentre, 55},
              {"JeTpkv", 4276, "Je TPKV", kColumnCentre, 55},
          },
          "UcelUziti",
          {},
          kRptUcelUzitiReport,
          kTplUcelUzitiForm,
          kTplUcelUzitiFormAdd,
          0,
          ECodeListLock::Tpkv,
          QelIsRecordsetOf<CRsUcelUziti>,
      })
{
}
