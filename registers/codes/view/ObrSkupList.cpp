#include "registers/codes/view/ObrSkupList.h"

#include "framework/ui/ZyrListViewCol.h"
#include "registers/codes/view/ObrSkupForm.h"

CObrSkupList::CObrSkupList()
    : CEntityList({
          .columns =
              {
                  {.column = "NazObrSkup",
                   .captionId = CObrSkupForm::kCapNazObrSkup,
                   .align = kColumnLeft,
                   .width = 400},
              },
          .auditTable = "ObrSkup",
          .reportId = kRptObrSkupReport,
      })
{
}
