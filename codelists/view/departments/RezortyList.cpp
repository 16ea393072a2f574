/*
 * Describes the department list as data for CEntityList: five columns, the audit table, the report
 * and the lock.
 */
#include "codelists/view/departments/RezortyList.h"

#include "codelists/view/CodeListsCaptionIds.h"
#include "codelists/view/departments/RezortyForm.h"
#include "framework/ui/lists/ZyrListViewCol.h"

// The heading of the first column comes from CRezortyForm, so it is the same caption that marks
// the required field there. No detail, new or search template is given here.
CRezortyList::CRezortyList()
    : CEntityList({
          .columns =
              {
                  {.column = "IdeRezortu",
                   .captionId = CRezortyForm::kCapIdeRezortu,
                   .align = kColumnLeft,
                   .width = 100},
                  {.column = "NazRezortu", .captionId = kCapNazRezortu, .align = kColumnLeft, .width = 200},
                  {.column = "KodRezortu", .captionId = kCapKodRezortu, .align = kColumnLeft, .width = 150},
                  {.column = "JeZruseno", .captionId = kCapJeZruseno, .align = kColumnCentre, .width = 55},
                  {.column = "JeTpkv", .captionId = kCapJeTpkv, .align = kColumnCentre, .width = 55},
              },
          .auditTable = "Rezorty",
          .reportId = kRptRezortyReport,
          .lock = ECodeListLock::Tpkv,
      })
{
}
