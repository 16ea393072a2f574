/*
 * Copies persons from an outside personnel database into the application's own register and writes
 * a protocol of the changes. DoPrepare connects, finds the organisation and asks the user;
 * OpenRecordsets builds the target recordsets, and both must have run before Exec walks the
 * outside view. Each row passes through UpdatePerson under its own savepoint, so a database error
 * while a person is written spoils that person and not the run. The counters and m_messages gather
 * the outcome, which Exec writes out at the end.
 */
#include "registers/radevi/TrWizRadevi.h"

#include "framework/data/ZyrCore.h"
#include "framework/data/ZyrDataApp.h"
#include "framework/data/ZyrParamGlobal.h"
#include "framework/data/ZyrSqlText.h"
#include "framework/data/database/ZyrDatabase.h"
#include "framework/data/errors/ZyrDbError.h"
#include "framework/data/errors/ZyrDbErrorText.h"
#include "framework/data/transaction/ZyrTransactionScope.h"
#include "framework/platform/odbc/OdbcConnectString.h"
#include "framework/util/SystemFunctions.h"
#include "framework/util/ZyrFolders.h"
#include "framework/util/ZyrProgressCallback.h"
#include "framework/util/ZyrRtfFile.h"
#include "registers/organisations/RsAdresy.h"
#include "registers/organisations/RsFunkce.h"
#include "registers/organisations/RsOrg.h"
#include "registers/organisations/RsOrgStrukt.h"
#include "registers/organisations/RsSpoje.h"
#include "registers/persons/RsOsoby.h"
#include "registers/persons/RsOsobyFunkce.h"
#include "registers/radevi/RadeviTexts.h"
#include "registers/radevi/RsQelzyrOsoby.h"

#include <algorithm>
#include <stdexcept>

namespace {

const QString kTitle = QStringLiteral("Aktualizace osob z RAdevi");
const QString kPrepareTag = QStringLiteral("[CTrWizRadevi::DoPrepare()]:\n");
constexpr int kProtocolHeaderSize = 28;
// The personnel database answers quicker than the application's one or not at all.
constexpr int kOutsideTimeoutSeconds = 15;
// The personal number identifies a person by its first characters only.
constexpr int kPersonalNumberLength = 12;

// An empty value gives the fallback, and so does having no application core, so a setting that has
// a fallback can't be blanked in the ini file.
QString SettingOr(const QString& key, const QString& fallback = QString())
{
    const CZyrCore* core = ZyrAppCore();
    const QString value = core ? core->ReadIniString(CTrWizRadevi::kSection, key) : QString();
    return value.isEmpty() ? fallback : value;
}

// The change texts joined as the protocol lists them.
void AppendChange(QString& changes, const QString& text)
{
    // No blank follows the comma because the change texts bring their own: " změna ve jménu" and "
    // změna v příjmení" give " změna ve jménu, změna v příjmení".
    if (!changes.isEmpty())
        changes += QLatin1Char(',');
    changes += text;
}

CZyrMessage Bold(const QString& text, int newParagraph = 1)
{
    CZyrMessage message(text, newParagraph);
    message.m_bBold = true;
    return message;
}

} // namespace

CTrWizRadevi::CTrWizRadevi(QObject* callingWindow)
    : CZyrTransaction(callingWindow), m_pOutside(std::make_unique<CZyrDatabase>())
{
}

CTrWizRadevi::~CTrWizRadevi()
{
    CloseRecordsets();
    // The view reads through m_pOutside, so it is destroyed before that connection is closed.
    m_pView.reset();
    if (m_pOutside->IsOpen())
        m_pOutside->Close();
}

QString CTrWizRadevi::GetProtocolPath()
{
    return GetDocumentsFolder() + kProtocolFileName;
}

