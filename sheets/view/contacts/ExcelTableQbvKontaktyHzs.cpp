#include "sheets/view/contacts/ExcelTableQbvKontaktyHzs.h"

#include "framework/data/ZyrSqlText.h"
#include "framework/data/errors/ZyrDbError.h"
#include "framework/office/ZyrMsExcel.h"
#include "framework/office/ZyrMsExcelColumn.h"
#include "product/core/QelContactKinds.h"
#include "registers/organisations/RsAdresy.h"
#include "registers/organisations/RsOrg.h"
#include "registers/organisations/RsSpoje.h"
#include "registers/persons/RsOsoby.h"
#include "sheets/view/base/ExcelExchange.h"

namespace {

constexpr QChar kNoBreakBlank = QChar(0x00A0);

// The blanks and the labels written beside the numbers, longer spellings first.
constexpr const char* kContactLabels[] = {
    " ", ":", "Tel.", "Tel", "tel.", "tel", "Fax.", "Fax", "fax.", "fax", "Email.", "Email", "email.", "email",
};

} // namespace

CExcelTableQbvKontaktyHzs::CExcelTableQbvKontaktyHzs(CExcelExchange* exchange, int tableNumber)
    : CExcelTableContacts(exchange, tableNumber)
{
    m_bAskOnError = false;
}

CExcelTableQbvKontaktyHzs::~CExcelTableQbvKontaktyHzs() = default;

void CExcelTableQbvKontaktyHzs::DefineColumns()
{
    // The columns keep the internal names of the list's first layout; the headers are today's.
    AddColumn(ComputedColumn("JePrJm", "JePrJm", 100));
    AddColumn(ComputedColumn("JePrac", "JePrac", 100));
    AddColumn(ComputedColumn("JmenoPrijTitul", "Jméno a příjmení", 100));
    AddColumn(ComputedColumn("Email", "Funkce", 100));
    AddColumn(ComputedColumn("ZobrJmeno", "Mobil", 100));
    AddColumn(ComputedColumn("OrgJednId", "Tel. linka", 100));
    AddColumn(ComputedColumn("OrgJednNazev", "FAX", 100));
    AddColumn(ComputedColumn("Kancelar", "Prac. č. KMT", 100));
    AddColumn(ComputedColumn("Funkce", "Email", 100));
    // A copied list names its organisations in the block's first row instead.
    AddColumn(ComputedColumn("Telefon", "Název ÚSÚ - orgánu", 100, !GetExchange()->IsCopy()));
    AddColumn(ComputedColumn("Telefon2", "Ulice a číslo", 100));
    AddColumn(ComputedColumn("Fax", "PSČ a město", 100));
    AddColumn(ComputedColumn("MobTelefon", "Web", 100));
}

std::unique_ptr<CZyrRecordset> CExcelTableQbvKontaktyHzs::CreateRecordset()
{
    CZyrDatabase* database = GetExchange()->GetDatabase();
    auto set = std::make_unique<CRsOrg>(database);
    set->Initialize();
    set->SkipIdeOrgUniqueKey();
    set->m_pAdresy->SetUsed();
    set->RemoveUnusedLookups();
    m_pPersons = std::make_unique<CRsOsoby>(database);
    m_pPersons->InitializeWithoutLookups();
    m_pContacts = std::make_unique<CRsSpoje>(database);
    m_pContacts->InitializeWithoutLookups();
    return set;
}

void CExcelTableQbvKontaktyHzs::BeforeImport()
{
    m_importedNames.clear();
    if (!m_pPersons->OpenEmpty() || !m_pContacts->OpenEmpty())
        ZyrThrowDbError(QStringLiteral("Nepodařilo se otevřít osoby a spojení !"));
}

QString CExcelTableQbvKontaktyHzs::Value(EHzsColumn column) const
{
    return At(column)->GetValue();
}

QString CExcelTableQbvKontaktyHzs::GetRecordCondition()
{
    return SqlAnd(NodeCondition(),
                  SqlTextEquals(m_pRecordset->GetSourceName() + QStringLiteral(".NazOrg"), Value(kHzsOrgName)));
}

QString CExcelTableQbvKontaktyHzs::GetOrgName() const
{
    return FitToField(Value(kHzsOrgName), *m_pRecordset, QStringLiteral("NazOrg"));
}

QString CExcelTableQbvKontaktyHzs::GetStreet() const
{
    const CRsAdresy& address = *static_cast<CRsOrg&>(*m_pRecordset).m_pAdresy;
    return Value(kHzsStreet)
        .trimmed()
        .remove(QLatin1Char(','))
        .left(address.GetFieldPrecisionByName(QStringLiteral("Ulice")));
}

