#include "registers/codes/view/measures/OpaSkupList.h"

#include "framework/ui/ZyrListViewCol.h"
#include "product/core/QelCaptionIds.h"
#include "registers/codes/view/measures/OpaSkupForm.h"

COpaSkupList::COpaSkupList()
    : CEntityList({
          .columns =
              {
                  {.column = "NazAnPrjSkup", .captionId = kCapNazAnPrjSkup, .align = kColumnLeft, .width = 400},
              },
          .auditTable = "AnPrjSkup",
          .reportId = kRptOpaSkupReport,
      })
{
}
