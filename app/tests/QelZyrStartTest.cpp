#include "app/QelCommandLineInfo.h"
#include "app/tests/AppTestSupport.h"
#include "framework/data/ZyrCore.h"
#include "framework/data/ZyrParamGlobal.h"
#include "framework/platform/ProgramPath.h"
#include "framework/ui/ZyrFrameWnd.h"
#include "framework/ui/ZyrParamCreate.h"
#include "framework/ui/ZyrUser.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace {

class QelZyrStartTest : public AppDatabaseTest
{
};

TEST_P(QelZyrStartTest, AStartOnAFreshDatabaseWritesTheSystemRowsSeedsAndShowsTheTitledWindow)
{
    CTestQelZyr* app = Start();
    ASSERT_NE(app, nullptr) << m_pApp->m_boxes.m_texts.join(u'\n').toStdString();
    EXPECT_TRUE(app->m_boxes.m_texts.isEmpty()) << app->m_boxes.m_texts.join(u'\n').toStdString();
    EXPECT_EQ(app->GetExitCode(), 0);
    ASSERT_NE(app->GetMainFrame(), nullptr);
    EXPECT_TRUE(app->GetMainFrame()->isVisible());
    EXPECT_EQ(app->GetMainFrame()->windowTitle(), QFileInfo(ProgramFilePath()).fileName() + u" 8.30"_s);
    EXPECT_EQ(Rows(u"SELECT nZyrSys, NazZyrSys FROM ZyrSys ORDER BY nZyrSys"_s),
              QStringList({u"1|Jméno databáze"_s, u"2|Verze databáze"_s, u"3|Je databáze inicializována"_s,
                           u"100001|Identifikátor uzlu"_s, u"100004|Datum a čas přečtení GPS"_s,
                           u"100005|Implicitní mapový profil"_s}));
    EXPECT_EQ(Rows(u"SELECT HodnZyrSys FROM ZyrSys WHERE nZyrSys IN (1, 2, 3) ORDER BY nZyrSys"_s),
              QStringList({u"Qel"_s, u"8.30"_s, u"A"_s}));
    EXPECT_NE(Rows(u"SELECT COUNT(*) FROM Typy"_s), QStringList{u"0"_s});
    // No active user of the own node: nobody is checked and nothing is refused.
    EXPECT_EQ(app->GetUser(), nullptr);
    EXPECT_FALSE(app->IsAccessDenied(3, -1));

    app->ExitInstance();
    EXPECT_EQ(ZyrGetUser(), nullptr);
    EXPECT_EQ(app->GetMainFrame(), nullptr);
}

TEST_P(QelZyrStartTest, TheUserCheckRefusesEachFailureWithItsMessage)
{
    ASSERT_NE(Start(), nullptr);
    AddUser(u"novak"_s, u"Heslo1"_s, [](CRsUziv& u) {
        u.m_strJeWrite = u"A"_s;
        u.m_nZpr = 7;
    });
    AddUser(u"spici"_s, u"x"_s, [](CRsUziv& u) {
        u.m_strJeAktivni = u"N"_s;
        u.m_strJeAdmin = u"A"_s;
    });
    AddUser(u"bezprav"_s, u"x"_s);
    struct Case
    {
        QString name;
        QString password;
        int automatic;
        bool accepted;
        QString message;
    };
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
        ASSERT_TRUE(App().Login());
        ZyrGetUser()->SetNameAndPassword(c.name, c.password);
        ZyrGetUser()->SetAutomatic(c.automatic);
        EXPECT_EQ(App().CheckUser(), c.accepted);
        EXPECT_EQ(App().m_boxes.m_texts, c.message.isEmpty() ? QStringList() : QStringList{c.message});
        if (c.accepted) {
            const CZyrUser* user = App().GetUser();
            EXPECT_EQ(user->GetName(), u"novak"_s);
            EXPECT_TRUE(user->CanWrite());
            EXPECT_EQ(user->GetRightRecord(CZyrUser::kProcessor), 7);
            EXPECT_FALSE(user->IsAdmin());
            EXPECT_EQ(App().GetCore()->GetUserName(), u"novak"_s);
        }
    }
}

// Records what the menu commands were asked to do.
class CRecordingCommands : public CZyrDocManager
{
public:
    bool OpenTemplate(int nTemplateId, CZyrParamCreate*) override
    {
        m_opened.push_back(nTemplateId);
        return m_bAnswer;
    }
    int CountOpenDocuments(int) const override { return 0; }
    std::vector<int> m_opened;
    bool m_bAnswer = true;
};

