/*
 * Shows abbreviations in two columns headed by the form's own caption ids.
 */
#include "codelists/view/abbreviations/ZkrList.h"

#include "codelists/view/abbreviations/ZkrForm.h"
#include "framework/ui/lists/ZyrListViewCol.h"

CZkrList::CZkrList()
    : CEntityList({
          .columns =
              {
                  {.column = "IdeZkr", .captionId = CZkrForm::kCapIdeZkr, .align = kColumnLeft, .width = 100},
                  {.column = "NazZkr", .captionId = CZkrForm::kCapNazZkr, .align = kColumnLeft, .width = 600},
              },
          .auditTable = "Zkr",
          .reportId = kRptZkrReport,
      })
{
}

// Without a form recordset in the frame the answer is no, and the base class is not asked; with
// one, the base still decides.
bool CZkrList::CanOpenDetail()
{
    return GetFrameFormRecordset() && CCodeListList::CanOpenDetail();
}
