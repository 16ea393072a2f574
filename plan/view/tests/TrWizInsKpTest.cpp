/*
 * Tests the command that inserts a new plan document, and the wizard that asks for its processor,
 * name and version. The command tests replace the wizard with a function that fills or refuses the
 * SKpInsert, and then read the database, the message boxes and the recorder of opened documents.
 * The wizard tests use the real pages, moving between them with the wizard's own commands. All of
 * them build on the organisations and processors the fixture writes, whose keys return in the
 * expected values.
 */
#include "plan/view/TrWizInsKp.h"

#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/dialogs/ZyrProgress.h"
#include "framework/ui/dialogs/ZyrPropertySheetEx.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/util/testkit/TestProgress.h"
#include "plan/RsKp.h"
#include "plan/outlines/KpOutlines.h"
#include "plan/view/PlanTemplateIds.h"
#include "plan/view/WizInsKp.h"
#include "product/entity/testkit/CommandRecorder.h"
#include "product/entity/testkit/EntityBaseTestSupport.h"
#include "product/entity/testkit/OpenRecorder.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <optional>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// Two processors of the own node, one of them of a second organisation, and a processor of another node.
class TrWizInsKpTest : public EntityBaseTest
{
protected:
    void SetUp() override
    {
        // The base fixture has to be ready first, since the rows, the current node and the
        // recorder all build on it.
        EntityBaseTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        Db().ExecuteSQL(u"INSERT INTO Org (nOrg, gOrg, nUzlu, NazOrg) VALUES (10, 'G-O-10', %1, 'Krajský úřad'), "
                        "(11, 'G-O-11', %1, 'Město')"_s.arg(m_nOwnNode));
        // The first arg replaces every %1 with the own node, the second every %2. Processor 33 is
        // thus the only one of the other node, and it shares organisation 11 with processor 32.
        Db().ExecuteSQL(u"INSERT INTO Zpr (nZpr, gZpr, nUzlu, nOrg, NazZpr) VALUES (30, 'G-Z-30', %1, 10, 'Odbor A'), "
                        "(31, 'G-Z-31', %1, 10, 'Odbor B'), (32, 'G-Z-32', %1, 11, 'Radnice'), "
                        "(33, 'G-Z-33', %2, 11, 'Cizí')"_s.arg(m_nOwnNode)
                            .arg(m_nOtherNode));
        Param().SetCurNode(m_nOwnNode);
        QelRegisterPlanOutlines();
        m_recorder.emplace();
    }
    void TearDown() override
    {
        // The recorder goes before the fixture whose document manager it covers. GoogleTest calls
        // TearDown after a skipped SetUp too; the optional is then empty and reset does nothing.
        m_recorder.reset();
        EntityBaseTest::TearDown();
    }
    QStringList Rows(const QString& sql) { return QueryRows(Db(), sql); }
    // The command with what the wizard would answer, on the recordsets' connection; its error text in m_strError.
    bool Run(bool cancel)
    {
        CTrWizInsKp command(CRsKp().GetDatabase());
        command.SetWizard([](SKpInsert& insert) {
            // The whole struct is assigned, so fields not named here return to their defaults
            // whatever the command had preset.
            insert = {.processor = 30, .name = u"Nový plán"_s, .version = u"1.0"_s};
            return true;
        });
        // With cancelAt 1 the progress is cancelled at its first step; 0 lets it run to the end.
        STestProgressLog progress{.cancelAt = cancel ? 1 : 0};
        command.SetProgressFactory(TestProgressOf(progress));
        const bool done = command.Run();
        // The command ends with this method, so its error text is kept in the fixture for the test
        // to read.
        m_strError = command.GetErrorText();
        return done;
    }

    // What the command opened, each as "template plan-document processor" of the context then.
    QStringList Opened() const
    {
        QStringList opened;
        for (const COpenRecorder::SOpened& open : m_recorder->m_opened)
            opened << u"%1 %2 %3"_s.arg(open.templateId).arg(open.context.CurKp).arg(open.context.CurZpr);
        return opened;
    }

    QString m_strError;

    // Installed over the fixture's document manager for the test.
    std::optional<COpenRecorder> m_recorder;
};