// Nothing in the register is written here, so each return of false stops the run with the persons
// untouched.
bool CTrWizRadevi::DoPrepare()
{
    if (!Connect())
        return false;

    if (CZyrParamGlobal* param = ZyrAppParamGlobal())
        m_nOwnNode = param->GetOwnNode();
    const QString organisation = SettingOr(QStringLiteral("IdeOrg"), QStringLiteral("PKLT"));
    m_strIdeOrgStrukt = SettingOr(QStringLiteral("IdeOrgStrukt"), QStringLiteral("RAdevi"));

    {
        CRsOrg org(ZyrAppDatabase());
        org.Initialize();
        org.RemoveUnusedLookups();
        // The identifier counts only within the own node. It comes from the ini file and may hold
        // a quote, hence the literal built by SqlTextLiteral.
        org.SetFilter(QStringLiteral("nUzlu = ") + QString::number(m_nOwnNode) + QStringLiteral(" AND IdeOrg = ") +
                      SqlTextLiteral(organisation));
        if (!org.Open())
            return false;
        m_nOrg = org.IsEOF() ? 0 : org.m_nOrg;
        org.Close();
    }
    // Zero means that no such organisation was found. The run can't go on without one, as m_nOrg
    // later limits the reset of the marks, the search for a person and the final count.
    if (m_nOrg == 0) {
        ShowMessage(QStringLiteral("Nebyla nalezena organizace s identifikátorem '") + organisation + QLatin1Char('\''),
                    EZyrMessage::Warning);
        return false;
    }

    m_pView = std::make_unique<CRsQelzyrOsoby>(m_pOutside.get());
    m_pView->SetSelectListOnly(true);
    // A negative count is taken as zero, because the number is shown in the question and becomes
    // the progress range in Exec.
    m_nRowCount = std::max(0L, m_pView->CountWhere(CRsQelzyrOsoby::kPermanentAddressCondition));
    if (!AskYesNo(QStringLiteral("Počet osob nalezených pro aktualizaci v RAdevi: ") + QString::number(m_nRowCount) +
                  QStringLiteral("\n\nPřejete si pokračovat ?")))
        return false;

    try {
        // A first start of a fresh account may not have the documents folder yet.
        CreateFolderPath(GetDocumentsFolder());
        // Opened and closed once just as a trial: a path that can't be written shows up now and
        // not after the persons have been changed.
        CZyrRtfFile protocol(GetProtocolPath());
        protocol.Open();
        protocol.Close();
    } catch (const std::runtime_error& e) {
        ShowMessage(QString::fromUtf8(e.what()), EZyrMessage::Warning);
        return false;
    }
    return true;
}

bool CTrWizRadevi::Connect()
{
    // Set before OpenEx, as the login timeout applies to the connecting itself.
    m_pOutside->SetLoginTimeout(kOutsideTimeoutSeconds);
    m_pOutside->SetQueryTimeout(kOutsideTimeoutSeconds);
    QString connect = SettingOr(QStringLiteral("Sql"));
    // Only the exact text "Ano" adds a user and a password; with anything else the Sql setting is
    // the whole connect string.
    if (SettingOr(QStringLiteral("Login")) == QStringLiteral("Ano")) {
        const QString enciphered = SettingOr(QStringLiteral("PwdSec"));
        QString password;
        if (!enciphered.isEmpty()) {
            CZyrDataApp* app = CZyrDataApp::Current();
            password = app ? app->DecryptPassword(enciphered) : QString();
        }
        // The password is empty when none is configured, when there is no application object or
        // when deciphering gave nothing. The message tells the first case from the other two.
        if (password.isEmpty()) {
            // The enciphered text is shown as the login shows it; the deciphered one never is.
            ShowMessage(kPrepareTag + (enciphered.isEmpty()
                                           ? QStringLiteral("Nebylo v *.ini souboru zadáno heslo do RAdevi!")
                                           : QStringLiteral("Nepodařilo se dekódovat heslo '") + enciphered +
                                                 QStringLiteral("'!")),
                        EZyrMessage::Plain);
            return false;
        }
        connect = LoginConnectString(connect, SettingOr(QStringLiteral("UserID")), password);
    }
    try {
        // With noOdbcDialog the driver asks the user for nothing, so an incomplete connect string
        // fails here and opens no dialog.
        return m_pOutside->OpenEx(connect, CDatabase::noOdbcDialog);
    } catch (const CDBException& failure) {
        // The driver's text may quote the connect string: its password reaches neither the box nor the log,
        // which every warning shown is written to.
        CDBException masked = failure;
        masked.m_strError = MaskConnectStringPasswords(failure.m_strError);
        ShowMessage(ZyrDbErrorText(masked), EZyrMessage::Warning);
        return false;
    }
}

