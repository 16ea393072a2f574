/*
 * Declares the columns, audit table and report of the activities list; everything else comes from
 * the base classes.
 */
#include "registers/organisations/view/activities/CinnostiList.h"

#include "registers/organisations/view/OrganisationsTemplateIds.h"

// The caption ids are public constants of the class because the activity form reuses
// kCapNazCinnosti for its required name field.
CCinnostiList::CCinnostiList()
    : CEntityList({
          .columns =
              {
                  {.column = "NazCinnosti", .captionId = kCapNazCinnosti, .align = kColumnLeft, .width = 300},
                  {.column = "Kategorie", .captionId = kCapKategorie, .align = kColumnLeft, .width = 70},
                  {.column = "Oddil", .captionId = kCapOddil, .align = kColumnLeft, .width = 70},
              },
          .auditTable = "Cinnosti",
          .reportId = kRptCinnostiReport,
      })
{
}
