/*
 * Starts the whole program on test databases and checks what the start writes, shows, logs and
 * refuses. A case builds a CTestQelZyr from a list of settings entries, runs InitInstance with
 * command-line arguments and then reads the recorded boxes, the log, the exit code and the
 * database rows. The application object registers itself process-wide, so a case drops the old one
 * before it makes the next. Modal windows are answered by a timer queued beforehand, because the
 * call that opens them does not return until they close.
 */
#include "app/MainFrame.h"
#include "app/MainTreeView.h"
#include "app/QelCommandLineInfo.h"
#include "app/QelDocManager.h"
#include "app/QelMainTreeContent.h"
#include "app/QelShellRegistration.h"
#include "app/ZyrLoginDialog.h"
#include "app/ZyrTemplateFrame.h"
#include "app/tests/AppTestSupport.h"
#include "framework/data/ZyrCore.h"
#include "framework/data/ZyrParamGlobal.h"
#include "framework/data/ZyrUser.h"
#include "framework/data/system/RsUzle.h"
#include "framework/data/system/RsZyrSys.h"
#include "framework/platform/ProgramPath.h"
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/platform/tests/support/CaseObject.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/docview/ZyrCommandTarget.h"
#include "framework/ui/docview/ZyrFrameWnd.h"
#include "framework/ui/docview/ZyrParamCreate.h"
#include "framework/util/SystemFunctions.h"
#include "framework/util/ZyrRegistrant.h"
#include "plan/view/PlanTemplateIds.h"
#include "plan/view/search/WizQKpObj.h"
#include "product/core/QelClientVersion.h"
#include "product/core/QelParam.h"
#include "product/core/QelPasswordCipher.h"
#include "product/core/ZyrClassRegistry.h"
#include "product/core/ids/QelCommandIds.h"
#include "product/entity/QelCommandRunners.h"
#include "query/view/pages/WizQOpen.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidgetItem>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// The start itself is the subject: each case starts on a database no start has opened.
class QelZyrStartTest : public AppDatabaseTest
{
protected:
    // Set in the constructor, so the base fixture finds it when its SetUp runs.
    QelZyrStartTest() { m_bEmptyDatabase = true; }
    // The test database's settings with the login mode given.
    Entries LoginEntries(const QString& login) const
    {
        // An existing Login entry is removed before the new one is appended, so the settings carry
        // exactly one.
        Entries entries = DatabaseEntries(ConnectString());
        std::erase_if(entries, [](const auto& entry) { return entry.first == u"Login"_s; });
        entries.emplace_back(u"Login"_s, login);
        return entries;
    }
    // The refusal of a start that asks for a user on a node without one; it says what to do, as the README's first
    // administrator does.
    static QString NoActiveUserRefusal(const QString& settings)
    {
        // The expected text in full, with the path of the settings file in the place of %1. The
        // cases compare the whole box, so a change of wording in the program has to be made here
        // as well.
        return u"Přihlášení uživatele je v nastavení vyžadováno, ale vlastní uzel nemá žádného aktivního uživatele: "
               "program nelze spustit!\n\nPrvního správce založte takto: vyjměte z oddílu [Database] souboru "
               "nastavení \"%1\" položku Login, přidejte oddíl [Program] s řádkem Edition=ADMIN, spusťte program a v "
               "\"Nástroje\" → \"Správa uživatelů\" → \"Nový záznam\" uložte uživatele s volbami \"Uživatel je "
               "aktivní\" a \"Admin (vše)\"."_s.arg(settings);
    }
    // Runs a first start that is bound to be refused and then looks at the database it left
    // behind. With login "Ano" the name and password are typed into the dialog; with another mode
    // no dialog may appear. The refusal must come after the seeding, so the initialized flag, the
    // own node's row, the types and the map data have to be there.
    void FirstStartTakingAUsersName(const QString& login)
    {
        const Entries database = DatabaseEntries(ConnectString());
        const auto setting = [&](const QString& key) {
            // A linear search by key; a key that is absent gives an empty string, just as an empty
            // value does.
            const auto found = std::ranges::find_if(database, [&](const auto& entry) { return entry.first == key; });
            return found == database.end() ? QString() : found->second;
        };
        Entries entries = LoginEntries(login);
        // Decides both how the settings are prepared and whether the dialog is expected below.
        const bool dialog = login == u"Ano"_s;
        // The dialog's name and password are the database login as well.
        if (dialog)
            std::erase_if(entries,
                          [](const auto& entry) { return entry.first == u"UserID"_s || entry.first == u"PwdSec"_s; });
        // Settings without a database user, as an embedded database may have, still need a name to
        // type: "admin" then.
        const QString user = setting(u"UserID"_s).isEmpty() ? u"admin"_s : setting(u"UserID"_s);
        const CTestKeys& keys = TestKeys();
        // The settings hold the password enciphered, while the dialog takes it as the user would
        // type it, so it is deciphered with the test's keys.
        const QString password =
            CQelPasswordCipher(keys.publicKey, keys.privateKey, keys.passphrase).DecryptPassword(setting(u"PwdSec"_s));
        bool shown = false;
        // Queued before the start, since InitInstance does not return while the dialog is open.
        // The dialog's own event loop fires the timer, which fills in the two fields and accepts.
        QTimer::singleShot(0, CaseObject(), [&] {
            if (auto* asked = dynamic_cast<CZyrLoginDialog*>(QApplication::activeModalWidget())) {
                shown = true;
                // The edit fields carry their control number as object name, which is how they are
                // found.
                asked->findChild<QLineEdit*>(QString::number(CZyrLoginDialog::kNameEdit))->setText(user);
                asked->findChild<QLineEdit*>(QString::number(CZyrLoginDialog::kPasswordEdit))->setText(password);
                asked->accept();
            }
        });
        m_pApp = std::make_unique<CTestQelZyr>(m_folder, entries);
        // The start fails in both modes, as the fresh database has no users at all.
        EXPECT_FALSE(m_pApp->InitInstance({}));
        // The dialog must have appeared with "Ano" and must not have appeared otherwise.
        EXPECT_EQ(shown, dialog);
        EXPECT_EQ(m_pApp->m_boxes.m_texts, QStringList{NoActiveUserRefusal(m_pApp->SettingsFile())});
        // The application is closed and destroyed before the rows are read, so the queries show
        // what the refused start really left in the database.
        m_pApp->ExitInstance();
        m_pApp.reset();
        // Row 3 is the flag that the database is initialized.
        EXPECT_EQ(Rows(u"SELECT HodnZyrSys FROM ZyrSys WHERE nZyrSys = 3"_s), QStringList{u"A"_s});
        // Joins the stored node identifier to the nodes: exactly one row of Uzle must carry it.
        EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM Uzle u JOIN ZyrSys s ON s.nZyrSys = 100001 AND s.HodnZyrSys = u.gUzlu"_s),
                  QStringList{u"1"_s});
        EXPECT_NE(Rows(u"SELECT COUNT(*) FROM Typy"_s), QStringList{u"0"_s});
        EXPECT_NE(Rows(u"SELECT COUNT(*) FROM MapPodkl"_s), QStringList{u"0"_s});
    }
};

