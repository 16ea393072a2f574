#include "registers/codes/view/ObceList.h"

#include "app/core/QelCommandIds.h"
#include "framework/ui/ZyrListViewCol.h"
#include "framework/ui/ZyrMessageBox.h"
#include "registers/codes/RsObce.h"
#include "registers/codes/view/OrpList.h"

namespace {

std::vector<CCodeListColumn> Columns()
{
    std::vector<CCodeListColumn> columns = {
        {"NazObce", 4509, "Název obce", kColumnLeft, 200},
        {"IdeObce", 4181, "Kód obce", kColumnLeft, 85},
    };
    for (const CCodeListColumn& column : COrpList::OrpColumns())
        columns.push_back(column);
    return columns;
}

} // namespace

CObceList::CObceList()
    : CCodeListList({
          Columns(),
          "Obce",
          {},
          kRptObceReport,
          0,
          0,
          kQryObce,
          ECodeListLock::None,
          QelIsRecordsetOf<CRsObce>,
      })
{
}

bool CObceList::CanAddNew()
{
    return IsOwnNodeList();
}

void CObceList::AddNewRecord()
{
    ZyrMessageBox(
        QStringLiteral("Přidat lze pouze importem z RÚIAN číselníků !\n\n"
                       "Použijte volbu 'Vložit obce a obce s rozš. půs. z RÚIAN' v hlavním menu 'Nástroje' !"));
}
