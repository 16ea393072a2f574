#include "sheets/view/contacts/ExcelTableQbvKontaktyIntranet.h"

#include "framework/data/ZyrSqlText.h"
#include "framework/data/database/ZyrDatabase.h"
#include "framework/data/errors/ZyrDbError.h"
#include "framework/data/recordset/ZyrRecordsetClass.h"
#include "framework/data/transaction/ZyrTransactionDelete.h"
#include "framework/office/ZyrMsExcelColumn.h"
#include "product/core/QelContactKinds.h"
#include "registers/organisations/RsFunkce.h"
#include "registers/organisations/RsOrgStrukt.h"
#include "registers/organisations/RsSpoje.h"
#include "registers/persons/RsOsoby.h"
#include "registers/persons/RsOsobyFunkce.h"
#include "sheets/view/base/ExcelExchange.h"

#include <vector>

namespace {

enum EIntranetColumn : size_t
{
    kIntranetPrijmeni,
    kIntranetJmeno,
    kIntranetTitul,
    kIntranetEmail,
    kIntranetZobrJmeno,
    kIntranetOrgJednId,
    kIntranetOrgJednNazev,
    kIntranetKancelar,
    kIntranetFunkce,
    kIntranetTelefon,
    kIntranetTelefon2,
    kIntranetFax,
    kIntranetMobTelefon,
};

constexpr int kFunctionNameLength = 50;
constexpr int kUnitNameLength = 255;

// The keys of the rows the condition selects; the recordset is closed again.
std::vector<long> KeysOf(CZyrRecordset& set, const QString& condition)
{
    std::vector<long> keys;
    set.SetFilter(condition);
    set.OpenOrThrow();
    for (; !set.IsEOF(); set.MoveNextRow())
        keys.push_back(set.GetKey());
    set.Close();
    return keys;
}

} // namespace

CExcelTableQbvKontaktyIntranet::CExcelTableQbvKontaktyIntranet(CExcelExchange* exchange, int tableNumber)
    : CExcelTableContacts(exchange, tableNumber)
{
    m_bUpdateOnly = true;
    m_bAskOnError = false;
}

CExcelTableQbvKontaktyIntranet::~CExcelTableQbvKontaktyIntranet() = default;

void CExcelTableQbvKontaktyIntranet::DefineColumns()
{
    AddColumn(ComputedColumn("Prijmeni", "Příjmení", 100, true));
    AddColumn(ComputedColumn("Jmeno", "Jméno", 100));
    AddColumn(ComputedColumn("Titul", "Titul", 100));
    AddColumn(ComputedColumn("Email", "E-mail", 100));
    AddColumn(ComputedColumn("ZobrJmeno", "Zobrazované jméno", 100));
    AddColumn(ComputedColumn("OrgJednId", "Organizační jednotka ID", 100));
    AddColumn(ComputedColumn("OrgJednNazev", "Organizační jednotka název", 100));
    AddColumn(ComputedColumn("Kancelar", "Kancelář", 100));
    AddColumn(ComputedColumn("Funkce", "Funkce", 100));
    AddColumn(ComputedColumn("Telefon", "Telefon", 100));
    AddColumn(ComputedColumn("Telefon2", "Telefon 2", 100));
    AddColumn(ComputedColumn("Fax", "Fax", 100));
    AddColumn(ComputedColumn("MobTelefon", "Mobilní telefon", 100));
}

std::unique_ptr<CZyrRecordset> CExcelTableQbvKontaktyIntranet::CreateRecordset()
{
    CZyrDatabase* database = GetExchange()->GetDatabase();
    auto set = std::make_unique<CRsOsoby>(database);
    set->InitializeWithoutLookups();
    // A function is saved with its unit, both found by their names or made of them.
    m_pFunctions = std::make_unique<CRsOsobyFunkce>(database);
    m_pFunctions->Initialize();
    CRsFunkce& function = *m_pFunctions->m_pFunkce;
    UseFoundOrMade(function);
    CRsOrgStrukt& unit = *function.m_pOrgStrukt;
    UseFoundOrMade(unit);
    unit.SetAutoRootUnit(true);
    // The intranet's unit identifiers change; the unit is the one of its name.
    unit.SetSkipCodeUnique(true);
    unit.RemoveUnusedLookups();
    function.RemoveUnusedLookups();
    m_pFunctions->RemoveUnusedLookups();
    m_pContacts = std::make_unique<CRsSpoje>(database);
    m_pContacts->InitializeWithoutLookups();
    return set;
}

