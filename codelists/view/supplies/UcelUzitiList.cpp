/*
 * Declares the list of the purposes of use, with its columns, audit table, report and forms.
 */
#include "codelists/view/supplies/UcelUzitiList.h"

#include "codelists/view/CodeListsCaptionIds.h"
#include "codelists/view/supplies/UcelUzitiForm.h"
#include "framework/ui/lists/ZyrListViewCol.h"

// Detail and new ids match the templateId and newTemplateId of CUcelUzitiForm, so list and form
// lead to the same two forms. The lock matches the form's as well; change them together.
CUcelUzitiList::CUcelUzitiList()
    : CEntityList({
          .columns =
              {
                  {.column = "IdeUcelUziti",
                   .captionId = CUcelUzitiForm::kCapIdeUcelUziti,
                   .align = kColumnLeft,
                   .width = 100},
                  {.column = "NazUcelUziti", .captionId = kCapNazUcelUziti, .align = kColumnLeft, .width = 200},
                  {.column = "JeZruseno", .captionId = kCapJeZruseno, .align = kColumnCentre, .width = 55},
                  {.column = "JeTpkv", .captionId = kCapJeTpkv, .align = kColumnCentre, .width = 55},
              },
          .auditTable = "UcelUziti",
          .reportId = kRptUcelUzitiReport,
          .detailId = kTplUcelUzitiForm,
          .newId = kTplUcelUzitiFormAdd,
          .lock = ECodeListLock::Tpkv,
      })
{
}
