/*
 * Sets up the lists of the four group tables, each with two columns, the group's name and its
 * order number. The sort text puts the order first and the name second, so groups of equal order
 * come by name. The name's caption is taken from the form class, while the order's is a bare
 * number that has to match the caption table.
 */
#include "risk/view/RiskGroupLists.h"

#include "framework/ui/ZyrListViewCol.h"
#include "risk/view/RiskGroupForms.h"
#include "risk/view/RiskTemplateIds.h"

namespace {
// Used by all four lists, so that each has the same layout, 500 + 100 = 600 wide.
constexpr int kNameWidth = 500;
constexpr int kOrderWidth = 100;
} // namespace

// PorOhrozSkup leads the sort though it is the second column: groups 1 and 2 stay in that order
// whatever their names.
COhrozSkupList::COhrozSkupList()
    : CSortedCodeList(
          {
              .columns =
                  {
                      {.column = "NazOhrozSkup",
                       .captionId = COhrozSkupForm::kCapNazOhrozSkup,
                       .align = kColumnLeft,
                       .width = kNameWidth},
                      {.column = "PorOhrozSkup", .captionId = 4929, .align = kColumnCentre, .width = kOrderWidth},
                  },
              .auditTable = "OhrozSkup",
              .reportId = kRptOhrozSkupReport,
              .detailId = kTplOhrozSkupForm,
              .newId = kTplOhrozSkupFormAdd,
          },
          "PorOhrozSkup, NazOhrozSkup")
{
}

// The order caption 4668 has no name in RiskCaptionIds.h, while those of the other three lists,
// 4929, 4671 and 5249, have one there.
CKoefSkupList::CKoefSkupList()
    : CSortedCodeList(
          {
              .columns =
                  {
                      {.column = "NazKoefSkup",
                       .captionId = CKoefSkupForm::kCapNazKoefSkup,
                       .align = kColumnLeft,
                       .width = kNameWidth},
                      {.column = "PorKoefSkup", .captionId = 4668, .align = kColumnCentre, .width = kOrderWidth},
                  },
              .auditTable = "KoefSkup",
              .reportId = kRptKoefSkupReport,
              .detailId = kTplKoefSkupForm,
              .newId = kTplKoefSkupFormAdd,
          },
          "PorKoefSkup, NazKoefSkup")
{
}

CDuslSkupList::CDuslSkupList()
    : CSortedCodeList(
          {
              .columns =
                  {
                      {.column = "NazDuslSkup",
                       .captionId = CDuslSkupForm::kCapNazDuslSkup,
                       .align = kColumnLeft,
                       .width = kNameWidth},
                      {.column = "PorDuslSkup", .captionId = 4671, .align = kColumnCentre, .width = kOrderWidth},
                  },
              .auditTable = "DuslSkup",
              .reportId = kRptDuslSkupReport,
              .detailId = kTplDuslSkupForm,
              .newId = kTplDuslSkupFormAdd,
          },
          "PorDuslSkup, NazDuslSkup")
{
}

// Designated initialisers may leave members out, so detailId and newId keep their defaults here.
// Those that are given must stay in the order in which the settings type declares them.
CRizMistaSkupList::CRizMistaSkupList()
    : CSortedCodeList(
          {
              .columns =
                  {
                      {.column = "NazRizMistaSkup",
                       .captionId = CRizMistaSkupForm::kCapNazRizMistaSkup,
                       .align = kColumnLeft,
                       .width = kNameWidth},
                      {.column = "PorRizMistaSkup", .captionId = 5249, .align = kColumnCentre, .width = kOrderWidth},
                  },
              .auditTable = "RizMistaSkup",
              .reportId = kRptRizMistaSkupReport,
          },
          "PorRizMistaSkup, NazRizMistaSkup")
{
}
