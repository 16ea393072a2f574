/*
 * Binds a person's row to members and carries the rules for saving, numbering, identifying,
 * deleting and transferring it. The constructor ties columns, lookups and composed texts to
 * members by address, and the later methods work on those members: BeforeSave fills a missing
 * identifier from node, type and organisation, and DefineUniqueKey builds its filter from the same
 * kind of values. FetchClearanceColumns has to be called before the recordset opens, as it sets
 * the flags that SkipRow of the clearance subclass tests on a row. The contact subclasses select
 * their persons through GetBaseFilter.
 */
#include "registers/persons/RsOsoby.h"

#include "framework/data/ZyrSqlText.h"
#include "framework/data/errors/ZyrDbError.h"
#include "framework/data/system/RsBaseTransfer.h"
#include "product/core/QelClientVersion.h"
#include "product/core/QelShellApp.h"
#include "product/core/RsDoc.h"
#include "product/core/RsTypy.h"
#include "registers/organisations/RsAdresy.h"
#include "registers/organisations/RsOrg.h"
#include "registers/organisations/RsSpoje.h"
#include "registers/persons/RsOsobyFunkce.h"
#include "registers/persons/RsOsobyVojak.h"

namespace {

// False when there is no shell application or it has no version object, so a run without the shell
// gets the ordinary defaults.
bool IsPkltEdition()
{
    const CQelShellApp* app = QelGetShellApp();
    const CQelClientVersion* edition = app ? app->GetAppVersion() : nullptr;
    return edition && edition->IsPkltEdition();
}

// A key of 0 is no key either: it compares IS NULL, as the pseudo-null does.
long KeyOrNull(long key)
{
    return key == 0 ? kPseudoNullLong : key;
}

} // namespace