QString CTrWizRadevi::LoginConnectString(const QString& connect, const QString& user, const QString& password)
{
    // Braced where needed, so that a ";" or "}" in them adds no attribute of its own.
    return connect + QStringLiteral(";UID=") + ConnectAttributeValue(user) + QStringLiteral(";PWD=") +
           ConnectAttributeValue(password);
}

// Builds and initialises the recordsets but opens none. Exec opens the two insert recordsets, and
// UpdatePerson opens m_pOsoby anew for each person.
bool CTrWizRadevi::OpenRecordsets(CZyrDatabase* database)
{
    m_pOsoby = std::make_unique<CRsOsoby>(database);
    m_pOsoby->Initialize();
    // Marked as used before RemoveUnusedLookups, which would otherwise drop the address that
    // UpdatePerson compares and WritePersonFields fills.
    m_pOsoby->m_pAdresyTrv->SetUsed();
    m_pOsoby->m_pAdresyTrv->Initialize();
    m_pOsoby->RemoveUnusedLookups();

    // The type to build is taken from the unique_ptr passed in, so one lambda serves them all. The
    // insert recordsets get an empty filter, since they are there to add rows and not to read any.
    const auto prepare = [database](auto& recordset, bool empty) {
        recordset = std::make_unique<typename std::decay_t<decltype(recordset)>::element_type>(database);
        recordset->Initialize();
        recordset->RemoveUnusedLookups();
        if (empty)
            recordset->SetEmptyFilter();
    };
    prepare(m_pSpojeInsert, true);
    prepare(m_pSpoje, false);
    prepare(m_pOsobyFunkceInsert, true);
    prepare(m_pOsobyFunkce, false);
    prepare(m_pFunkce, false);

    m_pOrgStrukt = std::make_unique<CRsOrgStrukt>(database);
    m_pOrgStrukt->Initialize();
    m_pOrgStrukt->SetAutoRootUnit(true);
    m_pOrgStrukt->RemoveUnusedLookups();
    // Zero means that no root unit is remembered; one remembered from an earlier run must not
    // carry over.
    m_nRootUnit = 0;
    m_strRootWbs.clear();
    return true;
}

void CTrWizRadevi::CloseRecordsets()
{
    CZyrRecordset* const recordsets[] = {
        m_pOsoby.get(),       m_pSpojeInsert.get(), m_pSpoje.get(),    m_pOsobyFunkceInsert.get(),
        m_pOsobyFunkce.get(), m_pFunkce.get(),      m_pOrgStrukt.get()};
    // The destructor comes here too, even when OpenRecordsets has never run, so each pointer may
    // still be null.
    for (CZyrRecordset* recordset : recordsets) {
        if (recordset && recordset->IsOpen())
            recordset->Close();
    }
    // Exec drops the progress itself when it succeeds; after an early return or an exception it
    // goes here.
    m_pProgress.reset();
}

