#include "sheets/view/structure/ExcelTableQelOsobyFunkce.h"

#include "framework/data/ZyrSqlText.h"
#include "framework/office/ZyrMsExcelColumn.h"
#include "registers/organisations/RsFunkce.h"
#include "registers/organisations/RsOrg.h"
#include "registers/organisations/RsOrgStrukt.h"
#include "registers/persons/RsOsoby.h"
#include "registers/persons/RsOsobyFunkce.h"
#include "sheets/view/base/ExcelExchange.h"

namespace {

enum EOsobyFunkceColumn : size_t
{
    kOsobyFunkceNazOrg,
    kOsobyFunkceWbs,
    kOsobyFunkceTreeName,
    kOsobyFunkceNazFunkce,
    kOsobyFunkceIdeOsoby,
    kOsobyFunkcePrijmeni,
    kOsobyFunkceJmeno,
    kOsobyFunkceJeHlavni,
    kOsobyFunkceIdeOsobyNew,
    kOsobyFunkcePrijmeniNew,
    kOsobyFunkceJmenoNew,
};

} // namespace

void CExcelTableQelOsobyFunkce::DefineColumns()
{
    AddColumn(SheetColumn("Org.NazOrg", "Název organizace", 300, true));
    AddColumn(UnitCodeColumn());
    AddColumn(UnitTreeNameColumn());
    AddColumn(SheetColumn("NazFunkce", "Název funkce", 200, true));
    AddColumn(SheetColumn("IdeOsoby", "Ident.os.", 60, true));
    AddColumn(SheetColumn("Prijmeni", "Příjmení", 120, true));
    AddColumn(SheetColumn("Jmeno", "Jméno", 100));
    AddColumn(SheetColumn("OsobyFunkce.JeHlavni", "Je hlavní ?", 50));
    AddColumn(RenameColumn("IdeOsobyNew", "Nový ident.osoby", 60));
    AddColumn(RenameColumn("PrijmeniNew", "Nové příjmení", 120));
    AddColumn(RenameColumn("JmenoNew", "Nové jméno", 100));
}

std::unique_ptr<CZyrRecordset> CExcelTableQelOsobyFunkce::CreateRecordset()
{
    auto set = std::make_unique<CRsOsobyFunkce>(GetExchange()->GetDatabase());
    set->Initialize();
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
           FindFunkceKeyText(At(kOsobyFunkceNazOrg), At(kOsobyFunkceWbs), At(kOsobyFunkceNazFunkce)) +
           QStringLiteral(" AND ") + source + QStringLiteral(".nOsoby = ") +
           FindPersonKeyText(At(kOsobyFunkceNazOrg), At(kOsobyFunkceIdeOsoby));
}

void CExcelTableQelOsobyFunkce::StoreRow()
{
    auto& set = static_cast<CRsOsobyFunkce&>(*m_pRecordset);
    CRsFunkce& function = *set.m_pFunkce;
    CRsOrgStrukt& unit = *function.m_pOrgStrukt;
    GetCellText(unit.m_pOrg->m_strNazOrg, At(kOsobyFunkceNazOrg));
    FindOrgStruktByWbs(unit.m_nOrgStruktVys, At(kOsobyFunkceWbs), unit);
    SetFieldTextTrimmed(unit.m_strNazOrgStrukt, At(kOsobyFunkceTreeName));
    GetCellText(function.m_strNazFunkce, At(kOsobyFunkceNazFunkce));
    CRsOsoby& person = *set.m_pOsoby;
    GetCellText(person.m_pOrg->m_strNazOrg, At(kOsobyFunkceNazOrg));
    SetFieldRenamed(person.m_strIdeOsoby, At(kOsobyFunkceIdeOsoby), At(kOsobyFunkceIdeOsobyNew));
    // The names follow a new identifier only as far as their new values go.
    if (!At(kOsobyFunkceIdeOsobyNew)->GetValue().isEmpty()) {
        SetFieldRenamed(person.m_strPrijmeni, At(kOsobyFunkcePrijmeni), At(kOsobyFunkcePrijmeniNew));
        if (!At(kOsobyFunkcePrijmeniNew)->GetValue().isEmpty())
            SetFieldRenamed(person.m_strJmeno, At(kOsobyFunkceJmeno), At(kOsobyFunkceJmenoNew));
    } else {
        GetCellText(person.m_strPrijmeni, At(kOsobyFunkcePrijmeni));
        GetCellText(person.m_strJmeno, At(kOsobyFunkceJmeno));
    }
    SetFlagField(set.m_strJeHlavni, At(kOsobyFunkceJeHlavni));
}
