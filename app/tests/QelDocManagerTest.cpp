/*
 * Sends ids to CQelDocManager through OpenTemplate and checks where they end up: in the search
 * entry, in the runner of a command class, in an opened overview or in a box that refuses them.
 * The routing tests put recorders in place of the registered runners and of the search entry, both
 * of which are shared by the whole process, so the fixture hands the program's own ones back in
 * TearDown. The delete tests run the real command on a seeded database instead; scripted messages
 * give the user's answers and a small widget stands for the main window that is told to reload.
 */
#include "app/QelShellRegistration.h"
#include "app/QelShellStrings.h"
#include "app/QelTemplateRegistration.h"
#include "app/ShellCommandIds.h"
#include "app/ShellTemplateIds.h"
#include "app/tests/QelShellTestSupport.h"
#include "exchange/view/ExchangeCommandIds.h"
#include "framework/data/ZyrDataApp.h"
#include "framework/data/errors/ZyrMessageService.h"
#include "framework/data/recordset/ZyrRecordsetClass.h"
#include "framework/data/system/RsBase.h"
#include "framework/data/transaction/ZyrTransaction.h"
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/platform/tests/support/CaseObject.h"
#include "framework/ui/ZyrUiStrings.h"
#include "framework/ui/dialogs/ZyrMessageBox.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "measures/view/MeasuresCommandIds.h"
#include "notify/view/NotifyCommandIds.h"
#include "notify/view/NotifyTemplateIds.h"
#include "plan/view/PlanCommandIds.h"
#include "product/core/ids/QelCommandIds.h"
#include "product/core/testkit/ClassStandIn.h"
#include "product/core/testkit/ProductTestSupport.h"
#include "product/entity/QelCommandRunners.h"
#include "product/entity/QelSearchEntry.h"
#include "query/view/pages/WizQOpen.h"
#include "query/view/pages/WizQPage.h"
#include "registers/contactexport/view/ContactExportCommandIds.h"
#include "registers/processors/RsZpr.h"
#include "registers/processors/view/ProcessorsCommandIds.h"
#include "registers/radevi/view/RadeviCommandIds.h"
#include "registers/railway/view/RailwayCommandIds.h"
#include "registers/ruian/view/RuianCommandIds.h"
#include "stock/view/StockCommandIds.h"

#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <algorithm>
#include <map>
#include <optional>

namespace {
namespace ZYR_UNITY_ID {

// Every routed command's runner records what reached it.
struct CRecordedRuns
{
    // Both lists grow together, so the same index in ids and classes describes one run.
    std::vector<int> ids;
    std::vector<QString> classes;
};

class QelDocManagerTest : public ShellTest
{
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        QelRegisterTemplates(m_manager);
    }
    // The recorders capture this fixture by pointer and must leave the registry before it is
    // destroyed. gtest calls TearDown also after a failed ASSERT, so a test that stops early still
    // gives the runners back.
    void TearDown() override
    {
        // The program's own command objects come back for the next test.
        for (auto& [className, runner] : m_replaced)
            QelReplaceCommandClass(className, std::move(runner));
        // Empty in a test that never replaced the entry, and then there is nothing to put back.
        if (m_searchEntry)
            QelSetSearchEntry(std::move(*m_searchEntry));
        ShellTest::TearDown();
    }
    // Puts a recorder in place of the runner of each class named in the command table and keeps
    // the previous runner in m_replaced for TearDown. Call it before OpenTemplate in a test that
    // must not start the real commands.
    void RecordAllCommands()
    {
        for (const CQelRoutedCommand& command : CQelDocManager::GetCommands()) {
            // Several ids may share a class, as kCmdZepoCheck and kCmdZepoCheckRun do. A second
            // replacement would get the recorder back as the previous runner, and TearDown would
            // then restore a recorder that points to a dead fixture. Commands without a class have
            // no runner to replace.
            if (command.commandClass && !m_replaced.contains(QString::fromUtf16(command.commandClass))) {
                const QString className = QString::fromUtf16(command.commandClass);
                m_replaced[className] =
                    QelReplaceCommandClass(className, [this](const CQelRoutedCommand& run, CZyrParamCreate*) {
                        m_runs.ids.push_back(run.id);
                        m_runs.classes.push_back(QString::fromUtf16(run.commandClass));
                        // OpenTemplate hands this result on as "carried out", which the tests
                        // compare with its return value.
                        return true;
                    });
            }
        }
    }

