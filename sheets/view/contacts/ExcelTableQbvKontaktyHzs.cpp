/*
 * Imports a contact list in which each row names an organisation and gives either a person or,
 * when marked with a star, a workplace, together with its contact cells. Store fills the
 * organisation and notes whether its name came earlier in this import; UpdateRecord relies on that
 * note, so Store has to run before it for the row. At the first row of a name the organisation's
 * old contacts and persons are deleted and then rebuilt from the list; later rows add to them. The
 * keys of the saved organisation and person are kept in members, through which the contacts get
 * their owner.
 */
#include "sheets/view/contacts/ExcelTableQbvKontaktyHzs.h"

#include "framework/data/errors/ZyrDbError.h"
#include "framework/data/recordset/ZyrTableMemo.h"
#include "framework/office/ZyrMsExcel.h"
#include "framework/office/ZyrMsExcelColumn.h"
#include "framework/util/TextHelpers.h"
#include "product/core/QelContactKinds.h"
#include "registers/organisations/RsAdresy.h"
#include "registers/organisations/RsOrg.h"
#include "registers/organisations/RsSpoje.h"
#include "registers/persons/RsOsoby.h"
#include "sheets/view/base/ExcelExchange.h"

namespace {

// Cells may hold this blank where a plain one is expected; comparing and splitting by a plain
// blank would miss it.
constexpr QChar kNoBreakBlank = QChar(0x00A0);

// The blanks and the labels written beside the numbers, longer spellings first.
constexpr const char* kContactLabels[] = {
    " ", ":", "Tel.", "Tel", "tel.", "tel", "Fax.", "Fax", "fax.", "fax", "Email.", "Email", "email.", "email",
};

} // namespace

CExcelTableQbvKontaktyHzs::CExcelTableQbvKontaktyHzs(CExcelExchange* exchange, int tableNumber)
    : CExcelSheetOf(exchange, tableNumber)
{
    m_bAskOnError = false;
}

CExcelTableQbvKontaktyHzs::~CExcelTableQbvKontaktyHzs() = default;

const CExcelTableQbvKontaktyHzs::Columns& CExcelTableQbvKontaktyHzs::GetColumns() const
{
    // The rules read every column; the headers are today's.
    const auto columns = [](bool orgNameMandatory) -> Columns {
        // The two layouts differ only in whether the organisation's name is mandatory, so both are
        // built by this one function.
        return {
            Column::Computed(kSurnameFirstField, "JePrJm", 100),
            Column::Computed(kWorkplaceField, "JePrac", 100),
            Column::Computed(kNameField, "Jméno a příjmení", 100),
            Column::Computed(kFunctionField, "Funkce", 100),
            Column::Computed(kMobileField, "Mobil", 100),
            Column::Computed(kPhoneField, "Tel. linka", 100),
            Column::Computed(kFaxField, "FAX", 100),
            Column::Computed(kKmtField, "Prac. č. KMT", 100),
            Column::Computed(kEmailField, "Email", 100),
            Column::Computed(kOrgNameField, "Název ÚSÚ - orgánu", 100).Mandatory(orgNameMandatory),
            Column::Computed(kStreetField, "Ulice a číslo", 100),
            Column::Computed(kTownField, "PSČ a město", 100),
            Column::Computed(kWebField, "Web", 100),
        };
    };
    // A copied list names its organisations in the block's first row instead.
    static const Columns list = columns(true);
    // Both layouts are static, so each is built once and the reference returned stays valid after
    // the call.
    static const Columns copied = columns(false);
    return GetExchange()->IsCopy() ? copied : list;
}

std::unique_ptr<CRsOrg> CExcelTableQbvKontaktyHzs::CreateSet()
{
    auto set = NewSet();
    set->SkipIdeOrgUniqueKey();
    // Store writes street, post code and town through this lookup, so it has to be marked before
    // the unused ones are removed.
    set->m_pAdresy->SetUsed();
    set->RemoveUnusedLookups();
    CZyrDatabase* database = GetExchange()->GetDatabase();
    // Persons and contacts get recordsets of their own, since one row of the list writes to three
    // registers. They are created here, so BeforeImport can open them only after this method has
    // run.
    m_pPersons = std::make_unique<CRsOsoby>(database);
    m_pPersons->InitializeWithoutLookups();
    m_pContacts = std::make_unique<CRsSpoje>(database);
    m_pContacts->InitializeWithoutLookups();
    return set;
}

