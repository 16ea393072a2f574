/*
 * Maps organisations to the table Org, with their address, activity, documents and map shape as
 * lookups. Contact and address texts are optional: a caller first runs PrepareContacts,
 * PrepareContactPersons or PrepareAddressText, and OnRowChanged then fills the matching variables
 * for the current row. Saving completes a missing identifier, and DefineUniqueKey decides by which
 * keys an existing row is recognised. Deletion gathers owned rows and contacts first, and reaches
 * other modules' tables only on request.
 */
#include "registers/organisations/RsOrg.h"

#include "codelists/NodeIdentifier.h"
#include "framework/data/ZyrSqlText.h"
#include "framework/data/database/ZyrDatabase.h"
#include "framework/data/recordset/ZyrUniqFilter.h"
#include "framework/data/system/RsBaseTransfer.h"
#include "framework/platform/values/PseudoNull.h"
#include "mapengine/objects/RsShp.h"
#include "product/core/RsDoc.h"
#include "product/core/RsTypy.h"
#include "product/core/RsTypyBranch.h"
#include "product/core/ZyrClassRegistry.h"
#include "registers/organisations/ComposedText.h"
#include "registers/organisations/RsAdresy.h"
#include "registers/organisations/RsCinnosti.h"
#include "registers/organisations/RsOrgSouc.h"
#include "registers/organisations/RsOrgStrukt.h"
#include "registers/organisations/RsSpoje.h"

