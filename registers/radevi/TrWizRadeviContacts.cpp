/*
 * Writes the contacts, the unit and the function of one person from a row of the personnel view.
 * The contact methods number and flag the rows they add through one recordset and search through
 * another. The function methods go from the root unit to the unit, then to the function and last
 * to the person's link, each step using the key found or created before it. The search recordsets
 * are shared members, so a method opens one on its own condition, takes what it needs and closes
 * it. A failed open or write leaves by exception and ends the work on the person.
 */
#include "framework/data/ZyrSqlText.h"
#include "framework/data/database/ZyrDatabase.h"
#include "framework/data/errors/ZyrDbError.h"
#include "registers/organisations/RsFunkce.h"
#include "registers/organisations/RsOrgStrukt.h"
#include "registers/organisations/RsSpoje.h"
#include "registers/persons/RsOsobyFunkce.h"
#include "registers/radevi/RadeviTexts.h"
#include "registers/radevi/RsQelzyrOsoby.h"
#include "registers/radevi/TrWizRadevi.h"

#include <vector>

namespace {

const QString kSpojeError = QStringLiteral("Chyba otevření tabulky Spoje");
const QString kOrgStruktError = QStringLiteral("Chyba otevření tabulky OrgStrukt");
const QString kFunkceError = QStringLiteral("Chyba otevření tabulky Funkce");
const QString kOsobyFunkceError = QStringLiteral("Chyba otevření tabulky OsobyFunkce");
const QString kWorkMobile = QStringLiteral("Mobil pracovní");
const QString kPrivateMobile = QStringLiteral("Mobil soukromý");
const QString kWorkEmail = QStringLiteral("Email pracovní");
const QString kPrivateEmail = QStringLiteral("Email soukromý");
const QString kLine = QStringLiteral("Linka");

QString Key(long key)
{
    return QString::number(key);
}

// Opens the recordset on the condition; one that does not open ends the person with the text.
void OpenOn(CZyrRecordset& recordset, const QString& condition, const QString& error)
{
    // The same recordset serves one condition after another, so one still open from an earlier
    // search is closed before it gets the new filter.
    if (recordset.IsOpen())
        recordset.Close();
    recordset.SetFilter(condition);
    if (!recordset.Open())
        ZyrThrowDbError(error);
}

void Save(CZyrRecordset& recordset, const QString& table)
{
    // The pending add or edit is cancelled before the exception leaves, because the recordset is
    // used again for the next person and would otherwise still be in the middle of the failed
    // write.
    if (!recordset.Update()) {
        recordset.CancelUpdate();
        ZyrThrowDbError(QStringLiteral("Chyba zápisu do tabulky ") + table);
    }
}

QString Flag(bool on)
{
    return on ? QStringLiteral("A") : QStringLiteral("N");
}

} // namespace

long CTrWizRadevi::TypeKey(const QString& guid) const
{
    return GetDatabase()->GetTypeKey(guid);
}

int CTrWizRadevi::ContactSize() const
{
    // The size comes from an open recordset; while the insert recordset is closed the answer is 0.
    return m_pSpojeInsert->IsOpen() ? m_pSpojeInsert->GetFieldPrecisionByName(QStringLiteral("KodSpoje")) : 0;
}

void CTrWizRadevi::InsertContact(long person, const QString& typeGuid, const QString& code, const QString& description,
                                 long order, CContactFlags flags)
{
    CRsSpoje& contact = *m_pSpojeInsert;
    contact.AddNew();
    contact.m_nOsoby = person;
    contact.m_nTypuSpoje = TypeKey(typeGuid);
    contact.m_strKodSpoje = code;
    contact.m_strPopisSpoje = description;
    contact.m_nPorCisSpoje = order;
    // A flag that is off is left unset and not written as N, so its column stays NULL. The line,
    // added with no flags, ends with all four columns NULL.
    if (flags.main)
        contact.m_strJeHlavni = Flag(true);
    if (flags.permanentAddress)
        contact.m_strJeAdresyTrv = Flag(true);
    if (flags.crisis)
        contact.m_strJeKrizovy = Flag(true);
    if (flags.evacuation)
        contact.m_strJeEvak = Flag(true);
    Save(contact, QStringLiteral("Spoje"));
}

