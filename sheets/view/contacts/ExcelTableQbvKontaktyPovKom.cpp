/*
 * Works through the list as a state machine: ScanLabel names a row by its first cell, Store puts
 * the cells into m_commission or m_member, and UpdateRecord writes when a member's closing note is
 * reached. A commission's own rows are gathered first and stored as a workplace, its contacts and
 * a group when the first member appears, because the member's resource needs the keys of the
 * workplace and the group. The resource is written together with its person, then come the
 * person's contacts and function. The previous label, the counters and the keys carry the state
 * from row to row, and BeforeImport resets them.
 */
#include "sheets/view/contacts/ExcelTableQbvKontaktyPovKom.h"

#include "framework/data/database/ZyrDatabase.h"
#include "framework/data/errors/ZyrDbError.h"
#include "framework/data/transaction/ZyrTransaction.h"
#include "framework/data/transaction/ZyrTransactionScope.h"
#include "framework/office/ZyrMsExcelColumn.h"
#include "framework/util/TextHelpers.h"
#include "product/core/QelContactKinds.h"
#include "registers/organisations/RsAdresy.h"
#include "registers/organisations/RsFunkce.h"
#include "registers/organisations/RsOrg.h"
#include "registers/organisations/RsOrgStrukt.h"
#include "registers/organisations/RsSpoje.h"
#include "registers/persons/RsOsoby.h"
#include "registers/persons/RsOsobyFunkce.h"
#include "registers/resources/RsAnZdroje.h"
#include "registers/resources/RsSkupiny.h"
#include "registers/sites/RsBudovy.h"
#include "registers/sites/RsPracov.h"
#include "sheets/view/base/ExcelExchange.h"

namespace {

// The group kind of a flood commission.
constexpr char16_t kFloodCommissionKind[] = u"170AFA03-2C3F-45A6-85D4-E531B558D715";
// The unit of a member's function, which the list does not name.
const QString kUnknownUnit = QStringLiteral("Neuvedeno");

// Two digits at least ("PK01", "PK01/03").
QString TwoDigits(int number)
{
    return QStringLiteral("%1").arg(number, 2, 10, QLatin1Char('0'));
}

// The header label of a commission of the kind.
QString CommissionLabel(CExcelTableQbvKontaktyPovKom::ELabel kind)
{
    using ELabel = CExcelTableQbvKontaktyPovKom::ELabel;
    // The texts must equal those in ScanLabel's table to the last blank, as Store removes them
    // from the cell to get the bare name.
    return kind == ELabel::RegionCommission ? QStringLiteral("Povodňová komise kraje : ")
           : kind == ELabel::TownCommission ? QStringLiteral("Povodňová komise obce : ")
                                            : QStringLiteral("Povodňová komise : ");
}

// A unit found or made by its name in the organisation of its name, below the root.
void UseFloodUnit(CRsOrgStrukt& unit)
{
    // The lookups that are needed are set up first; RemoveUnusedLookups comes last and would
    // otherwise take them out.
    CExcelTable::UseFoundOrMade(unit);
    unit.SetAutoRootUnit(true);
    CExcelTable::UseOrgByName(*unit.m_pOrg);
    unit.RemoveUnusedLookups();
}

// A function found or made by its name in such a unit.
void UseFloodFunction(CRsFunkce& function)
{
    CExcelTable::UseFoundOrMade(function);
    UseFloodUnit(*function.m_pOrgStrukt);
    function.RemoveUnusedLookups();
}

} // namespace

CExcelTableQbvKontaktyPovKom::CExcelTableQbvKontaktyPovKom(CExcelExchange* exchange, int tableNumber)
    : CExcelSheetOf(exchange, tableNumber)
{
    m_bAppendOnly = true;
    m_bAskOnError = false;
    m_nBlankRowsTolerated = 3;
}

CExcelTableQbvKontaktyPovKom::~CExcelTableQbvKontaktyPovKom() = default;