    CRecordedRuns m_runs;
    // Keyed by class name; holds the runner each class had before the first replacement.
    std::map<QString, CQelCommandRunner> m_replaced;
    // The program's search entry while a test replaces it.
    std::optional<CQelSearchEntry> m_searchEntry;
};

TEST_F(QelDocManagerTest, SearchIdsGoToTheSearchEntryWithTheirId)
{
    // The fixed count makes an added or dropped search id show up here, since the comparisons
    // below would follow the list wherever it goes.
    EXPECT_EQ(CQelDocManager::GetSearchIds().size(), 71u);
    // A code whose page is not in the program yet says so.
    const std::vector<int>& codes = CWizQOpen::GetQueryCodes();
    // Picks the first code for which NewPage gives no page. Once all codes have one, the block
    // below is skipped and the rest of the test still runs.
    const auto pending = std::find_if(codes.begin(), codes.end(), [](int code) { return !CWizQOpen::NewPage(code); });
    if (pending != codes.end()) {
        EXPECT_TRUE(m_manager.OpenTemplate(*pending, nullptr));
        EXPECT_EQ(TakeBoxes(), QStringList{QelShellFormat(kStrSearchNotBuilt, QString::number(*pending))});
    }

    std::vector<int> reached;
    // This has to come after the check above, which needs the program's own entry to show its box.
    // The lambda refers to the local list, so it may only be called while this test body runs.
    m_searchEntry = QelSetSearchEntry([&](int nQueryId, CZyrParamCreate*) {
        reached.push_back(nQueryId);
        return true;
    });
    for (int id : CQelDocManager::GetSearchIds())
        EXPECT_TRUE(m_manager.OpenTemplate(id, nullptr)) << id;
    // Comparing the whole lists proves that the ids arrive unchanged, in order and once each.
    EXPECT_EQ(reached, CQelDocManager::GetSearchIds());
    EXPECT_TRUE(TakeBoxes().isEmpty());
}

TEST_F(QelDocManagerTest, TheSearchIdsAreTheSheetsCodesAndTheirNeighboursKeepTheirOwnRoads)
{
    EXPECT_EQ(CQelDocManager::GetSearchIds(), CWizQOpen::GetQueryCodes());
    RecordAllCommands();
    // The map-drawing and processor codes have no search page: no such option.
    for (int id : {1141, 1229}) {
        // The two ids are tested from both sides: the manager does not count them as searches, and
        // opening one gives exactly one box saying that the option was not found.
        EXPECT_FALSE(CQelDocManager::IsSearchId(id)) << id;
        m_manager.OpenTemplate(id, nullptr);
        EXPECT_EQ(TakeBoxes(), QStringList{"V programu nebyla nalezena požadovaná volba!"}) << id;
    }
    // The person update and the measure-card import stay commands; the item searches have codes of
    // their own, which show the search sheet with their pages.
    EXPECT_TRUE(m_manager.OpenTemplate(kCmdUpdatePersonsRadevi, nullptr));
    EXPECT_TRUE(m_manager.OpenTemplate(kCmdInsertNsrkCards, nullptr));
    EXPECT_EQ(m_runs.ids, (std::vector<int>{kCmdUpdatePersonsRadevi, kCmdInsertNsrkCards}));
    for (const auto& [id, subtitle] :
         {std::pair{kQryEvidZukaNaskl, QStringLiteral("Vyhledat položky naskladnění")},
          std::pair{kQryEvidZukaVyskl, QStringLiteral("Vyhledat Vyhledat položky vyskladnění")}}) {
        QString shown;
        // OpenTemplate shows the sheet modally and does not return until it closes. The timer is
        // therefore set beforehand and fires in the sheet's own event loop, where it notes the
        // page's subtitle and sends the cancel that lets OpenTemplate return.
        QTimer::singleShot(0, CaseObject(), [&shown] {
            auto* sheet = dynamic_cast<CWizQOpen*>(QApplication::activeModalWidget());
            // The cast also gives null when no modal window is active. Then the text stays empty
            // and the comparison with the subtitle fails.
            if (!sheet)
                return;
            if (const CWizQPage* page = sheet->GetQueryPage())
                shown = ZyrUiString(page->GetHeaderSubtitleId());
            // Sent even if the sheet has no page, because otherwise the modal loop would keep the
            // test waiting.
            ZyrSendCommand(sheet, kCmdCancel);
        });
        EXPECT_TRUE(m_manager.OpenTemplate(id, nullptr));
        EXPECT_EQ(shown, subtitle) << id;
        // The fixture has no database, whose rows the page's lists would show.
        TakeBoxes();
    }
    EXPECT_EQ(m_runs.ids.size(), 2u) << "no item search starts the person update";
}

TEST_F(QelDocManagerTest, EveryModuleOfTheProgramRunsTheCommandClassesItOwns)
{
    // A module whose entry point the program leaves out would say its commands are not built.
    const std::pair<const char*, const char16_t*> owners[] = {
        {"app", u"CTrWizCreasql"},
        {"registers/contactexport", u"CTrExportKontaktyNokia"},
        {"registers/radevi", u"CTrWizRadevi"},
        {"risk", u"CTrOhrozOsobyBud"},
        {"measures", u"CTrHarmcalc"},
        {"plan", u"CTrWizInsKp"},
        {"plan/generation", u"CTrWizWrdKp"},
        {"maps", u"CTrWizMapZakr"},
        {"notify", u"CTrCopyHlas"},
        {"exchange", u"CTrWizPren"},
        {"codelists", u"CTrTpOpaFromDoc"},
        {"measures", u"CTrImportKatList"},
        {"measures", u"CTrExportKatList"},
        {"registers/railway", u"CTrInterniQXRInfra"},
        {"registers/railway", u"CTrImportDrazniUrad"},
    };
    // Only the class name is checked; the owner just names the module in a failure.
    // RecordAllCommands must stay out of this test, as it would give the routed classes a runner
    // and hide a module that registered none.
    for (const auto& [owner, className] : owners)
        EXPECT_TRUE(QelFindCommandRunner(QString::fromUtf16(className))) << owner;
}

TEST_F(QelDocManagerTest, CommandIdsRunTheirCommandObjectsOrSayTheFeatureIsNotBuilt)
{
    // A command whose module registered no runner for its class.
    const CQelCommandRunner built = QelReplaceCommandClass(QStringLiteral("CTrImportDrazniUrad"), {});
    EXPECT_FALSE(m_manager.OpenTemplate(kCmdImportDrazniUrad, nullptr)) << "a command not carried out";
    EXPECT_EQ(TakeBoxes(), QStringList{"Funkce \"Import drážního úřadu\" zatím není v programu k dispozici."});
    // Must happen before RecordAllCommands, which would otherwise take the empty runner for the
    // program's own and have TearDown restore that. The checks above are EXPECTs, so this line is
    // reached even when they fail.
    QelReplaceCommandClass(QStringLiteral("CTrImportDrazniUrad"), built);

    RecordAllCommands();
    std::vector<int> expected;
    for (const CQelRoutedCommand& command : CQelDocManager::GetCommands()) {
        // Started normally, the commands of a command-line run are not carried out.
        const bool commandLineOnly =
            command.kind == CQelRoutedCommand::CommandLineOnly || command.kind == CQelRoutedCommand::CreateNode;
        EXPECT_EQ(m_manager.OpenTemplate(command.id, nullptr), !commandLineOnly) << command.id;
        // Only these kinds are expected to reach a runner in a normal start. A command of another
        // kind adds nothing here, so a run recorded for it breaks the comparison of the lists
        // below.
        if (command.kind == CQelRoutedCommand::Standard || command.kind == CQelRoutedCommand::RefusedOnZuka ||
            command.kind == CQelRoutedCommand::DialogOnly)
            expected.push_back(command.id);
    }
    EXPECT_EQ(m_runs.ids, expected);
    // Started normally, the commands of a command-line run do nothing.
    for (int id : {kCmdDeleteNode, kCmdExportKontaktyNokia, kCmdExportSkupinyNokia, kCmdInterniQXRInfra,
                   kCmdSplitAddressFiles, kCmdAddAddressFiles, kCmdCreateNode})
        EXPECT_EQ(std::count(m_runs.ids.begin(), m_runs.ids.end(), id), 0) << id;
    const std::map<int, QString> classes = {{kCmdRecomputePlans, "CTrHarmcalc"},
                                            {kCmdTransfer, "CTrWizPren"},
                                            {kCmdZepoCheck, "CTrZepoCheck"},
                                            {kCmdZepoCheckRun, "CTrZepoCheck"},
                                            {kCmdCreateNotification, "CTrWizZpr"}};
    for (const auto& [id, className] : classes) {
        const auto at = std::find(m_runs.ids.begin(), m_runs.ids.end(), id);
        // An ASSERT, because the position is used as an index into classes on the next line and
        // the end position would lie outside the list.
        ASSERT_NE(at, m_runs.ids.end()) << id;
        // The distance from the start of ids is the index of the same run in classes: an id found
        // third is compared with classes[2].
        EXPECT_EQ(m_runs.classes[at - m_runs.ids.begin()], className) << id;
    }
}

// The data layer's application with or without the administrator's right; it keeps the texts
// of the messages shown.
class CRightsApp : public CZyrDataApp, public CZyrMessageService
{
public:
    // Makes the object its own message service, so texts shown through the data layer land in
    // m_texts and not in the shell's boxes.
    CRightsApp() { SetMessageService(this); }
    bool IsAccessDenied(long rightCode, long) const override
    {
        // Only the administrator's right can be refused; any other right code is granted whatever
        // the flag says.
        return !m_bAdministrator && rightCode == kRightAdministrator;
    }
    void ShowMessage(EZyrMessage, const QString& text) override { m_texts << text; }

