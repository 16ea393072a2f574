/*
 * Checks what a template frame adds around its view: remembered positions, captions and titles,
 * tool bars, help and keys. SetUp registers three templates that differ in frame class but share a
 * stub view, so what is seen comes from the frame and not from a real form. Most tests open a
 * frame through Open, having first set the shell's context or user or filled a creation request.
 * The map test builds its frames directly, without a template.
 */
#include "app/ZyrTemplateFrame.h"

#include "app/QelShellStrings.h"
#include "app/ZyrMultiDocTemplate.h"
#include "app/seed/QelModules.h"
#include "app/tests/QelShellTestSupport.h"
#include "framework/data/recordset/ZyrRecordsetClass.h"
#include "framework/data/system/RsUzle.h"
#include "framework/platform/AppProfile.h"
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/ZyrUiStrings.h"
#include "framework/ui/docview/ZyrAccelTable.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "mapengine/view/MapEngineModule.h"
#include "measures/tree/view/TreePrjCommandIds.h"
#include "product/core/ZyrClassRegistry.h"
#include "product/core/ids/QelMenuIds.h"

#include <QApplication>
#include <QLabel>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>

namespace {
namespace ZYR_UNITY_ID {

// A label that serves as widget and view at once. It logs the commands that reach it and can
// report one of them as disabled, which is all the frame tests need from a view.
class CPlainView : public QLabel, public CZyrView
{
public:
    QWidget* GetViewWidget() override { return this; }
    void OnInitialUpdate() override {}
    bool OnCommand(int nId, qintptr) override
    {
        // Logged before the answer is given, so commands that the view goes on to report as
        // unhandled are seen by the tests too.
        m_commands.push_back(nId);
        return nId == kCmdPeriodic;
    }
    bool OnUpdateCommand(CZyrCmdUI& cmdUI) override
    {
        // Returning false leaves the decision on other commands to whoever asks next; just the
        // chosen one is answered here, as disabled.
        if (cmdUI.m_nID != m_nDisabled)
            return false;
        cmdUI.Enable(false);
        return true;
    }
    std::vector<int> m_commands;
    // Id of the command to report as disabled; the key test passes 0 where none is to be.
    int m_nDisabled = 0;
};

class ZyrTemplateFrameTest : public ShellTest
{
protected:
    // The fixture's own templates: a list, a form and a rich-text window.
    static constexpr int kList = 1991;
    static constexpr int kForm = 1992;
    static constexpr int kRichEdit = 1993;

    void SetUp() override
    {
        ShellTest::SetUp();
        ZyrReplaceViewClass(QStringLiteral("CPlainView"), [] { return new CPlainView; });
        for (auto [id, frame] :
             {std::pair{kList, "CBaseListFrame"}, {kForm, "CBaseFormFrame"}, {kRichEdit, "CZyrRichEditFrame"}})
            m_manager.AddTemplate(std::make_unique<CZyrMultiDocTemplate>(id, kMenuList, EZyrTemplateKind::Single,
                                                                         QStringLiteral("CRsUzle"), frame,
                                                                         QStringLiteral("CPlainView")));
    }
    void TearDown() override
    {
        ZyrReplaceViewClass(QStringLiteral("CPlainView"), {});
        ShellTest::TearDown();
    }

