/*
 * Lists the measures in twelve columns and decides who may add, delete or open one. The permission
 * methods call CZyrClientListView directly, as CTpOpaForm does with its own base view. Adding and
 * deleting also ask the user's rights, while opening does not.
 */
#include "codelists/view/measures/TpOpaList.h"

#include "codelists/view/CodeListsCaptionIds.h"
#include "codelists/view/measures/TpOpaForm.h"
#include "framework/data/ZyrUser.h"
#include "framework/ui/lists/ZyrListViewCol.h"
#include "product/core/ids/QelCaptionIds.h"

// varNazCelkTpOpa is marked as computed, not a stored column; the two stored parts of the
// description are named in keyColumns.
CTpOpaList::CTpOpaList()
    : CEntityList({
          .columns =
              {
                  {.column = "IdeTpOpa", .captionId = CTpOpaForm::kCapIdeTpOpa, .align = kColumnLeft, .width = 80},
                  {.column = "varNazCelkTpOpa",
                   .captionId = CTpOpaForm::kCapNazTpOpa,
                   .align = kColumnLeft,
                   .width = 250,
                   .computed = true},
                  {.column = "ToNariz", .captionId = kCapToNariz, .align = kColumnLeft, .width = 100},
                  {.column = "ToOrgan", .captionId = kCapToOrgan, .align = kColumnLeft, .width = 100},
                  {.column = "ToProvadi", .captionId = kCapToProvadi, .align = kColumnLeft, .width = 100},
                  {.column = "ToSpolup", .captionId = kCapToSpolup, .align = kColumnLeft, .width = 100},
                  {.column = "ToNormy", .captionId = kCapToNormy, .align = kColumnLeft, .width = 100},
                  {.column = "ToStav", .captionId = kCapToStav, .align = kColumnLeft, .width = 80},
                  {.column = "ToNcrs", .captionId = kCapToNcrs, .align = kColumnLeft, .width = 80},
                  {.column = "ToPozn", .captionId = kCapPoznamka, .align = kColumnLeft, .width = 80},
                  {.column = "PorTpOpa", .captionId = kCapPorTpOpa, .align = kColumnLeft, .width = 40},
                  {.column = "SkupTpOpa", .captionId = kCapSkupTpOpa, .align = kColumnLeft, .width = 80},
              },
          .auditTable = "TpOpa",
          .keyColumns = {"NazTpOpa", "Naz2TpOpa"},
          .reportId = kRptTpOpaReport,
          .detailId = kTplTpOpaForm,
          .newId = kTplTpOpaFormAdd,
      })
{
}

// No node test, but the user's rights still hold.
bool CTpOpaList::CanDelete()
{
    // The qualified call passes over the rules of CCodeListList; the right code and record held by
    // the list then decide.
    return CZyrClientListView::CanDelete() && !ZyrIsAccessDenied(m_nRightCode, m_nRightRecord);
}

bool CTpOpaList::CanAddNew()
{
    // This has to stay the same test as in CanDelete, so that one right governs both.
    return CZyrClientListView::CanAddNew() && !ZyrIsAccessDenied(m_nRightCode, m_nRightRecord);
}

bool CTpOpaList::CanOpenDetail()
{
    // The rights are left out on purpose of viewing: a user refused above may still open a
    // measure, and CTpOpaForm::IsEditable then decides about changes.
    return CZyrClientListView::CanOpenDetail();
}