bool CTrWizRadevi::Exec()
{
    // Without a progress object the run ends before a single mark is reset, because StartProgress
    // and StepProgress use m_pProgress unchecked.
    m_pProgress = m_progressFactory ? m_progressFactory(kTitle, GetCallingWindow()) : nullptr;
    if (!m_pProgress)
        return false;
    StartProgress(QStringLiteral("Probíhá aktualizace osob z RAdevi... "), m_nRowCount);
    // Has to come before the loop: the persons of the organisation are set to 'N' and those met in
    // the view go back to 'A'. Run later, it would wipe the marks just set.
    ResetRadeviFlags();

    // A new recordset replaces the one DoPrepare counted with. Both use the same condition, so the
    // count fits the progress range as long as the outside data stays the same.
    m_pView = std::make_unique<CRsQelzyrOsoby>(m_pOutside.get());
    m_pView->SetSelectListOnly(true);
    m_pView->SetFilter(CRsQelzyrOsoby::kPermanentAddressCondition);
    m_pView->SetOrderBy(QStringLiteral("PRIJMENI, JMENO, OSOBNI_CISLO"));
    // The two insert recordsets stay open for the whole run and take the new rows of one person
    // after another.
    if (!m_pView->Open() || !m_pSpojeInsert->Open() || !m_pOsobyFunkceInsert->Open())
        return false;

    m_nRead = m_nAdded = m_nUpdated = m_nUnchanged = m_nFailed = 0;
    while (!m_pView->IsEOF()) {
        ++m_nRead;
        // UpdatePerson and its helpers read the current row through m_pView, so the view may move
        // on only afterwards.
        UpdatePerson();
        m_pView->MoveNextRow();
        StepProgress();
    }
    m_pView->Close();
    m_pProgress->SetText(QStringLiteral("Probíhá vytváření log souboru... "));

    // The persons are done by now, but a protocol that can't be written still makes Exec fail: the
    // file error is passed on as a database error with its text kept.
    try {
        AddTotals();
        OpenMessages();
    } catch (const std::runtime_error& e) {
        ZyrThrowDbError(QStringLiteral("Chyba ve vytvoření log souboru:\n[CTrWizRadevi::Exec()]:\n") +
                        QString::fromUtf8(e.what()));
    }
    m_pProgress.reset();
    SetResultText(QStringLiteral("Aktualizace osob z RAdevi byla úspěšně dokončena!"));
    return true;
}

void CTrWizRadevi::StartProgress(const QString& text, long rows)
{
    m_pProgress->SetText(text);
    m_pProgress->SetRange(0, int(rows));
    m_pProgress->SetPos(0);
    m_pProgress->SetStep(1);
}

void CTrWizRadevi::StepProgress()
{
    // Asked between two persons and outside UpdatePerson's try block, so a cancel ends the run and
    // is not counted as a failed person.
    if (m_pProgress->TakeCancel())
        ZyrThrowUserAbort();
    m_pProgress->StepIt();
}

void CTrWizRadevi::ResetRadeviFlags()
{
    CZyrDatabase* database = GetDatabase();
    // The table and the condition stay on the database object until SqlUpdate uses them, so these
    // calls belong together.
    database->SetSqlTable(QStringLiteral("Osoby"));
    database->SetSqlWhere(QStringLiteral("nOrg = ") + QString::number(m_nOrg));
    // A person keeps his mark when the reset fails; the run itself goes on.
    database->SqlUpdate(QStringLiteral("JeRaDevi = 'N'"));
}