QString CExcelTableQbvKontaktyHzs::PostCodeOf(const QString& text)
{
    if (text.size() <= 5)
        return QString();
    const QString code = text.left(6).remove(QLatin1Char(' ')).remove(kNoBreakBlank);
    return CZyrRecordset::TextToLong(code) != 0 ? code : QString();
}

QString CExcelTableQbvKontaktyHzs::GetPostCode() const
{
    const CRsAdresy& address = *static_cast<CRsOrg&>(*m_pRecordset).m_pAdresy;
    return FitToField(PostCodeOf(Value(kHzsTown).trimmed()), address, QStringLiteral("PSC"));
}

QString CExcelTableQbvKontaktyHzs::GetTown() const
{
    const QString text = Value(kHzsTown).trimmed();
    if (text.size() <= 5 || GetPostCode().isEmpty())
        return text;
    QString town = text;
    town.remove(text.left(6)).remove(QLatin1Char(',')).remove(kNoBreakBlank);
    const CRsAdresy& address = *static_cast<CRsOrg&>(*m_pRecordset).m_pAdresy;
    return FitToField(town, address, QStringLiteral("Misto"));
}

bool CExcelTableQbvKontaktyHzs::IsWorkplaceRow() const
{
    return Value(kHzsJePrac) == QLatin1String("*");
}

void CExcelTableQbvKontaktyHzs::StoreRow()
{
    const QString name = GetOrgName();
    m_bOrgSeenBefore = m_importedNames.contains(name);
    m_importedNames.insert(name);
    auto& org = static_cast<CRsOrg&>(*m_pRecordset);
    org.m_strNazOrg = name;
    if (!m_bOrgSeenBefore) {
        org.m_pAdresy->m_strUlice = GetStreet();
        org.m_pAdresy->m_strPSC = GetPostCode();
        org.m_pAdresy->m_strMisto = GetTown();
    }
}

void CExcelTableQbvKontaktyHzs::ClearOrgContactsAndPersons()
{
    CRsOrg orgs(GetExchange()->GetDatabase());
    orgs.InitializeWithoutLookups();
    const long org =
        FirstKey(orgs, SqlAnd(MakeNodeCondition(orgs),
                              SqlTextEquals(orgs.GetSourceName() + QStringLiteral(".NazOrg"), GetOrgName())));
    if (org == kPseudoNullLong)
        return;
    const QString orgKey = QString::number(org);
    DeleteLogged(QStringLiteral("Spoje"), QStringLiteral("gSpoje"), QStringLiteral("nOrg = ") + orgKey);
    const QString persons = QStringLiteral("nOsoby IN (SELECT nOsoby FROM Osoby WHERE nUzlu = ") +
                            QString::number(GetOwnNode()) + QStringLiteral(" AND nOrg = ") + orgKey + QLatin1Char(')');
    DeleteLogged(QStringLiteral("OsobyFunkce"), QStringLiteral("gOsobyFunkce"), persons);
    DeleteLogged(QStringLiteral("Spoje"), QStringLiteral("gSpoje"), persons);
    DeleteLogged(QStringLiteral("Osoby"), QStringLiteral("gOsoby"), persons);
}

void CExcelTableQbvKontaktyHzs::UpdateRecord()
{
    if (!m_bOrgSeenBefore)
        ClearOrgContactsAndPersons();
    CExcelTableContacts::UpdateRecord();
    m_nCurrentOrgKey = m_pRecordset->GetKey();
    m_nCurrentPersonKey = kPseudoNullLong;
    if (!m_bOrgSeenBefore)
        WriteOrgWebContact();
    QString description;
    if (IsWorkplaceRow()) {
        const QString name = Value(kHzsJmeno);
        const QString function = Value(kHzsFunkce);
        description =
            (name + (!name.isEmpty() && !function.isEmpty() ? QStringLiteral(", ") : QString()) + function).trimmed();
    } else {
        CreateHzsPerson();
    }
    long counter = 0;
    WriteContactCell(counter, Value(kHzsMobil), QelContactKind::kMobil, false, description);
    WriteContactCell(counter, Value(kHzsTelefon), QelContactKind::kTelefon, false, description);
    WriteContactCell(counter, Value(kHzsFax), QelContactKind::kFax, false, description);
    WriteContactCell(counter, Value(kHzsKmt), QelContactKind::kMobil, true, description);
    WriteContactCell(counter, Value(kHzsEmail), QelContactKind::kEmail, false, description);
}