bool CTrWizRadevi::FindContacts(long person, const QString& typeGuid, const QString& code)
{
    QString condition =
        QStringLiteral("nOsoby = ") + Key(person) + QStringLiteral(" AND nTypuSpoje = ") + Key(TypeKey(typeGuid));
    // Without a code the last term is left out and a contact of the type with whatever code counts
    // as found. A code has to be given in its prepared form, since it is compared with the stored
    // one.
    if (!code.isEmpty())
        condition += QStringLiteral(" AND KodSpoje = ") + SqlTextLiteral(code);
    OpenOn(*m_pSpoje, condition, kSpojeError);
    const bool found = !m_pSpoje->IsEOF();
    m_pSpoje->Close();
    return found;
}

long CTrWizRadevi::CountContacts(long person)
{
    // A negative answer is taken as 0, so that the numbers built on the count still start at 1.
    return std::max(0L, m_pSpoje->CountWhere(QStringLiteral("nOsoby = ") + Key(person)));
}

void CTrWizRadevi::CreateContacts(const CRsQelzyrOsoby& row, long person, bool replace)
{
    if (replace) {
        // Through the deletion log, so that the nodes holding copies of the contacts drop them too.
        CZyrDatabase* database = GetDatabase();
        database->SetSqlTable(QStringLiteral("Spoje"));
        database->SetSqlWhere(QStringLiteral("nOsoby = ") + Key(person));
        database->DeleteWithHistory(QStringLiteral("gSpoje"));
    }
    const int size = ContactSize();
    // The number grows only in a call that inserts, so the contacts are numbered without gaps:
    // work mobile, private mobile, work e-mail, private e-mail, line. A row with a private mobile,
    // a private e-mail and a line gives them 1, 2 and 3.
    long order = 0;
    const bool workMobile = !row.m_strMobilPrac.isEmpty();
    if (workMobile)
        InsertContact(person, CRsSpoje::kMobilGuid, PrepareMobile(row.m_strMobilPrac, size), kWorkMobile, ++order,
                      {.main = true, .crisis = true, .evacuation = true});
    // A private mobile is the main one only when the row has no work mobile. The e-mails below
    // follow the same rule among themselves, so the row gives at most one main contact of each of
    // the two types.
    if (!row.m_strMobilPriv.isEmpty())
        InsertContact(person, CRsSpoje::kMobilGuid, PrepareMobile(row.m_strMobilPriv, size), kPrivateMobile, ++order,
                      {.main = !workMobile, .permanentAddress = true, .crisis = true, .evacuation = true});
    const bool workEmail = !row.m_strEmailPrac.isEmpty();
    if (workEmail)
        InsertContact(person, CRsSpoje::kEmailGuid, PrepareEmail(row.m_strEmailPrac, size), kWorkEmail, ++order,
                      {.main = true, .crisis = true, .evacuation = true});
    if (!row.m_strEmailPriv.isEmpty())
        InsertContact(person, CRsSpoje::kEmailGuid, PrepareEmail(row.m_strEmailPriv, size), kPrivateEmail, ++order,
                      {.main = !workEmail, .permanentAddress = true, .crisis = true, .evacuation = true});
    if (!row.m_strLinka.isEmpty())
        InsertContact(person, CRsSpoje::kTelefonGuid, PrepareLine(row.m_strLinka, size), kLine, ++order, {});
}

