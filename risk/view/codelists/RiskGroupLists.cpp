/*
 * Declares the lists of the four kinds of groups, with a name and an order column. The name stands
 * first on the screen, but the order number leads the sort that CSortedCodeList sets on the
 * recordset. Three of the lists name the templates of their detail and add forms; the list of
 * place groups names neither.
 */
#include "risk/view/codelists/RiskGroupLists.h"

#include "framework/ui/lists/ZyrListViewCol.h"
#include "product/core/ids/QelCaptionIds.h"
#include "risk/view/RiskCaptionIds.h"
#include "risk/view/RiskTemplateIds.h"

namespace {
// One pair of widths serves all four lists, so a change here alters them together.
constexpr int kNameWidth = 500;
constexpr int kOrderWidth = 100;
} // namespace

// Groups may share an order number, and then the name decides: orders 2, 1, 2 with names B, C, A
// are listed as C, A, B.
COhrozSkupList::COhrozSkupList()
    : CSortedCodeList(
          {
              .columns =
                  {
                      {.column = "NazOhrozSkup",
                       .captionId = kCapNazOhrozSkup,
                       .align = kColumnLeft,
                       .width = kNameWidth},
                      {.column = "PorOhrozSkup",
                       .captionId = kCapPorOhrozSkup,
                       .align = kColumnCentre,
                       .width = kOrderWidth},
                  },
              .auditTable = "OhrozSkup",
              .reportId = kRptOhrozSkupReport,
              .detailId = kTplOhrozSkupForm,
              .newId = kTplOhrozSkupFormAdd,
          },
          "PorOhrozSkup, NazOhrozSkup")
{
}

// The order column takes the general caption kCapPor, while the other three lists have a caption
// of their own for it.
CKoefSkupList::CKoefSkupList()
    : CSortedCodeList(
          {
              .columns =
                  {
                      {.column = "NazKoefSkup",
                       .captionId = kCapNazKoefSkup,
                       .align = kColumnLeft,
                       .width = kNameWidth},
                      {.column = "PorKoefSkup", .captionId = kCapPor, .align = kColumnCentre, .width = kOrderWidth},
                  },
              .auditTable = "KoefSkup",
              .reportId = kRptKoefSkupReport,
              .detailId = kTplKoefSkupForm,
              .newId = kTplKoefSkupFormAdd,
          },
          "PorKoefSkup, NazKoefSkup")
{
}

// The detail and add ids are those of CDuslSkupForm, which declares both templates.
CDuslSkupList::CDuslSkupList()
    : CSortedCodeList(
          {
              .columns =
                  {
                      {.column = "NazDuslSkup",
                       .captionId = kCapNazDuslSkup,
                       .align = kColumnLeft,
                       .width = kNameWidth},
                      {.column = "PorDuslSkup",
                       .captionId = kCapPorDuslSkup,
                       .align = kColumnCentre,
                       .width = kOrderWidth},
                  },
              .auditTable = "DuslSkup",
              .reportId = kRptDuslSkupReport,
              .detailId = kTplDuslSkupForm,
              .newId = kTplDuslSkupFormAdd,
          },
          "PorDuslSkup, NazDuslSkup")
{
}

// Leaving out detailId and newId is what keeps this list without forms of its own; its groups are
// edited in CRizMistaSkupForm.
CRizMistaSkupList::CRizMistaSkupList()
    : CSortedCodeList(
          {
              .columns =
                  {
                      {.column = "NazRizMistaSkup",
                       .captionId = kCapNazRizMistaSkup,
                       .align = kColumnLeft,
                       .width = kNameWidth},
                      {.column = "PorRizMistaSkup",
                       .captionId = kCapPorRizMistaSkup,
                       .align = kColumnCentre,
                       .width = kOrderWidth},
                  },
              .auditTable = "RizMistaSkup",
              .reportId = kRptRizMistaSkupReport,
          },
          "PorRizMistaSkup, NazRizMistaSkup")
{
}
