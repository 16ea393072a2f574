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
          kRptNomenReport,
          kTplNomenForm,
          kTplNomenFormAdd,
          0,
          ECodeListLock::None,
          QelIsRecordsetOf<CRsNomen>,
      })
{
}
