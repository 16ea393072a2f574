#include "sheets/view/structure/ExcelTableQelOrgStrukt.h"

#include "framework/data/ZyrSqlText.h"
#include "framework/office/ZyrMsExcelColumn.h"
#include "registers/organisations/RsOrg.h"
#include "registers/sites/RsPracov.h"

namespace {

CRsPracov& WorkplaceOf(CRsOrgStrukt& unit)
{
    return static_cast<CRsPracov&>(*unit.m_pPracov);
}

} // namespace

const CExcelTableQelOrgStrukt::Columns& CExcelTableQelOrgStrukt::GetColumns() const
{
    static const Columns columns{
        Column::Field("NazOrg", "Název organizace", 300)
            .Mandatory()
            .Text({&CRsOrgStrukt::m_pOrg, &CRsOrg::m_strNazOrg}),
        // The parent is found by the code; the tree name, renamed by the new name, is read trimmed.
        Column::UnitCode(),
        Column::UnitTreeName(),
        Column::ImportOnly("NazOrgStruktNew", "Nový název org.jedn.", 150),
        Column::Field("IdeOrgStrukt", "Ident.org.jedn.", 100).Text(&CRsOrgStrukt::m_strIdeOrgStrukt),
        // Read by the rules: the unit's workplace is an untyped lookup.
        Column::Field("NazPracov", "Název pracoviště", 300),
        Column::Field("PocetPrac", "Počet pracovníků", 50).Long(&CRsOrgStrukt::m_nPocetPrac),
        Column::Field("JePobocka", "Pobočka?", 70).Center().Flag(&CRsOrgStrukt::m_strJePobocka),
    };
    return columns;
}

std::unique_ptr<CRsOrgStrukt> CExcelTableQelOrgStrukt::CreateSet()
{
    auto set = NewSet();
    set->SetAutoRootUnit(true);
    UseOrgByName(*set->m_pOrg);
    CRsPracov& workplace = WorkplaceOf(*set);
    UseFoundOrMade(workplace);
    workplace.RemoveUnusedLookups();
    set->RemoveUnusedLookups();
    return set;
}

void CExcelTableQelOrgStrukt::AddColumnsToFetch()
{
    FetchWithUnitName();
}

QString CExcelTableQelOrgStrukt::GetExportFilter()
{
    return SqlAnd(CExcelTable::GetExportFilter(),
                  m_pRecordset->GetSourceName() + QStringLiteral(".nOrgStruktVys IS NOT NULL"));
}

QString CExcelTableQelOrgStrukt::GetExportOrderBy()
{
    return QStringLiteral("NazOrg, WbsOrgStrukt");
}

QString CExcelTableQelOrgStrukt::GetRecordCondition()
{
    const QString source = m_pRecordset->GetSourceName();
    const QString inOrg = NodeCondition() + QStringLiteral(" AND ") + source + QStringLiteral(".nOrg = ") +
                          FindOrgKeyText(Cell("NazOrg"));
    LoadRootWbs(inOrg);
    return inOrg + QStringLiteral(" AND ") +
           SqlTextEquals(source + QStringLiteral(".WbsOrgStrukt"), MakeFullWbs(ValueOf(Cell("WbsOrgStrukt"))));
}

void CExcelTableQelOrgStrukt::Store(CRsOrgStrukt& set)
{
    ReadCells(set);
    FindOrgStruktByWbs(set.m_nOrgStruktVys, Cell("WbsOrgStrukt"), set);
    SetFieldRenamedTrimmed(set.m_strNazOrgStrukt, Cell("varNazOrgStruktTree"), Cell("NazOrgStruktNew"));
    GetCellText(WorkplaceOf(set).m_strNazPracov, Cell("NazPracov"));
}