const CExcelTableQbvKontaktyPovKom::Columns& CExcelTableQbvKontaktyPovKom::GetColumns() const
{
    // The rules read every column: what a cell holds depends on the label of its row.
    static const Columns columns{
        Column::Computed("S1", "S1", 100), Column::Computed("S2", "S2", 100), Column::Computed("S3", "S3", 100),
        Column::Computed("S4", "S4", 100), Column::Computed("S5", "S5", 100), Column::Computed("S6", "S6", 100),
        Column::Computed("S7", "S7", 100), Column::Computed("S8", "S8", 100), Column::Computed("S9", "S9", 100),
    };
    return columns;
}

QString CExcelTableQbvKontaktyPovKom::CellText(int number) const
{
    // Only the numbers 1 to 9 have a column in GetColumns.
    return ValueOf(Cell(QStringLiteral("S") + QString::number(number)));
}

std::unique_ptr<CRsAnZdrojeSily> CExcelTableQbvKontaktyPovKom::CreateSet()
{
    // Each nested lookup is set up before its parent's RemoveUnusedLookups. Besides the resources'
    // set, four helper sets are made here that live through the import; BeforeImport opens them
    // empty and needs them to exist.
    auto set = NewSet();
    UseOrgByName(*set->m_pOrg);
    CRsOsoby& person = *set->m_pOsoby;
    UseFoundOrMade(person);
    UseOrgByName(*person.m_pOrg);
    UseFoundOrMade(*person.m_pAdresyTrv);
    person.RemoveUnusedLookups();
    UseFloodUnit(*set->m_pOrgStrukt);
    UseFloodFunction(*set->m_pFunkce);
    set->RemoveUnusedLookups();

    CZyrDatabase* database = GetExchange()->GetDatabase();
    m_pWorkplaces = std::make_unique<CRsPracov>(database);
    m_pWorkplaces->Initialize();
    // StoreCommission gives the workplace no IdePracov, so that key is left out of the check for
    // an existing row.
    m_pWorkplaces->SkipIdePracovUniqueKey();
    UseFoundOrMade(*m_pWorkplaces->m_pBudovy);
    UseFoundOrMade(*m_pWorkplaces->m_pBudovy->m_pAdresy);
    m_pWorkplaces->m_pBudovy->RemoveUnusedLookups();
    m_pWorkplaces->RemoveUnusedLookups();
    m_pGroups = std::make_unique<CRsSkupiny>(database);
    m_pGroups->InitializeWithoutLookups();
    m_pContacts = std::make_unique<CRsSpoje>(database);
    m_pContacts->InitializeWithoutLookups();
    m_pFunctions = std::make_unique<CRsOsobyFunkce>(database);
    m_pFunctions->Initialize();
    // This function lookup is separate from the resource's own, so both are set up the same way
    // and find the same function by its name.
    UseFloodFunction(*m_pFunctions->m_pFunkce);
    m_pFunctions->RemoveUnusedLookups();
    return set;
}

std::vector<CZyrRecordset*> CExcelTableQbvKontaktyPovKom::GetMemoLookups()
{
    // The same organisation is reached by several paths, and each path has a lookup object of its
    // own that must be listed. The pointers remain owned by Set() and m_pFunctions, so the list is
    // good only while these live.
    CRsAnZdrojeSily& resource = Set();
    CRsOsoby& person = *resource.m_pOsoby;
    CRsFunkce& function = *resource.m_pFunkce;
    CRsFunkce& held = *m_pFunctions->m_pFunkce;
    return {resource.m_pOrg,
            &person,
            person.m_pOrg,
            resource.m_pOrgStrukt,
            resource.m_pOrgStrukt->m_pOrg,
            &function,
            function.m_pOrgStrukt,
            function.m_pOrgStrukt->m_pOrg,
            &held,
            held.m_pOrgStrukt,
            held.m_pOrgStrukt->m_pOrg};
}