void CExcelTableQbvKontaktyHzs::BeforeImport()
{
    // A name left from an earlier import would count as seen, and its organisation would be
    // neither cleared nor given its address.
    m_importedNames.clear();
    // The two sets are used here for adding rows, so they are opened without reading the existing
    // ones.
    if (!m_pPersons->OpenEmpty() || !m_pContacts->OpenEmpty())
        ZyrThrowDbError(QStringLiteral("Nepodařilo se otevřít osoby a spojení !"));
}

QString CExcelTableQbvKontaktyHzs::Value(const char* field) const
{
    return ValueOf(Cell(field));
}

std::optional<CExcelTableQbvKontaktyHzs::SRowMatch> CExcelTableQbvKontaktyHzs::GetRowMatch()
{
    return NodeTextMatch("NazOrg", Cell(kOrgNameField));
}

QString CExcelTableQbvKontaktyHzs::GetOrgName() const
{
    // The name is cut to the column's size here, so two names that differ only beyond that size
    // count as one organisation.
    return FitToField(Value(kOrgNameField), *m_pRecordset, QStringLiteral("NazOrg"));
}

QString CExcelTableQbvKontaktyHzs::GetStreet() const
{
    const CRsAdresy& address = *Set().m_pAdresy;
    // Commas are dropped before the cut, so they take no room in the column.
    return Value(kStreetField)
        .trimmed()
        .remove(QLatin1Char(','))
        .left(address.GetFieldPrecisionByName(QStringLiteral("Ulice")));
}

QString CExcelTableQbvKontaktyHzs::PostCodeOf(const QString& text)
{
    // Five characters or fewer cannot hold both a code and a town, so no code is looked for.
    if (text.size() <= 5)
        return QString();
    // Six characters cover a code written with a blank: "110 00 Praha" gives "110 00" and then
    // "11000". "11000 Praha" gives the same, because its sixth character is the blank. A start
    // that reads as zero is taken for a town without a code.
    const QString code = text.left(6).remove(QLatin1Char(' ')).remove(kNoBreakBlank);
    return CZyrRecordset::TextToLong(code) != 0 ? code : QString();
}

QString CExcelTableQbvKontaktyHzs::GetPostCode() const
{
    const CRsAdresy& address = *Set().m_pAdresy;
    return FitToField(PostCodeOf(Value(kTownField).trimmed()), address, QStringLiteral("PSC"));
}

QString CExcelTableQbvKontaktyHzs::GetTown() const
{
    const QString text = Value(kTownField).trimmed();
    // Without a post code the whole cell is the town.
    if (text.size() <= 5 || GetPostCode().isEmpty())
        return text;
    QString town = text;
    // The same six characters that gave the code are removed: "110 00 Praha 1" leaves " Praha 1",
    // and FitToField trims the blank.
    town.remove(text.left(6)).remove(QLatin1Char(',')).remove(kNoBreakBlank);
    const CRsAdresy& address = *Set().m_pAdresy;
    return FitToField(town, address, QStringLiteral("Misto"));
}

bool CExcelTableQbvKontaktyHzs::IsWorkplaceRow() const
{
    // The cell must hold exactly the star; with a blank beside it the row counts as a person.
    return Value(kWorkplaceField) == QLatin1String("*");
}

void CExcelTableQbvKontaktyHzs::Store(CRsOrg& org)
{
    const QString name = GetOrgName();
    // The name has to be looked up before it is inserted, otherwise every organisation would count
    // as seen from its first row on.
    m_bOrgSeenBefore = m_importedNames.contains(name);
    m_importedNames.insert(name);
    org.m_strNazOrg = name;
    // The address comes from the first row of the name; address cells in later rows are not read
    // into the record.
    if (!m_bOrgSeenBefore) {
        org.m_pAdresy->m_strUlice = GetStreet();
        org.m_pAdresy->m_strPSC = GetPostCode();
        org.m_pAdresy->m_strMisto = GetTown();
    }
}