TEST_P(TrWizInsKpTest, ANewDocumentGetsItsRootChapterAndOpensInItsWindow)
{
    CCommandRecorder main;
    m_shell.m_pMainWindow = &main;
    ASSERT_TRUE(Run(false)) << m_boxes.m_texts.join(u'|').toStdString();
    m_shell.m_pMainWindow = nullptr;
    EXPECT_EQ(main.m_commands, QStringList{u"%1:0"_s.arg(kCmdReload)}) << "the navigation tree lists the new document";
    const QStringList document = Rows(u"SELECT nKp, NazKp, IdeVerKp, nZpr, KodStavuKp, KodTypuKp FROM Kp"_s);
    ASSERT_EQ(document.size(), 1);
    // Rows joins the columns of a row with '|'. The database gives the key, so it is cut from the
    // first column and put into the later expected values; section from 1 on is the rest of the
    // row.
    const QString key = document[0].section(u'|', 0, 0);
    EXPECT_EQ(document[0].section(u'|', 1), u"Nový plán|1.0|30|0|201"_s);
    // The single chapter carries the new document's key and processor 30. Its parent is NULL,
    // which makes it the root, and its position is 1.
    EXPECT_EQ(Rows(u"SELECT nKp, NazKpObj, KodTypuKpObj, nKpObjVys, PorKpObj, GidTemplKpObj, nZpr, TabSirka, Int001, "
                   "Log015, GidUzlu, JeNovaSekce FROM KpObj"_s),
              QStringList{key + u"|Dokument bez osnovy|0|<NULL>|1|0F097EAE-EB32-4D0B-8224-A2EC6F2E96D2|30|<NULL>|"
                                u"<NULL>|<NULL>|<NULL>|N"_s});
    // The chapter's guid is made during the run and cannot be written down here, so the query
    // counts the chapters whose WbsKpObj equals their own guid.
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM KpObj WHERE WbsKpObj = gKpObj"_s), QStringList{u"1"_s});
    EXPECT_EQ(Opened(), QStringList{u"%1 %2 30"_s.arg(kTplKpObjTreeZpr).arg(key)});
    EXPECT_EQ(Param().GetCurRes(), 0);
}

// The context's processor starts the wizard when it is the own node's; one of another node refuses the command
// before the wizard shows; a key of no row presets nothing.
TEST_P(TrWizInsKpTest, TheContextsProcessorPresetsTheWizardOrRefusesAnotherNodes)
{
    // Key 31 reaches the wizard unchanged, 33 is stopped with a message before the wizard function
    // is called, and 99, which no row has, arrives as 0.
    const struct
    {
        long preset;
        long shown; // -1: the wizard does not show
        const char* message;
    } cases[] = {{31, 31, nullptr}, {33, -1, "Nelze vkládat dokument do cizího uzlu !"}, {99, 0, nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.preset);
        m_boxes.m_texts.clear();
        CTrWizInsKp command(CRsKp().GetDatabase());
        command.SetUserDefault(c.preset);
        long shown = -1;
        // Returning false stands for a wizard the user closes, so Run fails in every case and no
        // document appears; only shown and the message tell the cases apart.
        command.SetWizard([&shown](SKpInsert& insert) {
            shown = insert.processor;
            return false;
        });
        EXPECT_FALSE(command.Run());
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(m_boxes.m_texts, c.message ? QStringList{QString::fromUtf8(c.message)} : QStringList());
        EXPECT_TRUE(Rows(u"SELECT nKp FROM Kp"_s).isEmpty());
    }
    // The wizard's processor page starts on the preset processor and its organisation.
    CWizInsKp wizard;
    wizard.AddPages();
    // Processor 31 belongs to organisation 10, so the organisation list must move to 'Krajský
    // úřad' before the processor can be chosen in it.
    wizard.m_pageZpr.Preselect(31);
    EXPECT_EQ(wizard.m_pageZpr.Organisations()->currentText(), u"Krajský úřad"_s);
    EXPECT_EQ(wizard.m_pageZpr.GetProcessor(), 31);
}

