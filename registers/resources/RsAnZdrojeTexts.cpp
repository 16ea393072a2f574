// The derived texts of a resource row: its owner's names, addresses and contacts, grade,
// specialty and clearance, the unit and the parameter, and the quantities in the other units.

#include "framework/data/ZyrClock.h"
#include "framework/util/NumberText.h"
#include "framework/util/ZyrNumber.h"
#include "product/core/KodEnums.h"
#include "product/core/QelContactKinds.h"
#include "registers/organisations/RsAdresy.h"
#include "registers/organisations/RsFunkce.h"
#include "registers/organisations/RsOrg.h"
#include "registers/organisations/RsOrgStrukt.h"
#include "registers/organisations/RsSpoje.h"
#include "registers/persons/RsOsoby.h"
#include "registers/persons/RsOsobyVojak.h"
#include "registers/resources/RsAnZdroje.h"
#include "registers/sites/RsBudovy.h"
#include "registers/sites/RsPracov.h"

#include <array>

namespace {

constexpr long kContactRowset = 5;
constexpr int kQuantityDecimals = 5;
const QString kYes = QStringLiteral("A");

// Appends the part after the separator, the separator only behind a text already there.
void Append(QString& text, const QString& part, const QString& separator)
{
    // An empty part brings no separator either, so a missing title, street or contact leaves no
    // gap in the text.
    if (part.isEmpty())
        return;
    if (!text.isEmpty())
        text += separator;
    text += part;
}

struct SContactKind
{
    // Contact rows carry the numeric key of their type, not this GUID, so ContactKind asks the
    // database for the key of each GUID.
    const char16_t* guid;
    const char* label;
    int group; // the place in the contacts by kind, -1 for none
};

// The built-in contact kinds with a label; the six grouped ones in the order of their lines.
constexpr std::array<SContactKind, 11> kContactKinds = {{
    {QelContactKind::kTelefon, "tel: ", 1},
    {QelContactKind::kMobil, "mob: ", 0},
    {QelContactKind::kEmail, "e-mail: ", 2},
    {QelContactKind::kWeb, "web: ", 3},
    {QelContactKind::kFax, "fax: ", 4},
    {QelContactKind::kIp, "ip: ", 5},
    {QelContactKind::kDalnopis, "dálnopis: ", -1},
    {QelContactKind::kModem, "modem: ", -1},
    {QelContactKind::kSkype, "skype: ", -1},
    {QelContactKind::kIcq, "icq: ", -1},
    {QelContactKind::kDatSchr, "dat.s.: ", -1},
}};
// Has to be one more than the highest group above, because the group is the index into an array of
// this size in LoadContactsByType.
constexpr int kContactGroups = 6;
// E-mail and web addresses speak for themselves.
constexpr int kFirstUnlabelledGroup = 2;
constexpr int kLastUnlabelledGroup = 3;

// Goes through the table and returns the first kind whose key equals the given one. Null means no
// database, no type or a type without an entry here; one caller then shows the contact without a
// label and the other leaves it out.
const SContactKind* ContactKind(const CZyrDatabase* database, long typeKey)
{
    if (!database || typeKey == 0 || typeKey == kPseudoNullLong)
        return nullptr;
    for (const SContactKind& kind : kContactKinds) {
        if (database->GetTypeKey(QString::fromUtf16(kind.guid)) == typeKey)
            return &kind;
    }
    return nullptr;
}

// The four owners whose contacts a row shows.
enum EOwner
{
    // These values index the arrays of keys, flags and target texts below, so those arrays have to
    // list the owners in this same order. kOwners is their number and has to stay last.
    kPerson,
    kWorkplace,
    kUnitWorkplace,
    kOrganisation,
    kOwners
};

} // namespace

CRsAnZdroje::~CRsAnZdroje() = default;

// The joined owner text is put together from the name, the address and the contacts, so their
// parts are switched on along with it.
void CRsAnZdroje::UseOwnerLookups()
{
    m_bOwnerFull = true;
    UseOsobyFull();
    UseOsobyAdresy();
    UseOsobySpoje();
}

QString CRsAnZdroje::GetContactLabel(long typeKey) const
{
    const SContactKind* kind = ContactKind(GetDatabase(), typeKey);
    return kind ? QString::fromUtf8(kind->label) : QString();
}