long CExcelTableQbvKontaktyHzs::FindOrgOfName()
{
    const std::optional<SRowMatch> match = GetRowMatch();
    // The memo can give the key without a query. It is used only when it exists, the row has a
    // match and it returns a key; otherwise the database is asked by name.
    if (CZyrTableMemo* memo = TableMemo(); memo && match) {
        if (const std::optional<long> key = memo->OnlyKeyOf(match->within, match->column, GetOrgName()))
            return *key;
    }
    CRsOrg orgs(GetExchange()->GetDatabase());
    return KeyTextByName(orgs, QString(), QStringLiteral("NazOrg"), GetOrgName()).toLong();
}

void CExcelTableQbvKontaktyHzs::ClearOrgContactsAndPersons()
{
    const long org = FindOrgOfName();
    // An organisation without a key has no earlier contacts or persons to clear.
    if (org == kPseudoNullLong)
        return;
    const QString orgKey = QString::number(org);
    DeleteLogged(QStringLiteral("Spoje"), QStringLiteral("gSpoje"), QStringLiteral("nOrg = ") + orgKey);
    // The condition finds the persons through the Osoby table itself, limited to the own node and
    // this organisation.
    const QString persons = QStringLiteral("nOsoby IN (SELECT nOsoby FROM Osoby WHERE nUzlu = ") +
                            QString::number(GetOwnNode()) + QStringLiteral(" AND nOrg = ") + orgKey + QLatin1Char(')');
    // Functions and contacts go before the persons: with the Osoby rows deleted first, the inner
    // query would find nobody and these rows would stay behind.
    DeleteLogged(QStringLiteral("OsobyFunkce"), QStringLiteral("gOsobyFunkce"), persons);
    DeleteLogged(QStringLiteral("Spoje"), QStringLiteral("gSpoje"), persons);
    DeleteLogged(QStringLiteral("Osoby"), QStringLiteral("gOsoby"), persons);
}

void CExcelTableQbvKontaktyHzs::UpdateRecord()
{
    // Clearing is done once for each organisation. Done again at its second row, it would delete
    // the person just imported from the first.
    if (!m_bOrgSeenBefore)
        ClearOrgContactsAndPersons();
    CExcelTableContacts::UpdateRecord();
    // Read after the base has saved the record, since the contacts and the person written below
    // refer to the organisation by this key.
    m_nCurrentOrgKey = m_pRecordset->GetKey();
    // Reset so that the person of the row before cannot become the owner of this row's contacts.
    m_nCurrentPersonKey = kPseudoNullLong;
    if (!m_bOrgSeenBefore)
        WriteOrgWebContact();
    QString description;
    if (IsWorkplaceRow()) {
        const QString name = Value(kNameField);
        const QString function = Value(kFunctionField);
        // A workplace has no person to carry its name, so name and function go into the
        // description: "Recepce" and "vrátnice" give "Recepce, vrátnice". With one of them empty
        // the comma is left out.
        description =
            (name + (!name.isEmpty() && !function.isEmpty() ? QStringLiteral(", ") : QString()) + function).trimmed();
    } else {
        CreateHzsPerson();
    }
    // One counter runs through all five cells: two mobiles and one phone line get the order
    // numbers 1, 2 and 3.
    long counter = 0;
    WriteContactCell(counter, Value(kMobileField), QelContactKind::kMobil, false, description);
    WriteContactCell(counter, Value(kPhoneField), QelContactKind::kTelefon, false, description);
    WriteContactCell(counter, Value(kFaxField), QelContactKind::kFax, false, description);
    // This column is stored as a mobile too, and is the only one whose contacts are marked as
    // crisis contacts.
    WriteContactCell(counter, Value(kKmtField), QelContactKind::kMobil, true, description);
    WriteContactCell(counter, Value(kEmailField), QelContactKind::kEmail, false, description);
}

void CExcelTableQbvKontaktyHzs::WriteOrgWebContact()
{
    const QString web = FitToField(Value(kWebField), *m_pContacts, QStringLiteral("KodSpoje"));
    if (web.isEmpty())
        return;
    CRsSpoje& contact = *m_pContacts;
    contact.AddNew();
    contact.m_nOrg = m_nCurrentOrgKey;
    contact.m_nTypuSpoje = ContactKind(QelContactKind::kWeb);
    contact.m_strKodSpoje = web;
    // The web address is the organisation's own contact, with its fixed order number 1 apart from
    // the row's counter.
    contact.m_strJeHlavni = QStringLiteral("A");
    contact.m_nPorCisSpoje = 1;
    if (!contact.Update())
        ZyrThrowDbError(QStringLiteral("Spojení '") + ZyrQuotedValue(web) + QStringLiteral("' nelze uložit !"));
}

