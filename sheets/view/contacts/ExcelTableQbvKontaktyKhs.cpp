/*
 * Reads the list as blocks of rows and turns a station or branch into its head person with an
 * organisation, an address and contacts. Store classifies the row with ClassifyRow, which depends
 * on the kind of the row before, and keeps the cells in members; UpdateRecord writes from those
 * members, so Store has to come first. The keys of the person and the organisation are remembered
 * from the head row to the street row, where the address is written and both are cleared.
 * CreateSet must have made the contacts' set before BeforeImport opens it.
 */
#include "sheets/view/contacts/ExcelTableQbvKontaktyKhs.h"

#include "framework/data/errors/ZyrDbError.h"
#include "framework/office/ZyrMsExcelColumn.h"
#include "framework/util/TextHelpers.h"
#include "product/core/QelContactKinds.h"
#include "registers/organisations/RsAdresy.h"
#include "registers/organisations/RsOrg.h"
#include "registers/organisations/RsSpoje.h"
#include "registers/persons/RsOsoby.h"
#include "sheets/view/base/ExcelExchange.h"

namespace {

// The list's columns have no headers of their own: the fields are their places.
constexpr char kNameField[] = "S1";
// On a station's row this repeats the name, on a branch's row it tells the branch, on a "*" row it
// is the street; on other rows it may be the address line.
constexpr char kSecondField[] = "S2";
constexpr char kHeadField[] = "S3";
constexpr char kPhoneField[] = "S4";
constexpr char kFaxField[] = "S5";
constexpr char kMobileField[] = "S6";
constexpr char kEmailField[] = "S7";

// Non-breaking blanks as blanks, the ends trimmed.
QString NormalizeBlanks(const QString& text)
{
    // IsDigitOrBlank accepts the plain blank alone, so a non-breaking one inside "495 058 111"
    // would make SplitPhone drop the digits before it.
    return QString(text).replace(QChar(0x00A0), QLatin1Char(' ')).trimmed();
}

bool IsDigitOrBlank(QChar c)
{
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char(' ');
}

} // namespace

CExcelTableQbvKontaktyKhs::CExcelTableQbvKontaktyKhs(CExcelExchange* exchange, int tableNumber)
    : CExcelSheetOf(exchange, tableNumber)
{
    m_bAppendOnly = true;
    m_bAskOnError = false;
    m_nBlankRowsTolerated = 10;
}

CExcelTableQbvKontaktyKhs::~CExcelTableQbvKontaktyKhs() = default;

const CExcelTableQbvKontaktyKhs::Columns& CExcelTableQbvKontaktyKhs::GetColumns() const
{
    // The rules read every column: what a cell holds depends on the row's place in its block.
    static const Columns columns{
        Column::Computed(kNameField, "S1", 100),  Column::Computed(kSecondField, "S2", 100),
        Column::Computed(kHeadField, "S3", 100),  Column::Computed(kPhoneField, "S4", 100),
        Column::Computed(kFaxField, "S5", 100),   Column::Computed(kMobileField, "S6", 100),
        Column::Computed(kEmailField, "S7", 100),
    };
    return columns;
}

std::unique_ptr<CRsOsoby> CExcelTableQbvKontaktyKhs::CreateSet()
{
    auto set = NewSet();
    UseOrgByName(*set->m_pOrg);
    set->RemoveUnusedLookups();
    m_pContacts = std::make_unique<CRsSpoje>(GetExchange()->GetDatabase());
    m_pContacts->InitializeWithoutLookups();
    m_pOrgAddresses = std::make_unique<CRsOrg>(GetExchange()->GetDatabase());
    m_pOrgAddresses->Initialize();
    // Marked before RemoveUnusedLookups, so that the address stays joined to the organisation for
    // StoreOrgAddress.
    m_pOrgAddresses->m_pAdresy->SetUsed();
    m_pOrgAddresses->RemoveUnusedLookups();
    return set;
}

std::vector<CZyrRecordset*> CExcelTableQbvKontaktyKhs::GetMemoLookups()
{
    return {Set().m_pOrg, m_pOrgAddresses.get()};
}