void CExcelTableQbvKontaktyIntranet::BeforeImport()
{
    m_nMinistryOrgKey = FindMinistryOrg();
    m_importedNames.clear();
    if (!m_pContacts->OpenEmpty() || !m_pFunctions->OpenEmpty())
        ZyrThrowDbError(QStringLiteral("Nepodařilo se otevřít spojení a funkce osob !"));
}

QString CExcelTableQbvKontaktyIntranet::GetRecordCondition()
{
    const QString source = m_pRecordset->GetSourceName();
    return SqlAnd(
        SqlAnd(SqlAnd(NodeCondition(), source + QStringLiteral(".nOrg = ") + QString::number(m_nMinistryOrgKey)),
               SqlTextEquals(source + QStringLiteral(".Prijmeni"), At(kIntranetPrijmeni)->GetValue())),
        SqlTextEquals(source + QStringLiteral(".Jmeno"), At(kIntranetJmeno)->GetValue()));
}

void CExcelTableQbvKontaktyIntranet::ReportRecordNotFound()
{
    ZyrThrowDbError(QStringLiteral("Nebylo nalezeno v seznamu osob z IMIS !"));
}

void CExcelTableQbvKontaktyIntranet::StoreRow()
{
    const QString name = At(kIntranetPrijmeni)->GetValue() + QLatin1Char(' ') + At(kIntranetJmeno)->GetValue();
    if (m_importedNames.contains(name))
        ZyrThrowDbError(QStringLiteral("Osoba '") + name + QStringLiteral("' je v seznamu uvedena vícekrát !"));
    m_importedNames.insert(name);
    const SPersonName shown = SplitPersonName(At(kIntranetZobrJmeno)->GetValue());
    auto& set = static_cast<CRsOsoby&>(*m_pRecordset);
    set.m_strMistnost = FitToField(At(kIntranetKancelar)->GetValue(), set, QStringLiteral("Mistnost"));
    set.m_strTitulPred = FitToField(shown.titlesBefore, set, QStringLiteral("TitulPred"));
    set.m_strTitulZa = FitToField(shown.titlesAfter, set, QStringLiteral("TitulZa"));
}

void CExcelTableQbvKontaktyIntranet::AfterRowStored()
{
    const long person = static_cast<CRsOsoby&>(*m_pRecordset).m_nOsoby;
    WritePersonContacts(person);
    WritePersonFunction(person);
}

void CExcelTableQbvKontaktyIntranet::WritePersonContacts(long person)
{
    DeleteLogged(m_pContacts->GetTableName(), QStringLiteral("gSpoje"),
                 QStringLiteral("nOsoby = ") + QString::number(person));
    const struct
    {
        EIntranetColumn column;
        const char16_t* kind;
        bool main;
    } cells[] = {
        {kIntranetEmail, QelContactKind::kEmail, true},       {kIntranetTelefon, QelContactKind::kTelefon, true},
        {kIntranetTelefon2, QelContactKind::kTelefon, false}, {kIntranetFax, QelContactKind::kFax, true},
        {kIntranetMobTelefon, QelContactKind::kMobil, true},
    };
    long order = 0;
    CZyrDatabase* database = GetExchange()->GetDatabase();
    for (const auto& cell : cells) {
        const QString value = At(cell.column)->GetValue();
        if (value.isEmpty())
            continue;
        CRsSpoje& contact = *m_pContacts;
        contact.AddNew();
        contact.m_nOsoby = person;
        contact.m_nTypuSpoje = database->GetTypeKey(QString::fromUtf16(cell.kind));
        contact.m_strKodSpoje = value;
        if (cell.main)
            contact.m_strJeHlavni = QStringLiteral("A");
        contact.m_nPorCisSpoje = ++order;
        if (!contact.Update())
            ZyrThrowDbError(QStringLiteral("Spojení '") + value + QStringLiteral("' nelze uložit !"));
    }
}