TEST_P(TrWizInsKpTest, ACancelInTheProgressWindowLeavesNoDocument)
{
    EXPECT_FALSE(Run(true));
    EXPECT_EQ(m_strError, u"Předčasné ukončení !"_s);
    // Documents and chapters are both asked for, since either one left alone would be a half-made
    // insert.
    EXPECT_TRUE(Rows(u"SELECT nKp FROM Kp"_s).isEmpty());
    EXPECT_TRUE(Rows(u"SELECT nKpObj FROM KpObj"_s).isEmpty());
    EXPECT_TRUE(m_recorder->m_opened.empty());
}

TEST_P(TrWizInsKpTest, TheWizardNeedsAProcessorOfTheOwnNodeANameAndAVersion)
{
    CWizInsKp wizard;
    wizard.AddPages();
    wizard.Start();
    // Lets the events queued by the start of the wizard run before its widgets are read.
    QApplication::processEvents();
    CWizInsKpZpr& processor = wizard.m_pageZpr;
    QStringList organisations;
    for (int i = 0; i < processor.Organisations()->count(); ++i)
        organisations << processor.Organisations()->itemText(i);
    EXPECT_EQ(organisations, (QStringList{QString(), u"Krajský úřad"_s, u"Město"_s}));

    // 'Krajský úřad' has two processors, so the user must choose and the page refuses to be left.
    // 'Město' has 'Radnice' and 'Cizí', but the latter is on the other node, so 'Radnice' is the
    // only one and is taken without a choice.
    const struct
    {
        const char* name;
        QString organisation;
        QString department;
        QStringList boxes;
    } cases[] = {
        {"no organisation", QString(), QString(), {u"Pole \"Název organizace zpracovatele\" není vyplněné !"_s}},
        {"no department", u"Krajský úřad"_s, QString(), {u"Pole \"Název zpracovatele\" není vyplněné !"_s}},
        {"the only department is taken", u"Město"_s, u"Radnice"_s, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m_boxes.m_texts.clear();
        processor.Organisations()->setCurrentText(c.organisation);
        if (!c.department.isEmpty()) {
            EXPECT_EQ(processor.Processors()->currentText(), c.department);
        }
        EXPECT_EQ(processor.OnKillActive(), c.boxes.isEmpty());
        EXPECT_EQ(m_boxes.m_texts, c.boxes);
    }
    processor.Organisations()->setCurrentText(u"Krajský úřad"_s);
    processor.Processors()->setCurrentText(u"Odbor B"_s);
    // A picture of the page is saved only when the environment variable names a folder; an
    // ordinary run writes nothing.
    if (const QString folder = qEnvironmentVariable("QELZYR_GRAB_DIR"); !folder.isEmpty())
        wizard.grab().save(folder + u"/1409-zpracovatel.png"_s);
    ZyrSendCommand(&wizard, kCmdWizNext);
    QApplication::processEvents();
    // The checks below need the document page, so the test stops here if the wizard did not move
    // on.
    ASSERT_EQ(wizard.GetActiveIndex(), 1);

    CWizInsKpKp& document = wizard.m_pageKp;
    m_boxes.m_texts.clear();
    // Name and version are both empty, yet only the name is reported: the page stops at the first
    // missing field. The version's message appears once a name is there.
    EXPECT_FALSE(document.OnWizardFinish());
    EXPECT_EQ(m_boxes.m_texts, QStringList{u"Pole \"Název dokumentu\" není vyplněné !"_s});
    document.Name()->setEditText(u"Havarijní plán"_s);
    m_boxes.m_texts.clear();
    EXPECT_FALSE(document.OnWizardFinish());
    EXPECT_EQ(m_boxes.m_texts, QStringList{u"Pole \"Verze dokumentu\" není vyplněné !"_s});
    document.Version()->setText(u"2.0"_s);
    if (const QString folder = qEnvironmentVariable("QELZYR_GRAB_DIR"); !folder.isEmpty())
        wizard.grab().save(folder + u"/1409-dokument.png"_s);
    EXPECT_TRUE(document.OnWizardFinish());
    SKpInsert insert;
    wizard.Take(insert);
    EXPECT_EQ(insert.processor, 31);
    EXPECT_EQ(insert.name, u"Havarijní plán"_s);
    EXPECT_EQ(insert.version, u"2.0"_s);

    // The progress window of the chapters' creation, as the command shows it.
    std::unique_ptr<CZyrProgressCallback> progress = CTrWizInsKp::CreateProgressWindow();
    // The factory returns the general callback; only the status class gives access to the window.
    auto* window = dynamic_cast<CZyrProgressStatus*>(progress.get());
    ASSERT_NE(window, nullptr);
    ASSERT_NE(window->GetWindow(), nullptr);
    EXPECT_EQ(window->GetWindow()->windowTitle(), u"Vložení nového dokumentu krizového plánu."_s);
    QApplication::processEvents();
    if (const QString folder = qEnvironmentVariable("QELZYR_GRAB_DIR"); !folder.isEmpty())
        window->GetWindow()->grab().save(folder + u"/1409-prubeh.png"_s);
}

// The document page offers the documents of the processor chosen on the page before, refilled whenever the page
// shows, and beside a name the highest version its documents have.
TEST_P(TrWizInsKpTest, TheDocumentPageOffersTheProcessorsDocumentsWithTheirLastVersion)
{
    // Documents 50 and 51 share a name, so processor 31 ('Odbor B') must offer it once and show
    // 2.1 rather than 1.0. Document 53 belongs to processor 30 ('Odbor A').
    Db().ExecuteSQL(u"INSERT INTO Kp (nKp, gKp, nUzlu, nZpr, NazKp, IdeVerKp) VALUES (50, 'G-K-50', %1, 31, "
                    "'Havarijní plán', '1.0'), (51, 'G-K-51', %1, 31, 'Havarijní plán', '2.1'), (52, 'G-K-52', %1, "
                    "31, 'Krizový plán', '1'), (53, 'G-K-53', %1, 30, 'Jiný', '3')"_s.arg(m_nOwnNode));
    CWizInsKp wizard;
    wizard.AddPages();
    wizard.Start();
    QApplication::processEvents();
    CWizInsKpKp& document = wizard.m_pageKp;
    const auto offered = [&document] {
        QStringList names;
        for (int i = 0; i < document.Name()->count(); ++i)
            names << document.Name()->itemText(i);
        return names;
    };
    // A name no document has gives an empty version. So does 'Havarijní plán' under 'Odbor A',
    // because only the documents of the chosen processor count.
    const struct
    {
        const char* processor;
        QStringList offered;
        QString typed;
        QString lastVersion;
    } cases[] = {
        {"Odbor B", {u"Havarijní plán"_s, u"Krizový plán"_s}, u"Havarijní plán"_s, u"2.1"_s},
        {"Odbor B", {u"Havarijní plán"_s, u"Krizový plán"_s}, u"Krizový plán"_s, u"1"_s},
        {"Odbor B", {u"Havarijní plán"_s, u"Krizový plán"_s}, u"Nový plán"_s, QString()},
        {"Odbor A", {u"Jiný"_s}, u"Havarijní plán"_s, QString()},
        {"Odbor A", {u"Jiný"_s}, u"Jiný"_s, u"3"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.processor + (u" "_s + c.typed).toStdString());
        // From the second case on the wizard stands on the document page. It must go back to
        // change the processor, and moving forward again makes the page refill its list.
        if (wizard.GetActiveIndex() == 1)
            ZyrSendCommand(&wizard, kCmdWizBack);
        wizard.m_pageZpr.Organisations()->setCurrentText(u"Krajský úřad"_s);
        wizard.m_pageZpr.Processors()->setCurrentText(QString::fromUtf8(c.processor));
        ZyrSendCommand(&wizard, kCmdWizNext);
        QApplication::processEvents();
        ASSERT_EQ(wizard.GetActiveIndex(), 1);
        EXPECT_EQ(offered(), c.offered);
        // The version follows the typed text at once; no events are processed before it is read.
        document.Name()->setEditText(c.typed);
        EXPECT_EQ(document.LastVersion()->text(), c.lastVersion);
        EXPECT_TRUE(document.LastVersion()->isReadOnly());
        if (c.lastVersion == u"2.1"_s) {
            if (const QString folder = qEnvironmentVariable("QELZYR_GRAB_DIR"); !folder.isEmpty())
                wizard.grab().save(folder + u"/1409-verze.png"_s);
        }
    }
}

ZYR_INSTANTIATE_DATABASE_TESTS(TrWizInsKpTest);

} // namespace ZYR_UNITY_ID
} // namespace