void CExcelTableQbvKontaktyKhs::BeforeImport()
{
    ConfirmReplace(
        QStringLiteral("Import nahradí všechny osoby, organizace, adresy a spojení vlastního uzlu. Pokračovat ?"));
    const QString node = QStringLiteral("nUzlu = ") + QString::number(GetOwnNode());
    // Referring rows go before those they refer to: contacts, persons, organisations, then
    // addresses. The node condition leaves the rows of other nodes alone.
    DeleteLogged(QStringLiteral("Spoje"), QStringLiteral("gSpoje"), node);
    DeleteLogged(QStringLiteral("Osoby"), QStringLiteral("gOsoby"), node);
    DeleteLogged(QStringLiteral("Org"), QStringLiteral("gOrg"), node);
    DeleteLogged(QStringLiteral("Adresy"), QStringLiteral("gAdresy"), node);
    // Without this reset, a first row with an empty first cell could pass for a further row of the
    // previous import's last block.
    m_rowKind = ERowKind::Ignored;
    m_strOrgName.clear();
    m_nHeadPersonKey = kPseudoNullLong;
    m_nHeadOrgKey = kPseudoNullLong;
    if (!m_pContacts->OpenEmpty())
        ZyrThrowDbError(QStringLiteral("Nepodařilo se otevřít spojení osob !"));
}

// The first test that fits wins. The rows "KHS | KHS", " | 500 03 Hradec Králové" and "* | Dlouhá
// 5" become Station, Further and StationStreet; a later "KHS | Náchod" is a Branch, as its first
// cell equals the station's name. After an Ignored row the following ones are ignored too, until a
// station or branch starts a new block.
void CExcelTableQbvKontaktyKhs::ClassifyRow()
{
    const ERowKind previous = m_rowKind;
    const QString a = ValueOf(Cell(kNameField));
    const QString b = ValueOf(Cell(kSecondField));
    const bool star = a == QLatin1String("*");
    // Further does not tell whose block it belongs to. A "*" row after a branch's further row thus
    // becomes StationStreet, which Store and UpdateRecord treat just like BranchStreet.
    const bool inStation = previous == ERowKind::Station || previous == ERowKind::Further;
    const bool inBranch = previous == ERowKind::Branch || previous == ERowKind::BranchStreet;
    if (a == b && !a.isEmpty()) {
        m_rowKind = ERowKind::Station;
        m_nContactCount = 0;
        // Kept through all the branches that follow, since their rows are recognised by it.
        m_strOrgName = a;
    } else if (star && inStation) {
        m_rowKind = ERowKind::StationStreet;
    } else if (a.isEmpty() && (inStation || previous == ERowKind::StationStreet)) {
        m_rowKind = ERowKind::Further;
    } else if (a == m_strOrgName && !a.isEmpty()) {
        m_rowKind = ERowKind::Branch;
        m_nContactCount = 0;
    } else if (star && previous == ERowKind::Branch) {
        m_rowKind = ERowKind::BranchStreet;
    } else if (a.isEmpty() && inBranch) {
        m_rowKind = ERowKind::Further;
    } else {
        m_rowKind = ERowKind::Ignored;
    }
}

// Gathers digits from the left until there are five. In "Lhota 12 500 03" the "12" is dropped at
// the blank after it, then 50003 is gathered and "Lhota 12" remains as the rest.
CExcelTableQbvKontaktyKhs::SSplit CExcelTableQbvKontaktyKhs::ExtractPostCode(const QString& text)
{
    SSplit result;
    result.rest = NormalizeBlanks(text.trimmed());
    QString& code = result.text;
    for (const QChar c : result.rest) {
        // A blank after one or two digits ends a shorter number, such as a house number; after the
        // third digit it belongs to the postcode.
        const bool blankRefused = c == QLatin1Char(' ') && (code.size() == 1 || code.size() == 2);
        if (IsDigitOrBlank(c) && code.size() < 5 && !blankRefused)
            code = code.append(c).trimmed();
        else if (code.size() < 5)
            code.clear();
    }
    // The code was gathered without its blank, which is put back after the third digit to find it
    // in the text.
    if (code.size() == 5)
        result.rest = result.rest.remove(code.left(3) + QLatin1Char(' ') + code.mid(3)).trimmed();
    return result;
}