// Looks for each address by itself, so a person who already has other e-mails still gets a new
// one.
int CTrWizRadevi::AddMissingEmails(const CRsQelzyrOsoby& row, long person)
{
    const int size = ContactSize();
    const QString work = PrepareEmail(row.m_strEmailPrac, size);
    const QString own = PrepareEmail(row.m_strEmailPriv, size);
    long count = CountContacts(person);
    int added = 0;
    bool workAdded = false;
    if (!work.isEmpty() && !FindContacts(person, CRsSpoje::kEmailGuid, work)) {
        InsertContact(person, CRsSpoje::kEmailGuid, work, kWorkEmail, ++count,
                      {.main = true, .crisis = true, .evacuation = true});
        workAdded = true;
        ++added;
    }
    // This search runs after the work address was written, so a row with the same address in both
    // columns gets it once, as the work e-mail. With 2 contacts before, the new work e-mail gets
    // number 3 and the private one 4; when no work e-mail was added, the private one gets 3.
    if (!own.isEmpty() && !FindContacts(person, CRsSpoje::kEmailGuid, own)) {
        InsertContact(person, CRsSpoje::kEmailGuid, own, kPrivateEmail, count + 1,
                      {.main = !workAdded, .permanentAddress = true, .crisis = true, .evacuation = true});
        ++added;
    }
    return added;
}

int CTrWizRadevi::AddMissingMobiles(const CRsQelzyrOsoby& row, long person)
{
    // One stored mobile, whatever its number, is enough to leave the person's mobiles alone; the
    // codes are not compared as they are for e-mails.
    if ((row.m_strMobilPrac.isEmpty() && row.m_strMobilPriv.isEmpty()) || FindContacts(person, CRsSpoje::kMobilGuid))
        return 0;
    const int size = ContactSize();
    long order = CountContacts(person);
    int added = 0;
    if (!row.m_strMobilPrac.isEmpty()) {
        InsertContact(person, CRsSpoje::kMobilGuid, PrepareMobile(row.m_strMobilPrac, size), kWorkMobile, ++order,
                      {.main = true, .crisis = true, .evacuation = true});
        ++added;
    }
    // Here added is still 0 when the row has no work mobile, and that makes the private one the
    // main contact.
    if (!row.m_strMobilPriv.isEmpty()) {
        InsertContact(person, CRsSpoje::kMobilGuid, PrepareMobile(row.m_strMobilPriv, size), kPrivateMobile, ++order,
                      {.main = added == 0, .permanentAddress = true, .crisis = true, .evacuation = true});
        ++added;
    }
    return added;
}

int CTrWizRadevi::AddMissingLine(const CRsQelzyrOsoby& row, long person)
{
    if (row.m_strLinka.isEmpty() || FindContacts(person, CRsSpoje::kTelefonGuid))
        return 0;
    // The contacts are counted anew, so the line comes behind those that earlier calls added for
    // the same person.
    InsertContact(person, CRsSpoje::kTelefonGuid, PrepareLine(row.m_strLinka, ContactSize()), kLine,
                  CountContacts(person) + 1, {});
    return 1;
}

// Fills m_nRootUnit and m_strRootWbs, on which the other function methods rely. The key is kept
// only after a successful write, so after a failed one the next call searches again.
void CTrWizRadevi::EnsureRootUnit()
{
    if (m_nRootUnit != 0)
        return;
    CRsOrgStrukt& units = *m_pOrgStrukt;
    OpenOn(units,
           QStringLiteral("nOrg = ") + Key(m_nOrg) + QStringLiteral(" AND IdeOrgStrukt = ") +
               SqlTextLiteral(m_strIdeOrgStrukt),
           kOrgStruktError);
    if (units.IsEOF()) {
        units.AddNew();
        units.m_nOrg = m_nOrg;
        units.m_strIdeOrgStrukt = m_strIdeOrgStrukt;
        units.m_strNazOrgStrukt = QStringLiteral("struktura");
        Save(units, QStringLiteral("OrgStrukt"));
    }
    m_nRootUnit = units.m_nOrgStrukt;
    m_strRootWbs = units.m_strWbsOrgStrukt;
    units.Close();
}