// Qt's own texts: what the standard buttons and the file dialog show, without their mnemonics.
QString Shown(const QAbstractButton* button)
{
    // A button that is not there gives an empty text, so the comparison fails with a message where
    // a null pointer would end the whole run.
    return button ? button->text().remove(u'&') : QString();
}

TEST_P(QelZyrStartTest, QtsOwnButtonsAndFileDialogSpeakCzechAndNoTitleGetsTheProgramAppended)
{
    CTestQelZyr* app = Start();
    ASSERT_NE(app, nullptr) << m_pApp->m_boxes.m_texts.join(u'\n').toStdString();
    QMessageBox question(QMessageBox::Question, u"?"_s, u"?"_s, QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(Shown(question.button(QMessageBox::Yes)), u"Ano"_s);
    EXPECT_EQ(Shown(question.button(QMessageBox::No)), u"Ne"_s);

    QFileDialog files;
    // The system's native dialog has no Qt child widgets, and the searches below would find
    // nothing in it.
    files.setOption(QFileDialog::DontUseNativeDialog);
    files.setAcceptMode(QFileDialog::AcceptOpen);
    const auto* buttons = files.findChild<QDialogButtonBox*>();
    ASSERT_NE(buttons, nullptr);
    EXPECT_EQ(Shown(buttons->button(QDialogButtonBox::Open)), u"Otevřít"_s);
    EXPECT_EQ(Shown(buttons->button(QDialogButtonBox::Cancel)), u"Zrušit"_s);
    const auto* fileName = files.findChild<QLabel*>(u"fileNameLabel"_s);
    ASSERT_NE(fileName, nullptr);
    EXPECT_EQ(fileName->text().remove(u'&'), u"Název souboru:"_s);

    // The window system appends an application display name to every title that does not end with it; the
    // frames' titles name the program themselves, so none is set: the boxes' title is the application's name.
    const QString name = QCoreApplication::applicationName();
    EXPECT_EQ(name, app->GetVersionText());
    // While no display name is set, Qt answers with the application name. If the display name
    // follows this change, none was set; a name set explicitly would have stayed as it was. The
    // real name is put back at the end.
    QCoreApplication::setApplicationName(name + u" probe"_s);
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), name + u" probe"_s);
    QCoreApplication::setApplicationName(name);
}

// A box on the screen is titled as the windows are: in the TPKV edition by the program with its edition.
TEST_P(QelZyrStartTest, TheBoxesAreTitledByTheProgramWithItsEditionAsItsWindowsAre)
{
    // An empty Edition entry stands for the ordinary edition. Start replaces the application of
    // the round before.
    for (const QString& edition : {QString(), u"TPKV"_s}) {
        SCOPED_TRACE(edition.toStdString());
        CTestQelZyr* app = Start({{u"[Program]"_s, QString()}, {u"Edition"_s, edition}});
        ASSERT_NE(app, nullptr) << m_pApp->m_boxes.m_texts.join(u'\n').toStdString();
        // The recorded boxes have no window and so no title, so the service that shows real ones
        // takes over for this one warning.
        app->SetMessageService(&app->GetScreenBoxes());
        QString title;
        // The warning blocks until its box is closed. The timer runs in the box's own loop, notes
        // the title and accepts; without it the test would hang.
        QTimer::singleShot(0, CaseObject(), [&title] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                title = box->windowTitle();
                box->accept();
            }
        });
        ZyrWarn(u"Zkouška"_s);
        // Back to the recorder before the checks, so that a later message cannot wait on the
        // screen for an answer.
        app->SetMessageService(&app->m_boxes);
        EXPECT_EQ(title, CZyrTemplateFrame::GetFrameworkCaption());
        // The edition must be in the title under TPKV and absent without it.
        EXPECT_EQ(title.contains(u"TPKV"_s), !edition.isEmpty()) << title.toStdString();
    }
}

// A box before the user check (a database that cannot be opened) comes after a login that named nobody: its title
// names the program alone, as the windows do, and the user once one is logged in.
TEST_P(QelZyrStartTest, ABoxBeforeTheUserCheckIsTitledByTheProgramAlone)
{
    CTestQelZyr* app = Start();
    ASSERT_NE(app, nullptr) << m_pApp->m_boxes.m_texts.join(u'\n').toStdString();
    // Leaves a user object without a name, which is the state in which a box before the user check
    // would appear.
    ASSERT_TRUE(app->Login());
    ASSERT_NE(app->GetUser(), nullptr);
    EXPECT_EQ(CZyrTemplateFrame::GetFrameworkCaption(), QFileInfo(ProgramFilePath()).fileName() + u" 8.30"_s);
    // A name alone changes the caption: " - novak" goes between the program and its version.
    app->GetUser()->SetNameAndPassword(u"novak"_s, QString());
    EXPECT_EQ(CZyrTemplateFrame::GetFrameworkCaption(), QFileInfo(ProgramFilePath()).fileName() + u" - novak 8.30"_s);
}

