/*
 * Declares the one-column list of image groups, with its audit table and report; the caption id
 * comes from CObrSkupForm, so list and form share it.
 */
#include "codelists/view/pictures/ObrSkupList.h"

#include "codelists/view/pictures/ObrSkupForm.h"
#include "framework/ui/lists/ZyrListViewCol.h"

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