    bool m_bAdministrator = false;
    QStringList m_texts;
};

TEST_F(QelDocManagerTest, TheStructureCreationIsTheAdministratorsAndNeedsTheEmbeddedDatabase)
{
    // The object is handed to nobody: constructing it is enough to make its rights and its message
    // service count for the command below.
    CRightsApp app;
    // A refused command is not carried out, which a command-line run reports by its exit code.
    EXPECT_FALSE(m_manager.OpenTemplate(kCmdWizCreasql, nullptr));
    // Stops the test here if nothing was shown, since front() on an empty list is undefined.
    ASSERT_EQ(app.m_texts.size(), 1);
    EXPECT_TRUE(app.m_texts.front().endsWith(QStringLiteral("nemá k této funkci přístupové právo!")))
        << app.m_texts.front().toStdString();

    // The administrator passes the right and meets the next check of the command: the program
    // works on no embedded database here.
    app.m_texts.clear();
    // The right is checked before the database. With the flag set, the same command gets past the
    // first refusal and fails with the second text, still returning false.
    app.m_bAdministrator = true;
    EXPECT_FALSE(m_manager.OpenTemplate(kCmdWizCreasql, nullptr));
    EXPECT_EQ(app.m_texts, QStringList{QStringLiteral(
                               "Funkci lze použít pouze tehdy, je-li aplikace QEL připojena k mdb souboru !")});
    EXPECT_EQ(TakeBoxes(), QStringList());
}

TEST_F(QelDocManagerTest, CommandLineCommandsRunOnlyInACommandLineRun)
{
    RecordAllCommands();
    // A non-empty command text is what makes this a command-line run. It is the only difference
    // from a normal start, in which the same ids reach no runner.
    m_app.m_strCommand = QStringLiteral("imp");
    for (int id : {kCmdDeleteNode, kCmdExportKontaktyNokia, kCmdExportSkupinyNokia, kCmdInterniQXRInfra,
                   kCmdSplitAddressFiles, kCmdAddAddressFiles})
        m_manager.OpenTemplate(id, nullptr);
    EXPECT_EQ(m_runs.ids, (std::vector<int>{kCmdDeleteNode, kCmdExportKontaktyNokia, kCmdExportSkupinyNokia,
                                            kCmdInterniQXRInfra, kCmdSplitAddressFiles, kCmdAddAddressFiles}));
}

TEST_F(QelDocManagerTest, StockCommandsAreRefusedOnAZukaNode)
{
    RecordAllCommands();
    // Both designations lead to the refusal, so the loops make six attempts, each with one box and
    // no run.
    for (int designation : {4, 5}) {
        m_app.m_pContext->m_nDesignation = designation;
        for (int id : {kCmdMassInventory, kCmdDeleteZeroAccountItems, kCmdTpkvCheck}) {
            m_manager.OpenTemplate(id, nullptr);
            EXPECT_EQ(TakeBoxes(), QStringList{"Zvolená funkce není pro ZUKA podporována."}) << id;
        }
    }
    EXPECT_TRUE(m_runs.ids.empty());
    // The same command passes with designation 3, which shows that the designation caused the
    // refusals and not the command itself.
    m_app.m_pContext->m_nDesignation = 3;
    m_manager.OpenTemplate(kCmdMassInventory, nullptr);
    EXPECT_EQ(m_runs.ids, std::vector<int>{kCmdMassInventory});
}

TEST_F(QelDocManagerTest, TheUsersOverviewAndTheMessageOverviewShowTheOwnNode)
{
    // The own node and the node in view differ on purpose: m_nNode going from 3 to 7 can only come
    // from opening the overview.
    m_app.m_pContext->m_nOwnNode = 7;
    m_app.m_pContext->m_nNode = 3;
    m_manager.OpenTemplate(kTplUzivList, nullptr);
    EXPECT_EQ(m_app.m_pContext->m_nNode, 7);

    // The overview opens the sent messages, the received messages and the server's messages.
    m_app.m_pContext->m_nNode = 3;
    // Drops whatever opening the user list reported, so that the count below covers the message
    // overview alone.
    TakeBoxes();
    m_manager.OpenTemplate(kCmdMessageOverview, nullptr);
    EXPECT_EQ(m_app.m_pContext->m_nNode, 7);
    const QStringList boxes = TakeBoxes();
    // Guards the three index accesses that follow.
    ASSERT_EQ(boxes.size(), 3);
    // Without a database each overview tells so as it opens, naming its table, in the order they open.
    EXPECT_TRUE(boxes[0].startsWith(QStringLiteral("Chyba otevření ZpravyOde:"))) << boxes[0].toStdString();
    EXPECT_TRUE(boxes[1].startsWith(QStringLiteral("Chyba otevření ZpravyPri:"))) << boxes[1].toStdString();
    EXPECT_TRUE(boxes[2].startsWith(QStringLiteral("Chyba otevření ZyrEvent:"))) << boxes[2].toStdString();
}

TEST_F(QelDocManagerTest, AMissingGuidelineDocumentIsReportedWithItsPath)
{
    // Points the program at the test's profile folder, which holds no such document, so the path
    // in the box is known in advance.
    m_app.m_strProgramFolder = m_profile.path();
    m_manager.OpenTemplate(kCmdGuidelineTpkvFull, nullptr);
    const QStringList boxes = TakeBoxes();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0], "Nepodařilo se otevřít Pdf soubor v požadované složce !\n" + m_profile.path() +
                            "/Metodika TPKV kompletni.pdf");
}