TEST_P(QelZyrStartTest, ACommandLineRunLogsItsArgumentsRunsTheCommandWithoutAWindowAndGivesItsExitCode)
{
    CRecordingCommands commands;
    struct Case
    {
        QStringList arguments;
        CZyrDocManager* manager;
        bool goesOn;
        int exitCode;
        QString logged;
        QString message;
        std::vector<int> opened;
    };
    const Case cases[] = {
        {{u"transaction"_s, u"1386"_s, u"kontakty.csv"_s},
         &commands,
         false,
         0,
         u"transaction 1386 kontakty.csv"_s,
         QString(),
         {1386}},
        {{u"transaction"_s, u"9999"_s},
         nullptr,
         false,
         1,
         u"transaction 9999"_s,
         u"V programu nebyla nalezena požadovaná volba!"_s,
         {}},
        {{u"imp"_s, u"a.nst"_s, u"tajne"_s, u"heslo"_s},
         nullptr,
         false,
         1,
         u"imp a.nst ***** *****"_s,
         u"Přenos dat (import a export) zatím není v programu k dispozici."_s,
         {}},
        {{u"createnode"_s, u"Uzel1"_s, u"12"_s},
         nullptr,
         false,
         1,
         u"createnode Uzel1 12"_s,
         u"Vytvoření uzlu zatím není v programu k dispozici."_s,
         {}},
        // An import that continues into the program opens the main window afterwards.
        {{u"imp"_s, u"a.nst"_s, u"NONE"_s, u"NONE"_s, u"progress"_s},
         &commands,
         true,
         0,
         u"imp a.nst ***** ***** progress"_s,
         QString(),
         {1419}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        commands.m_opened.clear();
        ZyrSetDocManager(c.manager);
        QFile::remove(m_folder.filePath(u"QelZyr.log"_s));
        const bool started = Start({}, c.arguments) != nullptr;
        ZyrSetDocManager(nullptr);
        EXPECT_EQ(started, c.goesOn);
        EXPECT_EQ(App().GetExitCode(), c.exitCode);
        EXPECT_EQ(App().GetMainFrame() != nullptr, c.goesOn);
        EXPECT_EQ(commands.m_opened, c.opened);
        // Nothing is shown: every message goes to the log.
        EXPECT_TRUE(App().m_boxes.m_texts.isEmpty());
        const QString log = App().Log();
        EXPECT_EQ(log.count(u"Spuštěno s parametry: "_s), 1) << log.toStdString();
        EXPECT_TRUE(log.contains(u" Spuštěno s parametry: "_s + c.logged + u"\r\n"_s)) << log.toStdString();
        if (!c.message.isEmpty())
            EXPECT_TRUE(log.contains(u" "_s + c.message + u"\r\n"_s)) << log.toStdString();
        EXPECT_FALSE(log.contains(u"tajne"_s));
    }
}

TEST_P(QelZyrStartTest, AReloadAfterADataChangeRunsTheChecksAgainAndClosesTheWindowWhenTheyFail)
{
    CTestQelZyr* app = Start();
    ASSERT_NE(app, nullptr);
    CZyrParamGlobal* param = app->GetCore()->GetParamGlobal();
    EXPECT_TRUE(app->ReloadAfterDataChange());
    EXPECT_TRUE(param->IsInitialized());
    EXPECT_TRUE(app->GetMainFrame()->isVisible());

    Exec(u"UPDATE ZyrSys SET HodnZyrSys = '9.99' WHERE nZyrSys = 2"_s);
    EXPECT_FALSE(app->ReloadAfterDataChange());
    EXPECT_FALSE(param->IsInitialized());
    EXPECT_FALSE(app->GetMainFrame()->isVisible());
    EXPECT_EQ(app->m_boxes.m_texts.size(), 1u);
}

ZYR_INSTANTIATE_DATABASE_TESTS(QelZyrStartTest);

TEST(QelZyrStart, MdbDotLessPathCreatesTheEmbeddedDatabaseNamedInTheSettings)
{
    QTemporaryDir folder;
    CRsUziv::SetHashIterations(1000);
    {
        CTestQelZyr app(folder, {{u"Mdb"_s, folder.filePath(u"Data.sqlite"_s)}});
        ASSERT_TRUE(app.InitInstance({})) << app.m_boxes.m_texts.join(u'\n').toStdString();
        EXPECT_TRUE(QFileInfo::exists(folder.filePath(u"Data.sqlite"_s)));
        EXPECT_EQ(app.GetCore()->GetConnectionName(), folder.filePath(u"Data.sqlite"_s));
    }
    CRsUziv::SetHashIterations(CUzivPassword::kIterations);
}

} // namespace

namespace {

TEST(QelZyrMessageBox, ABoxWithoutAnIconGetsTheExclamationAndTheCaptionIsTheTitle)
{
    QTemporaryDir folder;
    CTestQelZyr app(folder, {});
    struct Case
    {
        unsigned type;
        unsigned shown;
    };
    for (const Case& c : {Case{MB_YESNO, MB_YESNO | MB_ICONWARNING}, Case{MB_OK, MB_OK | MB_ICONWARNING},
                          Case{MB_OKCANCEL | MB_ICONQUESTION, MB_OKCANCEL | MB_ICONQUESTION},
                          Case{MB_OK | MB_ICONERROR, MB_OK | MB_ICONERROR}}) {
        app.m_boxes.m_types.clear();
        app.DoMessageBox(u"Text"_s, c.type);
        EXPECT_EQ(app.m_boxes.m_types, std::vector<unsigned>{c.shown}) << c.type;
    }
    EXPECT_EQ(app.GetVersionText(), QFileInfo(ProgramFilePath()).fileName() + u" 8.30"_s);
}

} // namespace
