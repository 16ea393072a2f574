/*
 * Sets up the nomenclature list with two left-aligned text columns, the identifier at width 100
 * and the name at 600. The detail and new-record template ids connect it to forms, while
 * CEntityList receives the whole description at construction.
 */
#include "registers/codes/view/classifications/NomenList.h"

#include "framework/ui/lists/ZyrListViewCol.h"
#include "registers/codes/view/CodeListsCaptionIds.h"
#include "registers/codes/view/classifications/NomenForm.h"

CNomenList::CNomenList()
    : CEntityList({
          .columns =
              {
                  {.column = "IdeNomen", .captionId = CNomenForm::kCapIdeNomen, .align = kColumnLeft, .width = 100},
                  {.column = "NazNomen", .captionId = kCapNazNomen, .align = kColumnLeft, .width = 600},
              },
          .auditTable = "Nomen",
          .reportId = kRptNomenReport,
          .detailId = kTplNomenForm,
          .newId = kTplNomenFormAdd,
      })
{
}