// Prepares what the owner texts need: the owners and their addresses joined under fixed aliases,
// the contacts recordset that OpenRowContacts filters for each row, and the fetched columns. The
// builders ask for fields by these aliases, such as AdrTrv.Ulice or OSPrac.nPracov, so an alias
// changed here has to change there too. An owner whose lookup is absent is passed over.
void CRsAnZdroje::JoinContactLookups()
{
    // Each step joins only the lookups named here.
    const auto join = [](CZyrRecordset* lookup, const char* alias = nullptr) {
        // A parent goes through this before its children, since its own lookups may not exist
        // until it has been initialised.
        lookup->Initialize();
        lookup->SetUsed();
        // Addresses, workplaces and buildings are each joined more than once, and the alias keeps
        // their columns apart.
        if (alias)
            lookup->SetSourceName(QString::fromLatin1(alias));
    };
    if (m_pOrg) {
        join(m_pOrg);
        join(m_pOrg->m_pAdresy, "AdrOrg");
    }
    if (m_pOrgStrukt) {
        join(m_pOrgStrukt);
        join(m_pOrgStrukt->m_pPracov, "OSPrac");
        join(static_cast<CRsPracov*>(m_pOrgStrukt->m_pPracov.get())->m_pBudovy, "OSPracBud");
        join(static_cast<CRsPracov*>(m_pOrgStrukt->m_pPracov.get())->m_pBudovy->m_pAdresy, "OSAdrPrac");
    }
    if (m_pFunkce)
        join(m_pFunkce);
    if (m_pOsoby) {
        join(m_pOsoby);
        join(m_pOsoby->m_pAdresyPrech, "AdrPrech");
        join(m_pOsoby->m_pAdresyTrv, "AdrTrv");
    }
    if (m_pPracov) {
        join(m_pPracov, "Prac");
        join(m_pPracov->m_pBudovy, "PracBud");
        join(m_pPracov->m_pBudovy->m_pAdresy, "AdrPrac");
    }
    m_pSpoje = std::make_unique<CRsSpoje>(GetDatabase());
    m_pSpoje->InitializeWithoutLookups();
    // These six columns are the ones ContactEntry, ContactOwners and the label search read from a
    // contact.
    m_pSpoje->SetMultiFetch(kContactRowset, QStringLiteral("nTypuSpoje, nOsoby, nOrg, nPracov, KodSpoje, PopisSpoje"));
    // This order is the order of the entries within each contact text.
    m_pSpoje->SetSort(QStringLiteral("PorCisSpoje"));
    // The first four are the owners' keys, from which OpenRowContacts builds its filter; the rest
    // feed the names and addresses.
    QStringList columns = {
        QStringLiteral("Osoby.nOsoby"),    QStringLiteral("Org.nOrg"),        QStringLiteral("Prac.nPracov"),
        QStringLiteral("OSPrac.nPracov"),  QStringLiteral("Osoby.TitulPred"), QStringLiteral("Osoby.TitulZa"),
        QStringLiteral("Osoby.Jmeno"),     QStringLiteral("Osoby.Prijmeni"),  QStringLiteral("Osoby.IdeOsoby"),
        QStringLiteral("AdrTrv.Ulice"),    QStringLiteral("AdrTrv.Misto"),    QStringLiteral("AdrTrv.PSC"),
        QStringLiteral("AdrPrech.Ulice"),  QStringLiteral("AdrPrech.Misto"),  QStringLiteral("AdrPrech.PSC"),
        QStringLiteral("AdrPrac.Ulice"),   QStringLiteral("AdrPrac.Misto"),   QStringLiteral("AdrPrac.PSC"),
        QStringLiteral("OSAdrPrac.Ulice"), QStringLiteral("OSAdrPrac.Misto"), QStringLiteral("OSAdrPrac.PSC"),
        QStringLiteral("AdrOrg.Ulice"),    QStringLiteral("AdrOrg.Misto"),    QStringLiteral("AdrOrg.PSC")};
    if (m_bOrgStruktNazIde)
        columns << QStringLiteral("IdeOrgStrukt") << QStringLiteral("NazOrgStrukt");
    for (const QString& column : columns)
        AddFetchColumn(column, true);
}

