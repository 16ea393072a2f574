/*
 * Takes apart names written with titles and reads or writes the organisation and contact rows that
 * contact lists have in common. SplitPersonName runs the text through a fixed table of titles and
 * then expects no more than two words. The other methods work on the exchange's database; those
 * that cannot do their work mostly throw, so that a derived sheet needs no result checks.
 * MergePersonContact looks for the same contact first and either adds it or completes the one
 * found.
 */
#include "sheets/view/contacts/ExcelTableContacts.h"

#include "framework/data/ZyrDataApp.h"
#include "framework/data/ZyrSqlText.h"
#include "framework/data/database/ZyrDatabase.h"
#include "framework/data/errors/ZyrDbError.h"
#include "framework/data/recordset/ZyrRecordset.h"
#include "framework/util/TextHelpers.h"
#include "registers/organisations/RsOrg.h"
#include "registers/organisations/RsSpoje.h"
#include "sheets/view/base/ExcelExchange.h"

namespace {

// One spelling to look for and the spelling to store. Several searches may lead to one stored
// form: JUDr without its dot is stored as JUDr. with it.
struct STitle
{
    const char16_t* search;
    const char16_t* appended;
    // Chooses the list the title joins: true for the titles written after the name, false for
    // those before it.
    bool after;
};

// Compound titles come before their parts, so that a compound one is taken whole.
constexpr STitle kTitles[] = {
    {u"Ing. et Ing.", u"Ing. et Ing.", false},
    {u"Ing.", u"Ing.", false},
    {u"ing.", u"Ing.", false},
    {u"Mgr. et Bc.", u"Mgr. et Bc.", false},
    {u"Bc.", u"Bc.", false},
    {u"Bc", u"Bc.", false},
    {u"et Mgr.", u"et Mgr.", false},
    {u"Mgr.", u"Mgr.", false},
    {u"et Bc.", u"et Bc.", false},
    {u"PaedDr.", u"PaedDr.", false},
    {u"plkgšt.", u"plkgšt.", false},
    {u"pplk.", u"pplk.", false},
    {u"plk.", u"plk.", false},
    {u"kpt.", u"kpt.", false},
    {u"ppor.", u"ppor.", false},
    {u"prap.", u"prap.", false},
    {u"PhDr.", u"PhDr.", false},
    {u"PHDr.", u"PhDr.", false},
    {u"PH.Dr.", u"PhDr.", false},
    {u"Ph.Dr.", u"PhDr.", false},
    {u"MUDr.", u"MUDr.", false},
    {u"RNDr.", u"RNDr.", false},
    {u"JUDr.", u"JUDr.", false},
    {u"JUDr", u"JUDr.", false},
    {u"Prof.", u"Prof.", false},
    {u"arch.", u"arch.", false},
    {u"genpor.", u"genpor.", false},
    {u"prom.práv.", u"prom.práv.", false},
    {u"genmjr.", u"genmjr.", false},
    {u"doc.", u"doc.", false},
    {u"Arch.", u"Arch.", false},
    {u"MVDr.", u"MVDr.", false},
    {u"M. A.", u"M.A.", false},
    {u"M.A.", u"M.A.", false},
    {u"MVDr", u"MVDr.", false},
    {u"mjr.", u"Mjr.", false},
    {u"Mjr.", u"Mjr.", false},
    {u"Ing", u"Ing.", false},
    {u"Plk.gšt.", u"Plk.gšt.", false},
    {u"Plk.", u"Plk.", false},
    {u"Kpt.", u"Kpt.", false},
    {u"gšt.", u"gšt.", false},
    {u"Mgr", u"Mgr", false},
    {u"Ph.D.", u"Ph.D.", true},
    {u"Ph. D.", u"Ph.D.", true},
    {u"Ph.D", u"Ph.D.", true},
    {u"CSc.", u"CSc.", true},
    {u"CSc", u"CSc.", true},
    {u"DiS.", u"DiS.", true},
    {u"Dis.", u"Dis.", true},
    {u"Dr. h. c.", u"Dr.h.c.", true},
    {u"dr.h.c.", u"Dr.h.c.", true},
    {u"MSc.", u"MSc.", true},
    {u"MA", u"MS", true},
    {u"DrSc.", u"DrSc.", true},
    {u"Doc.", u"Doc.", true},
    {u"Doc", u"Doc.", true},
    {u"MBA", u"MBA", true},
    {u"M.Sc.", u"M.Sc.", true},
    {u"Dr.", u"Dr.", false},
};

// The text up to its first blank, taken off the front of the text.
QString TakeWord(QString& text)
{
    // For "Novák Jan" the word is "Novák" and "Jan" is left in the text. Without a blank the whole
    // text is taken and nothing is left. Trimming the rest lets several blanks in a row count as
    // one.
    const qsizetype blank = text.indexOf(QLatin1Char(' '));
    const QString word = blank < 0 ? text : text.left(blank);
    text = blank < 0 ? QString() : text.mid(blank).trimmed();
    return word;
}

} // namespace

