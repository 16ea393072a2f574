/*
 * Composes the display texts of a person: names, addresses, contacts, functions and clearance.
 * Requests made before the opening set flags or prepare a recordset of contacts; OnRowChanged then
 * empties the texts and fills the requested groups from the row reached. ComposeFullName,
 * ComposeFunctions and ComposeContacts stand apart from this path and start from the bound
 * members. ComposeContacts still uses it indirectly, by opening a second person recordset whose
 * row change does the reading.
 */
#include "framework/data/ZyrSqlText.h"
#include "product/core/KodEnums.h"
#include "registers/organisations/ComposedText.h"
#include "registers/organisations/RsAdresy.h"
#include "registers/organisations/RsFunkce.h"
#include "registers/organisations/RsOrgStrukt.h"
#include "registers/organisations/RsSpoje.h"
#include "registers/persons/RsOsoby.h"
#include "registers/persons/RsOsobyFunkce.h"

#include <algorithm>

namespace {

// Despite the name, it is also the fetch size for the function assignments and for the single
// person read in ComposeContacts.
constexpr long kContactsRowset = 5;
constexpr qsizetype kFunctionsLength = 50;
constexpr qsizetype kContactLineLength = 80;

const QString kYes = QStringLiteral("A");

// A text longer than the length keeps one character less and ends with "*".
void CutWithStar(QString& text, qsizetype length)
{
    // With a length of 50, a text of 50 characters stays whole, while one of 51 becomes its first
    // 49 and the star, so the result never exceeds the length.
    if (text.size() > length)
        text = text.left(length - 1) + QLatin1Char('*');
}

// The text of the code in the code list, where the column's text holds one.
template <typename TCodeList> QString CodeText(const QString& codeText)
{
    // An empty column text gives an empty result without a look into the code list, so a missing
    // code is not taken for a number.
    return codeText.isEmpty() ? QString() : TCodeList().CodeListTextAt(CZyrRecordset::TextToLong(codeText));
}

// "from", a line feed and "to", a missing one shown as "-"; empty when both are missing.
QString Validity(const QString& from, const QString& to)
{
    if (from.isEmpty() && to.isEmpty())
        return QString();
    // When only the end is known, the result is "-", a line feed and the end, so a reader can tell
    // which of the two dates is missing.
    const QString dash = QStringLiteral("-");
    return (from.isEmpty() ? dash : from) + QLatin1Char('\n') + (to.isEmpty() ? dash : to);
}

} // namespace

void CRsOsoby::FetchNameColumns()
{
    m_bNameColumns = true;
    for (const char* column : {"TitulPred", "Jmeno", "Prijmeni", "TitulZa"})
        AddFetchColumn(QLatin1String(column), true);
}

// The recordset is made once and used again for each person; ComposeContactTexts only changes its
// filter. That it exists also serves as the request flag, which is why there is no separate bool
// for contacts.
void CRsOsoby::PrepareContacts()
{
    m_pContacts = std::make_unique<CRsSpoje>(GetDatabase());
    // These are the columns that ComposeContactTexts reads by name, so one newly read there has to
    // be added to this list.
    m_pContacts->SetMultiFetch(kContactsRowset, QStringLiteral("nTypuSpoje, JeAdresyPrech, JeAdresyTrv, JeHlavni, "
                                                               "JeEvak, KodSpoje"));
    m_pContacts->InitializeWithoutLookups();
    m_pContacts->SetSort(QStringLiteral("PorCisSpoje"));
}

void CRsOsoby::JoinAddresses()
{
    m_bAddresses = true;
    for (const auto& [address, alias] :
         {std::pair{m_pAdresyTrv.get(), "AdresyTrv"}, std::pair{m_pAdresyPrech.get(), "AdresyPrech"}}) {
        if (!address)
            continue;
        address->SetUsed();
        address->Initialize();
        // OnRowChanged reads the address columns with these aliases as prefixes, such as
        // AdresyTrv.Misto. Both addresses come from one class, so the prefix is what keeps them
        // apart.
        address->SetSourceName(QLatin1String(alias));
    }
}

// Carries the requests over, so that a clone composes the same groups of texts. A source that is
// not a person recordset leaves them as they are.
void CRsOsoby::OnCloned(const CZyrRecordset& source)
{
    const auto* persons = dynamic_cast<const CRsOsoby*>(&source);
    if (!persons)
        return;
    m_bNameColumns = persons->m_bNameColumns;
    m_bOrgUnitText = persons->m_bOrgUnitText;
    m_bAddresses = persons->m_bAddresses;
    m_bOrgAddresses = persons->m_bOrgAddresses;
    m_bClearanceColumns = persons->m_bClearanceColumns;
    m_bValidOnly = persons->m_bValidOnly;
    // The clone prepares a contacts recordset of its own, because sharing one would let each move
    // the other's current row and filter.
    if (persons->m_pContacts)
        PrepareContacts();
}

