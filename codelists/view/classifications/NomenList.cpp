/*
 * Describes the item list as data for CEntityList: two columns, the audit table, the report and
 * two form templates.
 */
#include "codelists/view/classifications/NomenList.h"

#include "codelists/view/CodeListsCaptionIds.h"
#include "codelists/view/classifications/NomenForm.h"
#include "framework/ui/lists/ZyrListViewCol.h"

// detailId and newId differ because a new item has a template of its own, kTplNomenFormAdd.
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