// Without a settings file the program starts on its embedded database in the user's data folder, creating and seeding
// it there, and says so in its log.
TEST_P(QelZyrStartTest, AStartWithoutSettingsOpensTheEmbeddedDatabaseInTheDataFolder)
{
    if (!IsSqlite())
        GTEST_SKIP() << "the embedded database is the same whatever the kind of the test";
    const QTemporaryDir data;
    // The variable is kept as it was, because it is changed for the whole process and later tests
    // read it too.
    const QByteArray before = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", data.path().toLocal8Bit());
    m_pApp = std::make_unique<CTestQelZyr>(m_folder, Entries{});
    // The constructor has written a settings file even for an empty list of entries. Removing it
    // makes this a start without settings, and the ASSERT proves that the file was there.
    ASSERT_TRUE(QFile::remove(m_pApp->SettingsFile()));
    const bool started = m_pApp->InitInstance({});
    // Restored right after the start and before the first ASSERT, which could leave the test. A
    // variable that was unset or empty before is removed.
    if (before.isEmpty())
        qunsetenv("XDG_DATA_HOME");
    else
        qputenv("XDG_DATA_HOME", before);
    ASSERT_TRUE(started) << App().m_boxes.m_texts.join(u'\n').toStdString();
    EXPECT_EQ(App().m_boxes.m_texts, QStringList());
    // The file is named after the program and lies directly in the data folder.
    const QString file = data.filePath(QFileInfo(ProgramFilePath()).fileName() + u".sqlite"_s);
    EXPECT_TRUE(QFileInfo::exists(file)) << file.toStdString();
    EXPECT_EQ(App().GetCore()->GetConnectionName(), file);
    EXPECT_TRUE(App().Log().contains(u"program pracuje s vestavěnou databází \"%1\""_s.arg(file)))
        << App().Log().toStdString();
    App().ExitInstance();
}

// Follows an ordinary first start from the empty database to the visible window and out again
// through ExitInstance.
TEST_P(QelZyrStartTest, AStartOnAFreshDatabaseWritesTheSystemRowsSeedsAndShowsTheTitledWindow)
{
    CTestQelZyr* app = Start();
    ASSERT_NE(app, nullptr) << m_pApp->m_boxes.m_texts.join(u'\n').toStdString();
    EXPECT_TRUE(app->m_boxes.m_texts.isEmpty()) << app->m_boxes.m_texts.join(u'\n').toStdString();
    EXPECT_EQ(app->GetExitCode(), 0);
    ASSERT_NE(app->GetMainFrame(), nullptr);
    EXPECT_TRUE(app->GetMainFrame()->isVisible());
    EXPECT_EQ(app->GetMainFrame()->windowTitle(), QFileInfo(ProgramFilePath()).fileName() + u" 8.30"_s);
    // Rows gives one string for each row, with the columns separated by a bar. The list is
    // complete, so a new system row has to be added here.
    EXPECT_EQ(Rows(u"SELECT nZyrSys, NazZyrSys FROM ZyrSys ORDER BY nZyrSys"_s),
              QStringList({u"1|Jméno databáze"_s, u"2|Verze databáze"_s, u"3|Je databáze inicializována"_s,
                           u"100001|Identifikátor uzlu"_s, u"100004|Datum a čas přečtení GPS"_s,
                           u"100005|Implicitní mapový profil"_s}));
    // In the order of the ids: the database's name, its version and the flag that it is
    // initialized.
    EXPECT_EQ(Rows(u"SELECT HodnZyrSys FROM ZyrSys WHERE nZyrSys IN (1, 2, 3) ORDER BY nZyrSys"_s),
              QStringList({u"Qel"_s, u"8.30"_s, u"A"_s}));
    EXPECT_NE(Rows(u"SELECT COUNT(*) FROM Typy"_s), QStringList{u"0"_s});
    // No active user of the own node: nobody is checked and nothing is refused.
    EXPECT_EQ(app->GetUser(), nullptr);
    // With no user to check, nothing is denied, whatever right is asked for.
    EXPECT_FALSE(app->IsAccessDenied(3, -1));

    // Closing must give up both the user and the main window, which later cases rely on when they
    // start another application.
    app->ExitInstance();
    EXPECT_EQ(ZyrGetUser(), nullptr);
    EXPECT_EQ(app->GetMainFrame(), nullptr);
}