namespace {

// The main window that receives the reload after a delete.
class CReloadTarget : public QLabel, public CZyrCommandTarget
{
public:
    // Answers true for any id, so the sender sees the command as handled, and keeps the ids in the
    // order received.
    bool OnCommand(int nId, qintptr) override
    {
        m_commands.push_back(nId);
        return true;
    }
    bool OnUpdateCommand(CZyrCmdUI&) override { return false; }
    std::vector<int> m_commands;

protected:
    bool event(QEvent* event) override
    {
        bool handled = false;
        // The return value says whether the event was a command at all, while handled carries what
        // OnCommand answered. Events that are not commands go on to QLabel.
        if (ZyrDispatchCommandEvent(*this, event, handled))
            return handled;
        return QLabel::event(event);
    }
};

// The processors on the product's own tables: one of this installation's node and one of another.
class QelDeleteOwnerTest : public SeededProductTest
{
protected:
    void SetUp() override
    {
        // The program's tables, as its start registers them, are those of the ready database.
        QelRegisterShell();
        SeededProductTest::SetUp();
        // A skip or a fatal failure in the base set-up only returns from that function. Without
        // this check the lines below would use a database that was never made ready.
        if (IsSkipped() || HasFatalFailure())
            return;
        // Node 1 becomes the installation's own, so of the two processors below number 1 is own
        // and number 2 belongs to a foreign node.
        Product().TestCore().TestParam().m_nOwnNode = 1;
        Product().SetMessageService(&m_messages);
        Exec(QStringLiteral("INSERT INTO Uzle (nUzlu, gUzlu, NazUzlu) VALUES (2, '{cizi}', 'Cizí uzel')"));
        Exec(QStringLiteral("INSERT INTO Zpr (nZpr, gZpr, nUzlu, NazZpr, PorZpr) VALUES "
                            "(1, '{zpr-1}', 1, 'Odbor', 1), (2, '{zpr-2}', 2, 'Cizí odbor', 2)"));
        m_app.m_pDatabase = &ZyrDb();
        m_app.m_pMainWindow = &m_main;
        // The shell application and the manager are registered globally by address, and both are
        // members of this fixture.
        QelSetShellApp(&m_app);
        ZyrSetDocManager(&m_manager);
    }
    void TearDown() override
    {
        m_processors.reset();
        ZyrSetDocManager(nullptr);
        QelSetShellApp(nullptr);
        SeededProductTest::TearDown();
    }