CRsOrg::CRsOrg(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("Org"));
    AddKeyColumn(QStringLiteral("nOrg"), &m_nOrg);
    AddGuidColumn(QStringLiteral("gOrg"), &m_gOrg);
    AddColumn(QStringLiteral("nTypuOrg"), &m_nTypuOrg);
    AddColumn(QStringLiteral("nAdresy"), &m_nAdresy);
    AddColumn(QStringLiteral("nCinnosti"), &m_nCinnosti);
    AddColumn(QStringLiteral("IdeOrg"), &m_strIdeOrg);
    SetIdentifierColumn(QStringLiteral("IdeOrg"));
    AddColumn(QStringLiteral("Ico"), &m_strIco);
    AddColumn(QStringLiteral("Dic"), &m_strDic);
    AddColumn(QStringLiteral("NazOrg"), &m_strNazOrg);
    AddColumn(QStringLiteral("MistoZap"), &m_strMistoZap);
    AddColumn(QStringLiteral("SpisZap"), &m_strSpisZap);
    AddColumn(QStringLiteral("nTypuDopravy"), &m_nTypuDopravy);
    // The identifier is a key only while the option leaves it one: the database holds the name alone.
    DeclareUniqueRule(QStringLiteral("nUzlu"), QStringLiteral("NazOrg"));
    // Lists sorted by the organisation's name are read from this index (ReadSortThrough).
    DeclareSortIndex({QStringLiteral("NazOrg")});
    // Column names are paired with their members so that one loop can bind them. Besides the
    // flags, the table holds a few plain texts, such as the notes and RedIzo.
    const std::pair<const char*, QString*> flags[] = {
        {"JeSubjHM", &m_strJeSubjHM},
        {"JeSubjND", &m_strJeSubjND},
        {"JeSubjMD", &m_strJeSubjMD},
        {"JeOchrOrg", &m_strJeOchrOrg},
        {"JeVlastVle", &m_strJeVlastVle},
        {"JePredNDOOZeleznic", &m_strJePredNDOOZeleznic},
        {"JePredNDOOVlecek", &m_strJePredNDOOVlecek},
        {"JePredNDOOObjektu", &m_strJePredNDOOObjektu},
        {"JePredNDVyroba", &m_strJePredNDVyroba},
        {"JePredNDVojPreprava", &m_strJePredNDVojPreprava},
        {"JePredNDPrepravaZboOso", &m_strJePredNDPrepravaZboOso},
        {"JePredNDOstPraceSluzby", &m_strJePredNDOstPraceSluzby},
        {"JePredNDVyvozPZ", &m_strJePredNDVyvozPZ},
        {"JePredNDVyvozMZHP", &m_strJePredNDVyvozMZHP},
        {"JePredMDOOZeleznic", &m_strJePredMDOOZeleznic},
        {"JePredMDOOVlecek", &m_strJePredMDOOVlecek},
        {"JePredMDOOObjektu", &m_strJePredMDOOObjektu},
        {"JePredMDVyroba", &m_strJePredMDVyroba},
        {"JePredMDVojPreprava", &m_strJePredMDVojPreprava},
        {"JePredMDPrepravaZboOso", &m_strJePredMDPrepravaZboOso},
        {"JePredMDOstPraceSluzby", &m_strJePredMDOstPraceSluzby},
        {"JePredOchrMobRez", &m_strJePredOchrMobRez},
        {"JePredOchrPohotZas", &m_strJePredOchrPohotZas},
        {"JePredOchrHumanPomoc", &m_strJePredOchrHumanPomoc},
        {"PoznPredOchrMobRez", &m_strPoznPredOchrMobRez},
        {"PoznPredOchrPohotZas", &m_strPoznPredOchrPohotZas},
        {"PoznPredOchrHumanPomoc", &m_strPoznPredOchrHumanPomoc},
        {"JePrimRiz", &m_strJePrimRiz},
        {"JeOstPrimRiz", &m_strJeOstPrimRiz},
        {"JeOrgSlSt", &m_strJeOrgSlSt},
        {"JeUrcVzdZar", &m_strJeUrcVzdZar},
        {"RedIzo", &m_strRedIzo},
    };
    for (const auto& [name, member] : flags)
        AddColumn(QLatin1String(name), member);
    AddColumn(QStringLiteral("DatZap"), &m_datDatZap);
    AddColumn(QStringLiteral("nDocPopOrg"), &m_nDocPopOrg);
    AddColumn(QStringLiteral("nDocUkoly"), &m_nDocUkoly);
    AddColumn(QStringLiteral("nDocPusobnost"), &m_nDocPusobnost);
    AddColumn(QStringLiteral("nShp"), &m_nShp);
    AddColumn(QStringLiteral("UzivRozlis"), &m_strUzivRozlis);

    // The lookups bind to key members whose columns were added above. The kind's lookup is not
    // kept in a member, as nothing here reads through it.
    AddLookup(&m_nTypuOrg, QStringLiteral("nTypuOrg"), std::make_unique<CRsTypy>(pDatabase));
    m_pAdresy = AddLookup(&m_nAdresy, QStringLiteral("nAdresy"), std::make_unique<CRsAdresy>(pDatabase));
    m_pCinnosti = AddLookup(&m_nCinnosti, QStringLiteral("nCinnosti"), std::make_unique<CRsCinnosti>(pDatabase));
    m_pDocPopOrg = AddLookup(&m_nDocPopOrg, QStringLiteral("nDocPopOrg"), std::make_unique<CRsDoc>(pDatabase));
    m_pDocPusobnost = AddLookup(&m_nDocPusobnost, QStringLiteral("nDocPusobnost"), std::make_unique<CRsDoc>(pDatabase));
    m_pDocUkoly = AddLookup(&m_nDocUkoly, QStringLiteral("nDocUkoly"), std::make_unique<CRsDoc>(pDatabase));
    m_pTypyDopravy =
        AddLookup(&m_nTypuDopravy, QStringLiteral("nTypuDopravy"), std::make_unique<CRsTypyDopravy>(pDatabase));
    m_pShp = AddLookup(&m_nShp, QStringLiteral("nShp"), std::make_unique<CRsShp>(pDatabase));

    AddVariable(QStringLiteral("varTelHlv"), &m_varTelHlv);
    AddVariable(QStringLiteral("varFaxHlv"), &m_varFaxHlv);
    AddVariable(QStringLiteral("varEmailHlv"), &m_varEmailHlv);
    AddVariable(QStringLiteral("varWWWHlv"), &m_varWWWHlv);
    AddVariable(QStringLiteral("varMobHlv"), &m_varMobHlv);
    AddVariable(QStringLiteral("varDatSchrHlv"), &m_varDatSchrHlv);
    AddVariable(QStringLiteral("varKontakt1"), &m_varKontakt1);
    AddVariable(QStringLiteral("varKontakt2"), &m_varKontakt2);
    AddVariable(QStringLiteral("varKontakt3"), &m_varKontakt3);
    // The columns named here are the address columns that OnRowChanged composes the text from.
    AddVariable(QStringLiteral("varOrgAdresa"), &m_varOrgAdresa, QStringLiteral("Misto, PSC, Ulice"));
}

