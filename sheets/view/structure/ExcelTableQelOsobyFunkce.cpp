#include "sheets/view/structure/ExcelTableQelOsobyFunkce.h"

#include "framework/data/recordset/ZyrTableMemo.h"
#include "framework/office/ZyrMsExcelColumn.h"
#include "framework/platform/values/PseudoNull.h"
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

namespace {

// The key of the one row of the own node's set whose name column, within the parent, equals the
// name, as the memo of its table knows it; nullopt where none is kept or several rows hold it.
std::optional<long> OnlyKeyOf(CZyrTableMemo* memo, const CZyrRecordset& set, const char* parentColumn, long parent,
                              const char* nameColumn, const QString& name)
{
    if (!memo)
        return std::nullopt;
    const QString source = set.GetSourceName() + QLatin1Char('.');
    return memo->OnlyKeyOf(CExcelTable::MakeNodeCondition(set), source + QLatin1StringView(nameColumn), name,
                           CZyrParentKey{.column = source + QLatin1StringView(parentColumn), .key = parent});
}

} // namespace

long CExcelTableQelOsobyFunkce::KeptKey(SKeptKey& kept, const QStringList& texts, const std::function<long()>& find)
{
    if (!ZyrIsSetKey(kept.key) || kept.texts != texts)
        kept = SKeptKey{.texts = texts, .key = find()};
    return kept.key;
}

long CExcelTableQelOsobyFunkce::FindRowFunction()
{
    const long unit = KeptKey(m_unit, {ValueOf(Cell("Org.NazOrg")), ValueOf(Cell("WbsOrgStrukt"))}, [this] {
        return FindOrgStruktByWbsInOrg(Cell("Org.NazOrg"), Cell("WbsOrgStrukt")).toLong();
    });
    CRsFunkce& functions = *Set().m_pFunkce;
    if (const std::optional<long> key =
            OnlyKeyOf(LookupMemo(functions), functions, "nOrgStrukt", unit, "NazFunkce", ValueOf(Cell("NazFunkce"))))
        return *key;
    return FindFunkceKeyText(Cell("Org.NazOrg"), Cell("WbsOrgStrukt"), Cell("NazFunkce")).toLong();
}

long CExcelTableQelOsobyFunkce::FindRowPerson()
{
    // The person is looked for in the unit's organisation.
    const long org =
        KeptKey(m_org, {ValueOf(Cell("Org.NazOrg"))}, [this] { return FindOrgKeyText(Cell("Org.NazOrg")).toLong(); });
    CRsOsoby& persons = *Set().m_pOsoby;
    if (const std::optional<long> key =
            OnlyKeyOf(LookupMemo(persons), persons, "nOrg", org, "IdeOsoby", ValueOf(Cell("IdeOsoby"))))
        return *key;
    return FindPersonKeyText(Cell("Org.NazOrg"), Cell("IdeOsoby")).toLong();
}

std::optional<CExcelTableQelOsobyFunkce::SRowMatch> CExcelTableQelOsobyFunkce::GetRowMatch()
{
    // The function and the person are looked up once for the row's conditions; the unit's look-up
    // also keeps its parent for the row's store.
    return RowMatch([this] {
        const QString source = m_pRecordset->GetSourceName();
        const long function = FindRowFunction();
        return SRowMatch{.within = NodeCondition(),
                         .column = source + QStringLiteral(".nOsoby"),
                         .value = QString::number(FindRowPerson()),
                         .parent = CZyrParentKey{.column = source + QStringLiteral(".nFunkce"), .key = function},
                         .wholeNumber = true};
    });
}

std::vector<CZyrRecordset*> CExcelTableQelOsobyFunkce::GetMemoLookups()
{
    return {Set().m_pFunkce, Set().m_pOsoby};
}

void CExcelTableQelOsobyFunkce::BeforeImport()
{
    m_unit = SKeptKey{};
    m_org = SKeptKey{};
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
