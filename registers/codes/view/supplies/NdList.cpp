/*
 * Describes a five-column list to CEntityList, with its audit table, report, detail and new-record
 * templates, search query and Tpkv lock. The two flag columns carry the Nd table prefix, which
 * keeps them unambiguous if a joined table has columns of the same names. The last column shows a
 * department name under a responsibility caption.
 */
#include "registers/codes/view/supplies/NdList.h"

#include "framework/ui/lists/ZyrListViewCol.h"
#include "product/core/ids/QelCommandIds.h"
#include "registers/codes/view/CodeListsCaptionIds.h"
#include "registers/codes/view/supplies/NdForm.h"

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