void CRsOsoby::OnBeforeOpen()
{
    CRsBase::OnBeforeOpen();
    ClearComposedTexts();
}

// Two texts are left out: OnRowChanged clears varNazIdeOrgStrukt itself, and the functions text
// belongs to ComposeFunctions. A newly composed text has to join this list, or the value of the
// previous person would stay when the new one has none.
void CRsOsoby::ClearComposedTexts()
{
    for (QString* text : {&m_varJmenoPlne,
                          &m_varTelefonAdresaTrv,
                          &m_varTelefonAdresaPrech,
                          &m_varTelefonHlavni,
                          &m_varMobil,
                          &m_varEmail,
                          &m_varEvak,
                          &m_varOsobaAdresaTrv,
                          &m_varOsobaAdresaPrech,
                          &m_varOrgAdresaOrg,
                          &m_varOrgAdresaPracov,
                          &m_strKontakt,
                          &m_strTelefony,
                          &m_varOsobyFullPrijmeni,
                          &m_varOsobyFullPrijmeniTitulyZa,
                          &m_varKodBezpProv,
                          &m_varKodBezpPouc,
                          &m_varKodZvlSku,
                          &m_varOpravneniPlatnostBezp,
                          &m_varOpravneniPouceniBezp,
                          &m_varOpravneniOsvCiziMoc,
                          &m_varOpravneniPlatnostZvl})
        text->clear();
}

void CRsOsoby::OnRowChanged()
{
    CRsBase::OnRowChanged();
    // Clearing comes before the test for the end, so that after the last row no text composed here
    // still shows the last person.
    ClearComposedTexts();
    m_varNazIdeOrgStrukt.clear();
    if (IsEOF())
        return;
    auto text = [this](const char* column) { return ComposedColumnText(column); };

    const QString titlesBefore = text("TitulPred");
    const QString firstName = text("Jmeno");
    const QString surname = text("Prijmeni");
    const QString titlesAfter = text("TitulZa");
    // Each part brings the separator that goes before it. With titles T before, first name F,
    // surname S and titles A after, the three texts are "T S F, A", "S F, T, A" and, when the name
    // columns were requested, "T F S A".
    m_varOsobyFullPrijmeni =
        ComposeText({{u"", titlesBefore}, {u" ", surname}, {u" ", firstName}, {u", ", titlesAfter}});
    m_varOsobyFullPrijmeniTitulyZa =
        ComposeText({{u"", surname}, {u" ", firstName}, {u", ", titlesBefore}, {u", ", titlesAfter}});
    if (m_bNameColumns)
        m_varJmenoPlne = ComposeText({{u"", titlesBefore}, {u" ", firstName}, {u" ", surname}, {u" ", titlesAfter}});

    // The person's key is taken from field 0 of the row and not from m_nOsoby. This costs one
    // query of contacts per row, hence the separate request.
    if (m_pContacts)
        ComposeContactTexts(TextToLong(GetFieldText(0, true)));

    if (m_bOrgUnitText)
        m_varNazIdeOrgStrukt = text("NazOrgStrukt") + QLatin1Char(' ') + text("IdeOrgStrukt");
    if (m_bAddresses) {
        m_varOsobaAdresaTrv =
            CRsAdresy::AddressText(text("AdresyTrv.Misto"), text("AdresyTrv.PSC"), text("AdresyTrv.Ulice"));
        m_varOsobaAdresaPrech =
            CRsAdresy::AddressText(text("AdresyPrech.Misto"), text("AdresyPrech.PSC"), text("AdresyPrech.Ulice"));
    }
    if (m_bOrgAddresses) {
        m_varOrgAdresaOrg =
            CRsAdresy::AddressText(text("AdresyOrg.Misto"), text("AdresyOrg.PSC"), text("AdresyOrg.Ulice"));
        m_varOrgAdresaPracov =
            CRsAdresy::AddressText(text("AdresyPracov.Misto"), text("AdresyPracov.PSC"), text("AdresyPracov.Ulice"));
    }

    // The three code texts are composed whether or not clearance was requested; a column that is
    // not in the query gives an empty text.
    const QString briefing = text("KodBezpPouc");
    m_varKodBezpProv = CodeText<CKodBezpProv>(text("KodBezpProv"));
    m_varKodBezpPouc = CodeText<CKodBezpPouc>(briefing);
    m_varKodZvlSku = CodeText<CKodZvlSku>(text("KodZvlSku"));
    if (!m_bClearanceColumns)
        return;
    m_varOpravneniPlatnostBezp = Validity(text("DatBezpOsvOd"), text("DatBezpOsvDo"));
    m_varOpravneniPlatnostZvl = Validity(text("DatZvlUrcOd"), text("DatZvlUrcDo"));
    // The briefing text appears only for a code above 0. With both flags set to "A", the code's
    // text is followed on a second line by "EU, NATO".
    if (!briefing.isEmpty() && TextToLong(briefing) > 0) {
        m_varOpravneniPouceniBezp = CodeText<CKodBezpPouc>(briefing);
        QString marks;
        if (text("JeBezpPoucEu") == kYes)
            marks = QStringLiteral("EU");
        if (text("JeBezpPoucNato") == kYes)
            AppendTextPart(marks, u", ", QStringLiteral("NATO"));
        AppendTextPart(m_varOpravneniPouceniBezp, u"\n", marks);
    }
    if (text("JeBezpOsvCizi") == kYes)
        m_varOpravneniOsvCiziMoc = QStringLiteral("Ano");
}