// Defined where CRsSpoje is a complete type, because destroying the organisation also destroys its
// contact recordset.
CRsOrg::~CRsOrg() = default;

// Reads through a separate recordset, so no row already open elsewhere is disturbed. A missing key
// and a failed query both give nullopt, while a stored organisation with an empty name gives an
// empty text.
std::optional<QString> CRsOrg::ReadName(CZyrDatabase* pDatabase, long key)
{
    CRsOrg named(pDatabase);
    // No lookups are needed for a single column of Org, so none are initialised.
    named.InitializeWithoutLookups();
    named.SetMultiFetch(5, QStringLiteral("Org.NazOrg"));
    named.SetKeyFilter(key);
    if (!named.Open() || named.IsEOF())
        return std::nullopt;
    return named.GetFieldTextByName(QStringLiteral("NazOrg"));
}

void CRsOrg::SetDefaultValues()
{
    CRsBase::SetDefaultValues();
    if ((m_nTypuOrg == 0 || m_nTypuOrg == kPseudoNullLong) && GetDatabase()) {
        // When the database has no such kind, the key is 0 and the member keeps its unset value.
        if (const long kind = GetDatabase()->GetTypeKey(kBasicKindGuid))
            m_nTypuOrg = kind;
    }
    // A name preset by the caller replaces whatever the base defaults put there.
    if (!m_strPresetName.isEmpty())
        m_strNazOrg = m_strPresetName;
    // An empty identifier is the signal for BeforeSave to generate one, so a new row must not keep
    // an older value.
    m_strIdeOrg.clear();
}

// The base check runs first, so no identifier is generated for a row that it refuses.
bool CRsOrg::BeforeSave()
{
    if (!CRsBase::BeforeSave())
        return false;
    // A typed identifier is kept. The generated one depends on the node, so m_nUzlu must be set by
    // now.
    if (m_strIdeOrg.isEmpty())
        m_strIdeOrg = NodeAutoIdentifier(*this, m_nUzlu, QStringLiteral("IdeOrg"));
    return true;
}

// Keys are added from the strongest to the weakest: the GUID of a row taken into a lookup, then
// the identifier within the node, then the declared rule on the name. A lookup found by name alone
// skips the GUID.
void CRsOrg::DefineUniqueKey()
{
    // A row taken into a lookup stays that row, also a shared one without a node.
    if (GetMaster() && IsUsed() && !m_gOrg.isEmpty() && !m_bFoundByNameAlone)
        AddGuidKey();
    // Skipped while unique rules are being collected, because the database's own rule covers the
    // name without the identifier.
    if (!m_bIdentifierKeyOff && !IsCollectingUnique()) {
        CZyrUniqFilter identifier(this);
        identifier.AddKey(&m_nUzlu, QStringLiteral("nUzlu"), true);
        identifier.AddText(&m_strIdeOrg, QStringLiteral("IdeOrg"));
        AddUniqueFilter(identifier);
    }
    CRsBase::DefineUniqueKey();
}

QString CRsOrg::GetDeleteErrorText() const
{
    return QStringLiteral("Došlo k chybě při pokusu o smazání organizace !\n\n");
}

QString CRsOrg::GetDeleteQuestion() const
{
    return QStringLiteral("Přejete si opravdu organizaci odstranit,\n"
                          "i když to může znamenat odstranění nebo změnu záznamů:\n\n"
                          "- v osobách organizace\n"
                          "- v organizačních jednotkách organizace\n"
                          "- v potřebách prostředků zpracovatele pro běžnou situaci\n"
                          "- v potřebách služeb zpracovatele pro běžnou situaci\n"
                          "- v zásobách prostředků pro běžnou situaci\n"
                          "- v kapitolách dokumentů krizového plánování\n"
                          "- ve smlouvách\n"
                          "- ve zdrojích\n"
                          "- ve zpracovateli\n"
                          "- v budovách\n"
                          "- v opatřeních a postupech\n"
                          "\na dalších s nimi případně souvisejících záznamů nevratným způsobem ?");
}