void CExcelTableQbvKontaktyPovKom::BeforeImport()
{
    ConfirmReplace(QStringLiteral("Import nahradí všechny osoby, organizace, pracoviště, budovy, skupiny a zdroje "
                                  "vlastního uzlu. Pokračovat ?"));
    const QString node = QStringLiteral("nUzlu = ") + QString::number(GetOwnNode());
    // The order goes from the referring tables to those referred to: resources first, as they
    // point to persons, functions, groups and workplaces; then contacts and held functions;
    // addresses last, since persons and buildings use them. The condition limits the deletion to
    // the own node.
    for (const char* table : {"AnZdroje", "Spoje", "OsobyFunkce", "Funkce", "OrgStrukt", "Osoby", "Org", "Skupiny",
                              "Pracov", "Budovy", "Adresy"})
        DeleteLogged(QLatin1String(table), QLatin1Char('g') + QLatin1String(table), node);
    m_label = ELabel::None;
    m_prevLabel = ELabel::None;
    m_nCommissionNumber = 0;
    m_nPersonNumber = 0;
    // A null key means that the current commission has not been stored yet; Store tests it at each
    // member.
    m_nWorkplaceKey = kPseudoNullLong;
    m_nGroupKey = kPseudoNullLong;
    if (!m_pWorkplaces->OpenEmpty() || !m_pGroups->OpenEmpty() || !m_pContacts->OpenEmpty() ||
        !m_pFunctions->OpenEmpty())
        ZyrThrowDbError(QStringLiteral("Nepodařilo se otevřít pracoviště, skupiny, spojení a funkce osob !"));
}

// The label may stand anywhere in the cell, and the first entry found decides. "Poznámka:" occurs
// in two places of the list, so the label before it is needed: after "PSČ:" it is the commission's
// note, after "Telefon domů:" the member's. The previous label has to be the last one recognised,
// not simply that of the row above.
CExcelTableQbvKontaktyPovKom::ELabel CExcelTableQbvKontaktyPovKom::ScanLabel(const QString& cell, ELabel previous)
{
    const struct
    {
        const char* label;
        ELabel kind;
    } labels[] = {
        {"Povodňová komise : ", ELabel::Commission},
        {"Povodňová komise kraje : ", ELabel::RegionCommission},
        {"Povodňová komise obce : ", ELabel::TownCommission},
        {"Název:", ELabel::Name},
        {"Obec:", ELabel::Town},
        {"Ulice:", ELabel::Street},
        {"Číslo popisné:", ELabel::HouseNumber},
        {"PSČ:", ELabel::PostCode},
        {"Poznámka:", ELabel::CommissionNote},
        {"Jméno:", ELabel::Member},
        {"Adresa práce:", ELabel::WorkAddress},
        {"Adresa domů:", ELabel::HomeAddress},
        {"Telefon domů:", ELabel::HomePhone},
    };
    for (const auto& entry : labels) {
        if (!cell.contains(QString::fromUtf8(entry.label)))
            continue;
        // A note right after the postcode is the commission's; any other ends a member's block.
        if (entry.kind == ELabel::CommissionNote && previous != ELabel::PostCode)
            return ELabel::MemberNote;
        return entry.kind;
    }
    return ELabel::None;
}

// Takes the first run of digits and blanks as the postcode. "500 03 Hradec Králové" is read up to
// the "H", which gives the town "Hradec Králové" and the postcode "50003".
CExcelTableQbvKontaktyPovKom::SHomeTown CExcelTableQbvKontaktyPovKom::SplitHomeTown(const QString& value)
{
    SHomeTown result{value, QString()};
    // A text this short has no room for a town next to a five-digit postcode and is taken as the
    // town whole.
    if (value.size() <= 5)
        return result;
    result.town.remove(QLatin1Char(','));
    QString& code = result.postCode;
    // Iterating over a const reference keeps the loop from detaching the string; the town itself
    // is changed only after the loop.
    for (const QChar c : std::as_const(result.town)) {
        if (c.isDigit())
            code += c;
        else if (c == QLatin1Char(' ') && !code.isEmpty())
            code += c;
        else if (!code.isEmpty())
            break;
    }
    // The code still has its blanks here, just as they stand in the text; stripped of them first,
    // "50003" would not be found in "500 03 Hradec Králové".
    if (!code.isEmpty())
        result.town.remove(code);
    code.remove(QLatin1Char(' '));
    return result;
}