// Tries names, passwords and login kinds against three users, and expects either one warning with
// the exact text or a user with the rights from his record. The refusals stand in the order of the
// checks: name missing, name unknown, account inactive, password wrong, no rights.
TEST_P(QelZyrStartTest, TheUserCheckRefusesEachFailureWithItsMessage)
{
    ASSERT_NE(Start(), nullptr);
    // The function changes the record before it is stored: novak may write and is tied to
    // processor 7, which the accepted cases read back.
    AddUser(u"novak"_s, u"Heslo1"_s, [](CRsUziv& u) {
        u.m_strJeWrite = u"A"_s;
        u.m_nZpr = 7;
    });
    AddUser(u"spici"_s, u"x"_s, [](CRsUziv& u) {
        // An administrator with an inactive account: he is refused although his rights would
        // suffice.
        u.m_strJeAktivni = u"N"_s;
        u.m_strJeAdmin = u"A"_s;
    });
    // Active and with the right password in his case, but without a single right.
    AddUser(u"bezprav"_s, u"x"_s);
    struct Case
    {
        QString name;
        QString password;
        // 1 means that the name comes from the process account. Then no password is checked, and
        // the text for a missing name differs.
        int automatic;
        bool accepted;
        QString message;
    };
    // Names match without regard to case but passwords do not: "NOVAK" is accepted with "Heslo1",
    // while "heslo1" is refused. The name with quotes is looked up as plain text, so it is simply
    // unknown and appears whole in the message.
    const Case cases[] = {
        {QString(), QString(), 0, false, u"Uživatel nezadal přihlašovací jméno!"_s},
        {QString(), QString(), 1, false, u"Uživatel nemá přihlašovací jméno!"_s},
        {u"x"_s, QString(), 0, false, u"Uživatel 'x' není uveden v seznamu uživatelů!"_s},
        {u"spici"_s, u"x"_s, 0, false, u"Uživatel 'spici' nemá aktivní účet!"_s},
        {u"novak"_s, u"heslo1"_s, 0, false, u"Uživatel 'novak' zadal chybné přihašovací heslo!"_s},
        {u"bezprav"_s, u"x"_s, 0, false, u"Uživatel 'bezprav' není zařazen do žádných přístupových práv!"_s},
        {u"o'novak' OR 'a'='a"_s, QString(), 1, false,
         u"Uživatel 'o'novak' OR 'a'='a' není uveden v seznamu uživatelů!"_s},
        {u"NOVAK"_s, u"Heslo1"_s, 0, true, QString()},
        // The process account checks no password.
        {u"Novak"_s, QString(), 1, true, QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString() + " " + std::to_string(c.automatic));
        // The check may have dropped the user: log in again as the case says.
        App().m_boxes.m_texts.clear();
        App().m_boxes.m_kinds.clear();
        // Makes the user object that the next two calls fill, so it must come before them.
        ASSERT_TRUE(App().Login());
        ZyrGetUser()->SetNameAndPassword(c.name, c.password);
        ZyrGetUser()->SetAutomatic(c.automatic);
        EXPECT_EQ(App().CheckUser(), c.accepted);
        EXPECT_EQ(App().m_boxes.m_texts, c.message.isEmpty() ? QStringList() : QStringList{c.message});
        // The refusals are warnings.
        EXPECT_EQ(App().m_boxes.m_kinds, std::vector<EZyrMessage>(c.message.isEmpty() ? 0 : 1, EZyrMessage::Warning));
        if (c.accepted) {
            const CZyrUser* user = App().GetUser();
            // The spelling stored in the database replaces the one typed, so "NOVAK" and "Novak"
            // both end as "novak".
            EXPECT_EQ(user->GetName(), u"novak"_s);
            EXPECT_TRUE(user->CanWrite());
            EXPECT_EQ(user->GetRightRecord(CZyrUser::kProcessor), 7);
            EXPECT_FALSE(user->IsAdmin());
            EXPECT_EQ(App().GetCore()->GetUserName(), u"novak"_s);
        }
    }
}