    // Opens the template and returns its frame, or null if the opening was refused. The manager's
    // call yields just success or failure, so the frame is looked up afterwards through the
    // template.
    CZyrTemplateFrame* Open(int id, CZyrParamCreate* request = nullptr)
    {
        if (!m_manager.OpenTemplate(id, request))
            return nullptr;
        return m_manager.FindTemplate(id)->FindOpenFrame();
    }
};

TEST_F(ZyrTemplateFrameTest, FramePositionsPersistInTheProfileAndComeBackOnTheNextOpening)
{
    // With the switch off nothing is read or written.
    CZyrTemplateFrame* frame = Open(kList);
    ASSERT_NE(frame, nullptr);
    frame->setGeometry(110, 120, 500, 300);
    frame->close();
    // The default of -1 coming back means that the key was never written, since the frame stood at
    // 120.
    EXPECT_EQ(GetProfileInt(QStringLiteral("Okna\\1991"), QStringLiteral("top"), -1), -1);

    frame = Open(kList);
    // The command is a toggle: this first sending turns remembering on, the second one near the
    // end of the test turns it off.
    ZyrSendCommand(frame, kCmdRememberPositions);
    EXPECT_EQ(GetProfileInt(QStringLiteral("Okna"), QStringLiteral("Zapnuto"), 0), 1);
    frame->setGeometry(110, 120, 500, 300);
    frame->close();
    EXPECT_EQ(GetProfileInt(QStringLiteral("Okna\\1991"), QStringLiteral("top"), -1), 120);
    // The stored right edge is left plus width, 110 + 500 = 610. QRect::right() would give 609, so
    // code that reads or writes these values must not mix the two.
    EXPECT_EQ(GetProfileInt(QStringLiteral("Okna\\1991"), QStringLiteral("right"), -1), 610);

    // The next start reads the profile anew.
    frame = Open(kList);
    EXPECT_EQ(frame->geometry(), QRect(110, 120, 500, 300));
    frame->close();

    // A minimised position is ignored.
    WriteProfileInt(QStringLiteral("Okna\\1991"), QStringLiteral("left"), -32000);
    WriteProfileInt(QStringLiteral("Okna\\1991"), QStringLiteral("top"), -32000);
    frame = Open(kList);
    EXPECT_NE(frame->geometry().topLeft(), QPoint(-32000, -32000));

    // Switching off forgets every remembered position and list layout.
    WriteProfileInt(QStringLiteral("Promenne"), QStringLiteral("Nazev"), 1);
    ZyrSendCommand(frame, kCmdRememberPositions);
    EXPECT_EQ(GetProfileInt(QStringLiteral("Okna\\1991"), QStringLiteral("top"), -1), -1);
    EXPECT_EQ(GetProfileInt(QStringLiteral("Promenne"), QStringLiteral("Nazev"), -1), -1);
    // The switch is not erased with the rest but stored as 0; the default of -1 tells the two
    // apart.
    EXPECT_EQ(GetProfileInt(QStringLiteral("Okna"), QStringLiteral("Zapnuto"), -1), 0);
}

TEST_F(ZyrTemplateFrameTest, CaptionsTellTheNodeAndTheYearOfTheContext)
{
    // Captions are built from this context, so it is filled before the frames open. With the same
    // values the list puts the year in front and the form leaves it out.
    m_app.m_pContext->m_strNodeName = QStringLiteral("Sklad A");
    m_app.m_pContext->m_nYear = 2014;
    CZyrTemplateFrame* list = Open(kList);
    EXPECT_EQ(list->GetCaption(), "2014 - Sklad A - QELZYR 8.30");
    CZyrTemplateFrame* form = Open(kForm);
    EXPECT_EQ(form->GetCaption(), "Sklad A - QELZYR 8.30");

    // A year of -1 turns into the words "bez datumu", and an empty node name drops out together
    // with its dash. The user's name then comes between the product and the version.
    m_app.m_pContext->m_nYear = -1;
    m_app.m_pContext->m_strNodeName.clear();
    m_app.m_pUser = std::make_unique<CTestShellUser>();
    EXPECT_EQ(Open(kList)->GetCaption(), "bez datumu - QELZYR - novak 8.30");
    m_app.m_pEdition = std::make_unique<CQelZyrVersion>(QStringLiteral("TPKV MANUAL"));
    // Asked of the class, not of a frame, so neither year nor node appears. Of the edition "TPKV
    // MANUAL" the caption shows just the first word.
    EXPECT_EQ(CZyrTemplateFrame::GetFrameworkCaption(), "QELZYR TPKV - novak 8.30");
}

TEST_F(ZyrTemplateFrameTest, DetailsPickersAndFormsFromATreeGetTheirOwnBars)
{
    struct Case
    {
        int id;
        bool detail;
        bool master;
        bool pick;
        // Control on the caller's side that the window is opened for. It decides between the two
        // pickers: with 0 the bars appear, with 9 there are none.
        int control;
        bool viewOnly;
        bool fromTree;
        bool noNavigation;
        QString frameClass;
        std::vector<int> bars;
    };
    // The master and the tree serve as addresses only: the cases differ in whether the request
    // points to them, and the recordset is not opened by the test.
    CRsUzle master;
    QLabel tree;
    // Neighbouring rows change little at a time. A master recordset turns the detail frame into
    // the independent one; view-only then swaps its bar but keeps the class. The rich-text
    // template keeps its own frame class even as a detail.
    const std::vector<Case> cases = {
        {kForm, true, false, false, 5, false, false, false, "CZyrDetailFrame", {kToolBarDetail}},
        {kForm, true, true, false, 5, false, false, false, "CZyrDetailIndepFrame", {kToolBarDetailIndep}},
        {kForm, true, true, false, 5, true, false, false, "CZyrDetailIndepFrame", {kToolBarDetailView}},
        {kRichEdit, true, false, false, 5, false, false, false, "CZyrRichEditFrame", {kMenuDetailSave}},
        {kForm,
         false,
         false,
         false,
         0,
         false,
         true,
         false,
         "CBaseFormFrame",
         {kToolBarNavigation, kToolBarFormFromTree}},
        {kForm, false, false, false, 0, false, false, true, "CBaseFormFrame", {kToolBarForm}},
        {kList, false, false, true, 0, false, false, false, "CBaseListFrame", {kToolBarPick, kToolBarList}},
        // A picker for a field of a form has neither the list bar nor the pick bar.
        {kList, false, false, true, 9, false, false, false, "CBaseListFrame", {}},
    };
    for (const Case& c : cases) {
        CZyrParamCreate request;
        request.m_bDetail = c.detail;
        request.m_pMasterRecordset = c.master ? &master : nullptr;
        request.m_bPick = c.pick;
        request.m_nCallerControlId = c.control;
        request.m_bViewOnly = c.viewOnly;
        request.m_pCallerTree = c.fromTree ? &tree : nullptr;
        request.m_bNoNavigation = c.noNavigation;
        CZyrTemplateFrame* frame = Open(c.id, &request);
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->GetFrameClass().name, c.frameClass) << c.id;
        // The vectors are compared in order, so the sequence of the bars counts as well: the pick
        // bar comes before the list bar, and navigation before the form's own.
        EXPECT_EQ(frame->GetToolBarIds(), c.bars) << c.frameClass.toStdString();
        // Several cases open the same template. Deleting the frame at once makes sure that the
        // next lookup by id cannot return the one from the case before.
        delete frame;
    }
}

TEST_F(ZyrTemplateFrameTest, AMapWindowGetsTheMapEnginesBarsAndPanesAndTheMainWindowsLayoutNone)
{
    // The map engine equips the map view's layout, with its commands' texts.
    QelRegisterMapEngineView();
    CZyrFrameClass mapClass;
    mapClass.layout = EZyrFrameLayout::MapView;
    CZyrTemplateFrame map(mapClass, nullptr);
    ASSERT_TRUE(map.LoadFrame(0, 0));
    // findChildren searches the whole tree below the frame, so bars nested in other widgets would
    // be counted too.
    EXPECT_EQ(map.findChildren<QToolBar*>().size(), 4);
    // The coordinates, the scale and the measure beside the prompts.
    EXPECT_EQ(map.statusBar()->findChildren<QLabel*>().size(), 3);

    CZyrFrameClass mainClass;
    mainClass.layout = EZyrFrameLayout::Map;
    CZyrTemplateFrame main(mainClass, nullptr);
    ASSERT_TRUE(main.LoadFrame(0, 0));
    // The map engine is still registered at this point, so the empty result shows that its
    // equipment is tied to the MapView layout and not given to each frame.
    EXPECT_TRUE(main.findChildren<QToolBar*>().isEmpty());
    EXPECT_TRUE(main.findChildren<QLabel*>().isEmpty());
}

TEST_F(ZyrTemplateFrameTest, APickerIsTitledAsACodeListAndHelpSaysWhenItIsNotInstalled)
{
    // The parts of the string are separated by line breaks. The name in it ends up in the window
    // title, and the fourth part, after the empty second one, is the help topic.
    ZyrAddStrings({{kList, QStringLiteral("Osoby\n\nOsoby\nosoby_list.htm")}});
    CZyrParamCreate request;
    request.m_bPick = true;
    CZyrTemplateFrame* frame = Open(kList, &request);
    EXPECT_TRUE(frame->windowTitle().startsWith("Číselník - Osoby - ")) << frame->windowTitle().toStdString();
    EXPECT_EQ(frame->GetHelpTopic(), "osoby_list.htm");
    // The program folder is pointed at the test's own profile folder, so that the outcome does not
    // depend on help files installed on the machine.
    m_app.m_strProgramFolder = m_profile.path();
    ZyrSendCommand(frame, kCmdHelp);
    // The whole list is compared, so this message must be the only one shown.
    EXPECT_EQ(TakeBoxes(), QStringList{"Nápověda není nainstalována."});
}

TEST_F(ZyrTemplateFrameTest, TheTitleKeepsTheViewsNameWhenTheCaptionFollowsAnotherNode)
{
    ZyrAddStrings({{kForm, QStringLiteral("Budovy a areály\n\nBudovy a areály\n")}});
    CZyrTemplateFrame* form = Open(kForm);
    EXPECT_EQ(form->windowTitle(), "Budovy a areály - QELZYR 8.30");
    // A row of another node shown: the view's name stays first, the node's name follows it.
    m_app.m_pContext->m_strNodeName = QStringLiteral("Sklad A");
    // Setting the node name is a plain assignment that tells the frame nothing; the title is
    // rebuilt by this call.
    form->RefreshTitle();
    EXPECT_EQ(form->windowTitle(), "Budovy a areály - Sklad A - QELZYR 8.30");
}

TEST_F(ZyrTemplateFrameTest, EmptyingTheDatabaseIsRefusedToAUserWithoutTheRight)
{
    CZyrTemplateFrame* frame = Open(kList);
    m_app.m_pUser = std::make_unique<CTestShellUser>(std::initializer_list<int>{2, 3});
    ZyrSendCommand(frame, kCmdEmptyDatabase);
    EXPECT_EQ(TakeBoxes(), QStringList{"Vymazat všechny záznamy smí jen administrátor nebo manažer."});
    // The counter still at zero shows that the command stopped at the refusal and did not go on to
    // reload anything.
    EXPECT_EQ(m_app.m_nReloads, 0);
}

TEST_F(ZyrTemplateFrameTest, AFramesKeysAreTheTableOfItsMenuAndSendTheirCommandsUnlessDisabled)
{
    // The project tree's keys come from the measures module; a fixture menu has a table of its own.
    QelRegisterModules();
    constexpr int kTreePrj = 1504;
    constexpr int kOwnMenu = 1590;
    constexpr int kOwnMenuFrame = 1505;
    constexpr int kOwnCommand = 31000;
    // The table is bound to the menu id and holds Ctrl+B alone. Ctrl+A belongs to the project
    // tree's table, so each of the two keys can be tried in the frame where it must do nothing.
    ZyrRegisterAccelTable(kOwnMenu, {{Qt::CTRL | Qt::Key_B, kOwnCommand}});
    for (auto [id, menu, frame] :
         {std::tuple{kTreePrj, kMenuTreePrj, "CBaseFormReadTreePrjFrame"}, {kOwnMenuFrame, kOwnMenu, "CBaseFormFrame"}})
        m_manager.AddTemplate(std::make_unique<CZyrMultiDocTemplate>(
            id, menu, EZyrTemplateKind::Single, QStringLiteral("CRsUzle"), frame, QStringLiteral("CPlainView")));

    const struct
    {
        int id;
        QKeyCombination keys;
        int disabled;
        // Commands expected at the view, in order. An empty list means that the key press must not
        // reach it as a command at all.
        std::vector<int> sent;
    } cases[] = {
        {kTreePrj, Qt::CTRL | Qt::Key_A, 0, {kCmdComputePlans}},
        {kTreePrj, Qt::CTRL | Qt::Key_N, 0, {kCmdNewProcedure}},
        {kTreePrj, Qt::ALT | Qt::Key_Insert, 0, {kCmdNewTask}},
        {kTreePrj, Qt::CTRL | Qt::Key_L, 0, {kCmdLinkFromStored}},
        {kTreePrj, QKeyCombination(Qt::Key_Return), 0, {kCmdOk}},
        {kTreePrj, Qt::KeypadModifier | Qt::Key_Enter, 0, {kCmdOk}},
        // A command that its rule disables is not sent by its key.
        {kTreePrj, Qt::ALT | Qt::Key_Delete, kCmdDelete, {}},
        // A key of another table does nothing.
        {kTreePrj, Qt::CTRL | Qt::Key_B, 0, {}},
        {kOwnMenuFrame, Qt::CTRL | Qt::Key_B, 0, {kOwnCommand}},
        {kOwnMenuFrame, Qt::CTRL | Qt::Key_A, 0, {}},
        // A frame whose menu has no table has no keys.
        {kList, Qt::CTRL | Qt::Key_A, 0, {}},
    };
    for (const auto& c : cases) {
        CZyrTemplateFrame* frame = Open(c.id);
        ASSERT_NE(frame, nullptr);
        frame->show();
        frame->activateWindow();
        // Qt matches shortcuts against the active window, so a key sent before activation could be
        // lost and the cases that expect no command would pass for the wrong reason.
        ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
        auto* view = dynamic_cast<CPlainView*>(frame->GetViews().front());
        ASSERT_NE(view, nullptr);
        view->setFocus();
        // Set before the key is pressed, because the frame asks the view whether the command is
        // enabled before it sends it.
        view->m_nDisabled = c.disabled;
        // Opening and showing the frame may already have sent commands to the view; what is
        // compared below must come from the key alone.
        view->m_commands.clear();
        QTest::keyClick(view, c.keys.key(), c.keys.keyboardModifiers());
        // Equality of the whole list also catches a command sent twice by one key press.
        EXPECT_EQ(view->m_commands, c.sent) << c.id << " " << QKeySequence(c.keys).toString().toStdString();
        delete frame;
    }
}

} // namespace ZYR_UNITY_ID
} // namespace