// "495 058 111 sekretariát" gives the number "495 058 111" and the rest "sekretariát". The digits
// are counted without blanks, while the collected text keeps them as typed, so that the same
// stretch can be cut from the cell.
CExcelTableQbvKontaktyKhs::SSplit CExcelTableQbvKontaktyKhs::SplitPhone(const QString& cell)
{
    SSplit result;
    if (cell.isEmpty())
        return result;
    const QString text = NormalizeBlanks(cell.trimmed());
    result.rest = text;
    QString& number = result.text;
    QString collected;
    for (const QChar c : text) {
        if (IsDigitOrBlank(c) && number.size() < 11) {
            // The number keeps its digits only; the blanks between them go to the collected text.
            number.append(c).remove(QLatin1Char(' '));
            collected += c;
        } else if (number.size() < 9) {
            // Another character before the ninth digit means the digits so far were no telephone
            // number; after the ninth it belongs to the description and the number stays.
            number.clear();
        }
    }
    if (number.size() == 9) {
        number = number.left(3) + QLatin1Char(' ') + number.mid(3, 3) + QLatin1Char(' ') + number.mid(6);
        result.rest = result.rest.remove(collected).trimmed();
    }
    result.rest.remove(QLatin1Char(':'));
    return result;
}

void CExcelTableQbvKontaktyKhs::Store(CRsOsoby&)
{
    ClassifyRow();
    if (m_rowKind == ERowKind::Station || m_rowKind == ERowKind::Branch) {
        m_strAddressLine.clear();
        m_strStreet.clear();
        m_strPostCode.clear();
        m_strName = ValueOf(Cell(kNameField));
        if (m_rowKind == ERowKind::Branch) {
            QString branch = ValueOf(Cell(kSecondField));
            if (!branch.contains(QStringLiteral("- pobočka")))
                branch.prepend(QStringLiteral("- územní pracoviště "));
            // A postcode in the branch's cell does not belong in the name: "- územní pracoviště
            // Náchod 547 01" ends as "- územní pracoviště Náchod".
            m_strName = ExtractPostCode(m_strName + branch).rest.trimmed();
        }
        m_head = SplitPersonName(ValueOf(Cell(kHeadField)));
    }
    m_strPhone = ValueOf(Cell(kPhoneField)).trimmed();
    m_strFax = ValueOf(Cell(kFaxField)).trimmed();
    m_strMobile = ValueOf(Cell(kMobileField)).trimmed();
    m_strEmail = ValueOf(Cell(kEmailField)).trimmed();
    if (m_rowKind == ERowKind::StationStreet || m_rowKind == ERowKind::BranchStreet) {
        m_strStreet = ValueOf(Cell(kSecondField)).trimmed();
        m_strPostCode.clear();
        // The line comes from the row above: "500 03 Hradec Králové" gives the postcode 50003 and
        // leaves the town for StoreOrgAddress.
        if (!m_strAddressLine.isEmpty()) {
            const SSplit line = ExtractPostCode(m_strAddressLine);
            m_strAddressLine = line.rest;
            m_strPostCode = line.text;
        }
    } else {
        // Overwritten by each row that is not a street row, so the line just above the street row
        // is the one that counts.
        m_strAddressLine = ValueOf(Cell(kSecondField)).trimmed();
    }
}

