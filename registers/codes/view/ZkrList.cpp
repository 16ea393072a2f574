#include "registers/codes/view/ZkrList.h"

#include "framework/ui/ZyrListViewCol.h"
#include "registers/codes/RsZkr.h"

CZkrList::CZkrList()
    : CCodeListList({
          {
              {"IdeZkr", 4220, "Zkratka", kColumnLeft, 100},
              {"NazZkr", 4610, "Význam zkratky", kColumnLeft, 600},
          },
          "Zkr",
          {},
          kRptZkrReport,
          0,
          0,
          0,
          ECodeListLock::None,
          QelIsRecordsetOf<CRsZkr>,
      })
{
}

bool CZkrList::CanOpenDetail()
{
    return GetFrameFormRecordset() && CCodeListList::CanOpenDetail();
}
