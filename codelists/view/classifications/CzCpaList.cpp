/*
 * Describes the class list as data for CEntityList: three columns, the audit table, the report,
 * the search and the form used as detail.
 */
#include "codelists/view/classifications/CzCpaList.h"

#include "codelists/view/CodeListsCaptionIds.h"
#include "codelists/view/classifications/CzCpaForm.h"
#include "framework/ui/lists/ZyrListViewCol.h"
#include "product/core/ids/QelCommandIds.h"

// No newId is given, in keeping with CCzCpaForm::CanAddNew, which refuses; the lock has to stay
// the same as the form's.
CCzCpaList::CCzCpaList()
    : CEntityList({
          .columns =
              {
                  {.column = "IdeCzCpa", .captionId = CCzCpaForm::kCapIdeCzCpa, .align = kColumnLeft, .width = 100},
                  {.column = "NazCzCpa", .captionId = kCapNazCzCpa, .align = kColumnLeft, .width = 600},
                  {.column = "JeZruseno", .captionId = kCapJeZruseno, .align = kColumnCentre, .width = 55},
              },
          .auditTable = "CzCpa",
          .reportId = kRptCzCpaReport,
          .detailId = kTplCzCpaForm,
          .searchId = kQryDzCzCpa,
          .lock = ECodeListLock::Cancelled,
      })
{
}