void CTrWizRadevi::UpdatePerson()
{
    const CRsQelzyrOsoby& row = *m_pView;
    CPersonTexts texts;
    texts.street = JoinStreet(row.m_strUlice, row.m_strCisloPop, row.m_strCisloOrient);
    texts.place = JoinPlace(row.m_strObec, row.m_strCastObce);
    const QString name = PersonDisplayName(row.m_strPrijmeni, row.m_strJmeno, row.m_strTitulPred, row.m_strTitulZa,
                                           row.m_strOsobniCislo);
    // The shortened number is both searched for and stored: "123456789012AB" is handled as
    // "123456789012". Numbers that differ only after the twelfth character mean the same person.
    texts.number = row.m_strOsobniCislo.left(kPersonalNumberLength);

    if (m_pOsoby->IsOpen())
        m_pOsoby->Close();
    m_pOsoby->SetFilter(QStringLiteral("nOrg = ") + QString::number(m_nOrg) + QStringLiteral(" AND ") +
                        SqlTextTerm(QStringLiteral("IdeOsoby"), texts.number));
    // Stands before the try block, so a failed search ends the whole run and is not booked as the
    // error of one person.
    m_pOsoby->OpenOrThrow();

    CRsAdresy& address = *m_pOsoby->m_pAdresyTrv;
    // Cut before they are compared: the stored text is no longer than its column, so an uncut one
    // would look changed in each run. The recordset is open by now, which lets CutToColumn use the
    // reported sizes.
    texts.titulPred = CutToColumn(row.m_strTitulPred, *m_pOsoby, QStringLiteral("TitulPred"));
    texts.jmeno = CutToColumn(row.m_strJmeno, *m_pOsoby, QStringLiteral("Jmeno"));
    texts.prijmeni = CutToColumn(row.m_strPrijmeni, *m_pOsoby, QStringLiteral("Prijmeni"));
    texts.titulZa = CutToColumn(row.m_strTitulZa, *m_pOsoby, QStringLiteral("TitulZa"));
    texts.rodneCislo = CutToColumn(row.m_strRodneCislo, *m_pOsoby, QStringLiteral("RodneCislo"));
    texts.street = CutToColumn(texts.street, address, QStringLiteral("Ulice"));
    texts.place = CutToColumn(texts.place, address, QStringLiteral("Misto"));
    texts.psc = CutToColumn(row.m_strPsc, address, QStringLiteral("PSC"));

    const bool found = !m_pOsoby->IsEOF();
    // The key is kept in a local because the catch block needs it after the pending edit has been
    // cancelled.
    const long person = found ? m_pOsoby->m_nOsoby : 0;
    CZyrDatabase* database = GetDatabase();
    // The person's work is kept or undone as a whole; the run goes on with the next row.
    try {
        // The scope lives inside the try block, so an exception destroys it, uncommitted, before
        // the catch block starts.
        CZyrTransactionScope savepoint(*database);
        const QString ending = found ? UpdateFoundPerson(texts) : InsertPerson(texts);
        savepoint.Commit();
        // An empty ending stands for a person without changes, who gets no line in the protocol.
        if (!ending.isEmpty())
            AddPersonLine(name, ending);
    } catch (const CDBException& e) {
        // The scope has undone the person's work: the recordsets forget what they had pending.
        CancelPendingEdits();
        ForgetUndoneRootUnit();
        // The undo also took back the 'A' written with the person and left the 'N' of the reset,
        // which would count him among those outside RAdevi. A person who could not be inserted has
        // no row to mark.
        if (found) {
            // The person is still in the personnel database, whatever failed.
            database->SetSqlTable(QStringLiteral("Osoby"));
            database->SetSqlWhere(QStringLiteral("nOsoby = ") + QString::number(person));
            database->SqlUpdate(QStringLiteral("JeRaDevi = 'A'"));
        }
        ++m_nFailed;
        AddPersonLine(name, (found ? QStringLiteral(" chyba při aktualizaci osoby: ")
                                   : QStringLiteral(" chyba při vkládání nové osoby: ")) +
                                e.m_strError + QLatin1Char('.'));
    }
}

// Needs a pending AddNew or Edit on m_pOsoby, and SavePerson after it. With address false the
// address keeps its stored values, and only the person's own fields are set.
void CTrWizRadevi::WritePersonFields(const CPersonTexts& texts, bool address)
{
    const CRsQelzyrOsoby& row = *m_pView;
    m_pOsoby->m_strJeRaDevi = QStringLiteral("A");
    m_pOsoby->m_strTitulPred = texts.titulPred;
    m_pOsoby->m_strJmeno = texts.jmeno;
    m_pOsoby->m_strPrijmeni = texts.prijmeni;
    m_pOsoby->m_strTitulZa = texts.titulZa;
    m_pOsoby->m_strRodneCislo = texts.rodneCislo;
    m_pOsoby->m_datDatNarozeni = row.m_datDatumNaroz;
    if (address) {
        m_pOsoby->m_pAdresyTrv->m_strMisto = texts.place;
        m_pOsoby->m_pAdresyTrv->m_strUlice = texts.street;
        m_pOsoby->m_pAdresyTrv->m_strPSC = texts.psc;
    }
}

void CTrWizRadevi::SavePerson()
{
    // Update reports a failure by returning false; the exception keeps such a person from going on
    // to contacts and function and from being counted as saved.
    if (!m_pOsoby->Update())
        ZyrThrowDbError(QStringLiteral("Chyba zápisu do tabulky Osoby"));
}

QString CTrWizRadevi::InsertPerson(const CPersonTexts& texts)
{
    m_pOsoby->AddNew();
    m_pOsoby->m_nOrg = m_nOrg;
    m_pOsoby->m_strIdeOsoby = texts.number;
    WritePersonFields(texts, true);
    SavePerson();
    // The contacts and the function refer to the person by key, so the row is saved first and the
    // key read from it afterwards.
    const long person = m_pOsoby->GetKey();
    CreateContacts(*m_pView, person, false);
    AssignFunction(*m_pView, person, false);
    ++m_nAdded;
    return QStringLiteral(" byla přidána jako úplně nová.");
}