// Prepares what goes with the organisation. Rows are either deleted or detached; a detached row
// stays and loses its reference to this organisation.
void CRsOrg::InitForDelete()
{
    CRsBase::InitForDelete();
    // The seat address and the three documents belong to the organisation alone.
    for (CZyrRecordset* owned :
         std::initializer_list<CZyrRecordset*>{m_pAdresy, m_pDocPopOrg, m_pDocPusobnost, m_pDocUkoly}) {
        // Marking the lookups as used brings the owned rows into the deletion.
        if (owned)
            owned->SetUsed();
    }
    // Contacts are registered before the check below, so they are handled even when the other
    // dependants were not requested.
    AddDeleteDependant<CRsSpoje>(QStringLiteral("nOrg"), QStringLiteral("OrgSpoje_nOrg"));
    if (!IsDeleteDependants())
        return;
    // The persons, stocks, needs, contracts, processors, resources and buildings are tables of modules above this one.
    const auto detach = EZyrDependant::Detach;
    // Persons are deleted, not detached, unlike the contracts, resources and buildings further
    // down.
    AddDeleteDependantOfTable(QStringLiteral("Osoby"), QStringLiteral("nOrg"), QStringLiteral("OrgOsoby_nOrg"),
                              EZyrDependant::Delete);
    // Units below others first, so that no unit is deleted while another still hangs under it.
    AddDeleteDependant<CRsOrgStrukt>(QStringLiteral("nOrg"), QStringLiteral("OrgOrgStrukt_nOrg"))
        ->SetSort(QStringLiteral("WbsOrgStrukt DESC"));
    // These three tables refer to the organisation through the same column, nOrgDodav, and their
    // rows are deleted.
    for (const char* table : {"Zasoby", "Potreby", "SluzbyStav"})
        AddDeleteDependantOfTable(QLatin1String(table), QStringLiteral("nOrgDodav"), EZyrDependant::Delete);
    AddDeleteDependantOfTable(QStringLiteral("KpData"), QStringLiteral("nOrg"), EZyrDependant::Delete);
    // A contract can name the organisation in either of two columns. Both need their own entry, or
    // a reference would remain after the delete.
    AddDeleteDependantOfTable(QStringLiteral("Smlouvy"), QStringLiteral("nOrgPosk"), detach);
    AddDeleteDependantOfTable(QStringLiteral("Smlouvy"), QStringLiteral("nOrgPrij"), detach);
    AddDeleteDependantOfTable(QStringLiteral("Zpr"), QStringLiteral("nUsuOrg"), detach);
    // Resources, like buildings below, refer to an organisation in two columns, so each column is
    // detached separately.
    AddDeleteDependantOfTable(QStringLiteral("AnZdroje"), QStringLiteral("nOrg"), detach);
    AddDeleteDependantOfTable(QStringLiteral("AnZdroje"), QStringLiteral("nOrgZpr"), detach);
    AddDeleteDependantOfTable(QStringLiteral("Budovy"), QStringLiteral("nOrg"), detach);
    AddDeleteDependantOfTable(QStringLiteral("Budovy"), QStringLiteral("nOrgMaj"), detach);
    // Its cooperations, in both roles.
    AddDeleteDependant<CRsOrgSouc>(QStringLiteral("nOrg"), QStringLiteral("OrgOrgSouc_nOrg"));
    // A cooperation row names two organisations, so the second column is needed to find the rows
    // where this one stands on the other side.
    AddDeleteDependant<CRsOrgSouc>(QStringLiteral("nOrgVys"), QStringLiteral("OrgOrgSouc_nOrgVys"));
}

void CRsOrg::ClearLookupText()
{
    m_strIdeOrg.clear();
    m_strNazOrg.clear();
}

// A clone gets its own contact recordsets instead of sharing the source's, since reading a row
// changes their filter and position. A source of another class leaves the clone without these
// texts.
void CRsOrg::OnCloned(const CZyrRecordset& source)
{
    const auto* org = dynamic_cast<const CRsOrg*>(&source);
    if (!org)
        return;
    m_bAddressText = org->m_bAddressText;
    if (org->m_pMainContacts)
        PrepareContacts();
    if (org->m_pContactPersons)
        PrepareContactPersons();
}