// Writes nothing of the member itself: the cells are only collected until UpdateRecord finds the
// closing note. What the columns mean depends on the label, for instance the ninth is the crisis
// telephone on the name row, the mobile on the work row and the fax on the last telephone row.
void CExcelTableQbvKontaktyPovKom::Store(CRsAnZdrojeSily&)
{
    m_label = ScanLabel(CellText(1), m_prevLabel);
    switch (m_label) {
    case ELabel::Commission:
    case ELabel::RegionCommission:
    case ELabel::TownCommission: {
        QString name = QString(CellText(1)).remove(CommissionLabel(m_label));
        // Region and town headers may give just the place: "Povodňová komise obce : Dolní Lhota"
        // leaves "Dolní Lhota", which becomes "Povodňová komise Dolní Lhota". A name that already
        // contains "komise" stays as it is.
        if (m_label != ELabel::Commission && !name.contains(QStringLiteral("komise")))
            name.prepend(QStringLiteral("Povodňová komise "));
        m_commission = SCommission();
        m_commission.name = name;
        // Counted at the header, so a commission without members uses up a number although it is
        // never stored.
        ++m_nCommissionNumber;
        // Clearing the keys makes the next member store this commission instead of joining the
        // previous one, and its members are numbered from 1 again.
        m_nWorkplaceKey = kPseudoNullLong;
        m_nGroupKey = kPseudoNullLong;
        m_nPersonNumber = 0;
        break;
    }
    case ELabel::Town:
        m_commission.town = CellText(2);
        break;
    case ELabel::Street:
        m_commission.street = CellText(2);
        m_commission.phone = CellText(4);
        break;
    case ELabel::HouseNumber:
        m_commission.houseNumber = CellText(2);
        m_commission.fax = CellText(4);
        break;
    case ELabel::PostCode:
        m_commission.postCode = QString(CellText(2)).remove(QLatin1Char(' '));
        m_commission.email = CellText(4);
        break;
    case ELabel::CommissionNote:
        m_commission.note = CellText(2);
        m_commission.web = CellText(4);
        break;
    case ELabel::Member: {
        // The name is taken apart first, so that a name that fails writes nothing of the row.
        const SPersonName split = SplitPersonName(CellText(2));
        // The commission is written with its first member, once.
        if (m_nWorkplaceKey == kPseudoNullLong)
            StoreCommission();
        ++m_nPersonNumber;
        // Starts from an empty member, so that a row missing from this block does not leave the
        // previous member's address or telephones in place.
        m_member = SMember{};
        // The surname stands first.
        m_member.name = split;
        std::swap(m_member.name.first, m_member.name.second);
        m_member.role = CellText(5);
        m_member.function = CellText(7);
        m_member.crisisPhone = CellText(9);
        break;
    }
    case ELabel::WorkAddress: {
        const QString value = CellText(2);
        const qsizetype comma = value.indexOf(QLatin1Char(','));
        // Only the first comma divides: "Městský úřad, Náměstí 1, Lhota" gives the organisation
        // "Městský úřad", and all the rest goes to the person's note. Without a comma the whole
        // cell is the organisation.
        m_member.workOrg = comma < 0 ? value : value.left(comma);
        m_member.workRest = comma < 0 ? QString() : value.mid(comma + 1);
        m_member.mobile = CellText(9);
        break;
    }
    case ELabel::HomeAddress: {
        const QString value = CellText(2);
        const qsizetype comma = value.indexOf(QLatin1Char(','));
        // "Dlouhá 5, 500 03 Hradec Králové" gives the street "Dlouhá 5" and leaves the rest to
        // SplitHomeTown. Without a comma there is no street and the whole cell is taken as the
        // town.
        m_member.homeStreet = comma < 0 ? QString() : value.left(comma);
        const SHomeTown home = SplitHomeTown(comma < 0 ? value : value.mid(comma + 1));
        m_member.homeTown = home.town;
        m_member.homePostCode = home.postCode;
        m_member.homePhone = CellText(9);
        break;
    }
    case ELabel::HomePhone:
        m_member.phoneAtHome = CellText(2);
        m_member.email = CellText(4);
        m_member.fax = CellText(9);
        break;
    case ELabel::MemberNote:
        m_member.note = CellText(2);
        break;
    case ELabel::Name:
    case ELabel::None:
        break;
    }
    // Rows without a label do not count, so a blank row between "PSČ:" and "Poznámka:" does not
    // turn the commission's note into a member's.
    if (m_label != ELabel::None)
        m_prevLabel = m_label;
}