    CScriptedMessages m_messages;
    CTestShellApp m_app;
    CQelZyrDocManager m_manager;
    CReloadTarget m_main;
    std::optional<CRecordsetClassStandIn> m_processors;
};

} // namespace

TEST_P(QelDeleteOwnerTest, AProcessorOfThisNodeIsDeletedAndAnotherNodesRowIsRefused)
{
    // Processor 2 belongs to node 2 while the own node is 1: one box, the row stays and no reload
    // is sent.
    m_app.m_pContext->m_nProcessor = 2;
    m_manager.OpenTemplate(kCmdDeleteProcessor, nullptr);
    ASSERT_EQ(m_messages.m_boxes.size(), 1u);
    EXPECT_EQ(m_messages.m_boxes[0].text, "Vybraný záznam nelze vymazat, protože patří cizímu uzlu!");
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM Zpr WHERE nZpr = 2").value(0), "1");
    EXPECT_TRUE(m_main.m_commands.empty());

    m_app.m_pContext->m_nProcessor = 1;
    m_manager.OpenTemplate(kCmdDeleteProcessor, nullptr);
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM Zpr").value(0), "1");
    // One reload in total, so it was the successful delete that sent it.
    EXPECT_EQ(m_main.m_commands, std::vector<int>{kCmdReload});
}

