/*
 * Completes persons who are already among the ministry's with their office, titles, contacts and
 * function. A row finds its person by surname and first name; Store fills the person's own fields,
 * then AfterRowStored replaces the contacts and the function through two further recordsets that
 * CreateSet builds and BeforeImport opens. Since rows replace functions, some functions and units
 * may end up unused, and AfterImport removes these once the rows are done. The ministry's key
 * found in BeforeImport limits the matching, the new units and the clean-up.
 */
#include "sheets/view/contacts/ExcelTableQbvKontaktyIntranet.h"

#include "framework/data/ZyrSqlText.h"
#include "framework/data/database/ZyrDatabase.h"
#include "framework/data/errors/ZyrDbError.h"
#include "framework/data/recordset/ZyrRecordsetClass.h"
#include "framework/data/recordset/ZyrTableMemo.h"
#include "framework/data/transaction/ZyrTransactionDelete.h"
#include "framework/office/ZyrMsExcelColumn.h"
#include "framework/util/TextHelpers.h"
#include "product/core/QelContactKinds.h"
#include "registers/organisations/RsFunkce.h"
#include "registers/organisations/RsOrgStrukt.h"
#include "registers/organisations/RsSpoje.h"
#include "registers/persons/RsOsoby.h"
#include "registers/persons/RsOsobyFunkce.h"
#include "sheets/view/base/ExcelExchange.h"

#include <vector>

