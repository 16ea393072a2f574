#include "sheets/view/structure/ExcelTableQelOrgFunkce.h"

#include "framework/data/ZyrSqlText.h"
#include "framework/office/ZyrMsExcelColumn.h"
#include "registers/organisations/RsFunkce.h"
#include "registers/organisations/RsOrg.h"
#include "registers/organisations/RsOrgStrukt.h"
#include "sheets/view/base/ExcelExchange.h"

namespace {

enum EOrgFunkceColumn : size_t
{
    kOrgFunkceNazOrg,
    kOrgFunkceWbs,
    kOrgFunkceTreeName,
    kOrgFunkceNazFunkce,
    kOrgFunkceNazFunkceNew,
    kOrgFunkcePorFunkce,
};

} // namespace

void CExcelTableQelOrgFunkce::DefineColumns()
{
    AddColumn(SheetColumn("NazOrg", "Název organizace", 300, true));
    AddColumn(UnitCodeColumn());
    AddColumn(UnitTreeNameColumn());
    AddColumn(SheetColumn("NazFunkce", "Název funkce", 200, true));
    AddColumn(RenameColumn("NazFunkceNew", "Nový název funkce", 150));
    AddColumn(SheetColumn("PorFunkce", "Pořadí funkce", 50));
}

std::unique_ptr<CZyrRecordset> CExcelTableQelOrgFunkce::CreateRecordset()
{
    auto set = std::make_unique<CRsFunkce>(GetExchange()->GetDatabase());
    set->Initialize();
    CRsOrgStrukt& unit = *set->m_pOrgStrukt;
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
    return QStringLiteral("NazOrg, WbsOrgStrukt, PorFunkce, nFunkce");
}

QString CExcelTableQelOrgFunkce::GetRecordCondition()
{
    const QString source = m_pRecordset->GetSourceName();
    return NodeCondition() + QStringLiteral(" AND ") + source + QStringLiteral(".nOrgStrukt = ") +
           FindOrgStruktByWbsInOrg(At(kOrgFunkceNazOrg), At(kOrgFunkceWbs)) + QStringLiteral(" AND ") +
           SqlTextEquals(source + QStringLiteral(".NazFunkce"), At(kOrgFunkceNazFunkce)->GetValue());
}

void CExcelTableQelOrgFunkce::StoreRow()
{
    auto& set = static_cast<CRsFunkce&>(*m_pRecordset);
    CRsOrgStrukt& unit = *set.m_pOrgStrukt;
    GetCellText(unit.m_pOrg->m_strNazOrg, At(kOrgFunkceNazOrg));
    FindOrgStruktByWbs(unit.m_nOrgStruktVys, At(kOrgFunkceWbs), unit);
    SetFieldTextTrimmed(unit.m_strNazOrgStrukt, At(kOrgFunkceTreeName));
    SetFieldRenamed(set.m_strNazFunkce, At(kOrgFunkceNazFunkce), At(kOrgFunkceNazFunkceNew));
    GetCellLong(set.m_nPorFunkce, At(kOrgFunkcePorFunkce), set);
}
