/*
 * Declares the list of drawing groups through one constructor argument: a single name column, the
 * audit table, the report, and the edit and new-record templates.
 */
#include "maps/view/drawings/MapZakrSkupList.h"

#include "maps/view/MapsCaptionIds.h"
#include "maps/view/MapsTemplateIds.h"

CMapZakrSkupList::CMapZakrSkupList()
    : CEntityList({
          .columns =
              {{.column = "NazMapZakrSkup", .captionId = kCapNazMapZakrSkup, .align = kColumnLeft, .width = 500}},
          .auditTable = "MapZakrSkup",
          .reportId = kRptMapZakrSkupReport,
          .detailId = kTplMapZakrSkupForm,
          .newId = kTplMapZakrSkupFormAdd,
      })
{
}
