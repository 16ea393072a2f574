/*
 * Declares three code lists for CSortedCodeList: the columns, the audit table, the report, the
 * templates for detail and adding, and a sort. The base class stores the sort and sets it on the
 * recordset in AcceptRecord. The templates are the ones declared by the forms of the same code
 * lists, so the ids must stay the same on both sides. The base keeps only the pointer to the sort
 * text, which therefore has to be a string literal or live as long as the list.
 */
#include "risk/view/codelists/RiskCodeLists.h"

#include "framework/ui/lists/ZyrListViewCol.h"
#include "product/core/ids/QelCaptionIds.h"
#include "risk/view/RiskCaptionIds.h"
#include "risk/view/RiskTemplateIds.h"

namespace {
// Shared by the three assessment texts of the risk bands, which stand side by side.
constexpr int kTextWidth = 190;
// Shared by the yearly and the daily threshold.
constexpr int kLevelWidth = 120;
} // namespace

// The number decides the order and the name only breaks ties between classes of equal frequency.
CMnoRokList::CMnoRokList()
    : CSortedCodeList(
          {
              .columns =
                  {
                      {.column = "MnoRok", .captionId = kCapMnoRok, .align = kColumnRight, .width = 100},
                      {.column = "NazMnoRok", .captionId = kCapNazMnoRok, .align = kColumnLeft, .width = 300},
                  },
              .auditTable = "MnoRok",
              .reportId = kRptMnoRokReport,
              .detailId = kTplMnoRokForm,
              .newId = kTplMnoRokFormAdd,
          },
          "MnoRok, NazMnoRok")
{
}

// The group's order leads the sort although it has no column here: a group with order 1 comes
// whole before one with order 2, whatever their names. Within a group the rows go by the kind's
// code and then by value. The sort uses KodKoefDopad because the shown text of the kind is
// computed and is no column of the table.
CKoefDopadList::CKoefDopadList()
    : CSortedCodeList(
          {
              .columns =
                  {
                      {.column = "KoefSkup.NazKoefSkup",
                       .captionId = kCapNazKoefSkup,
                       .align = kColumnLeft,
                       .width = 120},
                      {.column = "varNazKodKoefDopad",
                       .captionId = kCapTypKoef,
                       .align = kColumnCentre,
                       .width = 120,
                       .computed = true},
                      {.column = "KoefDopad", .captionId = kCapKoefDopad, .align = kColumnRight, .width = 100},
                      {.column = "NazKoefDopad", .captionId = kCapNazKoefDopad, .align = kColumnLeft, .width = 400},
                  },
              .auditTable = "KoefDopad",
              .reportId = kRptKoefDopadReport,
              .detailId = kTplKoefDopadForm,
              .newId = kTplKoefDopadFormAdd,
          },
          "KoefSkup.PorKoefSkup, KoefSkup.NazKoefSkup, KodKoefDopad, KoefDopad, NazKoefDopad")
{
}

// Extends the declared columns with the one that the computed text depends on.
void CKoefDopadList::DefineColumns()
{
    // The base adds the declared columns first, so the code comes after them and their order stays
    // as declared.
    CSortedCodeList::DefineColumns();
    // The kind's text is made from the code, which the list fetches without showing it.
    AddKeyColumn(QStringLiteral("KoefDopad.KodKoefDopad"), kCapKodKoef, kColumnCentre, 120);
}

// The yearly threshold alone gives the order. The daily one expresses the same limit in another
// unit, as the linked fields of CRizHodnForm show, so it adds nothing to the sort.
CRizHodnList::CRizHodnList()
    : CSortedCodeList(
          {
              .columns =
                  {
                      {.column = "UrovRizRokVetsi",
                       .captionId = kCapUrovRizRokVetsi,
                       .align = kColumnRight,
                       .width = kLevelWidth},
                      {.column = "UrovRizDenVetsi",
                       .captionId = kCapUrovRizDenVetsi,
                       .align = kColumnRight,
                       .width = kLevelWidth},
                      {.column = "IndexRiz", .captionId = kCapIndexRizika, .align = kColumnCentre, .width = 80},
                      {.column = "TextRizOhrozDusl",
                       .captionId = kCapTextRizOhrozDusl,
                       .align = kColumnLeft,
                       .width = kTextWidth},
                      {.column = "TextRizOhrozeni",
                       .captionId = kCapTextRizOhrozeni,
                       .align = kColumnLeft,
                       .width = kTextWidth},
                      {.column = "TextRizRizMista",
                       .captionId = kCapTextRizRizMista,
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
