/*
 * Binds the workplaces sheet to the workplace record and the name of its building. The building
 * column reads through the m_pBudovy lookup, which CreateSet sets up as found or made, so
 * importing a workplace can add a building that the node lacks. Rows are matched by workplace name
 * alone.
 */
#include "sheets/view/sites/ExcelTableQelPracov.h"

#include "framework/office/ZyrMsExcelColumn.h"
#include "registers/sites/RsBudovy.h"

const CExcelTableQelPracov::Columns& CExcelTableQelPracov::GetColumns() const
{
    static const Columns columns{
        Column::Field("NazPracov", "Název pracoviště", 300).Mandatory().Renamed(&CRsPracov::m_strNazPracov),
        Column::ImportOnly("NazPracovNew", "Nový název pracoviště", 100),
        Column::Field("IdePracov", "Ident. pracoviště", 100).Text(&CRsPracov::m_strIdePracov),
        Column::Field("CharPracov", "Charakteristika pracoviště", 150).Text(&CRsPracov::m_strCharPracov),
        Column::Field("PoznPracov", "Poznámka k pracovišti", 150).Text(&CRsPracov::m_strPoznPracov),
        // The two marks are kept as typed.
        Column::Field("JeKrizRiz", "Pro kriz.řízení ?", 85).Center().Text(&CRsPracov::m_strJeKrizRiz),
        Column::Field("JeObnova", "Pro obnovu ?", 85).Center().Text(&CRsPracov::m_strJeObnova),
        Column::Field("NazBudovy", "Název budovy (areálu)", 300)
            .Text({&CRsPracov::m_pBudovy, &CRsBudovy::m_strNazBudovy}),
    };
    return columns;
}

std::unique_ptr<CRsPracov> CExcelTableQelPracov::CreateSet()
{
    auto set = NewSet();
    // Workplaces of one node may share a code, as the two with W1 do in the tests.
    set->SkipIdePracovUniqueKey();
    UseFoundOrMade(*set->m_pBudovy);
    set->m_pBudovy->RemoveUnusedLookups();
    set->RemoveUnusedLookups();
    return set;
}

QString CExcelTableQelPracov::GetExportOrderBy()
{
    // The building sorts first: Dispečink in Sklad comes before O'Hara in U O'Hary.
    return QStringLiteral("NazBudovy, NazPracov");
}

std::optional<CExcelTableQelPracov::SRowMatch> CExcelTableQelPracov::GetRowMatch()
{
    // A row writes its workplace alone: its building is another table.
    return NodeTextMatch("NazPracov", Cell("NazPracov"));
}
