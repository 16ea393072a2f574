/*
 * Ties the sheet of unit functions to CRsFunkce and the unit, organisation and parent behind it.
 * On import GetRowMatch turns the organisation and code into a unit and looks for the function's
 * name within it. Store then fills the unit's organisation, parent and name through the joined
 * sets before ReadCells reads the function's bound columns.
 */
#include "sheets/view/structure/ExcelTableQelOrgFunkce.h"

#include "framework/office/ZyrMsExcelColumn.h"
#include "registers/organisations/RsOrg.h"
#include "registers/organisations/RsOrgStrukt.h"

const CExcelTableQelOrgFunkce::Columns& CExcelTableQelOrgFunkce::GetColumns() const
{
    // The unit's organisation, code and name are read by the rules, the unit's parent found by the code.
    static const Columns columns{
        Column::Field("NazOrg", "Název organizace", 300).Mandatory(),
        Column::UnitCode(),
        Column::UnitTreeName(),
        Column::Field("NazFunkce", "Název funkce", 200).Mandatory().Renamed(&CRsFunkce::m_strNazFunkce),
        Column::ImportOnly("NazFunkceNew", "Nový název funkce", 150),
        Column::Field("PorFunkce", "Pořadí funkce", 50).Long(&CRsFunkce::m_nPorFunkce),
    };
    return columns;
}

std::unique_ptr<CRsFunkce> CExcelTableQelOrgFunkce::CreateSet()
{
    auto set = NewSet();
    CRsOrgStrukt& unit = *set->m_pOrgStrukt;
    // The unit is set up before its own organisation lookup is used. Unused lookups are removed
    // last, the unit's before the function's, once the needed ones are chosen.
    unit.SetUsed();
    unit.Initialize();
    unit.SetAutoRootUnit(true);
    UseOrgByName(*unit.m_pOrg);
    unit.RemoveUnusedLookups();
    set->RemoveUnusedLookups();
    return set;
}

void CExcelTableQelOrgFunkce::AddColumnsToFetch()
{
    FetchWithUnitName();
}

QString CExcelTableQelOrgFunkce::GetExportOrderBy()
{
    // The key comes last so that functions sharing a position in one unit keep a fixed order.
    return QStringLiteral("NazOrg, WbsOrgStrukt, PorFunkce, nFunkce");
}

std::optional<CExcelTableQelOrgFunkce::SRowMatch> CExcelTableQelOrgFunkce::GetRowMatch()
{
    return RowMatch([this] {
        const long unit = FindOrgStruktByWbsInOrg(Cell("NazOrg"), Cell("WbsOrgStrukt")).toLong();
        return NodeTextMatchInParent("nOrgStrukt", unit, "NazFunkce", Cell("NazFunkce"));
    });
}

void CExcelTableQelOrgFunkce::Store(CRsFunkce& set)
{
    CRsOrgStrukt& unit = *set.m_pOrgStrukt;
    GetCellText(unit.m_pOrg->m_strNazOrg, Cell("NazOrg"));
    FindOrgStruktByWbs(unit.m_nOrgStruktVys, Cell("WbsOrgStrukt"), unit);
    SetFieldTextTrimmed(unit.m_strNazOrgStrukt, Cell("varNazOrgStruktTree"));
    ReadCells(set);
}