// Compares first, then writes, then sees to contacts and function. The order matters: stored and
// address refer to the very recordsets that WritePersonFields overwrites, so a later comparison
// would find no difference. The texts gathered in changes also decide whether the person counts as
// updated.
QString CTrWizRadevi::UpdateFoundPerson(const CPersonTexts& texts)
{
    const CRsQelzyrOsoby& row = *m_pView;
    const CRsOsoby& stored = *m_pOsoby;
    const CRsAdresy& address = *m_pOsoby->m_pAdresyTrv;
    QString changes;
    const auto compare = [&changes](const QString& was, const QString& now, const char16_t* text) {
        if (was == now)
            return false;
        AppendChange(changes, QString::fromUtf16(text));
        return true;
    };
    bool personal = compare(stored.m_strTitulPred, texts.titulPred, u" změna v titulu před jménem");
    // Both comparisons stand apart from the || below. Inside it, a changed first name would skip
    // the surname and its text would be lost from the protocol; the |= used for the other fields
    // skips nothing.
    const bool firstName = compare(stored.m_strJmeno, texts.jmeno, u" změna ve jménu");
    const bool surname = compare(stored.m_strPrijmeni, texts.prijmeni, u" změna v příjmení");
    personal |= firstName || surname;
    personal |= compare(stored.m_strTitulZa, texts.titulZa, u" změna v titulu za jménem");
    personal |= compare(stored.m_strRodneCislo, texts.rodneCislo, u" změna v rodném čísle");
    // Dates are compared as formatted texts of year, month and day, which leaves a time of day out
    // of account.
    personal |= compare(stored.m_datDatNarozeni.FormatYmd(QStringLiteral(".")),
                        row.m_datDatumNaroz.FormatYmd(QStringLiteral(".")), u" změna v datumu narození");
    bool changedAddress = compare(address.m_strMisto, texts.place, u" změna v místu adresy");
    changedAddress |= compare(address.m_strUlice, texts.street, u" změna v ulici adresy");
    changedAddress |= compare(address.m_strPSC, texts.psc, u" změna v PSČ adresy");

    const long person = stored.m_nOsoby;
    // The person is saved even when nothing differs, because the reset has set his mark to 'N' and
    // it must become 'A' again.
    m_pOsoby->Edit();
    if (personal || changedAddress)
        WritePersonFields(texts, changedAddress);
    else
        m_pOsoby->m_strJeRaDevi = QStringLiteral("A");
    SavePerson();

    // A new first name or surname has the contacts and the function replaced. Under the same name
    // CompletePerson only adds what is missing and checks the function, so a changed title or
    // address alone does not replace the contacts.
    if (firstName || surname) {
        CreateContacts(row, person, true);
        AppendChange(changes, QStringLiteral(" nahrazení původních telefonů, mobilů a emailů novými"));
        AssignFunction(row, person, true);
        AppendChange(changes, QStringLiteral(" nahrazení původní funkce novou"));
    } else {
        CompletePerson(person, changes);
    }
    // The mark adds no text to changes, so a person who was saved only for its sake counts as
    // unchanged.
    if (changes.isEmpty()) {
        ++m_nUnchanged;
        return QString();
    }
    ++m_nUpdated;
    return changes + QLatin1Char('.');
}

void CTrWizRadevi::CompletePerson(long person, QString& changes)
{
    const CRsQelzyrOsoby& row = *m_pView;
    // The helpers return how many contacts they added, and zero leaves changes as it was. Two new
    // emails give " doplnění emailů novými (2)".
    if (const int added = AddMissingEmails(row, person))
        AppendChange(changes, QStringLiteral(" doplnění emailů novými (%1)").arg(added));
    if (const int added = AddMissingMobiles(row, person))
        AppendChange(changes, QStringLiteral(" doplnění mobilního spojení, protože žádné nebylo (%1)").arg(added));
    if (const int added = AddMissingLine(row, person))
        AppendChange(changes, QStringLiteral(" doplnění linkového spojení, protože žádné nebylo (%1)").arg(added));
    if (ChangeFunction(row, person))
        AppendChange(changes, QStringLiteral(" změna ve funkci"));
}

