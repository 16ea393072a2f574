#include "codelists/view/measures/OpaSkupList.h"

#include "codelists/view/measures/OpaSkupForm.h"
#include "framework/ui/lists/ZyrListViewCol.h"
#include "product/core/ids/QelCaptionIds.h"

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