CRsOsoby::CRsOsoby(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("Osoby"));
    AddKeyColumn(QStringLiteral("nOsoby"), &m_nOsoby);
    AddGuidColumn(QStringLiteral("gOsoby"), &m_gOsoby);
    AddColumn(QStringLiteral("nTypuOsoby"), &m_nTypuOsoby);
    AddColumn(QStringLiteral("nOrg"), &m_nOrg);
    AddColumn(QStringLiteral("IdeOsoby"), &m_strIdeOsoby);
    AddColumn(QStringLiteral("Jmeno"), &m_strJmeno);
    AddColumn(QStringLiteral("Prijmeni"), &m_strPrijmeni);
    AddColumn(QStringLiteral("RodneCislo"), &m_strRodneCislo);
    AddColumn(QStringLiteral("TitulPred"), &m_strTitulPred);
    AddColumn(QStringLiteral("TitulZa"), &m_strTitulZa);
    AddColumn(QStringLiteral("OrgKontakt"), &m_strOrgKontakt);
    AddColumn(QStringLiteral("nAdresyTrv"), &m_nAdresyTrv);
    AddColumn(QStringLiteral("nAdresyPrech"), &m_nAdresyPrech);
    AddColumn(QStringLiteral("PocetDeti"), &m_strPocetDeti);
    AddColumn(QStringLiteral("nOsobyVojak"), &m_nOsobyVojak);
    AddColumn(QStringLiteral("JeVojak"), &m_strJeVojak);
    AddColumn(QStringLiteral("Pohlavi"), &m_nPohlavi);
    AddColumn(QStringLiteral("nDocPopOsobyKval"), &m_nDocPopOsobyKval);
    AddColumn(QStringLiteral("JeStatutar"), &m_strJeStatutar);
    AddColumn(QStringLiteral("PoznOsoby"), &m_strPoznOsoby);
    AddColumn(QStringLiteral("JeOdpZdrojeProstr"), &m_strJeOdpZdrojeProstr);
    AddColumn(QStringLiteral("Mistnost"), &m_strMistnost);
    AddColumn(QStringLiteral("JeRaDevi"), &m_strJeRaDevi);
    AddColumn(QStringLiteral("JeCovidPass"), &m_strJeCovidPass);
    AddColumn(QStringLiteral("PoznCovidPass"), &m_strPoznCovidPass);
    AddColumn(QStringLiteral("MistnostZkpn"), &m_strMistnostZkpn);
    AddColumn(QStringLiteral("KodBezpProv"), &m_nKodBezpProv);
    AddColumn(QStringLiteral("IdeBezpOsv"), &m_strIdeBezpOsv);
    AddColumn(QStringLiteral("DatBezpOsvOd"), &m_datDatBezpOsvOd);
    AddColumn(QStringLiteral("DatBezpOsvDo"), &m_datDatBezpOsvDo);
    AddColumn(QStringLiteral("KodBezpPouc"), &m_nKodBezpPouc);
    AddColumn(QStringLiteral("JeBezpPoucEu"), &m_strJeBezpPoucEu);
    AddColumn(QStringLiteral("JeBezpPoucNato"), &m_strJeBezpPoucNato);
    AddColumn(QStringLiteral("JeBezpOsvCizi"), &m_strJeBezpOsvCizi);
    AddColumn(QStringLiteral("KodZvlSku"), &m_nKodZvlSku);
    AddColumn(QStringLiteral("IdeZvlUrc"), &m_strIdeZvlUrc);
    AddColumn(QStringLiteral("DatZvlUrcOd"), &m_datDatZvlUrcOd);
    AddColumn(QStringLiteral("DatZvlUrcDo"), &m_datDatZvlUrcDo);
    AddColumn(QStringLiteral("DatNarozeni"), &m_datDatNarozeni);

    m_pTypy = AddLookup(&m_nTypuOsoby, QStringLiteral("nTypuOsoby"), std::make_unique<CRsTypy>(pDatabase));
    m_pOrg = AddLookup(&m_nOrg, QStringLiteral("nOrg"), std::make_unique<CRsOrg>(pDatabase));
    DeclareSortIndex(kOrgSortIndex);
    m_pAdresyPrech = AddLookup(&m_nAdresyPrech, QStringLiteral("nAdresyPrech"), std::make_unique<CRsAdresy>(pDatabase));
    m_pAdresyPrech->SetSourceName(QStringLiteral("AdresyPrech"));
    m_pAdresyTrv = AddLookup(&m_nAdresyTrv, QStringLiteral("nAdresyTrv"), std::make_unique<CRsAdresy>(pDatabase));
    // Both addresses may be joined at once (a delete joins the owned ones), so neither is "Adresy".
    m_pAdresyTrv->SetSourceName(QStringLiteral("AdresyTrv"));
    m_pOsobyVojak =
        AddLookup(&m_nOsobyVojak, QStringLiteral("nOsobyVojak"), std::make_unique<CRsOsobyVojak>(pDatabase));
    m_pDocPopOsobyKval =
        AddLookup(&m_nDocPopOsobyKval, QStringLiteral("nDocPopOsobyKval"), std::make_unique<CRsDoc>(pDatabase));
    // The organisation's documents are joined under "Doc" too; a form binds the qualification by this alias.
    m_pDocPopOsobyKval->SetSourceName(QStringLiteral("DocPopOsobyKval"));

    // Each entry gives a variable's name, the member that holds its text and the columns that
    // stand for it in a sort, since the text is composed in the program and is no column of the
    // table. An empty sort names no columns, as for varMobil, whose text is gathered from several
    // contact rows. The order inside a sort matters: varOpravneniPlatnostBezp goes by the end date
    // first and by the start date second.
    const struct
    {
        const char* name;
        QString* value;
        const char* sort;
    } variables[] = {
        {"varJmenoPlne", &m_varJmenoPlne, ""},
        {"varTelefonAdresaTrv", &m_varTelefonAdresaTrv, ""},
        {"varTelefonAdresaPrech", &m_varTelefonAdresaPrech, ""},
        {"varMobil", &m_varMobil, ""},
        {"varEmail", &m_varEmail, ""},
        {"varNazIdeOrgStrukt", &m_varNazIdeOrgStrukt, "NazOrgStrukt"},
        {"varTelefonHlavni", &m_varTelefonHlavni, ""},
        {"varEvak", &m_varEvak, ""},
        {"varOsobaAdresaTrv", &m_varOsobaAdresaTrv, "AdresyTrv.Misto, AdresyTrv.PSC, AdresyTrv.Ulice"},
        {"varOsobaAdresaPrech", &m_varOsobaAdresaPrech, "AdresyPrech.Misto, AdresyPrech.PSC, AdresyPrech.Ulice"},
        {"varOrgAdresaOrg", &m_varOrgAdresaOrg, "AdresyOrg.Misto, AdresyOrg.PSC, AdresyOrg.Ulice"},
        {"varOrgAdresaPracov", &m_varOrgAdresaPracov, "AdresyPracov.Misto, AdresyPracov.PSC, AdresyPracov.Ulice"},
        {"varOsobyFullPrijmeni", &m_varOsobyFullPrijmeni, "Prijmeni, Jmeno, NazOrg"},
        {"varOsobyFullPrijmeniTitulyZa", &m_varOsobyFullPrijmeniTitulyZa, "Prijmeni, Jmeno, NazOrg"},
        {"varKodBezpProv", &m_varKodBezpProv, "KodBezpProv"},
        {"varKodBezpPouc", &m_varKodBezpPouc, "KodBezpPouc"},
        {"varKodZvlSku", &m_varKodZvlSku, "KodZvlSku"},
        {"varOpravneniPlatnostBezp", &m_varOpravneniPlatnostBezp, "DatBezpOsvDo, DatBezpOsvOd"},
        {"varOpravneniPouceniBezp", &m_varOpravneniPouceniBezp, "KodBezpPouc, JeBezpPoucEu, JeBezpPoucNato"},
        {"varOpravneniOsvCiziMoc", &m_varOpravneniOsvCiziMoc, "JeBezpOsvCizi"},
        {"varOpravneniPlatnostZvl", &m_varOpravneniPlatnostZvl, "DatZvlUrcDo, DatZvlUrcOd"},
    };
    for (const auto& v : variables)
        AddVariable(QLatin1String(v.name), v.value, QLatin1String(v.sort));
}

