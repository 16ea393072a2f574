/*
 * Declares the list of essential supplies and names the forms for editing and adding a row.
 */
#include "codelists/view/supplies/NdList.h"

#include "codelists/view/CodeListsCaptionIds.h"
#include "codelists/view/supplies/NdForm.h"
#include "framework/ui/lists/ZyrListViewCol.h"
#include "product/core/ids/QelCommandIds.h"

// The two flags carry the Nd prefix because the list also shows a department's name, and the
// department table has a JeZruseno column of its own. The detail and new ids repeat those in
// CNdForm and must stay in step with them.
CNdList::CNdList()
    : CEntityList({
          .columns =
              {
                  {.column = "IdeNd", .captionId = kCapIdeNd, .align = kColumnLeft, .width = 100},
                  {.column = "NazNd", .captionId = kCapNazNd, .align = kColumnLeft, .width = 300},
                  {.column = "Nd.JeZruseno", .captionId = kCapJeZruseno, .align = kColumnCentre, .width = 55},
                  {.column = "Nd.JeTpkv", .captionId = kCapJeTpkv, .align = kColumnCentre, .width = 55},
                  {.column = "NazRezortu", .captionId = kCapOdpovednostNd, .align = kColumnLeft, .width = 250},
              },
          .auditTable = "Nd",
          .reportId = kRptNdReport,
          .detailId = kTplNdForm,
          .newId = kTplNdFormAdd,
          .searchId = kQryDzNd,
          .lock = ECodeListLock::Tpkv,
      })
{
}