QString CRsOsoby::ComposedColumnText(const char* column)
{
    // The test compares the strings' shared data and not their characters, which keeps it cheap
    // for each column of each row. The copy kept here holds the old data alive, so another
    // statement cannot turn up at the same address and pass for the old one. Field indexes of a
    // former statement could point to other columns, so they are dropped.
    if (!m_strComposedColumnsSql.isSharedWith(m_strSQL)) {
        m_composedColumns.clear();
        m_strComposedColumnsSql = m_strSQL;
    }
    // The names are literals of this file: a name met again has the same address.
    auto known = std::ranges::find(m_composedColumns, column, &std::pair<const char*, int>::first);
    // A variable of the name goes before a fetched column. An index of 0 means that neither was
    // found; it is remembered too, so a missing column is searched for once per statement and not
    // on each row.
    if (known == m_composedColumns.end()) {
        const QString name = QLatin1String(column);
        const int variable = GetVariableIndex(name);
        known = m_composedColumns.insert(known, {column, variable != 0 ? variable : GetFetchColumnIndex(name)});
    }
    return known->second == 0 ? QString() : GetFieldText(known->second);
}

void CRsOsoby::ComposeContactTexts(long person)
{
    const QString separator = IsMultiLine() ? QStringLiteral("\n") : QStringLiteral(", ");
    m_pContacts->SetFilter(SqlKeyTerm(QStringLiteral("nOsoby"), QLatin1StringView(" = "), person));
    // An open recordset still stands on the rows of the previous filter, so it is closed first and
    // Open then runs for this person.
    if (m_pContacts->IsOpen())
        m_pContacts->Close();
    // The texts were emptied by OnRowChanged, so a failed query leaves the person without contact
    // texts instead of with another's.
    if (!m_pContacts->Open())
        return;
    CZyrDatabase* database = GetDatabase();
    // The kinds are known by fixed GUIDs, while the contact rows hold keys, so the keys are looked
    // up in the database before the loop.
    const long telephone = database ? database->GetTypeKey(CRsSpoje::kTelefonGuid) : 0;
    const long mobile = database ? database->GetTypeKey(CRsSpoje::kMobilGuid) : 0;
    const long email = database ? database->GetTypeKey(CRsSpoje::kEmailGuid) : 0;
    auto column = [this](const char* name) { return m_pContacts->GetFieldTextByName(QLatin1String(name), true); };
    for (; !m_pContacts->IsEOF(); m_pContacts->MoveNextRow()) {
        const long kind = TextToLong(column("nTypuSpoje"));
        const QString code = column("KodSpoje");
        // One telephone may go into several texts. A main number that belongs to the permanent
        // address is added to that address's text, to the main telephones and to the list of all
        // telephones.
        if (kind == telephone) {
            const auto atAddress = [&](QString& text, const char* flag) {
                if (column(flag) != kYes)
                    return;
                // The label is written once, before the first number: 111 and 222 give "tel.: 111,
                // 222", or two lines in a multi-line view.
                text += text.isEmpty() ? QStringLiteral("tel.: ") : separator;
                text += code;
            };
            atAddress(m_varTelefonAdresaTrv, "JeAdresyTrv");
            atAddress(m_varTelefonAdresaPrech, "JeAdresyPrech");
            if (column("JeHlavni") == kYes)
                AppendTextPart(m_varTelefonHlavni, separator, code);
            AppendTextPart(m_strTelefony, separator, code);
        } else if (kind == mobile) {
            AppendTextPart(m_varMobil, separator, code);
        } else if (kind == email) {
            AppendTextPart(m_varEmail, separator, code);
        }
        // Stands outside the choice by kind, so a contact marked for evacuation is listed whatever
        // its kind, in addition to the text of that kind.
        if (column("JeEvak") == kYes)
            AppendTextPart(m_varEvak, separator, code);
    }
    m_pContacts->Close();
}