CRsOsoby::~CRsOsoby() = default;

// Besides fetching the columns it sets two flags. The first turns on the clearance texts in
// OnRowChanged and the row test in CRsOsobyOpravneni::SkipRow; the second makes that test look at
// the dates as well. The ten columns cover what both methods read of the clearance, so a column
// newly read there has to be added here too.
void CRsOsoby::FetchClearanceColumns(bool validOnly)
{
    m_bClearanceColumns = true;
    m_bValidOnly = validOnly;
    for (const char* column : {"KodBezpProv", "KodBezpPouc", "KodZvlSku", "DatBezpOsvOd", "DatBezpOsvDo",
                               "JeBezpPoucEu", "JeBezpPoucNato", "JeBezpOsvCizi", "DatZvlUrcOd", "DatZvlUrcDo"})
        AddFetchColumn(QLatin1String(column), true);
}

QString CRsOsoby::GetDeleteErrorText() const
{
    return QStringLiteral("Došlo k chybě při pokusu o smazání osoby !\n\n");
}

// The list tells the user which records InitForDelete deletes or detaches once he agrees, so a
// table added there calls for a matching line here.
QString CRsOsoby::GetDeleteQuestion() const
{
    return QStringLiteral("Přejete si opravdu osobu odstranit,\n"
                          "i když to může znamenat odstranění nebo změnu záznamů:\n\n"
                          "- v kapitolách dokumentů krizového plánování\n"
                          "- ve smlouvách\n"
                          "- v potřebách prostředků zpracovatele pro běžnou situaci\n"
                          "- v zásobách prostředků pro běžnou situaci\n"
                          "- v potřebách služeb zpracovatele pro běžnou situaci\n"
                          "- v ohrožení\n"
                          "- ve zdrojích\n"
                          "- v opatřeních a postupech\n"
                          "- v budovách\n"
                          "- ve zpracovateli\n"
                          "\na dalších s nimi případně souvisejících záznamů nevratným způsobem ?");
}