// Call it before opening the query: OnRowChanged composes the main contacts only when this
// recordset exists. It then runs one more query for each organisation row.
void CRsOrg::PrepareContacts()
{
    m_pMainContacts = std::make_unique<CRsSpoje>(GetDatabase());
    // The contact's own columns are enough here, so its lookups stay out of the query.
    m_pMainContacts->InitializeWithoutLookups();
    m_pMainContacts->SetMultiFetch(10, QStringLiteral("KodSpoje,nTypuSpoje"));
    m_pMainContacts->SetSort(QStringLiteral("PorCisSpoje"));
}

// Like PrepareContacts, this turns on an extra query per organisation row, here for the persons
// marked as contacts.
void CRsOrg::PrepareContactPersons()
{
    // The persons are a table of a module above this one; without it the organisation has no contact persons.
    m_pContactPersons = ZyrCreateRecordsetOfClass(QStringLiteral("CRsOsoby"), GetDatabase());
    if (!m_pContactPersons)
        return;
    m_pContactPersons->InitializeWithoutLookups();
    auto contacts = std::make_unique<CRsSpoje>(GetDatabase());
    contacts->InitializeWithoutLookups();
    // With contacts attached as a detail, a person with several contacts comes back as several
    // rows, which ComposeContactPersons folds into one text.
    m_pContactPersons->AddDetail(QStringLiteral("nOsoby"), QStringLiteral("Spoje_nOsoby"), std::move(contacts));
    m_pContactPersons->SetMultiFetch(
        10, QStringLiteral("KodSpoje,PopisSpoje,nTypuSpoje,TitulPred,Jmeno,Prijmeni,TitulZa,OrgKontakt,JeHlavni"));
}

// Must run before the query is opened, because the address columns come from the joined lookup and
// are absent from the row otherwise.
void CRsOrg::PrepareAddressText()
{
    m_bAddressText = true;
    if (m_pAdresy) {
        m_pAdresy->SetUsed();
        m_pAdresy->Initialize();
    }
}

// Empties the composed texts together; a new variable filled in OnRowChanged has to be added here
// too, or it would carry over to the next row.
void CRsOrg::ClearTexts()
{
    for (QString* text : {&m_varTelHlv, &m_varFaxHlv, &m_varEmailHlv, &m_varWWWHlv, &m_varMobHlv, &m_varDatSchrHlv,
                          &m_varKontakt1, &m_varKontakt2, &m_varKontakt3, &m_varOrgAdresa})
        text->clear();
}

void CRsOrg::OnBeforeOpen()
{
    CRsBase::OnBeforeOpen();
    // A query that returns no rows then shows no texts left from the previous one.
    ClearTexts();
}

void CRsOrg::OnRowChanged()
{
    CRsBase::OnRowChanged();
    // Clearing comes before the end-of-rows test, so moving past the last row leaves the texts
    // empty. ComposeMainContacts also relies on it, as it fills only empty texts.
    ClearTexts();
    if (IsEOF())
        return;
    // Column 0 is nOrg, the first column added in the constructor; putting another before it would
    // break the two contact queries.
    const long org = TextToLong(GetFieldText(0, true));
    if (m_pMainContacts)
        ComposeMainContacts(org);
    if (m_pContactPersons)
        ComposeContactPersons(org);
    if (m_bAddressText && m_pAdresy) {
        // The columns are qualified by the lookup's source name, so they are read from the joined
        // address and not from another table.
        const QString source = m_pAdresy->GetSourceName() + QLatin1Char('.');
        m_varOrgAdresa = CRsAdresy::AddressText(GetFieldTextByName(source + QStringLiteral("Misto")),
                                                GetFieldTextByName(source + QStringLiteral("PSC")),
                                                GetFieldTextByName(source + QStringLiteral("Ulice")));
    }
}