void CExcelTableQbvKontaktyHzs::WriteOrgWebContact()
{
    const QString web = FitToField(Value(kHzsWeb), *m_pContacts, QStringLiteral("KodSpoje"));
    if (web.isEmpty())
        return;
    CRsSpoje& contact = *m_pContacts;
    contact.AddNew();
    contact.m_nOrg = m_nCurrentOrgKey;
    contact.m_nTypuSpoje = ContactKind(QelContactKind::kWeb);
    contact.m_strKodSpoje = web;
    contact.m_strJeHlavni = QStringLiteral("A");
    contact.m_nPorCisSpoje = 1;
    if (!contact.Update())
        ZyrThrowDbError(QStringLiteral("Spojení '") + web + QStringLiteral("' nelze uložit !"));
}

void CExcelTableQbvKontaktyHzs::CreateHzsPerson()
{
    const SPersonName name = SplitPersonName(Value(kHzsJmeno));
    const bool surnameFirst = Value(kHzsJePrJm) == QLatin1String("*");
    const QString surname = surnameFirst ? name.first : name.second;
    // Contacts without their owner would be lost in the register.
    if (surname.isEmpty())
        ZyrThrowDbError(QStringLiteral("Nebylo zadáno příjmení osoby !"));
    CRsOsoby& person = *m_pPersons;
    person.AddNew();
    person.m_nOrg = m_nCurrentOrgKey;
    person.m_strPrijmeni = surname;
    person.m_strJmeno = surnameFirst ? name.second : name.first;
    person.m_strTitulPred = name.titlesBefore;
    person.m_strTitulZa = name.titlesAfter;
    person.m_strPoznOsoby = FitToField(Value(kHzsFunkce), person, QStringLiteral("PoznOsoby"));
    if (!person.Update())
        ZyrThrowDbError(QStringLiteral("Osobu '") + surname + QStringLiteral("' nelze uložit !"));
    m_nCurrentPersonKey = person.GetKey();
}

bool CExcelTableQbvKontaktyHzs::IsMobileNumber(const QString& number)
{
    for (const char* prefix : {"60", "72", "73", "77"}) {
        if (number.startsWith(QLatin1String(prefix)))
            return true;
    }
    return false;
}

QStringList CExcelTableQbvKontaktyHzs::ContactParts(const QString& cell)
{
    QString text = cell;
    text.replace(kNoBreakBlank, QLatin1Char(' ')).replace(QStringLiteral("  "), QStringLiteral(", "));
    QStringList parts;
    text.replace(QLatin1Char('\n'), QLatin1Char(','));
    for (const QString& piece : text.trimmed().split(QLatin1Char(','))) {
        QString part = piece.trimmed();
        for (const char* label : kContactLabels)
            part.remove(QLatin1String(label));
        parts << part;
    }
    return parts;
}

void CExcelTableQbvKontaktyHzs::WriteContactCell(long& counter, const QString& cell, const char16_t* kind, bool crisis,
                                                 const QString& description)
{
    if (cell.isEmpty())
        return;
    CRsSpoje& contact = *m_pContacts;
    const QString fittedDescription = FitToField(description, contact, QStringLiteral("PopisSpoje"));
    const bool workplace = IsWorkplaceRow();
    for (const QString& piece : ContactParts(cell)) {
        const QString part = FitToField(piece, contact, QStringLiteral("KodSpoje"));
        if (part.isEmpty())
            continue;
        ++counter;
        contact.AddNew();
        contact.m_strKodSpoje = part;
        const bool mobile = kind == QelContactKind::kTelefon && IsMobileNumber(part);
        contact.m_nTypuSpoje = ContactKind(mobile ? QelContactKind::kMobil : kind);
        contact.m_nPorCisSpoje = counter;
        if (crisis)
            contact.m_strJeKrizovy = QStringLiteral("A");
        if (workplace) {
            contact.m_strJeHlavni = QStringLiteral("A");
            contact.m_strPopisSpoje = fittedDescription;
            contact.m_nOrg = m_nCurrentOrgKey;
        } else {
            if (counter == 1)
                contact.m_strJeHlavni = QStringLiteral("A");
            contact.m_nOsoby = m_nCurrentPersonKey;
        }
        if (!contact.Update())
            ZyrThrowDbError(QStringLiteral("Spojení '") + part + QStringLiteral("' nelze uložit !"));
    }
}
