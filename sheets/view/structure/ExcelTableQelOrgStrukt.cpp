#include "sheets/view/structure/ExcelTableQelOrgStrukt.h"

#include "framework/data/ZyrSqlText.h"
#include "framework/office/ZyrMsExcelColumn.h"
#include "registers/organisations/RsOrg.h"
#include "registers/organisations/RsOrgStrukt.h"
#include "registers/sites/RsPracov.h"
#include "sheets/view/base/ExcelExchange.h"

namespace {

enum EOrgStruktColumn : size_t
{
    kOrgStruktNazOrg,
    kOrgStruktWbs,
    kOrgStruktTreeName,
    kOrgStruktNazOrgStruktNew,
    kOrgStruktIdeOrgStrukt,
    kOrgStruktNazPracov,
    kOrgStruktPocetPrac,
    kOrgStruktJePobocka,
};

CRsPracov& WorkplaceOf(CRsOrgStrukt& unit)
{
    return static_cast<CRsPracov&>(*unit.m_pPracov);
}

} // namespace

void CExcelTableQelOrgStrukt::DefineColumns()
{
    AddColumn(SheetColumn("NazOrg", "Název organizace", 300, true));
    AddColumn(UnitCodeColumn());
    AddColumn(UnitTreeNameColumn());
    AddColumn(RenameColumn("NazOrgStruktNew", "Nový název org.jedn.", 150));
    AddColumn(SheetColumn("IdeOrgStrukt", "Ident.org.jedn.", 100));
    AddColumn(SheetColumn("NazPracov", "Název pracoviště", 300));
    AddColumn(SheetColumn("PocetPrac", "Počet pracovníků", 50));
    AddColumn(SheetColumn("JePobocka", "Pobočka?", 70, false, kZyrAlignCenter));
}

std::unique_ptr<CZyrRecordset> CExcelTableQelOrgStrukt::CreateRecordset()
{
    auto set = std::make_unique<CRsOrgStrukt>(GetExchange()->GetDatabase());
    set->Initialize();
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
                          FindOrgKeyText(At(kOrgStruktNazOrg));
    LoadRootWbs(inOrg);
    return inOrg + QStringLiteral(" AND ") +
           SqlTextEquals(source + QStringLiteral(".WbsOrgStrukt"), MakeFullWbs(At(kOrgStruktWbs)->GetValue()));
}

void CExcelTableQelOrgStrukt::StoreRow()
{
    auto& set = static_cast<CRsOrgStrukt&>(*m_pRecordset);
    GetCellText(set.m_pOrg->m_strNazOrg, At(kOrgStruktNazOrg));
    FindOrgStruktByWbs(set.m_nOrgStruktVys, At(kOrgStruktWbs), set);
    SetFieldRenamedTrimmed(set.m_strNazOrgStrukt, At(kOrgStruktTreeName), At(kOrgStruktNazOrgStruktNew));
    GetCellText(set.m_strIdeOrgStrukt, At(kOrgStruktIdeOrgStrukt));
    GetCellText(WorkplaceOf(set).m_strNazPracov, At(kOrgStruktNazPracov));
    GetCellLong(set.m_nPocetPrac, At(kOrgStruktPocetPrac), set);
    SetFlagField(set.m_strJePobocka, At(kOrgStruktJePobocka));
}
