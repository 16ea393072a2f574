/*
 * Declares a plain list of map objects with four columns and no form, report or search ids of its
 * own. AcceptRecord prepares the recordset for the group column.
 */
#include "maps/view/objects/ShpList.h"

#include "framework/ui/lists/ZyrListViewCol.h"
#include "mapengine/objects/RsShpSkup.h"
#include "maps/view/MapsCaptionIds.h"
#include "product/core/ids/QelCaptionIds.h"

CShpList::CShpList()
    : CEntityList({
          .columns =
              {
                  {.column = "IdeShp", .captionId = kCapIdeShp, .align = kColumnLeft, .width = 80},
                  {.column = "NazShp", .captionId = kCapNazShp, .align = kColumnLeft, .width = 200},
                  {.column = "NazShpSkup", .captionId = kCapNazShpSkup, .align = kColumnLeft, .width = 180},
                  {.column = "Shp.Pozn", .captionId = kCapPoznamka, .align = kColumnLeft, .width = 300},
              },
          .auditTable = "Shp",
      })
{
}

bool CShpList::AcceptRecord(CRsShp& objects)
{
    // Without the group object the set is accepted all the same, only with nothing to mark.
    if (objects.m_pShpSkup)
        objects.m_pShpSkup->SetUsed();
    return true;
}