void CExcelTableContacts::ExtractTitle(QString& name, QString& titles, const QString& appended, const QString& search)
{
    // The comparison minds letter case, which is why the table lists variants such as PhDr. and
    // PHDr. separately.
    if (!name.contains(search))
        return;
    if (!titles.isEmpty())
        titles += QLatin1Char(' ');
    titles += appended;
    // The title is stored once even when it occurs several times, and it must leave the name so
    // that a shorter table entry cannot match its remains.
    name = name.remove(search).trimmed();
}

CExcelTableContacts::SPersonName CExcelTableContacts::SplitPersonName(const QString& text)
{
    // "Ing. Jan Novák, Ph.D." loses Ing. to the titles before and Ph.D. to the titles after; the
    // comma goes next, and Jan and Novák are left as the two words. Titles are collected in table
    // order and not as written, so "Mgr. Ing." becomes "Ing. Mgr.".
    SPersonName result;
    QString name = text.trimmed();
    for (const STitle& title : kTitles)
        ExtractTitle(name, title.after ? result.titlesAfter : result.titlesBefore, QString::fromUtf16(title.appended),
                     QString::fromUtf16(title.search));
    name.remove(QLatin1Char(',')).remove(QStringLiteral("+C27"));
    // TakeWord splits at plain blanks only, so a no-break blank between the words would otherwise
    // make them one.
    name = name.replace(QChar(0x00A0), QLatin1Char(' ')).trimmed();
    result.first = TakeWord(name);
    result.second = TakeWord(name);
    // A third word means an unknown title or a second name; the row fails with that remainder in
    // the message instead of guessing. Fewer than two words pass, and the missing ones stay empty.
    if (!name.isEmpty())
        ZyrThrowDbError(QStringLiteral("Ve jménu zůstalo '") + ZyrQuotedValue(name) + QStringLiteral("' !"));
    return result;
}

QString CExcelTableContacts::FitToField(const QString& text, const CZyrRecordset& set, const QString& column)
{
    // Text over the column's size is shortened without a message: with a size of 30, a text of 35
    // characters loses its last five.
    return text.trimmed().left(set.GetFieldPrecisionByName(column));
}

long CExcelTableContacts::FindMinistryOrg()
{
    const QString name = QString::fromUtf16(kMinistryOrgName);
    CRsOrg orgs(GetExchange()->GetDatabase());
    orgs.InitializeWithoutLookups();
    // The name is searched within the node's own organisations, so one of the same name under
    // another node does not count.
    orgs.SetFilter(
        SqlAnd(MakeNodeCondition(orgs), SqlTextEquals(orgs.GetSourceName() + QStringLiteral(".NazOrg"), name)));
    orgs.OpenOrThrow();
    if (orgs.IsEOF())
        ZyrThrowDbError(QStringLiteral("Nebyla nalezena organizace '") + ZyrQuotedValue(name) + QStringLiteral("' !"));
    return orgs.m_nOrg;
}