QString CExcelTableQbvKontaktyPovKom::CommissionId() const
{
    return QStringLiteral("PK") + TwoDigits(m_nCommissionNumber);
}

// The workplace is written together with its building and the building's address, which are filled
// through the lookups between AddNew and Update. It comes first because the contacts need its key.
// The group has no link to the workplace here; the two meet in the members' resources, which hold
// both keys.
void CExcelTableQbvKontaktyPovKom::StoreCommission()
{
    CRsPracov& workplace = *m_pWorkplaces;
    workplace.AddNew();
    CRsBudovy& building = *workplace.m_pBudovy;
    CRsAdresyBudovy& address = *building.m_pAdresy;
    const SCommission& c = m_commission;
    address.m_strMisto = FitToField(c.town, address, QStringLiteral("Misto"));
    address.m_strUlice = FitToField(c.houseNumber.isEmpty() ? c.street : c.street + QLatin1Char(' ') + c.houseNumber,
                                    address, QStringLiteral("Ulice"));
    address.m_strPSC = FitToField(c.postCode, address, QStringLiteral("PSC"));
    building.m_strNazBudovy = FitToField(c.name, building, QStringLiteral("NazBudovy"));
    workplace.m_strNazPracov = FitToField(c.name, workplace, QStringLiteral("NazPracov"));
    workplace.m_strJeKrizRiz = QStringLiteral("A");
    if (!workplace.Update())
        ZyrThrowDbError(QStringLiteral("Pracoviště '") + c.name + QStringLiteral("' nelze uložit !"));
    m_nWorkplaceKey = workplace.GetKey();

    const struct
    {
        const QString& text;
        const char16_t* kind;
        bool crisis;
    } contacts[] = {
        {c.phone, QelContactKind::kTelefon, true},
        {c.fax, QelContactKind::kFax, true},
        {c.email, QelContactKind::kEmail, true},
        {c.web, QelContactKind::kWeb, false},
    };
    long order = 0;
    CRsSpoje& contact = *m_pContacts;
    for (const auto& entry : contacts) {
        const QString text = FitToField(entry.text, contact, QStringLiteral("KodSpoje"));
        // An empty cell adds no contact and takes no order number: with a telephone and an e-mail
        // but no fax, the two get 1 and 2.
        if (text.isEmpty())
            continue;
        contact.AddNew();
        contact.m_nPracov = m_nWorkplaceKey;
        contact.m_nTypuSpoje = ContactKind(entry.kind);
        contact.m_strKodSpoje = text;
        contact.m_strJeHlavni = QStringLiteral("A");
        // The web address is the one contact that is not marked for a crisis.
        if (entry.crisis)
            contact.m_strJeKrizovy = QStringLiteral("A");
        contact.m_nPorCisSpoje = ++order;
        if (!contact.Update())
            ZyrThrowDbError(QStringLiteral("Spojení '") + ZyrQuotedValue(text) + QStringLiteral("' nelze uložit !"));
    }

    CRsSkupiny& group = *m_pGroups;
    group.AddNew();
    group.m_strNazSkupiny = FitToField(c.name, group, QStringLiteral("NazSkupiny"));
    // The same identifier begins the members' own: the group "PK03" has the resources "PK03/01",
    // "PK03/02" and so on.
    group.m_strIdeSkupiny = CommissionId();
    group.m_nTypuSkupiny = ContactKind(kFloodCommissionKind);
    group.m_strPozn = FitToField(c.note, group, QStringLiteral("Pozn"));
    if (!group.Update())
        ZyrThrowDbError(QStringLiteral("Skupinu '") + c.name + QStringLiteral("' nelze uložit !"));
    m_nGroupKey = group.GetKey();
}

