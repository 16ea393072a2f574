#include "registers/codes/view/OpaSkupList.h"

#include "framework/ui/ZyrListViewCol.h"
#include "registers/codes/RsAnPrjSkup.h"

COpaSkupList::COpaSkupList()
    : CCodeListList({
          {
              {"NazAnPrjSkup", 4459, "Skupina opatření", kColumnLeft, 400},
          },
          "AnPrjSkup",
          {},
          kRptOpaSkupReport,
          0,
          0,
          0,
          ECodeListLock::None,
          QelIsRecordsetOf<CRsAnPrjSkup>,
      })
{
}
