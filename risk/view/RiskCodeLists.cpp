/*
 * Sets up three code lists, mostly as data: each constructor passes CSortedCodeList the columns,
 * the audit table, the report and the templates for opening and adding a record, and then the sort
 * order as text. The column captions come from the matching form class, so a heading and the form
 * share one id. CKoefDopadList also overrides DefineColumns, because one of its columns is
 * computed from a field that the list does not show.
 */
#include "risk/view/RiskCodeLists.h"

#include "framework/ui/ZyrListViewCol.h"
#include "risk/view/RiskCodeListForms.h"
#include "risk/view/RiskGroupForms.h"
#include "risk/view/RiskTemplateIds.h"

namespace {
// Shared by the three text columns of the risk bands to keep them equally wide. With two level
// columns of 120 and the index of 80, that list takes 2 x 120 + 80 + 3 x 190 = 890.
constexpr int kTextWidth = 190;
constexpr int kLevelWidth = 120;
} // namespace

// Rows go by frequency, and by name only where two rows have the same MnoRok.
CMnoRokList::CMnoRokList()
    : CSortedCodeList(
          {
              .columns =
                  {
                      {.column = "MnoRok", .captionId = CMnoRokForm::kCapMnoRok, .align = kColumnRight, .width = 100},
                      {.column = "NazMnoRok",
                       .captionId = CMnoRokForm::kCapNazMnoRok,
                       .align = kColumnLeft,
                       .width = 300},
                  },
              .auditTable = "MnoRok",
              .reportId = kRptMnoRokReport,
              .detailId = kTplMnoRokForm,
              .newId = kTplMnoRokFormAdd,
          },
          "MnoRok, NazMnoRok")
{
}

// The first two sort keys belong to the group: PorKoefSkup sets the order of the groups without
// being shown, and the name parts two groups of equal order, so that their rows do not mix. Within
// a group the code comes before the value, which keeps the coefficients of one kind together.
CKoefDopadList::CKoefDopadList()
    : CSortedCodeList(
          {
              .columns =
                  {
                      {.column = "KoefSkup.NazKoefSkup",
                       .captionId = CKoefSkupForm::kCapNazKoefSkup,
                       .align = kColumnLeft,
                       .width = 120},
                      {.column = "varNazKodKoefDopad",
                       .captionId = CKoefDopadForm::kCapKodKoefDopad,
                       .align = kColumnCentre,
                       .width = 120,
                       .computed = true},
                      {.column = "KoefDopad",
                       .captionId = CKoefDopadForm::kCapKoefDopad,
                       .align = kColumnRight,
                       .width = 100},
                      {.column = "NazKoefDopad",
                       .captionId = CKoefDopadForm::kCapNazKoefDopad,
                       .align = kColumnLeft,
                       .width = 400},
                  },
              .auditTable = "KoefDopad",
              .reportId = kRptKoefDopadReport,
              .detailId = kTplKoefDopadForm,
              .newId = kTplKoefDopadFormAdd,
          },
          "KoefSkup.PorKoefSkup, KoefSkup.NazKoefSkup, KodKoefDopad, KoefDopad, NazKoefDopad")
{
}

void CKoefDopadList::DefineColumns()
{
    // Without this call the override would replace the base's column setup and leave only the key
    // column below.
    CSortedCodeList::DefineColumns();
    // The kind's text is made from the code, which the list fetches without showing it.
    AddKeyColumn(QStringLiteral("KoefDopad.KodKoefDopad"), kCapKodKoefDopad, kColumnCentre, 120);
}

// UrovRizRokVetsi is the sole sort key, so two bands with the same value have no set order between
// them.
CRizHodnList::CRizHodnList()
    : CSortedCodeList(
          {
              .columns =
                  {
                      {.column = "UrovRizRokVetsi",
                       .captionId = CRizHodnForm::kCapUrovRizRokVetsi,
                       .align = kColumnRight,
                       .width = kLevelWidth},
                      {.column = "UrovRizDenVetsi",
                       .captionId = CRizHodnForm::kCapUrovRizDenVetsi,
                       .align = kColumnRight,
                       .width = kLevelWidth},
                      {.column = "IndexRiz",
                       .captionId = CRizHodnForm::kCapIndexRiz,
                       .align = kColumnCentre,
                       .width = 80},
                      {.column = "TextRizOhrozDusl",
                       .captionId = CRizHodnForm::kCapTextRizOhrozDusl,
                       .align = kColumnLeft,
                       .width = kTextWidth},
                      {.column = "TextRizOhrozeni",
                       .captionId = CRizHodnForm::kCapTextRizOhrozeni,
                       .align = kColumnLeft,
                       .width = kTextWidth},
                      {.column = "TextRizRizMista",
                       .captionId = CRizHodnForm::kCapTextRizRizMista,
                       .align = kColumnLeft,
                       .width = kTextWidth},
                  },
              .auditTable = "RizHodn",
              .reportId = kRptRizHodnReport,
              .detailId = kTplRizHodnForm,
              .newId = kTplRizHodnFormAdd,
          },
          "UrovRizRokVetsi")
{
}