// Fills the resource and the fields of its lookups but writes nothing; the Update that follows
// does. The second member of the third commission with the role "člen" gets the identifier
// "PK03/02" and the name "PK03/02 člen". The keys of the group and the workplace were set by
// StoreCommission at the first member.
void CExcelTableQbvKontaktyPovKom::FillPersonResource()
{
    CRsAnZdrojeSily& resource = Set();
    const SMember& m = m_member;
    const QString ident = CommissionId() + QLatin1Char('/') + TwoDigits(m_nPersonNumber);
    resource.m_strIdeAnZdroje = FitToField(ident, resource, QStringLiteral("IdeAnZdroje"));
    resource.m_strNazAnZdroje = FitToField(ident + QLatin1Char(' ') + m.role, resource, QStringLiteral("NazAnZdroje"));
    resource.m_nPorSkupiny = m_nPersonNumber;
    resource.m_nSkupiny = m_nGroupKey;
    resource.m_nPracov = m_nWorkplaceKey;
    resource.m_strMnoStav = QStringLiteral("1");
    const QString workOrg = m.workOrg.trimmed();
    // An organisation is required, as the resource, the person, the unit and the function are all
    // tied to one by its name.
    if (workOrg.isEmpty())
        ZyrThrowDbError(QStringLiteral("V Adresa práce nebyla nalezena organizace !"));
    // Fitted once and then used for every lookup of this resource, so that all of them arrive at
    // the same organisation.
    const QString orgName = FitToField(workOrg, *resource.m_pOrg, QStringLiteral("NazOrg"));
    resource.m_pOrg->m_strNazOrg = orgName;
    CRsOsoby& person = *resource.m_pOsoby;
    person.m_pOrg->m_strNazOrg = orgName;
    person.m_strJmeno = FitToField(m.name.first, person, QStringLiteral("Jmeno"));
    person.m_strPrijmeni = FitToField(m.name.second, person, QStringLiteral("Prijmeni"));
    person.m_strTitulPred = FitToField(m.name.titlesBefore, person, QStringLiteral("TitulPred"));
    person.m_strTitulZa = FitToField(m.name.titlesAfter, person, QStringLiteral("TitulZa"));
    // What followed the organisation in the work address comes first, then the member's note:
    // "Náměstí 1, Lhota; zástupce". The separator is left out when either part is empty.
    QString note = m.workRest.trimmed();
    if (!m.note.trimmed().isEmpty())
        note += (note.isEmpty() ? QString() : QStringLiteral("; ")) + m.note.trimmed();
    person.m_strPoznOsoby = FitToField(note, person, QStringLiteral("PoznOsoby"));
    CRsAdresy& home = *person.m_pAdresyTrv;
    home.m_strUlice = FitToField(m.homeStreet, home, QStringLiteral("Ulice"));
    home.m_strPSC = FitToField(m.homePostCode, home, QStringLiteral("PSC"));
    home.m_strMisto = FitToField(m.homeTown, home, QStringLiteral("Misto"));
    // A member without a function is a valid resource; the unit and function lookups are then left
    // unfilled.
    if (m.function.trimmed().isEmpty())
        return;
    CRsOrgStrukt& unit = *resource.m_pOrgStrukt;
    CRsFunkce& function = *resource.m_pFunkce;
    unit.m_pOrg->m_strNazOrg = orgName;
    function.m_pOrgStrukt->m_pOrg->m_strNazOrg = orgName;
    unit.m_strNazOrgStrukt = kUnknownUnit;
    function.m_pOrgStrukt->m_strNazOrgStrukt = kUnknownUnit;
    function.m_strNazFunkce = FitToField(m.function, function, QStringLiteral("NazFunkce"));
}

