#include "registers/codes/view/OrpList.h"

#include "framework/ui/ZyrListViewCol.h"
#include "registers/codes/RsOrp.h"
#include "registers/codes/view/OrpForm.h"

std::vector<CCodeListColumn> COrpList::OrpColumns()
{
    return {
        {"NazOrp", 4535, "Název obce s r.p.", kColumnLeft, 200},
        {"IdeOrp", 4187, "Kód obce s r.p.", kColumnLeft, 85},
        {"Nuts4.KodCzNuts", 4315, "NUTS okresu", kColumnLeft, 80},
        {"Nuts4.NazCzNuts", 4465, "Název okresu", kColumnLeft, 140},
        {"Nuts3.KodCzNuts", 4314, "NUTS kraje", kColumnLeft, 80},
        {"Nuts3.NazCzNuts", 4464, "Název kraje", kColumnLeft, 140},
    };
}

COrpList::COrpList()
    : CCodeListList({
          OrpColumns(),
          "Orp",
          {},
          kRptOrpReport,
          kTplOrpForm,
          0,
          0,
          ECodeListLock::None,
          QelIsRecordsetOf<CRsOrp>,
      })
{
}

bool COrpList::CanAddNew()
{
    return CCodeListList::CanAddNew() && !CCodeListRules::IsTpkvEdition();
}