// Searches each level first and creates it only when missing, so persons with the same unit and
// function share one record of each. For unit 100 with the functions referent and vedoucí, the
// second call finds the unit and adds just the function.
long CTrWizRadevi::EnsureUnitFunction(const QString& unitCode, const QString& unitName, const QString& functionName)
{
    // Checked before the root unit is asked for, so a row with an incomplete function creates
    // nothing.
    if (unitCode.isEmpty() || unitName.isEmpty() || functionName.isEmpty())
        return 0;
    EnsureRootUnit();

    CRsOrgStrukt& units = *m_pOrgStrukt;
    // The term on the WBS text limits the search to units whose text begins with the root's, so a
    // unit with the same code outside them is neither reused nor renamed.
    OpenOn(units,
           SqlAnd(SqlAnd(SqlKeyTerm(QStringLiteral("nOrg"), QLatin1StringView(" = "), m_nOrg),
                         SqlLike(QStringLiteral("WbsOrgStrukt"), m_strRootWbs, EZyrLike::Prefix)),
                  QStringLiteral("IdeOrgStrukt = ") + SqlTextLiteral(unitCode)),
           kOrgStruktError);
    if (units.IsEOF()) {
        units.AddNew();
        units.m_nOrg = m_nOrg;
        units.m_nOrgStruktVys = m_nRootUnit;
        units.m_strIdeOrgStrukt = unitCode;
        units.m_strNazOrgStrukt = unitName;
        Save(units, QStringLiteral("OrgStrukt"));
    } else if (units.m_strNazOrgStrukt != unitName) {
        // The code identifies the unit. A changed name goes into the same record, so the functions
        // and links that refer to its key stay valid.
        units.Edit();
        units.m_strNazOrgStrukt = unitName;
        Save(units, QStringLiteral("OrgStrukt"));
    }
    const long unit = units.m_nOrgStrukt;
    units.Close();

    CRsFunkce& functions = *m_pFunkce;
    OpenOn(functions,
           QStringLiteral("nOrgStrukt = ") + Key(unit) + QStringLiteral(" AND NazFunkce = ") +
               SqlTextLiteral(functionName),
           kFunkceError);
    if (functions.IsEOF()) {
        functions.AddNew();
        functions.m_nOrgStrukt = unit;
        functions.m_strNazFunkce = functionName;
        Save(functions, QStringLiteral("Funkce"));
    }
    const long function = functions.m_nFunkce;
    functions.Close();
    return function;
}

void CTrWizRadevi::ClearRadeviFunctions(long person)
{
    // The root's WBS text must be known before the comparison below: every text starts with an
    // empty one, and the person's links to all units of the organisation would be deleted.
    EnsureRootUnit();
    CZyrDatabase* database = GetDatabase();
    database->SetSqlTable(QStringLiteral("OsobyFunkce"));
    database->SetSqlWhere(QStringLiteral("nOsoby = ") + Key(person));
    database->SqlUpdate(QStringLiteral("JeHlavni = 'N'"));

    struct CLink
    {
        long key;
        long function;
    };
    // The links are collected and the recordset is closed first, so no row is deleted from under
    // the loop that reads it.
    std::vector<CLink> links;
    OpenOn(*m_pOsobyFunkce, QStringLiteral("nOsoby = ") + Key(person), kOsobyFunkceError);
    for (; !m_pOsobyFunkce->IsEOF(); m_pOsobyFunkce->MoveNextRow())
        links.push_back({m_pOsobyFunkce->m_nOsobyFunkce, m_pOsobyFunkce->m_nFunkce});
    m_pOsobyFunkce->Close();

    for (const CLink& link : links) {
        // A link stays when its function is not found, or when its unit belongs to another
        // organisation or lies outside the root. It has only lost its main flag by then.
        OpenOn(*m_pFunkce, QStringLiteral("nFunkce = ") + Key(link.function), kFunkceError);
        if (!m_pFunkce->IsEOF()) {
            OpenOn(*m_pOrgStrukt,
                   QStringLiteral("nOrg = ") + Key(m_nOrg) + QStringLiteral(" AND nOrgStrukt = ") +
                       Key(m_pFunkce->m_nOrgStrukt),
                   kOrgStruktError);
            if (!m_pOrgStrukt->IsEOF() && m_pOrgStrukt->m_strWbsOrgStrukt.startsWith(m_strRootWbs)) {
                // Through the deletion log, so that the nodes holding copies of the link drop it too.
                database->SetSqlTable(QStringLiteral("OsobyFunkce"));
                database->SetSqlWhere(QStringLiteral("nOsobyFunkce = ") + Key(link.key));
                database->DeleteWithHistory(QStringLiteral("gOsobyFunkce"));
            }
            m_pOrgStrukt->Close();
        }
        m_pFunkce->Close();
    }
}

