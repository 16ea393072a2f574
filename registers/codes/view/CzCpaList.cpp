#include "registers/codes/view/CzCpaList.h"

#include "framework/ui/ZyrListViewCol.h"
#include "registers/codes/view/CzCpaForm.h"

CCzCpaList::CCzCpaList()
    : CEntityList({
          .columns =
              {
                  {.column = "IdeCzCpa", .captionId = CCzCpaForm::kCapIdeCzCpa, .align = kColumnLeft, .width = 100},
                  {.column = "NazCzCpa", .captionId = 5024, .align = kColumnLeft, .width = 600},
                  {.column = "JeZruseno", .captionId = kCapJeZruseno, .align = kColumnCentre, .width = 55},
              },
          .auditTable = "CzCpa",
          .reportId = kReportTemplate,
          .detailId = CCzCpaForm::kTemplate,
          .searchId = 1838,
          .lock = ECodeListLock::Cancelled,
      })
{
}