void CRsAnZdroje::FetchClearanceColumns()
{
    // BuildClearanceText needs all six columns below, so the flag that runs it is set together
    // with their fetching.
    m_bClearance = true;
    for (const char* column : {"Osoby.KodBezpProv", "Osoby.DatBezpOsvOd", "Osoby.DatBezpOsvDo", "Osoby.KodZvlSku",
                               "Osoby.DatZvlUrcOd", "Osoby.DatZvlUrcDo"})
        AddFetchColumn(QString::fromLatin1(column), true);
}

void CRsAnZdroje::OnBeforeOpen()
{
    CRsBase::OnBeforeOpen();
    // Many of these texts are built by appending, and others are set only when their source has a
    // value. A new derived text belongs in this list as well, or it would keep the value of the
    // previous row.
    for (QString* text : {&m_varOsobyFull,
                          &m_varOsobyFullPrijmeni,
                          &m_varOsobyFullPrijmeniTitulyZa,
                          &m_varOsobyAdresyFull,
                          &m_varPracovAdresyFull,
                          &m_varOrgStruktAdresyFull,
                          &m_varOrgAdresyFull,
                          &m_varOsobySpojeFull,
                          &m_varOsobySpojeFullLine,
                          &m_varPracovSpojeFull,
                          &m_varPracovSpojeFullLine,
                          &m_varOrgStruktSpojeFull,
                          &m_varOrgStruktSpojeFullLine,
                          &m_varOrgSpojeFull,
                          &m_varOrgSpojeFullLine,
                          &m_varOsobyFullIdeAdrSpoj,
                          &m_varHodnost,
                          &m_varCvo,
                          &m_varOrgStruktNazIde,
                          &m_varNazOrgStruktTree,
                          &m_varHodnPar,
                          &m_varMnoStavPom,
                          &m_varMnoStavMan,
                          &m_varMnoStavPozPom,
                          &m_varMnoStavPozMan,
                          &m_varNazSmluvniUrovne,
                          &m_varOpravneni})
        text->clear();
}

void CRsAnZdroje::OnRowChanged()
{
    // Clears the texts for each row and also at the end of the data, where nothing is built
    // afterwards and they stay empty. The call is virtual, so an override in a derived class
    // resets its own values here too.
    OnBeforeOpen();
    if (IsEOF())
        return;
    CRsBase::OnRowChanged();
    BuildOwnerTexts();
    BuildUnitTexts();
    BuildQuantityTexts();
    if (m_bSmluvniUrovne) {
        // A missing level leaves the text empty instead of being looked up as code 0.
        if (const QString level = GetFieldTextByName(QStringLiteral("KodSmluvniUrovne")); !level.isEmpty())
            m_varNazSmluvniUrovne = CKodSmluvniUrovne().CodeListTextAt(TextToLong(level));
    }
    if (m_bClearance)
        BuildClearanceText();
}

