#include "sheets/view/structure/ExcelTableQelOsobyFunkce.h"

#include "framework/data/ZyrSqlText.h"
#include "framework/office/ZyrMsExcelColumn.h"
#include "registers/organisations/RsFunkce.h"
#include "registers/organisations/RsOrg.h"
#include "registers/organisations/RsOrgStrukt.h"
#include "registers/persons/RsOsoby.h"

const CExcelTableQelOsobyFunkce::Columns& CExcelTableQelOsobyFunkce::GetColumns() const
{
    static const Columns columns{
        // The organisation of the unit and of the person, read by the rules.
        Column::Field("Org.NazOrg", "Název organizace", 300).Mandatory(),
        Column::UnitCode(),
        Column::UnitTreeName(),
        Column::Field("NazFunkce", "Název funkce", 200)
            .Mandatory()
            .Text({&CRsOsobyFunkce::m_pFunkce, &CRsFunkce::m_strNazFunkce}),
        Column::Field("IdeOsoby", "Ident.os.", 60)
            .Mandatory()
            .Renamed({&CRsOsobyFunkce::m_pOsoby, &CRsOsoby::m_strIdeOsoby}),
        // The names follow a new identifier: read by the rules.
        Column::Field("Prijmeni", "Příjmení", 120).Mandatory(),
        Column::Field("Jmeno", "Jméno", 100),
        Column::Field("OsobyFunkce.JeHlavni", "Je hlavní ?", 50).Flag(&CRsOsobyFunkce::m_strJeHlavni),
        Column::ImportOnly("IdeOsobyNew", "Nový ident.osoby", 60),
        Column::ImportOnly("PrijmeniNew", "Nové příjmení", 120),
        Column::ImportOnly("JmenoNew", "Nové jméno", 100),
    };
    return columns;
}

std::unique_ptr<CRsOsobyFunkce> CExcelTableQelOsobyFunkce::CreateSet()
{
    auto set = NewSet();
    CRsFunkce& function = *set->m_pFunkce;
    function.SetUsed();
    function.Initialize();
    CRsOrgStrukt& unit = *function.m_pOrgStrukt;
    unit.SetUsed();
    unit.Initialize();
    unit.SetAutoRootUnit(true);
    UseOrgByName(*unit.m_pOrg);
    unit.RemoveUnusedLookups();
    function.RemoveUnusedLookups();
    CRsOsoby& person = *set->m_pOsoby;
    UseFoundOrMade(person);
    UseOrgByName(*person.m_pOrg);
    // The first column reads the unit's organisation.
    person.m_pOrg->SetSourceName(QStringLiteral("OrgOsoby"));
    person.RemoveUnusedLookups();
    set->RemoveUnusedLookups();
    return set;
}

void CExcelTableQelOsobyFunkce::AddColumnsToFetch()
{
    FetchWithUnitName();
}

QString CExcelTableQelOsobyFunkce::GetExportOrderBy()
{
    return QStringLiteral("Org.NazOrg, WbsOrgStrukt, PorFunkce, Funkce.nFunkce, Prijmeni, Jmeno, IdeOsoby");
}

QString CExcelTableQelOsobyFunkce::GetRecordCondition()
{
    const QString source = m_pRecordset->GetSourceName();
    // The person is looked for in the unit's organisation.
    return NodeCondition() + QStringLiteral(" AND ") + source + QStringLiteral(".nFunkce = ") +
           FindFunkceKeyText(Cell("Org.NazOrg"), Cell("WbsOrgStrukt"), Cell("NazFunkce")) + QStringLiteral(" AND ") +
           source + QStringLiteral(".nOsoby = ") + FindPersonKeyText(Cell("Org.NazOrg"), Cell("IdeOsoby"));
}

void CExcelTableQelOsobyFunkce::Store(CRsOsobyFunkce& set)
{
    CRsOrgStrukt& unit = *set.m_pFunkce->m_pOrgStrukt;
    CRsOsoby& person = *set.m_pOsoby;
    GetCellText(unit.m_pOrg->m_strNazOrg, Cell("Org.NazOrg"));
    FindOrgStruktByWbs(unit.m_nOrgStruktVys, Cell("WbsOrgStrukt"), unit);
    SetFieldTextTrimmed(unit.m_strNazOrgStrukt, Cell("varNazOrgStruktTree"));
    GetCellText(person.m_pOrg->m_strNazOrg, Cell("Org.NazOrg"));
    ReadCells(set);
    // The names follow a new identifier only as far as their new values go.
    if (!ValueOf(Cell("IdeOsobyNew")).isEmpty()) {
        SetFieldRenamed(person.m_strPrijmeni, Cell("Prijmeni"), Cell("PrijmeniNew"));
        if (!ValueOf(Cell("PrijmeniNew")).isEmpty())
            SetFieldRenamed(person.m_strJmeno, Cell("Jmeno"), Cell("JmenoNew"));
    } else {
        GetCellText(person.m_strPrijmeni, Cell("Prijmeni"));
        GetCellText(person.m_strJmeno, Cell("Jmeno"));
    }
}