void CExcelTableQbvKontaktyIntranet::WritePersonFunction(long person)
{
    DeleteLogged(m_pFunctions->GetTableName(), QStringLiteral("gOsobyFunkce"),
                 QStringLiteral("nOsoby = ") + QString::number(person));
    const QString unitName = At(kIntranetOrgJednNazev)->GetValue();
    if (unitName.isEmpty())
        return;
    const QString functionName = At(kIntranetFunkce)->GetValue();
    CRsOsobyFunkce& row = *m_pFunctions;
    row.AddNew();
    CRsFunkce& function = *row.m_pFunkce;
    CRsOrgStrukt& unit = *function.m_pOrgStrukt;
    unit.m_nOrg = m_nMinistryOrgKey;
    unit.m_strNazOrgStrukt = unitName.left(kUnitNameLength);
    unit.m_strIdeOrgStrukt = At(kIntranetOrgJednId)->GetValue();
    function.m_strNazFunkce = (functionName.isEmpty() ? QStringLiteral("-") : functionName).left(kFunctionNameLength);
    row.m_nOsoby = person;
    row.m_strJeHlavni = QStringLiteral("A");
    if (!row.Update())
        ZyrThrowDbError(QStringLiteral("Funkci '") + function.m_strNazFunkce + QStringLiteral("' nelze uložit !"));
}

void CExcelTableQbvKontaktyIntranet::AfterImport()
{
    DeleteUnusedFunctionsAndUnits();
}

void CExcelTableQbvKontaktyIntranet::DeleteUnusedFunctionsAndUnits()
{
    CZyrDatabase* database = GetExchange()->GetDatabase();
    CZyrTransaction* command = static_cast<CExcelExchange*>(GetExchange())->GetCommand();
    const auto remove = [command](const CZyrRecordsetClass* recordsetClass, long key) {
        CZyrTransactionDelete deletion(recordsetClass, key, command);
        if (!deletion.Execute())
            ZyrThrowDbError(deletion.GetErrorText());
    };
    const QString ministry = QString::number(m_nMinistryOrgKey);
    const QString node = QString::number(GetOwnNode());
    // Functions of the ministry's units that nobody holds.
    CRsFunkce functions(database);
    functions.InitializeWithoutLookups();
    CRsOsobyFunkce holders(database);
    holders.InitializeWithoutLookups();
    for (const long key : KeysOf(functions, QStringLiteral("Funkce.nUzlu = ") + node +
                                                QStringLiteral(" AND Funkce.nOrgStrukt IN (SELECT nOrgStrukt FROM "
                                                               "OrgStrukt WHERE nOrg = ") +
                                                ministry + QLatin1Char(')'))) {
        if (FirstKey(holders, QStringLiteral("OsobyFunkce.nFunkce = ") + QString::number(key)) == kPseudoNullLong)
            remove(ZyrRecordsetClassOf<CRsFunkce>(), key);
    }
    // The ministry's units, its root aside, that have no function left.
    CRsOrgStrukt units(database);
    units.InitializeWithoutLookups();
    for (const long key : KeysOf(units, QStringLiteral("OrgStrukt.nUzlu = ") + node +
                                            QStringLiteral(" AND OrgStrukt.nOrgStruktVys IS NOT NULL AND "
                                                           "OrgStrukt.nOrg = ") +
                                            ministry)) {
        if (FirstKey(functions, QStringLiteral("Funkce.nOrgStrukt = ") + QString::number(key)) == kPseudoNullLong)
            remove(ZyrRecordsetClassOf<CRsOrgStrukt>(), key);
    }
}
