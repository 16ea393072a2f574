#include "registers/codes/view/NomenList.h"

#include "framework/ui/ZyrListViewCol.h"
#include "registers/codes/RsNomen.h"
#include "registers/codes/view/NomenForm.h"

CNomenList::CNomenList()
    : CCodeListList({
          {
              {"IdeNomen", 5254, "Ident. nomen.", kColumnLeft, 100},
              {"NazNomen", 5255, "Název nomenklatury", kColumnLeft, 600},
          },
          "Nomen",
          {},
          kReportTemplate,
          CNomenForm::kTemplate,
          CNomenForm::kAddTemplate,
          0,
          ECodeListLock::None,
          QelIsRecordsetOf<CRsNomen>,
      })
{
}
