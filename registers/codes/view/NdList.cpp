#include "registers/codes/view/NdList.h"

#include "app/core/QelCommandIds.h"
#include "framework/ui/ZyrListViewCol.h"
#include "registers/codes/RsNd.h"
#include "registers/codes/view/NdForm.h"

CNdList::CNdList()
    : CCodeListList({
          {
              {"IdeNd", 4179, "Kód CND", kColumnLeft, 100},
              {"NazNd", 4505, "Název CND", kColumnLeft, 300},
              {"Nd.JeZruseno", 4302, "Zrušeno", kColumnCentre, 55},
              {"Nd.JeTpkv", 4276, "Je TPKV", kColumnCentre, 55},
              {"NazRezortu", 5674, "Odpovědnost za CND", kColumnLeft, 250},
          },
          "Nd",
          {},
          kRptNdReport,
          kTplNdForm,
          kTplNdFormAdd,
          kQryDzNd,
          ECodeListLock::Tpkv,
          QelIsRecordsetOf<CRsNd>,
      })
{
}
