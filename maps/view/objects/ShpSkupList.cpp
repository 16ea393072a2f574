/*
 * Declares the one-column list of groups, with its report and the forms for opening a group and
 * adding a new one.
 */
#include "maps/view/objects/ShpSkupList.h"

#include "framework/ui/lists/ZyrListViewCol.h"
#include "maps/view/MapsCaptionIds.h"
#include "maps/view/MapsTemplateIds.h"

CShpSkupList::CShpSkupList()
    : CEntityList({
          .columns = {{.column = "NazShpSkup", .captionId = kCapNazShpSkup, .align = kColumnLeft, .width = 500}},
          .auditTable = "ShpSkup",
          .reportId = kRptShpSkupReport,
          .detailId = kTplShpSkupForm,
          .newId = kTplShpSkupFormAdd,
      })
{
}