// Takes the parts from the bound members, so it also works for a record whose row was not read by
// this recordset. It writes the same text as OnRowChanged does after FetchNameColumns.
void CRsOsoby::ComposeFullName()
{
    m_varJmenoPlne.clear();
    for (const QString* part : {&m_strTitulPred, &m_strJmeno, &m_strPrijmeni, &m_strTitulZa})
        AppendTextPart(m_varJmenoPlne, u" ", *part);
}

QString CRsOsoby::SurnameFirst(const QString& before, const QString& first, const QString& surname,
                               const QString& after)
{
    QString text = before;
    for (const QString& part : {surname, first}) {
        if (part.isEmpty())
            continue;
        if (!text.isEmpty())
            text += QLatin1Char(' ');
        text += part;
    }
    // The comma is written only when something precedes it: T, F, S and A give "T S F, A", while
    // titles after alone give just "A".
    if (!after.isEmpty())
        text += (text.isEmpty() ? QString() : QStringLiteral(", ")) + after;
    return text;
}

void CRsOsoby::ComposeFunctions()
{
    m_strFunkce.clear();
    CRsOsobyFunkce functions(GetDatabase());
    functions.SetMultiFetch(kContactsRowset, QStringLiteral("NazFunkce, JeHlavni"));
    functions.Initialize();
    if (!functions.m_pFunkce)
        return;
    // The filter below tests a column of OrgStrukt, which is reached through Funkce, so both have
    // to be joined before the opening.
    functions.m_pFunkce->SetUsed();
    functions.m_pFunkce->Initialize();
    if (functions.m_pFunkce->m_pOrgStrukt)
        functions.m_pFunkce->m_pOrgStrukt->SetUsed();
    const QLatin1StringView equals(" = ");
    // Only functions in units of the person's own organisation count. An organisation of 0 is
    // turned into the pseudo-null, as the key columns hold null and not 0 for a missing reference.
    functions.SetFilter(
        SqlAnd(SqlKeyTerm(QStringLiteral("OsobyFunkce.nOsoby"), equals, m_nOsoby),
               SqlKeyTerm(QStringLiteral("OrgStrukt.nOrg"), equals, m_nOrg == 0 ? kPseudoNullLong : m_nOrg)));
    if (!functions.Open())
        return;
    for (; !functions.IsEOF(); functions.MoveNextRow()) {
        const QString name = functions.GetFieldTextByName(QStringLiteral("NazFunkce"));
        // The first function is taken for the time being and a main one replaces it wherever it
        // comes. Of the rows X, Y marked "A" and Z, the text is first X, then Y, and Z no longer
        // changes it; with no main function X remains.
        if (m_strFunkce.isEmpty() || functions.GetFieldTextByName(QStringLiteral("JeHlavni")) == kYes)
            m_strFunkce = name;
    }
    functions.Close();
    CutWithStar(m_strFunkce, kFunctionsLength);
}

void CRsOsoby::ComposeContacts()
{
    // A second recordset reads the person again by key with only the contacts requested, so
    // neither the position nor the requests of this one change.
    CRsOsoby person(GetAppDatabase());
    person.InitializeWithoutLookups();
    person.SetMultiFetchRows(kContactsRowset);
    person.SetKeyFilter(m_nOsoby);
    person.PrepareContacts();
    if (!person.Open())
        return;
    // Once Open has reached the row, the other recordset's OnRowChanged has composed its contact
    // texts, so they are merely copied before it is closed.
    m_varMobil = person.m_varMobil;
    m_strTelefony = person.m_strTelefony;
    person.Close();
    m_strKontakt.clear();
    if (!m_varMobil.isEmpty())
        m_strKontakt = QStringLiteral("mob: ") + m_varMobil;
    if (!m_strTelefony.isEmpty()) {
        if (!m_strKontakt.isEmpty())
            m_strKontakt += QStringLiteral("; ");
        m_strKontakt += QStringLiteral("tel: ") + m_strTelefony;
    }
    // Mobile 111 and telephone 222 give "mob: 111; tel: 222". Only this line is cut to 80
    // characters; the mobiles and the list of all telephones keep their full length.
    CutWithStar(m_strKontakt, kContactLineLength);
}