// Builds the texts block by block, each behind its own flag, from the columns of the current row.
// The joined owner text has to come after the name, address and contact blocks, because it takes
// their finished results and skips the empty ones.
void CRsAnZdroje::BuildOwnerTexts()
{
    const auto text = [this](const QString& name) { return GetFieldTextByName(name); };
    const QString before = text(QStringLiteral("Osoby.TitulPred"));
    const QString first = text(QStringLiteral("Osoby.Jmeno"));
    const QString surname = text(QStringLiteral("Osoby.Prijmeni"));
    const QString after = text(QStringLiteral("Osoby.TitulZa"));
    const QString blank = QStringLiteral(" ");
    const QString comma = QStringLiteral(", ");
    if (m_bOsobyFull) {
        // Each separator stands before its own part. Ing., Given, Surname and CSc. give "Ing.
        // Given Surname, CSc." here, "Ing. Surname Given, CSc." in the second text and "Surname
        // Given, Ing., CSc." in the third.
        for (const auto& [part, separator] :
             {std::pair{before, blank}, std::pair{first, blank}, std::pair{surname, blank}, std::pair{after, comma}})
            Append(m_varOsobyFull, part, separator);
    }
    if (m_bOsobyFullPrijmeni) {
        for (const auto& [part, separator] :
             {std::pair{before, blank}, std::pair{surname, blank}, std::pair{first, blank}, std::pair{after, comma}})
            Append(m_varOsobyFullPrijmeni, part, separator);
        for (const auto& [part, separator] :
             {std::pair{surname, blank}, std::pair{first, blank}, std::pair{before, comma}, std::pair{after, comma}})
            Append(m_varOsobyFullPrijmeniTitulyZa, part, separator);
    }
    // Street, postcode on the next line, the place after the postcode or on a line of its own.
    const auto address = [&](const char* alias) {
        const QString source = QString::fromLatin1(alias) + QLatin1Char('.');
        QString composed = text(source + QStringLiteral("Ulice"));
        const QString postcode = text(source + QStringLiteral("PSC"));
        const QString place = text(source + QStringLiteral("Misto"));
        // Street "Dlouhá 5", postcode 11000 and place "Praha" give "Dlouhá 5" and below it "11000
        // Praha". Without the street the text starts with the postcode and has no empty line. With
        // all three missing the result is empty, which the callers take as no address.
        Append(composed, postcode, QStringLiteral("\n"));
        if (!place.isEmpty())
            Append(composed, place, postcode.isEmpty() ? QStringLiteral("\n") : blank);
        return composed;
    };
    if (m_bOsobyAdresy) {
        const QString permanent = address("AdrTrv");
        const QString temporary = address("AdrPrech");
        m_varOsobyAdresyFull = permanent;
        // The labels appear only when there is a temporary address. A permanent address alone
        // stands bare, a temporary one alone still gets its label, and with both the permanent one
        // comes first on lines of its own.
        if (!temporary.isEmpty()) {
            if (!permanent.isEmpty())
                m_varOsobyAdresyFull = QStringLiteral("trv.adr.: ") + permanent + QLatin1Char('\n');
            m_varOsobyAdresyFull += QStringLiteral("přech.adr.: ") + temporary;
        }
    }
    if (m_bPracovAdresy) {
        m_varPracovAdresyFull = address("AdrPrac");
        m_varOrgStruktAdresyFull = address("OSAdrPrac");
        m_varOrgAdresyFull = address("AdrOrg");
        if (m_bAddressFallback) {
            // The unit is filled before the workplace. When both are empty, the organisation's
            // address thus reaches the workplace through the unit; in the other order the
            // workplace would stay empty.
            if (m_varOrgStruktAdresyFull.isEmpty())
                m_varOrgStruktAdresyFull = m_varOrgAdresyFull;
            if (m_varPracovAdresyFull.isEmpty())
                m_varPracovAdresyFull = m_varOrgStruktAdresyFull;
        }
    }
    if (m_bOsobySpoje || m_bPracovSpoje) {
        // The two loaders fill different texts: the one by type writes only the Line texts, so in
        // that mode m_varOsobySpojeFull adds nothing to the joined owner text below.
        if (m_bContactsByType)
            LoadContactsByType();
        else
            LoadContactLines();
    }
    if (m_bOwnerFull) {
        m_varOsobyFullIdeAdrSpoj = m_varOsobyFull;
        for (const QString& part : {text(QStringLiteral("Osoby.IdeOsoby")), m_varOsobyAdresyFull, m_varOsobySpojeFull})
            Append(m_varOsobyFullIdeAdrSpoj, part, comma);
    }
    if (m_bHodnost) {
        if (const QString grade = text(QStringLiteral("OsobyVojak.KodHodnosti")); !grade.isEmpty())
            m_varHodnost = FormatHodnost(TextToLong(grade));
    }
    if (m_bCvo) {
        // Registered 123 and assigned 456 give "123 (ev)  456 (zař)" with two spaces in the
        // middle, one from the label and one from the separator. With only the registered value
        // the text ends in a space.
        if (const QString registered = text(QStringLiteral("OsobyVojak.CvoPred")); !registered.isEmpty()) {
            Append(m_varCvo, registered, blank);
            m_varCvo += QStringLiteral(" (ev) ");
        }
        if (const QString assigned = text(QStringLiteral("OsobyVojak.CvoZar")); !assigned.isEmpty()) {
            Append(m_varCvo, assigned, blank);
            m_varCvo += QStringLiteral(" (zař)");
        }
    }
}

