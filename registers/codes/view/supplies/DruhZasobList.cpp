/*
 * Describes the list of stock kinds to CEntityList: identifier and name to the left, then two
 * narrow centred flag columns. The identifier's caption comes from CDruhZasobForm, so form and
 * list share one id. The Tpkv lock is passed on with the rest for the base to apply.
 */
#include "registers/codes/view/supplies/DruhZasobList.h"

#include "framework/ui/lists/ZyrListViewCol.h"
#include "registers/codes/view/CodeListsCaptionIds.h"
#include "registers/codes/view/supplies/DruhZasobForm.h"

CDruhZasobList::CDruhZasobList()
    : CEntityList({
          .columns =
              {
                  {.column = "IdeDruhZasob",
                   .captionId = CDruhZasobForm::kCapIdeDruhZasob,
                   .align = kColumnLeft,
                   .width = 100},
                  {.column = "NazDruhZasob", .captionId = kCapNazDruhZasob, .align = kColumnLeft, .width = 200},
                  {.column = "JeZruseno", .captionId = kCapJeZruseno, .align = kColumnCentre, .width = 55},
                  {.column = "JeTpkv", .captionId = kCapJeTpkv, .align = kColumnCentre, .width = 55},
              },
          .auditTable = "DruhZasob",
          .reportId = kRptDruhZasobReport,
          .lock = ECodeListLock::Tpkv,
      })
{
}