void CExcelTableQbvKontaktyHzs::CreateHzsPerson()
{
    // The split fails the row when more than two words remain beside the titles.
    const SPersonName name = SplitPersonName(Value(kNameField));
    const bool surnameFirst = Value(kSurnameFirstField) == QLatin1String("*");
    // With a star in its column "Novák Jan" has the surname first; without it the cell is read as
    // "Jan Novák". A single word without the star therefore leaves the surname empty, and the row
    // fails.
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
    // The function is kept as the person's note, cut to the size of that column.
    person.m_strPoznOsoby = FitToField(Value(kFunctionField), person, QStringLiteral("PoznOsoby"));
    if (!person.Update())
        ZyrThrowDbError(QStringLiteral("Osobu '") + ZyrQuotedValue(surname) + QStringLiteral("' nelze uložit !"));
    // The contact cells that follow are tied to the person by this key, so the person has to be
    // saved before them.
    m_nCurrentPersonKey = person.GetKey();
}

bool CExcelTableQbvKontaktyHzs::IsMobileNumber(const QString& number)
{
    // The number is expected without blanks or labels, as ContactParts leaves it, because only its
    // beginning is compared.
    for (const char* prefix : {"60", "72", "73", "77"}) {
        if (number.startsWith(QLatin1String(prefix)))
            return true;
    }
    return false;
}

QStringList CExcelTableQbvKontaktyHzs::ContactParts(const QString& cell)
{
    QString text = cell;
    // Two blanks in a row separate two numbers, while a single one may stand inside a number. This
    // has to be told apart before the labels are cut, since those include the blank itself.
    text.replace(kNoBreakBlank, QLatin1Char(' ')).replace(QStringLiteral("  "), QStringLiteral(", "));
    QStringList parts;
    // A line break in the cell separates contacts just as a comma does.
    text.replace(QLatin1Char('\n'), QLatin1Char(','));
    for (const QString& piece : text.trimmed().split(QLatin1Char(','))) {
        // "Tel. 12 34  60 11" is first split into "Tel. 12 34" and "60 11"; cutting blanks and
        // labels then leaves "1234" and "6011". A piece holding only a label becomes empty and is
        // still returned, so the caller has to skip it.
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
    // The description is the same for each contact of the cell, so it is cut to size once, before
    // the loop.
    const QString fittedDescription = FitToField(description, contact, QStringLiteral("PopisSpoje"));
    const bool workplace = IsWorkplaceRow();
    for (const QString& piece : ContactParts(cell)) {
        const QString part = FitToField(piece, contact, QStringLiteral("KodSpoje"));
        // Skipped before the counter moves, so empty pieces, as from two commas in a row, leave no
        // gap in the order numbers.
        if (part.isEmpty())
            continue;
        ++counter;
        contact.AddNew();
        contact.m_strKodSpoje = part;
        // The kind is compared as a pointer, so callers have to pass the constant itself and not a
        // copy of its text. Only phone cells are sorted this way: "6011" from one is stored as a
        // mobile, while a fax number keeps its kind.
        const bool mobile = kind == QelContactKind::kTelefon && IsMobileNumber(part);
        contact.m_nTypuSpoje = ContactKind(mobile ? QelContactKind::kMobil : kind);
        contact.m_nPorCisSpoje = counter;
        if (crisis)
            contact.m_strJeKrizovy = QStringLiteral("A");
        // Contacts of a workplace belong to the organisation and are all marked as main; the
        // description is written only for them.
        if (workplace) {
            contact.m_strJeHlavni = QStringLiteral("A");
            contact.m_strPopisSpoje = fittedDescription;
            contact.m_nOrg = m_nCurrentOrgKey;
        } else {
            // Of a person's contacts only the first of the whole row is main, which may come from
            // a later cell when the mobile cell is empty.
            if (counter == 1)
                contact.m_strJeHlavni = QStringLiteral("A");
            contact.m_nOsoby = m_nCurrentPersonKey;
        }
        // A contact that cannot be saved raises an error with its text, and the remaining pieces
        // and cells of the row are not written.
        if (!contact.Update())
            ZyrThrowDbError(QStringLiteral("Spojení '") + ZyrQuotedValue(part) + QStringLiteral("' nelze uložit !"));
    }
}