// A stored hash with too few iterations may be replaced only when the password is known and
// proven, as a hash cannot be strengthened without it. The cases log in with and without that
// proof and compare the stored text before and after.
TEST_P(QelZyrStartTest, AWeakStoredHashIsRenewedAtTheNextSuccessfulLoginOnly)
{
    ASSERT_NE(Start(), nullptr);
    // Ten iterations, stored as they are. The other user's hash is made by the test setup with
    // 1000.
    const QString weak = CUzivPassword::Hash(u"Slabe1"_s, 10);
    AddUser(u"slaby"_s, weak, [](CRsUziv& u) { u.m_strJeWrite = u"A"_s; });
    AddUser(u"silny"_s, u"Silne1"_s, [](CRsUziv& u) { u.m_strJeWrite = u"A"_s; });
    // Kept to show at the end that the renewal of one user's hash left the other's alone.
    const QString strong = Rows(u"SELECT HesloUziv FROM Uziv WHERE NazUziv = 'silny'"_s).value(0);
    struct Case
    {
        const char* name;
        QString user;
        QString password;
        int automatic;
        bool accepted;
        // The iteration count stored afterwards; the stored text is the same as before when it is unchanged.
        int iterations;
        bool unchanged;
    };
    // The order counts: the successful login with the right password comes last, because it
    // replaces the weak hash that the first two cases still need.
    const Case cases[] = {
        {"a wrong password", u"slaby"_s, u"slabe1"_s, 0, false, 10, true},
        {"the process account proves no password", u"slaby"_s, QString(), 1, true, 10, true},
        {"a strong hash stays", u"silny"_s, u"Silne1"_s, 0, true, 1000, true},
        {"the right password", u"slaby"_s, u"Slabe1"_s, 0, true, 1000, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString query = u"SELECT HesloUziv FROM Uziv WHERE NazUziv = '%1'"_s.arg(c.user);
        // Read anew for each case, as the hash may have changed in the one before.
        const QString before = Rows(query).value(0);
        ASSERT_TRUE(App().Login());
        ZyrGetUser()->SetNameAndPassword(c.user, c.password);
        ZyrGetUser()->SetAutomatic(c.automatic);
        EXPECT_EQ(App().CheckUser(), c.accepted);
        const QString after = Rows(query).value(0);
        EXPECT_EQ(after == before, c.unchanged);
        // The count is part of the stored text: still 10 after the wrong password and the process
        // account, 1000 after the renewal.
        EXPECT_EQ(CUzivPassword::Iterations(after), c.iterations);
        // A renewed hash must still accept the same password, or the user would be locked out at
        // his next login. The process account gives no password to verify.
        if (!c.password.isEmpty() && c.accepted) {
            EXPECT_TRUE(CUzivPassword::Verify(c.password, after));
        }
    }
    EXPECT_EQ(Rows(u"SELECT HesloUziv FROM Uziv WHERE NazUziv = 'silny'"_s).value(0), strong);
}

// Prepares the database with an ordinary start and then starts again under the login of the case.
// Just the combination of a user's name taken and no active user on the own node is refused.
TEST_P(QelZyrStartTest, AStartThatTookAUsersNameIsRefusedWhereTheOwnNodeHasNoActiveUser)
{
    struct Case
    {
        const char* name;
        QString login;
        bool user;
        bool started;
    };
    const Case cases[] = {
        {"the process account, no user", u"UserAD"_s, false, false},
        {"the process account, its user", u"UserAD"_s, true, true},
        {"no user's name taken: the settings' own login, if any", QString(), false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // In the first round no start has made the tables yet. Later rounds remove the user that
        // an earlier case added.
        if (m_pApp)
            Exec(u"DELETE FROM Uziv"_s);
        ASSERT_NE(Start(), nullptr);
        // The name is that of the test's process account, so the start with "UserAD" finds its
        // user.
        if (c.user)
            AddUser(u"jnovak"_s, u"x"_s, [](CRsUziv& u) { u.m_strJeWrite = u"A"_s; });
        // Destroyed first on purpose: the assignment alone would build the new application while
        // the old one still exists.
        m_pApp.reset();
        m_pApp = std::make_unique<CTestQelZyr>(m_folder, c.login.isEmpty() ? DatabaseEntries(ConnectString())
                                                                           : LoginEntries(c.login));
        EXPECT_EQ(m_pApp->InitInstance({}), c.started);
        // The refusal must be among the boxes exactly when the start failed, so a failure for
        // another reason is noticed too.
        EXPECT_EQ(m_pApp->m_boxes.m_texts.contains(NoActiveUserRefusal(m_pApp->SettingsFile())), !c.started)
            << m_pApp->m_boxes.m_texts.join(u'\n').toStdString();
        m_pApp->ExitInstance();
    }
}

// A first start that takes a user's name (the process account's, or the dialog's that is also the database login)
// on a database no start has opened: the database is made and seeded whole, the node's row included, before the
// start is refused as on any installation whose own node has no active user.
TEST_P(QelZyrStartTest, AFirstStartAsTheProcessAccountSeedsWholeBeforeTheUserCheckRefusesIt)
{
    // The process account supplies the name, so the helper expects no dialog.
    FirstStartTakingAUsersName(u"UserAD"_s);
}

TEST_P(QelZyrStartTest, AFirstStartWithTheDialogsDatabaseLoginSeedsWholeBeforeTheUserCheckRefusesIt)
{
    // The name typed into the dialog also opens the database, so the helper takes both credentials
    // out of the settings first.
    FirstStartTakingAUsersName(u"Ano"_s);
}

// Runs the program with arguments instead of a user. A finished command returns without a window
// and with an exit code, an import marked "progress" goes on into the program, and messages go to
// the log, never to a box.
TEST_P(QelZyrStartTest, ACommandLineRunLogsItsArgumentsRunsTheCommandWithoutAWindowAndGivesItsExitCode)
{
    // The contact export stands for a command object of a subsystem; the program's registrations come first, so
    // that the stand-in takes the module's runner's place.
    QelRegisterShell();
    // Collects over all cases, so the check after the loop shows that the export ran once and with
    // which file.
    QStringList exported;
    const CQelCommandRunner ownRunner =
        QelReplaceCommandClass(u"CTrExportKontaktyNokia"_s, [&exported](const CQelRoutedCommand&, CZyrParamCreate*) {
            // Parameter 0 is the first argument after the command's number: for "transaction 1386
            // kontakty.csv" it is "kontakty.csv".
            exported << QelGetShellApp()->GetCommandLineParam(0);
            return true;
        });
    struct Case
    {
        QStringList arguments;
        // True where the main window opens after the command; Start then returns the application,
        // and otherwise null.
        bool goesOn;
        int exitCode;
        QString logged;
        QString message;
    };
    // The transfer command runs and fails on the file that is not there.
    const QString missingFile =
        u"Nepodařilo se otevřít soubor '"_s + QString::fromStdString(ResolveProgramPath("a.nst")) + u"' !"_s;
    // In an import's arguments the two after the file are logged as asterisks: "imp a.nst tajne
    // heslo" becomes "imp a.nst ***** *****", and the word NONE is masked in the same way.
    const Case cases[] = {
        {{u"transaction"_s, u"1386"_s, u"kontakty.csv"_s}, false, 0, u"transaction 1386 kontakty.csv"_s, QString()},
        {{u"transaction"_s, u"9999"_s},
         false,
         1,
         u"transaction 9999"_s,
         u"V programu nebyla nalezena požadovaná volba!"_s},
        {{u"imp"_s, u"a.nst"_s, u"tajne"_s, u"heslo"_s}, false, 1, u"imp a.nst ***** *****"_s, missingFile},
        // No command to run: refused at once, never the main window waiting; the refusal is one whole sentence.
        {{u"transaction"_s},
         false,
         1,
         u"transaction"_s,
         u"Příkazová řádka 'transaction' neurčuje platný příkaz: za slovem transaction musí následovat "
         "číslo příkazu."_s},
        {{u"transaction"_s, u"abc"_s},
         false,
         1,
         u"transaction abc"_s,
         u"Příkazová řádka 'transaction abc' neurčuje platný příkaz: za slovem transaction musí následovat "
         "číslo příkazu."_s},
        {{u"transaction"_s, u"0"_s},
         false,
         1,
         u"transaction 0"_s,
         u"Příkazová řádka 'transaction 0' neurčuje platný příkaz: za slovem transaction musí následovat číslo "
         "příkazu."_s},
        // An import that continues into the program opens the main window afterwards.
        {{u"imp"_s, u"a.nst"_s, u"NONE"_s, u"NONE"_s, u"progress"_s},
         true,
         1,
         u"imp a.nst ***** ***** progress"_s,
         missingFile},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        // Removed so that the counts below concern this case's run alone.
        QFile::remove(m_folder.filePath(u"QelZyr.log"_s));
        const bool started = Start({}, c.arguments) != nullptr;
        EXPECT_EQ(started, c.goesOn);
        // A start that goes on must still have exit code 0, so the number in the table has no
        // effect for such a case.
        EXPECT_EQ(App().GetExitCode(), c.goesOn ? 0 : c.exitCode);
        EXPECT_EQ(App().GetMainFrame() != nullptr, c.goesOn);
        // Nothing is shown: every message goes to the log.
        EXPECT_TRUE(App().m_boxes.m_texts.isEmpty()) << App().m_boxes.m_texts.join(u'\n').toStdString();
        const QString log = App().Log();
        // Exactly one line: neither missing nor written again by a later step of the start.
        EXPECT_EQ(log.count(u"Spuštěno s parametry: "_s), 1) << log.toStdString();
        EXPECT_TRUE(log.contains(u" Spuštěno s parametry: "_s + c.logged + u"\r\n"_s)) << log.toStdString();
        if (!c.message.isEmpty()) {
            EXPECT_TRUE(log.contains(c.message + u"\r\n"_s)) << log.toStdString();
        }
        // The argument after the file must not reach the log anywhere, including the error
        // messages.
        EXPECT_FALSE(log.contains(u"tajne"_s));
    }
    EXPECT_EQ(exported, QStringList{u"kontakty.csv"_s});
    QelReplaceCommandClass(u"CTrExportKontaktyNokia"_s, ownRunner);
}

// Two kinds of refusal on a command line: commands that would have to ask in a window, and a
// transfer started by a user who may write but is neither manager nor administrator.
TEST_P(QelZyrStartTest, ACommandLineRunRefusesTheCommandsThatAskInAWindowAndATransferOfAWriter)
{
    ASSERT_NE(Start(), nullptr);
    // Named like the process account, so the runs below log in as this user and pass the user
    // check before the command is judged.
    AddUser(u"jnovak"_s, u"x"_s, [](CRsUziv& u) { u.m_strJeWrite = u"A"_s; });
    // The end that the six window commands' messages share; the beginning quotes the command's own
    // caption.
    const QString window = u"se ptá v okně programu, a proto jej nelze spustit z příkazové řádky!"_s;
    struct Case
    {
        QStringList arguments;
        QString message;
    };
    const Case cases[] = {
        {{u"transaction"_s, u"1408"_s}, u"Příkaz 'Zobrazí kontrolní otisk veřejného klíče' "_s + window},
        {{u"transaction"_s, u"1420"_s}, u"Příkaz 'Export požadavků na vlak pro systém MELTA' "_s + window},
        {{u"transaction"_s, u"1422"_s}, u"Příkaz 'Vytvoření dokumentu MS Word' "_s + window},
        {{u"transaction"_s, u"1431"_s}, u"Příkaz 'Nastavení datumu posledního přečtení GPS' "_s + window},
        {{u"transaction"_s, u"1432"_s}, u"Příkaz 'Nastavení implicitního mapového profilu' "_s + window},
        {{u"transaction"_s, u"1830"_s}, u"Příkaz 'Zašifruje heslo do databáze' "_s + window},
        {{u"imp"_s, u"a.nst"_s, u"NONE"_s, u"NONE"_s},
         u"Přenos dat může provést jen uživatel s právem manažera nebo administrátora!"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        QFile::remove(m_folder.filePath(u"QelZyr.log"_s));
        // The old application must be gone before the next is built.
        m_pApp.reset();
        m_pApp = std::make_unique<CTestQelZyr>(m_folder, LoginEntries(u"UserAD"_s));
        EXPECT_FALSE(m_pApp->InitInstance(c.arguments));
        EXPECT_EQ(m_pApp->GetExitCode(), 1);
        EXPECT_TRUE(m_pApp->m_boxes.m_texts.isEmpty()) << m_pApp->m_boxes.m_texts.join(u'\n').toStdString();
        // The line end is part of the text looked for, so the message has to close its log line.
        EXPECT_TRUE(m_pApp->Log().contains(c.message + u"\r\n"_s)) << m_pApp->Log().toStdString();
        m_pApp->ExitInstance();
    }
}

// The program with one registration more after its own: the persons register's list class again.
class CTwiceRegisteringQelZyr : public CTestQelZyr
{
public:
    using CTestQelZyr::CTestQelZyr;

protected:
    // The program's own modules come first, so the registration added here is the second one, and
    // the message names the two modules in that order.
    void RegisterModules() override
    {
        CTestQelZyr::RegisterModules();
        // Gives the registration below its module name, which the message repeats as "tests".
        const CZyrRegistrant registrant(u"tests"_s);
        ZyrRegisterViewClass(u"COsobyList"_s, {});
    }
};

// A class registered twice must stop the start before a login or a window, both with and without a
// command line. The log has the message either way; a box appears only where somebody can answer
// it.
TEST_P(QelZyrStartTest, AnIdRegisteredTwiceEndsTheStartWithItsMessageInTheLogAndBeforeTheUser)
{
    const QString message =
        u"[CZyrWinApp::InitInstance()]:\nDvojí registrace třídy pohledu COsobyList: registers/persons a tests."_s;
    struct Case
    {
        QStringList arguments;
        QStringList boxes;
    };
    const Case cases[] = {
        {{}, {message}},
        // Nobody is there to answer a box on a command-line run: the log alone has it.
        {{u"transaction"_s, u"9999"_s}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        QFile::remove(m_folder.filePath(u"QelZyr.log"_s));
        // A local application of the special class, in place of the fixture's m_pApp; it is
        // destroyed at the end of each round, before the next is made.
        CTwiceRegisteringQelZyr app(m_folder, DatabaseEntries(ConnectString()));
        EXPECT_FALSE(app.InitInstance(c.arguments));
        EXPECT_EQ(app.GetExitCode(), 1);
        EXPECT_EQ(app.GetMainFrame(), nullptr);
        EXPECT_EQ(app.m_boxes.m_texts, c.boxes);
        // As many entries as boxes expected, each an error and not a warning.
        EXPECT_EQ(app.m_boxes.m_kinds, std::vector<EZyrMessage>(c.boxes.size(), EZyrMessage::Error));
        EXPECT_EQ(app.Log().count(message), 1) << app.Log().toStdString();
    }
}

// Runs the same command under two accounts. The first may only write and must leave the data
// alone; the second is a manager and gets an emptied database with the node named anew.
TEST_P(QelZyrStartTest, CreateNodeEmptiesTheDatabaseAndNamesTheNodeOnlyForAdministratorsAndManagers)
{
    ASSERT_NE(Start(), nullptr);
    AddUser(u"jnovak"_s, u"x"_s, [](CRsUziv& u) { u.m_strJeWrite = u"A"_s; });
    AddUser(u"spravce"_s, u"x"_s, [](CRsUziv& u) { u.m_strJeManag = u"A"_s; });
    // A second node whose survival or disappearance shows whether the database was emptied.
    Exec(u"INSERT INTO Uzle (nUzlu, gUzlu, NazUzlu) VALUES (900, '{other}', 'Kraj Vysočina')"_s);
    // The node's new name and number, which come back below as "Uzel1|12".
    const QStringList createNode{u"createnode"_s, u"Uzel1"_s, u"12"_s};

    // The process account "jnovak" may only write: nothing is emptied.
    m_pApp.reset();
    m_pApp = std::make_unique<CTestQelZyr>(m_folder, LoginEntries(u"UserAD"_s));
    EXPECT_FALSE(m_pApp->InitInstance(createNode));
    EXPECT_EQ(m_pApp->GetExitCode(), 1);
    EXPECT_TRUE(m_pApp->Log().contains(u"Vymazat všechny záznamy smí jen administrátor nebo manažer."_s))
        << m_pApp->Log().toStdString();
    // The row is still there: the right was checked before anything was deleted.
    EXPECT_EQ(Rows(u"SELECT NazUzlu FROM Uzle WHERE nUzlu = 900"_s), QStringList{u"Kraj Vysočina"_s});

    // A manager empties the database, and the own node comes back with the new name and number.
    m_pApp->ExitInstance();
    // The same application object is started again after ExitInstance, now under the manager's
    // account.
    m_pApp->m_strAccount = u"spravce"_s;
    // False here as well, because a command-line run ends without going on to the window. Success
    // shows in the exit code 0.
    EXPECT_FALSE(m_pApp->InitInstance(createNode));
    EXPECT_EQ(m_pApp->GetExitCode(), 0) << m_pApp->Log().toStdString();
    // A single row: node 900 is gone, and the own node has the new name and number.
    EXPECT_EQ(Rows(u"SELECT NazUzlu, PorUzlu FROM Uzle"_s), QStringList{u"Uzel1|12"_s});
    // The users go too, including the manager who ran the command.
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM Uziv"_s), QStringList{u"0"_s});
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM MapPodkl"_s), QStringList{u"0"_s}) << "a new node has no default map profile";
}

// Reloads once with sound data and once after the stored version was changed behind the program's
// back. The second reload has to fail, give up the loaded parameters and close the window.
TEST_P(QelZyrStartTest, AReloadAfterADataChangeRunsTheChecksAgainAndClosesTheWindowWhenTheyFail)
{
    CTestQelZyr* app = Start();
    ASSERT_NE(app, nullptr);
    CZyrParamGlobal* param = app->GetCore()->GetParamGlobal();
    EXPECT_TRUE(app->ReloadAfterDataChange());
    EXPECT_TRUE(param->IsInitialized());
    EXPECT_TRUE(app->GetMainFrame()->isVisible());

    // Row 2 holds the database's version, which the start wrote as 8.30; the checks do not accept
    // 9.99.
    Exec(u"UPDATE ZyrSys SET HodnZyrSys = '9.99' WHERE nZyrSys = 2"_s);
    EXPECT_FALSE(app->ReloadAfterDataChange());
    EXPECT_FALSE(param->IsInitialized());
    EXPECT_FALSE(app->GetMainFrame()->isVisible());
    // The failed reload explains itself in one box; the successful one before it raised none.
    EXPECT_EQ(app->m_boxes.m_texts.size(), 1u);
}

// Runs the TEST_P cases above on the kinds of database the macro names; a parameterized suite
// without an instantiation runs no case.
ZYR_INSTANTIATE_DATABASE_TESTS(QelZyrStartTest);

TEST(QelZyrStart, MdbDotLessPathCreatesTheEmbeddedDatabaseNamedInTheSettings)
{
    QTemporaryDir folder;
    // A static setting for the process, so it is put back to the class's own count at the end.
    CRsUziv::SetHashIterations(1000);
    {
        // The name already ends in ".sqlite" and is taken as it stands, without a second
        // extension. The block destroys the application before the hash setting is put back.
        CTestQelZyr app(folder, {{u"Mdb"_s, folder.filePath(u"Data.sqlite"_s)}});
        ASSERT_TRUE(app.InitInstance({})) << app.m_boxes.m_texts.join(u'\n').toStdString();
        EXPECT_TRUE(QFileInfo::exists(folder.filePath(u"Data.sqlite"_s)));
        EXPECT_EQ(app.GetCore()->GetConnectionName(), folder.filePath(u"Data.sqlite"_s));
    }
    CRsUziv::SetHashIterations(CUzivPassword::kIterations);
}

// "Mdb" is the database file's path without its extension: one that names an existing folder would create an empty
// database beside the folder, so the start is refused, naming the folder and what to write, and creates nothing.
TEST(QelZyrStart, MdbNamingAFolderIsRefusedAndCreatesNoDatabase)
{
    QTemporaryDir root;
    const QString folder = root.filePath(u"zyr"_s);
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString program = QFileInfo(ProgramFilePath()).fileName();
    // With and without a trailing slash; the message names the folder without it in both cases.
    for (const QString& mdb : {folder, folder + u'/'}) {
        SCOPED_TRACE(mdb.toStdString());
        CTestQelZyr app(root, {{u"Mdb"_s, mdb}});
        EXPECT_FALSE(app.InitInstance({}));
        const QString texts = app.m_boxes.m_texts.join(u'\n');
        EXPECT_TRUE(texts.contains(u"jmenuje složku \"%1\""_s.arg(folder))) << texts.toStdString();
        // The advice puts the program's name inside the folder: for a folder /t/zyr and a program
        // P it reads "Mdb=/t/zyr/P" and names "/t/zyr/P.sqlite".
        EXPECT_TRUE(texts.contains(u"Mdb=%1/%2 pro databázi \"%1/%2.sqlite\""_s.arg(folder, program)))
            << texts.toStdString();
        EXPECT_FALSE(QFileInfo::exists(folder + u".sqlite"_s)) << "no database beside the folder";
        // The folder itself must stay empty as well.
        EXPECT_EQ(QDir(folder).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
    }
}

namespace {

TEST(QelZyrMessageBox, TheCaptionOfTheBoxesIsTheProgramAndItsVersion)
{
    QTemporaryDir folder;
    // The text is available from the constructed application; no start is needed for it.
    CTestQelZyr app(folder, {});
    EXPECT_EQ(app.GetVersionText(), QFileInfo(ProgramFilePath()).fileName() + u" 8.30"_s);
}

} // namespace

namespace {

// Leaves the base fixture's choice of database as it is, where QelZyrStartTest asks for an empty
// one.
class QelZyrShellStartTest : public AppDatabaseTest
{
};

// Searches depth first through the submenus and returns the first action with the command id, or
// null when no menu has it. An entry's own id is compared before its submenu is entered.
QAction* FindCommand(const QList<QAction*>& actions, int nId)
{
    for (QAction* action : actions) {
        if (ZyrActionCommandId(action) == nId)
            return action;
        if (QMenu* sub = action->menu()) {
            if (QAction* found = FindCommand(sub->actions(), nId))
                return found;
        }
    }
    return nullptr;
}

// Takes one started program through the menus, the tree with two nodes, a search opened from the
// menu and an unknown id. The steps build on each other: the tree is reloaded after the node rows
// change, and the boxes are cleared before each step that checks them.
TEST_P(QelZyrShellStartTest, TheProgramShowsTheMainFrameWithTheEditionsMenuTheTreeAndOpensMenuCommands)
{
    CTestQelZyr* app = Start();
    ASSERT_NE(app, nullptr) << m_pApp->m_boxes.m_texts.join(u'\n').toStdString();
    ASSERT_EQ(QelGetShellApp(), app);
    auto* frame = dynamic_cast<CMainFrame*>(app->GetMainFrame());
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->isVisible());
    QStringList menus;
    for (QAction* action : frame->menuBar()->actions())
        menus << action->text();
    EXPECT_EQ(menus, QStringList({u"Vyhled&at"_s, u"V&ložit"_s, u"&Možnosti"_s, u"&Nástroje"_s, u"Nápo&věda"_s}));

    // This installation's node and another one that comes first in order.
    const QString ownGuid = app->GetCore()->GetSysRecordset()->GetValue(CRsZyrSys::kNodeGuid);
    // The own node's number is not fixed, so it is looked up by the identifier that the system row
    // stores.
    const long own = CRsUzle().GetNodeIdByGid(ownGuid);
    Exec(u"UPDATE Uzle SET NazUzlu = 'Hasiči Jihlava', PorUzlu = 5, JeSkryt = 'N' WHERE nUzlu = "_s +
         QString::number(own));
    Exec(u"INSERT INTO Uzle (nUzlu, gUzlu, NazUzlu, PorUzlu, JeSkryt, KodUrceniTpkv) VALUES "
         "(900, '{other}', 'Kraj Vysočina', 1, 'N', 0)"_s);
    // The rows were written directly to the database, so the tree shows them only after a reload.
    ZyrSendCommand(frame, kCmdReload);

    CMainTreeView* tree = frame->GetTreeView();
    ASSERT_NE(tree, nullptr);
    ASSERT_EQ(tree->topLevelItemCount(), 1);
    QTreeWidgetItem* root = tree->GetRootItem();
    EXPECT_EQ(root->text(0), app->GetCore()->GetConnectionName());
    EXPECT_EQ(QelTreeItemKind(root), kTreeRoot);
    ASSERT_EQ(root->childCount(), 2);
    // The own node comes first although its order number is 5 and the other node's is 1: being the
    // own node counts before the order.
    EXPECT_EQ(root->child(0)->text(0), u"Hasiči Jihlava"_s);
    EXPECT_EQ(QelTreeItemKind(root->child(0)), kTreeOwnNode);
    // The own node is already open after the reload and has branches below it.
    EXPECT_TRUE(root->child(0)->isExpanded());
    EXPECT_GT(root->child(0)->childCount(), 0);
    EXPECT_EQ(root->child(1)->text(0), u"Kraj Vysočina"_s);
    EXPECT_EQ(QelTreeItemKind(root->child(1)), kTreeOtherNode);
    EXPECT_EQ(dynamic_cast<CQelParam*>(app->GetContext())->GetOwnNode(), own);

    // A menu command goes through the document manager to its search, whose sheet shows the page of
    // the command modally.
    QAction* chapters = FindCommand(frame->menuBar()->actions(), kQryKpObj);
    ASSERT_NE(chapters, nullptr);
    app->m_boxes.m_texts.clear();
    tree->setFocus();
    bool shown = false;
    // Queued before the trigger, which does not return while the sheet is shown. In the sheet's
    // loop it notes whether the right page is there and then cancels; a window of another class
    // leaves shown false.
    QTimer::singleShot(0, CaseObject(), [&] {
        auto* sheet = dynamic_cast<CWizQOpen*>(QApplication::activeModalWidget());
        shown = sheet && dynamic_cast<CWizQKpObj*>(sheet->GetQueryPage());
        if (sheet)
            ZyrSendCommand(sheet, kCmdCancel);
    });
    chapters->trigger();
    EXPECT_TRUE(shown);
    EXPECT_TRUE(app->m_boxes.m_texts.isEmpty()) << app->m_boxes.m_texts.join(u'\n').toStdString();
    // An id without any template says so.
    app->m_boxes.m_texts.clear();
    EXPECT_FALSE(ZyrGetDocManager()->OpenTemplate(kCmdTemplateLast, nullptr));
    EXPECT_EQ(app->m_boxes.m_texts, QStringList{u"V programu nebyla nalezena požadovaná volba!"_s});
}

// Runs this second suite on the database kinds as well; each parameterized suite needs an
// instantiation of its own.
ZYR_INSTANTIATE_DATABASE_TESTS(QelZyrShellStartTest);

} // namespace

} // namespace ZYR_UNITY_ID
} // namespace