// A processor that deletes as the entity registers do outside a command, in two stages with its
// question.
class CRsTestZprAsking : public CZyrDynCreate<CRsTestZprAsking, CRsZpr>
{
public:
    using CZyrDynCreate::CZyrDynCreate;
    // A running transaction tells the two stages apart. Inside one, the row is removed by
    // CZyrRecordset directly, past the processor class; outside one, DeleteRecord leads the
    // deletion and asks when other rows are in the way.
    void Delete() override
    {
        if (CZyrTransaction::Running())
            CZyrRecordset::Delete();
        else
            DeleteRecord();
    }
};

TEST_P(QelDeleteOwnerTest, AProcessorThatOtherRowsReferToIsDeletedOnlyAfterTheQuestionAsksAndTheUserAgrees)
{
    // The plan refers to processor 1 through nZpr, and this reference is what brings up the
    // question.
    Exec(QStringLiteral("INSERT INTO Kp (nKp, gKp, nZpr, nUzlu, NazKp) VALUES (5, '{kp-5}', 1, 1, 'Plán')"));
    // From here until TearDown, the program gets the asking class wherever it looks up CRsZpr by
    // name.
    m_processors.emplace(QStringLiteral("CRsZpr"), ZyrRecordsetClassOf<CRsTestZprAsking>());
    m_app.m_pContext->m_nProcessor = 1;
    m_messages.m_answers = {EZyrAnswer::No};
    m_manager.OpenTemplate(kCmdDeleteProcessor, nullptr);
    ASSERT_EQ(m_messages.m_boxes.size(), 1u);
    // Only the beginning and the end of the text are compared; the part between them is left open.
    EXPECT_TRUE(
        m_messages.m_boxes[0].text.startsWith(QStringLiteral("Došlo k chybě při pokusu o smazání zpracovatele !\n\n")))
        << m_messages.m_boxes[0].text.toStdString();
    EXPECT_EQ(m_messages.m_boxes[0].buttons, EZyrButtons::YesNo);
    EXPECT_TRUE(m_messages.m_boxes[0].text.endsWith(
        QStringLiteral("\na odstranění dalších případně souvisejících záznamů nevratným způsobem ?")));
    // After No, both the processor and the plan that refers to it must still be there.
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM Zpr WHERE nZpr = 1").value(0), "1");
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM Kp").value(0), "1");
}

// The TEST_P bodies above run only through this instantiation.
ZYR_INSTANTIATE_DATABASE_TESTS(QelDeleteOwnerTest);

} // namespace ZYR_UNITY_ID
} // namespace
