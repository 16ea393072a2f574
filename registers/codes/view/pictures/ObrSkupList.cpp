/*
 * Describes the image group list to CEntityList: one left-aligned name column of width 400, whose
 * caption id comes from CObrSkupForm, plus the audit table and report.
 */
#include "registers/codes/view/pictures/ObrSkupList.h"

#include "framework/ui/lists/ZyrListViewCol.h"
#include "registers/codes/view/pictures/ObrSkupForm.h"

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
