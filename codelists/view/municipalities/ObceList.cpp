/*
 * Shows the municipalities of a node, with their own two columns followed by those that COrpList
 * defines, and answers New with a message instead of a new record.
 */
#include "codelists/view/municipalities/ObceList.h"

#include "codelists/view/CodeListsCaptionIds.h"
#include "codelists/view/municipalities/OrpList.h"
#include "framework/ui/dialogs/ZyrMessageBox.h"
#include "framework/ui/lists/ZyrListViewCol.h"
#include "product/core/ids/QelCommandIds.h"

namespace {

std::vector<CZyrColumnDecl> Columns()
{
    std::vector<CZyrColumnDecl> columns = {
        {.column = "NazObce", .captionId = kCapNazObce, .align = kColumnLeft, .width = 200},
        {.column = "IdeObce", .captionId = kCapIdeObce, .align = kColumnLeft, .width = 85},
    };
    // Taken over from COrpList, so a column added there appears here too and must then be
    // available from CRsObce as well.
    for (const CZyrColumnDecl& column : COrpList::OrpColumns())
        columns.push_back(column);
    return columns;
}

} // namespace

CObceList::CObceList()
    : CEntityList({
          .columns = Columns(),
          .auditTable = "Obce",
          .reportId = kRptObceReport,
          .searchId = kQryObce,
      })
{
}

// The base class is not asked, so only the ownership of the node decides.
bool CObceList::CanAddNew()
{
    return IsOwnNodeList();
}

void CObceList::AddNewRecord()
{
    // Municipalities come only from the RÚIAN import of the tools menu; New sends the user there.
    ZyrWarn(QStringLiteral("Přidat lze pouze importem z RÚIAN číselníků !\n\n"
                           "Použijte volbu 'Vložit obce a obce s rozš. půs. z RÚIAN' v hlavním menu 'Nástroje' !"));
}