// The texts are trimmed and cut before the search, because EnsureUnitFunction compares them with
// stored ones: a name longer than its column would differ from the stored name in each run. The
// recordsets are opened on key 0 just to be handed to CutToColumn with the column's name; no row
// is read here.
CTrWizRadevi::CFunctionTexts CTrWizRadevi::PrepareFunctionTexts(const CRsQelzyrOsoby& row)
{
    OpenOn(*m_pFunkce, QStringLiteral("nFunkce = 0"), kFunkceError);
    const QString functionName = CutToColumn(row.m_strNazevFunkce.trimmed(), *m_pFunkce, QStringLiteral("NazFunkce"));
    m_pFunkce->Close();
    OpenOn(*m_pOrgStrukt, QStringLiteral("nOrgStrukt = 0"), kOrgStruktError);
    CFunctionTexts texts{
        .unitCode = CutToColumn(row.m_strOrgjKod.trimmed(), *m_pOrgStrukt, QStringLiteral("IdeOrgStrukt")),
        .unitName = CutToColumn(row.m_strOrgjNazev.trimmed(), *m_pOrgStrukt, QStringLiteral("NazOrgStrukt")),
        .functionName = functionName,
    };
    m_pOrgStrukt->Close();
    return texts;
}

// Makes the new link the main one without looking at the others. ChangeFunction takes the flag
// from those beforehand; AssignFunction does so only with clear.
void CTrWizRadevi::InsertFunctionLink(long person, long function)
{
    CRsOsobyFunkce& link = *m_pOsobyFunkceInsert;
    link.AddNew();
    link.m_nFunkce = function;
    link.m_nOsoby = person;
    link.m_strJeHlavni = Flag(true);
    Save(link, QStringLiteral("OsobyFunkce"));
}

void CTrWizRadevi::AssignFunction(const CRsQelzyrOsoby& row, long person, bool clear)
{
    // Runs before the row's texts are looked at, so with clear a person whose row names no
    // complete function ends without a link to the root's units.
    if (clear)
        ClearRadeviFunctions(person);
    const CFunctionTexts texts = PrepareFunctionTexts(row);
    if (const long function = EnsureUnitFunction(texts.unitCode, texts.unitName, texts.functionName))
        InsertFunctionLink(person, function);
}

int CTrWizRadevi::ChangeFunction(const CRsQelzyrOsoby& row, long person)
{
    const CFunctionTexts texts = PrepareFunctionTexts(row);
    // Called before the person's links are checked, so a renamed unit gets its new name even when
    // the person keeps the function and the answer is 0.
    const long function = EnsureUnitFunction(texts.unitCode, texts.unitName, texts.functionName);
    if (function == 0)
        return 0;
    OpenOn(*m_pOsobyFunkce,
           QStringLiteral("nOsoby = ") + Key(person) + QStringLiteral(" AND nFunkce = ") + Key(function),
           kOsobyFunkceError);
    const bool held = !m_pOsobyFunkce->IsEOF();
    m_pOsobyFunkce->Close();
    if (held)
        return 0;
    // The order matters: clearing after the insert would take the main flag from the new link and
    // delete it, as its unit lies under the root too.
    ClearRadeviFunctions(person);
    InsertFunctionLink(person, function);
    return 1;
}
