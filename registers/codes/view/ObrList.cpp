#include "registers/codes/view/ObrList.h"

#include "app/core/QelCommandIds.h"
#include "framework/data/ZyrSqlText.h"
#include "framework/platform/PseudoNull.h"
#include "framework/ui/ZyrListViewCol.h"
#include "registers/codes/RsObr.h"
#include "registers/codes/view/ObrForm.h"

CObrList::CObrList()
    : CCodeListList({
          {
              {"IdeObr", 4182, "Ident. obrázku", kColumnLeft, 100},
              {"NazObr", 4510, "Název obrázku", kColumnLeft, 300},
              {"NazObrSkup", 5028, "Skupina obrázků", kColumnLeft, 200},
          },
          "Obr",
          {},
          0,
          kTplObrForm,
          kTplObrFormAdd,
          kQryDzObr,
          ECodeListLock::None,
          QelIsRecordsetOf<CRsObr>,
      })
{
}

bool CObrList::AcceptRecordset(CZyrRecordset* pSet)
{
    if (!CCodeListList::AcceptRecordset(pSet))
        return false;
    const long group = GetContext().CurObrSkup;
    if (group != 0 && group != kPseudoNullLong)
        pSet->AddFilter(pSet->GetSourceName() + QStringLiteral(".nObrSkup = ") + SqlNumberText(QString::number(group)));
    return true;
}
