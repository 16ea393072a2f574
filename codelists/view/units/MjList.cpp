/*
 * Shows the unit rows in five fixed columns and withholds deletion from some of them. The base's
 * own check comes first and its refusal is final.
 */
#include "codelists/view/units/MjList.h"

#include "codelists/view/CodeListsCaptionIds.h"
#include "framework/ui/lists/ZyrListViewCol.h"
#include "product/core/ids/QelCommandIds.h"

CMjList::CMjList()
    : CEntityList({
          .columns =
              {
                  {.column = "IdeMJ", .captionId = kCapZkratkaMJ, .align = kColumnLeft, .width = 100},
                  {.column = "NazMJ", .captionId = kCapNazMJ, .align = kColumnLeft, .width = 200},
                  {.column = "KodMJ", .captionId = kCapKodMJ, .align = kColumnLeft, .width = 150},
                  {.column = "JeZruseno", .captionId = kCapJeZruseno, .align = kColumnCentre, .width = 55},
                  {.column = "JeTpkv", .captionId = kCapJeTpkv, .align = kColumnCentre, .width = 55},
              },
          .auditTable = "MJ",
          .searchId = kQryDzMJ,
      })
{
}

bool CMjList::CanDelete()
{
    if (!CCodeListList::CanDelete())
        return false;
    // With no current row nothing is refused here. Otherwise only a row with JeTpkv "A" whose
    // JeZruseno is not "A" is kept: "A" with "A" may go, as may any row without JeTpkv "A".
    return GetCurrentRow() < 0 || GetSelectedColumnValue(QStringLiteral("JeTpkv")) != QLatin1String("A") ||
           GetSelectedColumnValue(QStringLiteral("JeZruseno")) == QLatin1String("A");
}