long CExcelTableContacts::ContactKind(const char16_t* guid) const
{
    return GetExchange()->GetDatabase()->GetTypeKey(QString::fromUtf16(guid));
}

void CExcelTableContacts::MergePersonContact(CRsSpoje& contacts, const SPersonContact& contact)
{
    const long kind = ContactKind(contact.kind);
    // The same recordset serves one contact after another; it has to be closed before the new
    // filter can take effect on opening.
    if (contacts.IsOpen())
        contacts.Close();
    const QString source = contacts.GetSourceName();
    // Person, kind and text together identify a contact. The order number, flags and description
    // are not compared, so a difference in them leads to an update and not to a second row.
    contacts.SetFilter(SqlAnd(SqlAnd(source + QStringLiteral(".nOsoby = ") + QString::number(contact.person),
                                     source + QStringLiteral(".nTypuSpoje = ") + QString::number(kind)),
                              SqlTextEquals(source + QStringLiteral(".KodSpoje"), contact.text)));
    if (!contacts.Open())
        return;
    const QString yes = QStringLiteral("A");
    if (contacts.IsEOF()) {
        contacts.AddNew();
        contacts.m_nOsoby = contact.person;
        contacts.m_nTypuSpoje = kind;
        contacts.m_nPorCisSpoje = contact.order;
        contacts.m_strJeHlavni = contact.main;
        contacts.m_strKodSpoje = contact.text;
        contacts.m_strPopisSpoje = contact.description;
        // An optional flag that the list does not give is left as AddNew set it.
        if (!contact.crisis.isEmpty())
            contacts.m_strJeKrizovy = contact.crisis;
        if (!contact.permanent.isEmpty())
            contacts.m_strJeAdresyTrv = contact.permanent;
    } else {
        // The order number of a contact already there stays.
        contacts.Edit();
        // A stored "A" is never lowered: with "A" in the row and "N" in the list the row keeps
        // "A", while a stored "N" takes the list's value.
        if (contacts.m_strJeHlavni != yes)
            contacts.m_strJeHlavni = contact.main;
        if (!contact.crisis.isEmpty() && contacts.m_strJeKrizovy != yes)
            contacts.m_strJeKrizovy = contact.crisis;
        if (!contact.permanent.isEmpty() && contacts.m_strJeAdresyTrv != yes)
            contacts.m_strJeAdresyTrv = contact.permanent;
        // The stored description is kept and the new one follows it: "kancelář" and "byt" become
        // "kancelář; byt". The separator is left out when nothing was stored.
        if (!contact.description.isEmpty()) {
            if (!contacts.m_strPopisSpoje.isEmpty())
                contacts.m_strPopisSpoje += QStringLiteral("; ");
            contacts.m_strPopisSpoje += contact.description;
        }
    }
    if (!contacts.Update())
        ZyrThrowDbError(QStringLiteral("Spojení '") + contact.text + QStringLiteral("' nelze uložit !"));
}

void CExcelTableContacts::DeleteLogged(const QString& table, const QString& guidColumn, const QString& condition)
{
    CZyrDatabase* database = GetExchange()->GetDatabase();
    // The table and the condition are handed over as state of the shared database object, so both
    // have to be set anew before each delete.
    database->SetSqlTable(table);
    database->SetSqlWhere(condition);
    if (!database->DeleteWithHistory(guidColumn))
        ZyrThrowDbError(QStringLiteral("Tabulka ") + table + QStringLiteral(": ") + database->GetSqlError());
}

void CExcelTableContacts::ConfirmReplace(const QString& question)
{
    // Returns only after a Yes. No is the default button, and the error thrown for it is what
    // stops the import.
    if (!ZyrAskYesNo(EZyrMessage::Question, question, EZyrDefaultButton::No))
        ZyrThrowDbError(QStringLiteral("Import předčasně ukončen uživatelem !"));
}
