/*
 * Declares the list of the kinds of stock, with its columns, audit table and report.
 */
#include "codelists/view/supplies/DruhZasobList.h"

#include "codelists/view/CodeListsCaptionIds.h"
#include "codelists/view/supplies/DruhZasobForm.h"
#include "framework/ui/lists/ZyrListViewCol.h"

// The lock is the same ECodeListLock::Tpkv as in CDruhZasobForm; keep the two equal, or list and
// form would treat the same row differently. No detail or new form id is given, as the form has no
// separate add variant.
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