// Works in two stages: what belongs to the person is prepared in either case, while rows of the
// other registers are reached only when the delete covers dependants.
void CRsOsoby::InitForDelete()
{
    CRsBase::InitForDelete();
    // In this mode the base class's preparation is all that happens: no owned row is joined and no
    // dependant is added.
    if (IsOmKeyMode())
        return;
    // The addresses, the qualification text and the military row belong to the person alone.
    for (CZyrRecordset* owned :
         std::initializer_list<CZyrRecordset*>{m_pAdresyPrech, m_pAdresyTrv, m_pDocPopOsobyKval, m_pOsobyVojak}) {
        if (owned)
            owned->SetUsed();
    }
    // Contacts and function assignments point to the person by nOsoby, so they are added as
    // dependants instead of being joined like the rows above.
    AddDeleteDependant<CRsOsobyFunkce>(QStringLiteral("nOsoby"), QStringLiteral("OsobyFunkce_nOsoby"));
    AddDeleteDependant<CRsSpoje>(QStringLiteral("nOsoby"), QStringLiteral("OsobySpoje_nOsoby"));
    if (!IsDeleteDependants())
        return;
    const auto detach = EZyrDependant::Detach;
    // The contracts, needs, stocks, resources, buildings and processors, and the chapters, threats and measures,
    // live in modules above this one.
    // A chapter's link to the person means nothing without him.
    AddDeleteDependantOfTable(QStringLiteral("KpData"), QStringLiteral("nOsoby"), EZyrDependant::Delete);
    // A contract can name a person in two roles, each in its own column, so the table is added
    // twice. With one of the two left out, a contract could keep a key of a person who is gone.
    AddDeleteDependantOfTable(QStringLiteral("Smlouvy"), QStringLiteral("nOsobyPrij"), detach);
    AddDeleteDependantOfTable(QStringLiteral("Smlouvy"), QStringLiteral("nOsobyPosk"), detach);
    for (const char* table : {"Potreby", "Zasoby", "SluzbyStav", "Ohrozeni", "AnZdroje", "AnPrj", "Budovy"})
        AddDeleteDependantOfTable(QLatin1String(table), QStringLiteral("nOsoby"), detach);
    AddDeleteDependantOfTable(QStringLiteral("Zpr"), QStringLiteral("nOsobyOdp"), detach);
}

// The member is recognised by its address, not by a column name. Surname and first name are
// accepted in addition to whatever the base class accepts.
bool CRsOsoby::BuildUniqueFilter(const void* member)
{
    return member == &m_strPrijmeni || member == &m_strJmeno || CRsBase::BuildUniqueFilter(member);
}

// With the identifier empty, DefineUniqueKey takes its branch by surname and first name for a
// lookup. An identifier left over from the former person would keep the search on him in spite of
// the new names.
void CRsOsoby::ClearLookupText()
{
    m_strIdeOsoby.clear();
}

void CRsOsoby::SetDefaultValues()
{
    CRsBase::SetDefaultValues();
    // Only a missing type is filled in, be it 0 or the pseudo-null; a type set beforehand stays.
    // NextIdentifier relies on this when it sets the type to 0 first. Without a database the type
    // ends as 0.
    if (m_nTypuOsoby == 0 || m_nTypuOsoby == kPseudoNullLong)
        m_nTypuOsoby = GetDatabase() ? GetDatabase()->GetTypeKey(kOsobyTypeGuid) : 0;
    if (IsPkltEdition())
        m_strMistnost = QStringLiteral("x");
    m_nPohlavi = 0;
}