void CRsAnZdroje::BuildUnitTexts()
{
    const QString name = GetFieldTextByName(QStringLiteral("NazOrgStrukt"));
    if (m_bOrgStruktNazIde) {
        const QString identifier = GetFieldTextByName(QStringLiteral("IdeOrgStrukt"));
        m_varOrgStruktNazIde = name;
        // An identifier without a name is not shown; the text then stays empty.
        if (!name.isEmpty() && !identifier.isEmpty())
            m_varOrgStruktNazIde += QLatin1Char(' ') + identifier;
    }
    // The name is indented by four spaces for each dot of the structure code, so 1.2.3 with its
    // two dots gets eight spaces and a top unit without dots gets none.
    if (!name.isEmpty())
        m_varNazOrgStruktTree =
            QStringLiteral("    ").repeated(CountDots(GetFieldTextByName(QStringLiteral("WbsOrgStrukt")))) + name;
    // The four columns are joined without a separator, because a parameter holds its value in the
    // one that suits its type and the others add nothing.
    m_varHodnPar =
        GetFieldTextByName(QStringLiteral("HodnParNum")) + GetFieldTextByName(QStringLiteral("HodnParText")) +
        GetFieldTextByName(QStringLiteral("HodnParDat")) + GetFieldTextByName(QStringLiteral("HodnParLog"), true);
}

void CRsAnZdroje::BuildQuantityTexts()
{
    // Reads the raw form of the field, since the values go into a multiplication and a comparison
    // with A rather than straight to the user.
    const auto plain = [this](const char* name) { return GetFieldTextByName(QString::fromLatin1(name), true); };
    const QString state = plain("MnoStav");
    const QString required = plain("MnoStavPoz");
    const struct
    {
        QString coefficient;
        bool whole;
        QString* ofState;
        QString* ofRequired;
    } units[] = {
        {plain("KoefMJPom"), plain("JeZaokrMJPom") == kYes, &m_varMnoStavPom, &m_varMnoStavPozPom},
        {plain("KoefMJMan"), plain("JeZaokrMJMan") == kYes, &m_varMnoStavMan, &m_varMnoStavPozMan},
    };
    for (const auto& unit : units) {
        // A unit without a coefficient keeps both of its texts empty, so an unknown conversion
        // does not look like a quantity of 0. A missing quantity is treated the same way below.
        if (unit.coefficient.isEmpty())
            continue;
        // A state of 12.5 with a coefficient of 0.5 makes 6.25, or 6 when the unit is marked for
        // whole numbers.
        const int decimals = unit.whole ? 0 : kQuantityDecimals;
        for (const auto& [quantity, target] : {std::pair{state, unit.ofState}, std::pair{required, unit.ofRequired}}) {
            if (quantity.isEmpty())
                continue;
            CZyrNumber converted(decimals);
            converted.SetText(MultiplyNumberText(quantity, unit.coefficient, decimals));
            *target = converted.Format(true);
        }
    }
}

void CRsAnZdroje::BuildClearanceText()
{
    // The clock is read once, so both validity checks are made against the same day.
    CZyrDateTime today = GetClock().Now();
    // Valid while a code above 0 has both dates and today lies between them, both days counting.
    const auto valid = [&](const char* code, const char* from, const char* to) {
        const QString codeText = GetFieldTextByName(QString::fromLatin1(code));
        if (codeText.isEmpty() || TextToLong(codeText) <= 0)
            return kPseudoNullLong;
        const QString fromText = GetFieldTextByName(QString::fromLatin1(from), true);
        const QString toText = GetFieldTextByName(QString::fromLatin1(to), true);
        CZyrDateTime fromDate;
        CZyrDateTime toDate;
        // A missing or unreadable date makes the clearance invalid; it is not taken as an open
        // end.
        if (fromText.isEmpty() || toText.isEmpty() || !fromDate.ParseText(fromText) || !toDate.ParseText(toText) ||
            !today.IsDateBetween(fromDate, toDate))
            return kPseudoNullLong;
        return TextToLong(codeText);
    };
    // The two checks are independent. The first shows the text of its code, while the second only
    // needs a valid code and adds a fixed text, on a line of its own when the first is there.
    if (const long level = valid("Osoby.KodBezpProv", "Osoby.DatBezpOsvOd", "Osoby.DatBezpOsvDo");
        level != kPseudoNullLong)
        m_varOpravneni = CKodBezpProv().CodeListTextAt(level);
    if (valid("Osoby.KodZvlSku", "Osoby.DatZvlUrcOd", "Osoby.DatZvlUrcDo") != kPseudoNullLong)
        Append(m_varOpravneni, QStringLiteral("Zvláštní skutečnosti"), QStringLiteral("\n"));
}

