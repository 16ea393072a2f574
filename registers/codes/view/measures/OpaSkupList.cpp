/*
 * Describes the measure group list to CEntityList: a single name column of width 400, an audit
 * table and a report. The description names no detail or new-record template.
 */
#include "registers/codes/view/measures/OpaSkupList.h"

#include "framework/ui/lists/ZyrListViewCol.h"
#include "product/core/ids/QelCaptionIds.h"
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