void CTrWizRadevi::CancelPendingEdits()
{
    CZyrRecordset* const recordsets[] = {m_pOsoby.get(), m_pSpojeInsert.get(), m_pOsobyFunkceInsert.get(),
                                         m_pFunkce.get(), m_pOrgStrukt.get()};
    for (CZyrRecordset* recordset : recordsets) {
        // A recordset left in add or edit mode would carry the failed person's work over to the
        // next one. Those with nothing pending are passed over.
        if (recordset->m_nEditMode != CRecordset::noMode)
            recordset->CancelUpdate();
    }
}

// A unit that existed before the savepoint outlives the undo, so the database is asked whether the
// remembered row is still there. A count of zero or less forgets it.
void CTrWizRadevi::ForgetUndoneRootUnit()
{
    // A root unit created under the undone savepoint is gone with it.
    if (m_nRootUnit != 0 &&
        m_pOrgStrukt->CountWhere(QStringLiteral("nOrgStrukt = ") + QString::number(m_nRootUnit)) <= 0) {
        m_nRootUnit = 0;
        m_strRootWbs.clear();
    }
}

void CTrWizRadevi::AddPersonLine(const QString& name, const QString& ending)
{
    m_messages.AddEmptyLine();
    m_messages.AddNumberedBold(QStringLiteral("Osoba '"));
    m_messages.AppendMessage(Bold(name));
    // The endings begin with a blank of their own, so a new person's line ends in "' : byla
    // přidána jako úplně nová.".
    m_messages.Append(QStringLiteral("' :") + ending);
}

void CTrWizRadevi::AddTotals()
{
    const auto total = [this](const QString& text, long count) {
        m_messages.AddMessage(Bold(text + QString::number(count)));
    };
    m_messages.AddEmptyLine();
    total(QStringLiteral("Celkový počet osob z RAdevi:\t\t\t"), m_nRead);
    m_messages.AddEmptyLine();
    total(QStringLiteral("Přidaný počet nových osob:\t\t\t\t"), m_nAdded);
    total(QStringLiteral("Aktualizovaný počet osob:\t\t\t\t"), m_nUpdated);
    total(QStringLiteral("Počet osob beze změny:\t\t\t\t"), m_nUnchanged);
    if (m_nFailed > 0)
        total(QStringLiteral("Počet chybných aktualizací:\t\t\t\t"), m_nFailed);

    if (m_pOsoby->IsOpen())
        m_pOsoby->Close();
    m_messages.AddEmptyLine();
    // Persons still marked 'N' after the loop belong to the organisation but did not turn up in
    // the view. They are counted in the database because the loop never meets them.
    total(QStringLiteral("Počet osob mimo RAdevi:\t\t\t\t"),
          m_pOsoby->CountWhere(QStringLiteral("nOrg = ") + QString::number(m_nOrg) +
                               QStringLiteral(" AND JeRaDevi = 'N'")));
}

void CTrWizRadevi::OpenMessages()
{
    try {
        CZyrDateTime today;
        today.SetToday();
        const QString path = GetProtocolPath();
        CZyrRtfFile protocol(path);
        protocol.Open();
        CZyrMessage header = Bold(QStringLiteral("Aktualizace osob z RAdevi ze dne:\t") + today.Format(true));
        header.m_nFontSize = kProtocolHeaderSize;
        protocol.Write(header);
        protocol.Write(m_messages);
        protocol.Close();
        // Shown only after Close, so that the viewer gets a finished file.
        ShowProtocol(path);
    } catch (const std::runtime_error& e) {
        // Puts the method's name in front of the text and throws on; Exec catches it and adds its
        // own heading.
        throw std::runtime_error("[CTrWizRadevi::OpenMessages()]:\n" + std::string(e.what()));
    }
}

void CTrWizRadevi::ShowProtocol(const QString& path)
{
    // A protocol that does not open is only logged: the file is written and the persons are done,
    // so the run still counts as a success.
    if (!OpenPdfFile(path))
        WriteLog(QStringLiteral("Protokol '") + path + QStringLiteral("' se nepodařilo otevřít."));
}