// Opens the contacts of all owners of the row with one query: person 5 and organisation 9 give
// nOsoby = 5 OR nOrg = 9. False means that the contacts were not prepared by JoinContactLookups,
// that the row has no owner key or that the opening failed. After true the caller reads the rows
// and closes the recordset.
bool CRsAnZdroje::OpenRowContacts()
{
    if (!m_pSpoje)
        return false;
    QStringList terms;
    for (const auto& [column, key] : {std::pair{"nOsoby", "Osoby.nOsoby"}, std::pair{"nPracov", "Prac.nPracov"},
                                      std::pair{"nPracov", "OSPrac.nPracov"}, std::pair{"nOrg", "Org.nOrg"}}) {
        if (const QString value = GetFieldTextByName(QString::fromLatin1(key), true); !value.isEmpty())
            terms << QString::fromLatin1(column) + QStringLiteral(" = ") + QString::number(TextToLong(value));
    }
    // With no owner the filter would be empty and would no longer limit the contacts to this row,
    // so nothing is opened.
    if (terms.isEmpty())
        return false;
    m_pSpoje->SetFilter(terms.join(QStringLiteral(" OR ")));
    return m_pSpoje->Open();
}

// Works on the current row of m_pSpoje, so it may be called only while that recordset is open and
// not at its end. Label "tel: ", code 123 and description "office" give "tel: 123 - office", or
// "tel: 123" with descriptions switched off.
QString CRsAnZdroje::ContactEntry(const QString& label) const
{
    QString entry = label + m_pSpoje->GetFieldTextByName(QStringLiteral("KodSpoje"));
    const QString description = m_pSpoje->GetFieldTextByName(QStringLiteral("PopisSpoje"));
    if (m_bSpojePopis && !description.isEmpty())
        entry += QStringLiteral(" - ") + description;
    return entry;
}

namespace {

// The owners the contacts recordset's current row belongs to: a row may be both workplaces'.
std::array<bool, kOwners> ContactOwners(CZyrRecordset& contacts, const std::array<QString, kOwners>& keys)
{
    // Keys are compared as raw texts, the form in which the callers read the row's keys. The test
    // for an empty key is needed because a contact without a person would otherwise match a row
    // without a person.
    const QString person = contacts.GetFieldTextByName(QStringLiteral("nOsoby"), true);
    const QString workplace = contacts.GetFieldTextByName(QStringLiteral("nPracov"), true);
    const QString organisation = contacts.GetFieldTextByName(QStringLiteral("nOrg"), true);
    return {!person.isEmpty() && person == keys[kPerson], !workplace.isEmpty() && workplace == keys[kWorkplace],
            !workplace.isEmpty() && workplace == keys[kUnitWorkplace],
            !organisation.isEmpty() && organisation == keys[kOrganisation]};
}

} // namespace