void CExcelTableQbvKontaktyKhs::UpdateRecord()
{
    CRsOsoby& person = Set();
    if (m_rowKind == ERowKind::Station || m_rowKind == ERowKind::Branch) {
        person.m_pOrg->m_strNazOrg = FitToField(m_strName, *person.m_pOrg, QStringLiteral("NazOrg"));
        person.m_strJmeno = FitToField(m_head.first, person, QStringLiteral("Jmeno"));
        person.m_strPrijmeni = FitToField(m_head.second, person, QStringLiteral("Prijmeni"));
        person.m_strTitulPred = FitToField(m_head.titlesBefore, person, QStringLiteral("TitulPred"));
        person.m_strTitulZa = FitToField(m_head.titlesAfter, person, QStringLiteral("TitulZa"));
        person.m_strOrgKontakt = QStringLiteral("1");
        CExcelTableContacts::UpdateRecord();
        // The keys are known only after the base has written the person; the contacts and the
        // address of the later rows hang on them.
        m_nHeadPersonKey = person.GetKey();
        m_nHeadOrgKey = person.m_nOrg;
    } else {
        // Only a station's and a branch's rows are persons.
        person.CancelUpdate();
    }
    // The head person's key survives an ignored row, so without this return the row's cells would
    // become that person's contacts.
    if (m_rowKind == ERowKind::Ignored)
        return;
    if (m_nHeadPersonKey != kPseudoNullLong)
        WritePersonContacts();
    if (m_rowKind == ERowKind::StationStreet || m_rowKind == ERowKind::BranchStreet) {
        StoreOrgAddress();
        // Rows after the street row belong to no head person until the next station or branch.
        m_nHeadPersonKey = kPseudoNullLong;
        m_nHeadOrgKey = kPseudoNullLong;
    }
}

void CExcelTableQbvKontaktyKhs::Merge(const char16_t* kind, const QString& main, const QString& text,
                                      const QString& description)
{
    // The order runs on through the rows of a block: two contacts from the head row get 1 and 2,
    // the first one from a further row 3. ClassifyRow restarts it with the next station or branch.
    MergePersonContact(*m_pContacts, {.person = m_nHeadPersonKey,
                                      .kind = kind,
                                      .order = ++m_nContactCount,
                                      .main = main,
                                      .text = text,
                                      .description = description});
}

// The sequence of the calls decides the contacts' order: mobile, telephone, e-mail or web, fax.
// What surrounds a number in its cell becomes the description.
void CExcelTableQbvKontaktyKhs::WritePersonContacts()
{
    const QString yes = QStringLiteral("A");
    if (const SSplit mobile = SplitPhone(m_strMobile); !mobile.text.isEmpty())
        Merge(QelContactKind::kMobil, yes, mobile.text, mobile.rest);
    if (const SSplit phone = SplitPhone(m_strPhone); !phone.text.isEmpty())
        Merge(QelContactKind::kTelefon, yes, phone.text, phone.rest);
    const bool web = m_strEmail.size() >= 4 && m_strEmail.startsWith(QLatin1String("www"));
    if (!m_strEmail.isEmpty())
        Merge(web ? QelContactKind::kWeb : QelContactKind::kEmail, QStringLiteral("N"), m_strEmail, QString());
    if (const SSplit fax = SplitPhone(m_strFax); !fax.text.isEmpty())
        Merge(QelContactKind::kFax, yes, fax.text, fax.rest);
}

// Opens the head person's organisation by its key and writes the address through the joined
// lookup. The set is still open from the previous street row, so it is closed before the new
// filter is used. When no organisation is found, nothing is written and no error is raised.
void CExcelTableQbvKontaktyKhs::StoreOrgAddress()
{
    CRsOrg& orgs = *m_pOrgAddresses;
    if (orgs.IsOpen())
        orgs.Close();
    orgs.SetFilter(orgs.GetSourceName() + QStringLiteral(".nOrg = ") + QString::number(m_nHeadOrgKey));
    orgs.OpenOrThrow();
    if (orgs.IsEOF())
        return;
    orgs.Edit();
    CRsAdresy& address = *orgs.m_pAdresy;
    address.m_strMisto = FitToField(m_strAddressLine, address, QStringLiteral("Misto"));
    address.m_strUlice = FitToField(m_strStreet, address, QStringLiteral("Ulice"));
    address.m_strPSC = FitToField(m_strPostCode, address, QStringLiteral("PSC"));
    if (!orgs.Update())
        ZyrThrowDbError(QStringLiteral("Adresu organizace '") + ZyrQuotedValue(orgs.m_strNazOrg) +
                        QStringLiteral("' nelze uložit !"));
}