// Fills one variable for each kind of contact from the organisation's main contacts.
void CRsOrg::ComposeMainContacts(long org)
{
    // For the key 7 the filter selects rows of Spoje with nOrg = 7 and JeHlavni = 'A'. The
    // brackets keep it whole when it is combined with other conditions.
    m_pMainContacts->SetBaseFilter(
        QLatin1Char('(') + SqlKeyTerm(QStringLiteral("Spoje.nOrg"), QLatin1StringView(" = "), org) +
        QStringLiteral(" AND JeHlavni = ") + SqlTextLiteral(QStringLiteral("A")) + QLatin1Char(')'));
    // Sorting by key fixes which contact counts as the first of its kind.
    m_pMainContacts->SetSort(QStringLiteral("nSpoje"));
    ReadContactsByKind(*m_pMainContacts,
                       {.telefon = &m_varTelHlv,
                        .fax = &m_varFaxHlv,
                        .email = &m_varEmailHlv,
                        .web = &m_varWWWHlv,
                        .mobil = &m_varMobHlv,
                        .datSchr = &m_varDatSchrHlv},
                       [](QString& text, const QString& code) {
                           // The first code wins: with two main phones under keys 5 and 9, the one
                           // under 5 is shown and the other is ignored.
                           if (text.isEmpty())
                               text = code;
                       });
}

// Fills up to three contact texts, placing each person by the number in OrgKontakt and adding the
// codes of his main contacts.
void CRsOrg::ComposeContactPersons(long org)
{
    CZyrRecordset& persons = *m_pContactPersons;
    // The recordset is reused from row to row, so it is closed before it gets another
    // organisation's filter.
    if (persons.IsOpen())
        persons.Close();
    persons.SetBaseFilter(QLatin1Char('(') + SqlKeyTerm(QStringLiteral("Osoby.nOrg"), QLatin1StringView(" = "), org) +
                          QStringLiteral(" AND (OrgKontakt = '1' OR OrgKontakt = '2' OR OrgKontakt = '3'))"));
    // Rows of one person must be adjacent, because the loop notices a new person only by a change
    // of key. The order also decides who gets a place claimed twice: the lower key.
    persons.SetSort(QStringLiteral("Osoby.nOsoby"));
    // On failure the three texts stay empty, as OnRowChanged has just cleared them.
    if (!persons.Open())
        return;
    QString* const orders[] = {&m_varKontakt1, &m_varKontakt2, &m_varKontakt3};
    QString previous;
    QString* slot = nullptr;
    for (; !persons.IsEOF(); persons.MoveNextRow()) {
        // The key is compared as text; the initial empty value differs from the first person's
        // key, so the first row starts a person.
        const QString person = persons.GetFieldText(0, true);
        if (person != previous) {
            previous = person;
            // Resetting the slot keeps a person without a place from adding contacts to the one
            // before him.
            slot = nullptr;
            QString name;
            // Missing titles leave no double spaces: "Ing.", "Jana" and two empty parts give "Ing.
            // Jana".
            for (const char* part : {"TitulPred", "Jmeno", "Prijmeni", "TitulZa"})
                AppendTextPart(name, u" ", persons.GetFieldTextByName(QLatin1String(part), true));
            const long order = TextToLong(persons.GetFieldTextByName(QStringLiteral("OrgKontakt"), true));
            // A later person of a taken order is left out, his contacts too.
            if (order >= 1 && order <= 3 && orders[order - 1]->isEmpty()) {
                // Places are numbered from 1 and the array from 0, so order 2 writes to
                // m_varKontakt2.
                slot = orders[order - 1];
                *slot = name;
            }
        }
        // This runs for the person's first row too, which already carries a contact. A name "Ing.
        // Jana" with main codes 111 and 222 becomes "Ing. Jana,111,222"; contacts not marked as
        // main are passed over.
        if (slot && persons.GetFieldTextByName(QStringLiteral("JeHlavni"), true) == QLatin1String("A"))
            *slot += QLatin1Char(',') + persons.GetFieldTextByName(QStringLiteral("KodSpoje"), true);
    }
    persons.Close();
}

std::unique_ptr<CZyrRecordsetTransfer> CRsOrg::CreateTransfer()
{
    using Transfer = CRsBaseTransferOf<CRsOrg>;
    // The activity and the shape are declared as shared, while the address and documents, which
    // belong to one organisation, are not listed. The shape's key member is passed separately.
    return std::make_unique<Transfer>(
        *this, CRsBaseTransfer::SRules{.shared = {QStringLiteral("Cinnosti"), QStringLiteral("Shp")}},
        Transfer::ShapeKeys{&CRsOrg::m_nShp});
}