bool CRsOsoby::BeforeSave()
{
    // The base class goes first and may refuse the save; no identifier is then worked out.
    if (!CRsBase::BeforeSave())
        return false;
    // An identifier already present is kept, so saving a person again does not renumber him, even
    // after a change of organisation.
    if (m_strIdeOsoby.isEmpty())
        m_strIdeOsoby = NextIdentifierWithin();
    return true;
}

QString CRsOsoby::NextIdentifierWithin()
{
    // Persons are numbered within their node, type and organisation.
    const QLatin1StringView equals(" = ");
    // Keys of 0 become the pseudo-null before they enter the filter. With node 5, type 7 and
    // organisation 0, the search runs over persons of node 5 and type 7 whose organisation is
    // null, so persons without an organisation form a numbering group of their own.
    const QString within = SqlAnd(SqlKeyTerm(QStringLiteral("nUzlu"), equals, KeyOrNull(m_nUzlu)),
                                  SqlKeyTerm(QStringLiteral("nTypuOsoby"), equals, KeyOrNull(m_nTypuOsoby)));
    const long organisation = KeyOrNull(m_nOrg);
    // A missing organisation has to be a term of the filter itself, compared as null. A real one,
    // say 12, is handed over beside the filter as column and key, which leaves the filter text the
    // same for organisation 12 and 13.
    if (organisation == kPseudoNullLong)
        return AutoIdentifierWithin(SqlAnd(within, SqlKeyTerm(QStringLiteral("nOrg"), equals, organisation)),
                                    QStringLiteral("IdeOsoby"), 3);
    // A run that numbers persons of many organisations asks one memo entry for all of them.
    return AutoIdentifierWithin(within, CZyrParentKey{.column = QStringLiteral("nOrg"), .key = organisation},
                                QStringLiteral("IdeOsoby"), 3);
}

// Overwrites the bound node, type, sex and organisation, so call it on a recordset kept for this
// question and not on one that holds a person being edited. Nothing is saved here.
QString CRsOsoby::NextIdentifier(long organisation)
{
    // Clearing both keys first keeps values of an earlier row out of the question:
    // SetDefaultValues replaces a type only when it is missing.
    m_nUzlu = 0;
    m_nTypuOsoby = 0;
    SetDefaultValues();
    // The organisation is set after the defaults, so that they cannot replace the one asked for.
    m_nOrg = organisation;
    return NextIdentifierWithin();
}

// Node and organisation are part of the filter in every case; what follows them depends on whether
// the person is a lookup of another record or the record being edited itself.
void CRsOsoby::DefineUniqueKey()
{
    CZyrUniqFilter unique(this);
    unique.AddKey(&m_nUzlu, QStringLiteral("nUzlu"), true);
    unique.AddKey(&m_nOrg, QStringLiteral("nOrg"), true);
    // A recordset with a master that is in use serves as another record's lookup. While unique
    // columns are being collected the members need not hold values, so an empty surname does not
    // count as naming nobody then.
    if (GetMaster() && IsUsed()) {
        // A record names its person by the surname: without one it names nobody, whatever identifier or first name
        // the row it named still holds, and its save links and adds no person.
        const bool named = IsCollectingUnique() || !m_strPrijmeni.isEmpty();
        // With identifier 012 and a surname both filled, the search goes by 012 within the node
        // and organisation, and the names are not added. Once ClearLookupText has emptied the
        // identifier, the surname and the first name take its place.
        if (!m_strIdeOsoby.isEmpty()) {
            unique.AddText(&m_strIdeOsoby, QStringLiteral("IdeOsoby"), !named);
        } else {
            unique.AddText(&m_strPrijmeni, QStringLiteral("Prijmeni"));
            unique.AddText(&m_strJmeno, QStringLiteral("Jmeno"), !named);
        }
    } else {
        unique.AddText(&m_strIdeOsoby, QStringLiteral("IdeOsoby"));
        // A person's own save is checked by the identifier alone, so two persons of one
        // organisation may bear the same names. The names are added only while the unique columns
        // are being collected, which lets them be known as identifying columns.
        if (IsCollectingUnique()) {
            unique.AddText(&m_strPrijmeni, QStringLiteral("Prijmeni"));
            unique.AddText(&m_strJmeno, QStringLiteral("Jmeno"));
        }
    }
    AddUniqueFilter(unique);
}