void CExcelTableQbvKontaktyPovKom::UpdateRecord()
{
    if (m_label != ELabel::MemberNote) {
        // Only the member's closing note writes a resource.
        m_pRecordset->CancelUpdate();
        return;
    }
    FillPersonResource();
    CExcelTableContacts::UpdateRecord();
    // The person's key is there only after the resource has been written, because the person is
    // found or added along with it.
    const long person = Set().m_nOsoby;
    WritePersonContacts(person);
    WritePersonFunction(person);
}

// The table decides what each telephone means: the crisis number is not the main one, and the
// number at home is marked as permanent. Its sequence also gives the order, where empty texts are
// skipped without leaving a gap.
void CExcelTableQbvKontaktyPovKom::WritePersonContacts(long person)
{
    const QString yes = QStringLiteral("A");
    const QString no = QStringLiteral("N");
    const SMember& m = m_member;
    const struct
    {
        const QString& text;
        const char16_t* kind;
        const QString& main;
        const QString& crisis;
        const QString& permanent;
    } contacts[] = {
        {m.email, QelContactKind::kEmail, yes, no, no},         {m.crisisPhone, QelContactKind::kTelefon, no, yes, no},
        {m.mobile, QelContactKind::kMobil, yes, no, no},        {m.homePhone, QelContactKind::kTelefon, yes, no, no},
        {m.phoneAtHome, QelContactKind::kTelefon, no, no, yes}, {m.fax, QelContactKind::kFax, yes, no, no},
    };
    long order = 0;
    for (const auto& entry : contacts) {
        if (entry.text.isEmpty())
            continue;
        MergePersonContact(*m_pContacts, {.person = person,
                                          .kind = entry.kind,
                                          .order = ++order,
                                          .main = entry.main,
                                          .text = entry.text,
                                          .description = QString(),
                                          .crisis = entry.crisis,
                                          .permanent = entry.permanent});
    }
}

// Ties the person to the function it holds, in a row apart from the resource. The organisation,
// the unit and the function are filled by name through the nested lookups, and the person by its
// key, so the resource must have been written before.
void CExcelTableQbvKontaktyPovKom::WritePersonFunction(long person)
{
    if (m_member.function.trimmed().isEmpty())
        return;
    CRsOsobyFunkce& row = *m_pFunctions;
    CZyrDatabase* database = GetExchange()->GetDatabase();
    // The scope covers the function alone, after the resource and the contacts have been written,
    // so a failure costs the member no more than this row.
    CZyrTransactionScope scope(*database);
    try {
        row.AddNew();
        CRsFunkce& function = *row.m_pFunkce;
        CRsOrgStrukt& unit = *function.m_pOrgStrukt;
        unit.m_pOrg->m_strNazOrg = FitToField(m_member.workOrg, *unit.m_pOrg, QStringLiteral("NazOrg"));
        unit.m_strNazOrgStrukt = kUnknownUnit;
        function.m_strNazFunkce = FitToField(m_member.function, function, QStringLiteral("NazFunkce"));
        row.m_nOsoby = person;
        row.m_strJeHlavni = QStringLiteral("A");
        if (!row.Update())
            ZyrThrowDbError(QStringLiteral("Funkci '") + ZyrQuotedValue(function.m_strNazFunkce) +
                            QStringLiteral("' nelze uložit !"));
        scope.Commit();
    } catch (const CDBException& e) {
        // The member stays without the function; the import goes on.
        if (row.m_nEditMode != CRecordset::noMode)
            row.CancelUpdate();
        // The unfinished AddNew is given up before the rollback, so that the set holds no pending
        // row. The log is written only if the exchange has a command.
        scope.Rollback();
        if (CZyrTransaction* command = static_cast<CExcelExchange*>(GetExchange())->GetCommand())
            command->WriteLog(e.m_strError);
        // The set serves all members, so it is opened afresh for the next one. If even that fails,
        // the error leaves this handler and is not swallowed like the first.
        row.Close();
        if (!row.OpenEmpty())
            ZyrThrowDbError(QStringLiteral("Nepodařilo se otevřít funkce osob !"));
    }
}
