/*
 * Lists map icons sorted by name, each with its hot spot coordinates.
 */
#include "maps/view/styles/MapObrList.h"

#include "framework/ui/lists/ZyrListViewCol.h"
#include "maps/view/MapsCaptionIds.h"

CMapObrList::CMapObrList()
    : CEntityList({
          .columns =
              {
                  {.column = "NazMapObr", .captionId = kCapNazMapObr, .align = kColumnLeft, .width = 300},
                  {.column = "BodX", .captionId = kCapBodX, .align = kColumnCentre, .width = 70},
                  {.column = "BodY", .captionId = kCapBodY, .align = kColumnCentre, .width = 70},
              },
          .auditTable = "MapObr",
      })
{
}

// Sets only the order and no filter, so the choice of rows is left to the base classes; true
// accepts the recordset.
bool CMapObrList::AcceptRecord(CRsMapObr& pictures)
{
    pictures.SetSort(QStringLiteral("NazMapObr"));
    return true;
}