// Fills two texts for each owner in one pass over the contacts, one joined by commas and one with
// a line for each entry. Contacts of a type without a label are kept and shown by their code
// alone.
void CRsAnZdroje::LoadContactLines()
{
    // The order follows EOwner, as ContactOwners picks the keys by those indexes.
    const std::array<QString, kOwners> keys = {GetFieldTextByName(QStringLiteral("Osoby.nOsoby"), true),
                                               GetFieldTextByName(QStringLiteral("Prac.nPracov"), true),
                                               GetFieldTextByName(QStringLiteral("OSPrac.nPracov"), true),
                                               GetFieldTextByName(QStringLiteral("Org.nOrg"), true)};
    if (!OpenRowContacts())
        return;
    const std::array<std::pair<QString*, QString*>, kOwners> texts = {{
        {&m_varOsobySpojeFull, &m_varOsobySpojeFullLine},
        {&m_varPracovSpojeFull, &m_varPracovSpojeFullLine},
        {&m_varOrgStruktSpojeFull, &m_varOrgStruktSpojeFullLine},
        {&m_varOrgSpojeFull, &m_varOrgSpojeFullLine},
    }};
    for (; !m_pSpoje->IsEOF(); m_pSpoje->MoveNextRow()) {
        const QString entry =
            ContactEntry(GetContactLabel(TextToLong(m_pSpoje->GetFieldTextByName(QStringLiteral("nTypuSpoje"), true))));
        const std::array<bool, kOwners> owners = ContactOwners(*m_pSpoje, keys);
        // One contact can go to several owners: when the workplace and the unit's workplace are
        // the same, both get the entry.
        for (int owner = 0; owner < kOwners; ++owner) {
            if (!owners[size_t(owner)])
                continue;
            Append(*texts[size_t(owner)].first, entry, QStringLiteral(", "));
            Append(*texts[size_t(owner)].second, entry, QStringLiteral(" \n"));
        }
    }
    m_pSpoje->Close();
    if (m_bAddressFallback) {
        // The unit takes over from the organisation before the workplace takes over from the unit,
        // so the organisation's contacts can reach a workplace when both are empty. Each pair
        // replaces a whole text and never mixes the contacts of two owners.
        for (const auto& [empty, fallback] : {std::pair{&m_varOrgStruktSpojeFull, &m_varOrgSpojeFull},
                                              {&m_varPracovSpojeFull, &m_varOrgStruktSpojeFull},
                                              {&m_varOrgStruktSpojeFullLine, &m_varOrgSpojeFullLine},
                                              {&m_varPracovSpojeFullLine, &m_varOrgStruktSpojeFullLine}}) {
            if (empty->isEmpty())
                *empty = *fallback;
        }
    }
}

// Collects the entries by owner and kind first and joins them afterwards, so the lines follow the
// order of the groups and not that of the contacts. E-mail a, mobile b and telephone c, read in
// this order, come out as "mob: b", "tel: c" and "a". Only the Line texts are filled, and no owner
// takes over the contacts of another.
void CRsAnZdroje::LoadContactsByType()
{
    const std::array<QString, kOwners> keys = {GetFieldTextByName(QStringLiteral("Osoby.nOsoby"), true),
                                               GetFieldTextByName(QStringLiteral("Prac.nPracov"), true),
                                               GetFieldTextByName(QStringLiteral("OSPrac.nPracov"), true),
                                               GetFieldTextByName(QStringLiteral("Org.nOrg"), true)};
    if (!OpenRowContacts())
        return;
    std::array<std::array<QString, kContactGroups>, kOwners> groups;
    for (; !m_pSpoje->IsEOF(); m_pSpoje->MoveNextRow()) {
        const SContactKind* kind =
            ContactKind(GetDatabase(), TextToLong(m_pSpoje->GetFieldTextByName(QStringLiteral("nTypuSpoje"), true)));
        // Unknown kinds and those with group -1, such as fax's neighbours modem and skype, are
        // left out here, although LoadContactLines shows them. The test also keeps -1 from being
        // used as an array index below.
        if (!kind || kind->group < 0)
            continue;
        const bool unlabelled = kind->group >= kFirstUnlabelledGroup && kind->group <= kLastUnlabelledGroup;
        const QString entry = ContactEntry(unlabelled ? QString() : QString::fromUtf8(kind->label));
        const std::array<bool, kOwners> owners = ContactOwners(*m_pSpoje, keys);
        for (int owner = 0; owner < kOwners; ++owner) {
            // Several contacts of the same kind share one group, each on its own line and in the
            // order of reading.
            if (owners[size_t(owner)])
                Append(groups[size_t(owner)][size_t(kind->group)], entry, QStringLiteral(" \n"));
        }
    }
    m_pSpoje->Close();
    // Indexed by EOwner like the groups, so the order of these four texts must not change on its
    // own.
    QString* lines[kOwners] = {&m_varOsobySpojeFullLine, &m_varPracovSpojeFullLine, &m_varOrgStruktSpojeFullLine,
                               &m_varOrgSpojeFullLine};
    for (int owner = 0; owner < kOwners; ++owner) {
        // Empty groups add neither text nor an empty line.
        for (const QString& group : groups[size_t(owner)])
            Append(*lines[owner], group, QStringLiteral(" \n"));
    }
}