namespace {

// Names are cut to these lengths before the function and its unit are looked up, so a longer name
// leads to the same record each time.
constexpr int kFunctionNameLength = 50;
constexpr int kUnitNameLength = 255;

// The keys of the rows the condition selects; the recordset is closed again.
std::vector<long> KeysOf(CZyrRecordset& set, const QString& condition)
{
    // The keys are collected completely before the caller deletes anything, so no deletion
    // disturbs an open result. Closing matters too, because the clean-up uses its functions
    // recordset again for single lookups.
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
    : CExcelSheetOf(exchange, tableNumber)
{
    m_bUpdateOnly = true;
    m_bAskOnError = false;
}

// Defined here because deleting the two recordsets through their smart pointers needs the complete
// types CRsOsobyFunkce and CRsSpoje.
CExcelTableQbvKontaktyIntranet::~CExcelTableQbvKontaktyIntranet() = default;

const CExcelTableQbvKontaktyIntranet::Columns& CExcelTableQbvKontaktyIntranet::GetColumns() const
{
    // The rules read every column.
    static const Columns columns{
        Column::Computed("Prijmeni", "Příjmení", 100).Mandatory(),
        Column::Computed("Jmeno", "Jméno", 100),
        Column::Computed("Titul", "Titul", 100),
        Column::Computed("Email", "E-mail", 100),
        Column::Computed("ZobrJmeno", "Zobrazované jméno", 100),
        Column::Computed("OrgJednId", "Organizační jednotka ID", 100),
        Column::Computed("OrgJednNazev", "Organizační jednotka název", 100),
        Column::Computed("Kancelar", "Kancelář", 100),
        Column::Computed("Funkce", "Funkce", 100),
        Column::Computed("Telefon", "Telefon", 100),
        Column::Computed("Telefon2", "Telefon 2", 100),
        Column::Computed("Fax", "Fax", 100),
        Column::Computed("MobTelefon", "Mobilní telefon", 100),
    };
    return columns;
}

std::unique_ptr<CRsOsoby> CExcelTableQbvKontaktyIntranet::CreateSet()
{
    CZyrDatabase* database = GetExchange()->GetDatabase();
    auto set = NewSetWithoutLookups();
    // A function is saved with its unit, both found by their names or made of them.
    m_pFunctions = std::make_unique<CRsOsobyFunkce>(database);
    // Initialised with its lookups, unlike the contacts below, because WritePersonFunction fills
    // the function and the unit through them.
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
    // Names from an earlier import must not count as duplicates in this one.
    m_importedNames.clear();
    // Both recordsets are used only to add rows, so they are opened without reading any.
    if (!m_pContacts->OpenEmpty() || !m_pFunctions->OpenEmpty())
        ZyrThrowDbError(QStringLiteral("Nepodařilo se otevřít spojení a funkce osob !"));
}

std::optional<CExcelTableQbvKontaktyIntranet::SRowMatch> CExcelTableQbvKontaktyIntranet::GetRowMatch()
{
    // The match covers the surname alone, which several persons may share; GetRecordCondition adds
    // the first name that decides between them.
    SRowMatch match = NodeTextMatch("Prijmeni", Cell("Prijmeni"));
    match.within = SqlAnd(match.within, m_pRecordset->GetSourceName() + QStringLiteral(".nOrg = ") +
                                            QString::number(m_nMinistryOrgKey));
    return match;
}

std::vector<CZyrRecordset*> CExcelTableQbvKontaktyIntranet::GetMemoLookups()
{
    CRsFunkce& function = *m_pFunctions->m_pFunkce;
    return {&function, function.m_pOrgStrukt};
}

QString CExcelTableQbvKontaktyIntranet::GetRecordCondition()
{
    const QString condition =
        SqlAnd(CExcelTableContacts::GetRecordCondition(),
               SqlTextEquals(m_pRecordset->GetSourceName() + QStringLiteral(".Jmeno"), ValueOf(Cell("Jmeno"))));
    const std::optional<SRowMatch> match = GetRowMatch();
    CZyrTableMemo* memo = TableMemo();
    // Without a memo the condition is already complete; the keys only narrow the search. If the
    // surname Novák has keys 11 and 42, the first names of these two are compared and not those of
    // the whole table.
    if (!memo || !match)
        return condition;
    // The statement compares the first names of the persons of the surname alone, found by key.
    const std::vector<long>& keys = memo->KeysOf(match->within, match->column, match->value);
    return SqlAnd(condition,
                  SqlKeyIn(m_pRecordset->GetSourceName() + QLatin1Char('.') + m_pRecordset->GetKeyColumn(), keys));
}

void CExcelTableQbvKontaktyIntranet::ReportRecordNotFound()
{
    // The throw makes a row without a known person fail, so that it adds nobody.
    ZyrThrowDbError(QStringLiteral("Nebylo nalezeno v seznamu osob z IMIS !"));
}

void CExcelTableQbvKontaktyIntranet::Store(CRsOsoby& set)
{
    // Surname and first name together identify a person here, as in GetRecordCondition. A second
    // row of the same name is refused, since it would replace the contacts and the function the
    // first one wrote.
    const QString name = ValueOf(Cell("Prijmeni")) + QLatin1Char(' ') + ValueOf(Cell("Jmeno"));
    if (m_importedNames.contains(name))
        ZyrThrowDbError(QStringLiteral("Osoba '") + ZyrQuotedValue(name) +
                        QStringLiteral("' je v seznamu uvedena vícekrát !"));
    // Noted before the fields are filled: if a later step fails, the name still counts as used and
    // another row with it is refused.
    m_importedNames.insert(name);
    // The titles are taken from the displayed name, which has them before and after the name; the
    // Titul column is not used for them.
    const SPersonName shown = SplitPersonName(ValueOf(Cell("ZobrJmeno")));
    set.m_strMistnost = FitToField(ValueOf(Cell("Kancelar")), set, QStringLiteral("Mistnost"));
    set.m_strTitulPred = FitToField(shown.titlesBefore, set, QStringLiteral("TitulPred"));
    set.m_strTitulZa = FitToField(shown.titlesAfter, set, QStringLiteral("TitulZa"));
}

void CExcelTableQbvKontaktyIntranet::AfterRowStored()
{
    // The contacts and the function refer to the person by key, so they are written only after the
    // person's row.
    const long person = Set().m_nOsoby;
    WritePersonContacts(person);
    WritePersonFunction(person);
}

void CExcelTableQbvKontaktyIntranet::WritePersonContacts(long person)
{
    // All contacts of the person go, whatever their origin, and the row's cells take their place.
    // A row with five empty contact cells leaves the person with none.
    DeleteLogged(m_pContacts->GetTableName(), QStringLiteral("gSpoje"),
                 QStringLiteral("nOsoby = ") + QString::number(person));
    // The order of the entries is the order of the saved contacts. Two cells share the telephone
    // kind, and only the first of them is the main one.
    const struct
    {
        const char* field;
        const char16_t* kind;
        bool main;
    } cells[] = {
        {"Email", QelContactKind::kEmail, true},       {"Telefon", QelContactKind::kTelefon, true},
        {"Telefon2", QelContactKind::kTelefon, false}, {"Fax", QelContactKind::kFax, true},
        {"MobTelefon", QelContactKind::kMobil, true},
    };
    long order = 0;
    CZyrDatabase* database = GetExchange()->GetDatabase();
    for (const auto& cell : cells) {
        const QString value = ValueOf(Cell(cell.field));
        if (value.isEmpty())
            continue;
        CRsSpoje& contact = *m_pContacts;
        contact.AddNew();
        contact.m_nOsoby = person;
        contact.m_nTypuSpoje = database->GetTypeKey(QString::fromUtf16(cell.kind));
        contact.m_strKodSpoje = value;
        if (cell.main)
            contact.m_strJeHlavni = QStringLiteral("A");
        // The number rises only for cells that are written, so the sequence has no gaps: with an
        // e-mail, no telephones and a fax, the e-mail gets 1 and the fax 2.
        contact.m_nPorCisSpoje = ++order;
        if (!contact.Update())
            ZyrThrowDbError(QStringLiteral("Spojení '") + ZyrQuotedValue(value) + QStringLiteral("' nelze uložit !"));
    }
}

void CExcelTableQbvKontaktyIntranet::WritePersonFunction(long person)
{
    // The old functions are deleted before the unit is tested, so a row without a unit name leaves
    // the person without a function.
    DeleteLogged(m_pFunctions->GetTableName(), QStringLiteral("gOsobyFunkce"),
                 QStringLiteral("nOsoby = ") + QString::number(person));
    const QString unitName = ValueOf(Cell("OrgJednNazev"));
    if (unitName.isEmpty())
        return;
    const QString functionName = ValueOf(Cell("Funkce"));
    CRsOsobyFunkce& row = *m_pFunctions;
    row.AddNew();
    CRsFunkce& function = *row.m_pFunkce;
    CRsOrgStrukt& unit = *function.m_pOrgStrukt;
    unit.m_nOrg = m_nMinistryOrgKey;
    unit.m_strNazOrgStrukt = unitName.left(kUnitNameLength);
    unit.m_strIdeOrgStrukt = ValueOf(Cell("OrgJednId"));
    // A person is tied to a unit only through a function, so a unit without a function name gets
    // one called "-".
    function.m_strNazFunkce = (functionName.isEmpty() ? QStringLiteral("-") : functionName).left(kFunctionNameLength);
    row.m_nOsoby = person;
    row.m_strJeHlavni = QStringLiteral("A");
    // Saving this row also saves the function and the unit set above, so a failure in either of
    // them can surface here.
    if (!row.Update())
        ZyrThrowDbError(QStringLiteral("Funkci '") + ZyrQuotedValue(function.m_strNazFunkce) +
                        QStringLiteral("' nelze uložit !"));
}

void CExcelTableQbvKontaktyIntranet::AfterImport()
{
    // Left until the rows are done, because a function that lost its holder in one row may be
    // taken again by a later one.
    DeleteUnusedFunctionsAndUnits();
}

void CExcelTableQbvKontaktyIntranet::DeleteUnusedFunctionsAndUnits()
{
    CZyrDatabase* database = GetExchange()->GetDatabase();
    CZyrTransaction* command = static_cast<CExcelExchange*>(GetExchange())->GetCommand();
    // A failed deletion throws and so ends the whole clean-up.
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
    // Functions go before units, as the second loop judges a unit by the functions that remain. If
    // unit 7 has functions 31 and 32 and only 31 is held, 32 is deleted and the unit stays; if
    // neither is held, both go and the unit follows.
    for (const long key : KeysOf(functions, QStringLiteral("Funkce.nUzlu = ") + node +
                                                QStringLiteral(" AND Funkce.nOrgStrukt IN (SELECT nOrgStrukt FROM "
                                                               "OrgStrukt WHERE nOrg = ") +
                                                ministry + QLatin1Char(')'))) {
        // FirstKey gives kPseudoNullLong when no row meets the condition, which here means that no
        // person has the function.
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
        // The query sees the deletions of the first loop, so a unit emptied there is removed in
        // the same run.
        if (FirstKey(functions, QStringLiteral("Funkce.nOrgStrukt = ") + QString::number(key)) == kPseudoNullLong)
            remove(ZyrRecordsetClassOf<CRsOrgStrukt>(), key);
    }
}
