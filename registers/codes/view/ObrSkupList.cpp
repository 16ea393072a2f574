#include "registers/codes/view/ObrSkupList.h"

#include "framework/ui/ZyrListViewCol.h"
#include "registers/codes/RsObrSkup.h"

CObrSkupList::CObrSkupList()
    : CCodeListList({
          {
              {"NazObrSkup", 5028, "Skupina obrázků", kColumnLeft, 400},
          },
          "ObrSkup",
          {},
          kRptObrSkupReport,
          0,
          0,
          0,
          ECodeListLock::None,
          QelIsRecordsetOf<CRsObrSkup>,
      })
{
}