// The organisation is declared shared. Contacts and function assignments are listed as tables that
// refer to the person by nOsoby, each with the function that supplies its rows; a further table
// that has to follow the person needs its own entry here.
std::unique_ptr<CZyrRecordsetTransfer> CRsOsoby::CreateTransfer()
{
    using Transfer = CRsBaseTransferOf<CRsOsoby>;
    const QString person = QStringLiteral("nOsoby");
    return std::make_unique<Transfer>(
        *this, CRsBaseTransfer::SRules{.shared = {QStringLiteral("Org")}}, Transfer::ShapeKeys{},
        CRsBaseTransfer::ReferringTables{{.rows = &Transfer::RowsOf<CRsSpoje>, .column = person},
                                         {.rows = &Transfer::RowsOf<CRsOsobyFunkce>, .column = person}});
}

CRsOsobyKontakt::CRsOsobyKontakt(CZyrDatabase* pDatabase, const QString& order) : CRsOsoby(pDatabase), m_strOrder(order)
{
    // Of two persons of one contact order the one entered first, on every database kind.
    SetSort(QStringLiteral("nOsoby"));
}

// OrgKontakt is compared as text, so the order "1" goes in as a text literal and not as the number
// 1.
QString CRsOsobyKontakt::GetBaseFilter() const
{
    return QStringLiteral("OrgKontakt = ") + SqlTextLiteral(m_strOrder);
}

// One of the two codes is enough. A code of 0 or null meets neither comparison, so persons without
// any authorisation are left out by the database before SkipRow sees a row.
QString CRsOsobyOpravneni::GetBaseFilter() const
{
    return QStringLiteral("KodBezpProv > 0 OR KodZvlSku > 0");
}

// Returns true to drop the row. It reads the texts of the fetched columns and not the bound
// members, so it depends on FetchClearanceColumns having been called.
bool CRsOsobyOpravneni::SkipRow()
{
    // Without the clearance columns there is nothing to test, so the row stays and the base filter
    // alone decides.
    if (!m_bClearanceColumns)
        return false;
    CZyrDateTime today;
    today.SetToday();
    // A code of at least 1 counts while its dates hold today; a missing date makes it invalid.
    auto valid = [&](const char* codeColumn, const char* fromColumn, const char* toColumn) {
        const QString code = GetFieldTextByName(QLatin1String(codeColumn));
        if (code.isEmpty() || TextToLong(code) < 1)
            return false;
        // When validity was not asked for, the code alone decides and the dates are not read.
        if (!m_bValidOnly)
            return true;
        const QString fromText = GetFieldTextByName(QLatin1String(fromColumn));
        const QString toText = GetFieldTextByName(QLatin1String(toColumn));
        CZyrDateTime from;
        CZyrDateTime to;
        // An empty text is refused before it is parsed, and a date that cannot be parsed counts
        // like a missing one, so a range open at either end is not valid.
        return !fromText.isEmpty() && !toText.isEmpty() && from.ParseText(fromText) && to.ParseText(toText) &&
               today.IsDateBetween(from, to);
    };
    // Either authorisation keeps the person, and the second is looked at only when the first
    // fails. With a certificate that ended last month and a designation code of 1 whose dates
    // surround today, the first call gives false, the second true, and the row stays.
    if (valid("KodBezpProv", "DatBezpOsvOd", "DatBezpOsvDo") || valid("KodZvlSku", "DatZvlUrcOd", "DatZvlUrcDo"))
        return false;
    return true;
}
