#include "registers/codes/view/ObrList.h"

#include "app/core/QelCaptionIds.h"
#include "app/core/QelCommandIds.h"
#include "framework/data/ZyrSqlText.h"
#include "framework/platform/PseudoNull.h"
#include "framework/ui/ZyrListViewCol.h"
#include "registers/codes/view/ObrForm.h"
#include "registers/codes/view/ObrSkupForm.h"

CObrList::CObrList()
    : CEntityList({
          .columns =
              {
                  {.column = "IdeObr", .captionId = kCapIdeObr, .align = kColumnLeft, .width = 100},
                  {.column = "NazObr", .captionId = kCapNazObr, .align = kColumnLeft, .width = 300},
                  {.column = "NazObrSkup",
                   .captionId = CObrSkupForm::kCapNazObrSkup,
                   .align = kColumnLeft,
                   .width = 200},
              },
          .auditTable = "Obr",
          .detailId = kTplObrForm,
          .newId = kTplObrFormAdd,
          .searchId = kQryDzObr,
      })
{
}

bool CObrList::AcceptRecordset(CZyrRecordset* pSet)
{
    if (!CEntityList::AcceptRecordset(pSet))
        return false;
    const long group = GetContext().CurObrSkup;
    if (group != 0 && group != kPseudoNullLong)
        pSet->AddFilter(pSet->GetSourceName() + QStringLiteral(".nObrSkup = ") + SqlNumberText(QString::number(group)));
    return true;
}
