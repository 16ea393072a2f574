/*
 * Opens a frame window with its toolbars, status panes and a hooked map view and checks that they
 * stay in step. The fixture joins document, view and frame, shows the window and refreshes the
 * command states, so the tests begin with a laid-out window that has no layers. They compare the
 * bars with a table, trigger a tool and watch buttons and panes follow, and answer the modal scale
 * dialog from a timer. Bar positions and pane widths can be relied on only once pending events
 * have run.
 */
#include "mapengine/view/mapwindow/ZyrMapFrame.h"

#include "framework/platform/ZyrCommandEvent.h"
#include "framework/platform/tests/support/CaseObject.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/docview/ZyrCommandTarget.h"
#include "framework/ui/docview/ZyrFrameWnd.h"
#include "framework/ui/testkit/ZyrUiTestSupport.h"
#include "mapengine/view/MapEngineModule.h"
#include "mapengine/view/mapwindow/MapMeasureDlg.h"
#include "mapengine/view/mapwindow/ZyrMapViewIds.h"
#include "mapengine/view/tests/MapInputTest.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// A new map window: the frame equipped for its map view, as the shell opens it.
class ZyrMapFrameTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QelRegisterMapEngineView();
        // The view gets its document before it joins the frame and before OnInitialUpdate runs.
        // The fixture does not delete it after handing it to AddView.
        m_pView = new CHookedMapView;
        m_pView->SetDocument(&m_document);
        m_frame.AddView(m_pView);
        m_pView->OnInitialUpdate();
        ASSERT_TRUE(CZyrMapFrame::Create(m_frame));
        m_frame.resize(760, 420);
        m_frame.show();
        m_frame.activateWindow();
        // Showing and activating take effect through events. Bars sorts by x positions that the
        // layout sets, so the layout must be done before a test begins.
        QApplication::processEvents();
        m_frame.UpdateCommandStates();
    }
    // The bars from left to right.
    std::vector<QToolBar*> Bars() const
    {
        std::vector<QToolBar*> bars;
        for (QToolBar* bar : m_frame.findChildren<QToolBar*>())
            bars.push_back(bar);
        // findChildren returns the bars in the order of the object tree, which need not be the
        // order on screen. Sorting by x makes the indexes used in the tests mean positions:
        // bars[0] is the leftmost.
        std::sort(bars.begin(), bars.end(), [](QToolBar* a, QToolBar* b) { return a->x() < b->x(); });
        return bars;
    }
    QImage Grab()
    {
        // The panes take the width of their new texts.
        QApplication::processEvents();
        const QImage image = m_frame.grab().toImage();
        KeepGrab(image);
        return image;
    }

    // Declared before the frame and therefore destroyed after it: the view in the frame was given
    // a pointer to this document.
    CZyrMapDoc m_document;
    CZyrFrameWnd m_frame;
    CHookedMapView* m_pView = nullptr;
};

TEST_F(ZyrMapFrameTest, ANewMapWindowShowsFourBarsInOneRowAndAnEmptyStatusBar)
{
    Grab();
    struct SBar
    {
        const char* name;
        std::vector<int> buttons; // 0: a separator
    };
    const SBar expected[] = {
        {"ToolBar25000",
         {kCmdMapBasic, kCmdMapZoomRect, kCmdMapZoomIn, kCmdMapZoomOut, kCmdMapQuery, 0, kCmdMapFullExtent}},
        {"ToolBar25003", {kCmdMapPageLeft, kCmdMapPageRight, kCmdMapPageUp, kCmdMapPageDown}},
        {"ToolBar25002", {kCmdMapStepLeft, kCmdMapStepRight, kCmdMapStepUp, kCmdMapStepDown}},
        {"ToolBar25006", {kCmdMapInsertPoint, kCmdMapInsertSegment, kCmdMapInsertArea, kCmdMapInsertEllipse}},
    };
    const std::vector<QToolBar*> bars = Bars();
    ASSERT_EQ(bars.size(), std::size(expected));
    for (size_t i = 0; i < bars.size(); ++i) {
        EXPECT_EQ(bars[i]->objectName().toStdString(), expected[i].name);
        EXPECT_EQ(m_frame.toolBarArea(bars[i]), Qt::TopToolBarArea) << expected[i].name;
        EXPECT_EQ(bars[i]->y(), bars[0]->y()) << expected[i].name;
        EXPECT_EQ(bars[i]->iconSize(), QSize(16, 15));
        std::vector<int> buttons;
        for (QAction* action : bars[i]->actions()) {
            // A separator reports 0 here, which is how the table above marks it, so its place
            // among the buttons is checked as well.
            buttons.push_back(ZyrActionCommandId(action));
            // Until a layer is loaded nothing can be done.
            if (!action->isSeparator()) {
                EXPECT_FALSE(action->isEnabled()) << ZyrActionCommandId(action);
            }
        }
        EXPECT_EQ(buttons, expected[i].buttons) << expected[i].name;
    }
    // The fourth bar holds the insert commands and index 2 is the area, as the table compared
    // above has just confirmed.
    const QAction* insertArea = bars[3]->actions()[2];
    EXPECT_EQ(insertArea->toolTip(), u"Vložit mapovou nepravidelnou plochu"_s);
    EXPECT_EQ(insertArea->statusTip(), u"Vložit mapovou nepravidelnou plochu"_s);

    for (int pane = 1; pane <= 3; ++pane) {
        const QLabel* label = CZyrMapFrame::GetPane(&m_frame, pane);
        ASSERT_NE(label, nullptr) << pane;
        EXPECT_TRUE(label->text().isEmpty() || pane == 2) << pane;
    }
    // The scale pane is the one that is never blank: without a scale it shows a dash, which is why
    // the loop exempts pane 2.
    EXPECT_EQ(CZyrMapFrame::GetPane(&m_frame, 2)->text(), u"Měřítko: -"_s);
    EXPECT_LE(CZyrMapFrame::GetPane(&m_frame, 2)->width(), 180);
}

TEST_F(ZyrMapFrameTest, TheButtonsFollowTheViewAndThePanesItsReadOuts)
{
    m_pView->AddLayer(std::make_unique<CTestShapes>(MapRect{0, 1000, 0, 1000}, true), 1, -1, -1);
    // The extent is as wide in map units as the frame is in pixels, 760, so a pixel across the
    // view stands for one unit.
    m_pView->ZoomToExtent({0, 760, 0, 300}, false);
    m_pView->activateWindow();
    QApplication::processEvents();
    m_frame.UpdateCommandStates();
    ASSERT_TRUE(m_pView->IsActive());
    const std::vector<QToolBar*> bars = Bars();
    QAction* basic = bars[0]->actions()[0];
    QAction* segment = bars[3]->actions()[1];
    EXPECT_TRUE(basic->isEnabled());
    EXPECT_TRUE(basic->isChecked());
    segment->trigger();
    // Triggering switches the view's mode at once, but the buttons are read only after this
    // refresh has asked for their states again.
    m_frame.UpdateCommandStates();
    EXPECT_EQ(m_pView->m_nToolMode, CZyrMapView::kModeInsertSegment);
    EXPECT_FALSE(basic->isEnabled());
    EXPECT_TRUE(segment->isChecked());

    // Follows Qt's convention for mouse events: a move names no causing button, and the last
    // argument is the set of buttons still held after the event, hence none for the release.
    // sendEvent delivers before it returns, so the event may live on the stack.
    const auto mouse = [this](QEvent::Type type, QPoint point, Qt::MouseButtons buttons) {
        QMouseEvent event(type, QPointF(point), m_pView->mapToGlobal(QPointF(point)),
                          type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(m_pView, &event);
    };
    mouse(QEvent::MouseButtonPress, {100, 100}, Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, {100, 100}, Qt::NoButton);
    mouse(QEvent::MouseMove, {350, 100}, Qt::NoButton);
    EXPECT_TRUE(CZyrMapFrame::GetPane(&m_frame, 1)->text().startsWith(u"Aktuální souřadnice: X: "_s));
    // The mouse went from x = 100 to x = 350 at the same height: 250 pixels, 250 units.
    EXPECT_EQ(CZyrMapFrame::GetPane(&m_frame, 3)->text(), u"Délka: 250 [m]"_s);
    // Painting runs at once here; Grab then lets events through, so the width measured below
    // belongs to the new texts.
    m_pView->repaint();
    Grab();
    EXPECT_LE(CZyrMapFrame::GetPane(&m_frame, 2)->width(), 180);
}

TEST_F(ZyrMapFrameTest, TheScaleDialogZoomsToTheChosenOrTypedScale)
{
    CUiTestApp app;
    m_pView->AddLayer(std::make_unique<CTestShapes>(MapRect{0, 1000, 0, 1000}, true), 1, -1, -1);
    struct SCase
    {
        const char* name;
        std::function<void(QComboBox&)> choose;
        bool accept;
        int scale; // 0: the view stays as it was
        QString refusal;
    };
    // The returned function outlives this call, so it keeps its own copy of the text.
    const auto type = [](const QString& text) { return [text](QComboBox& c) { c.lineEdit()->setText(text); }; };
    const SCase cases[] = {
        {"25 000 chosen", [](QComboBox& c) { c.setCurrentIndex(c.findText(u"25\u00A0000"_s)); }, true, 25000, {}},
        {"typed without a choice", type(u"30000"_s), true, 30000, {}},
        {"typed with a blank", type(u"25 000"_s), true, 25000, {}},
        {"typed over a choice",
         [](QComboBox& c) {
             // Entry 0 is 7 500 000, so a result near 12 000 shows that the typed text wins over
             // the earlier choice.
             c.setCurrentIndex(0);
             c.lineEdit()->setText(u"12000"_s);
         },
         true,
         12000,
         {}},
        {"letters", type(u"velké"_s), true, 0, u"Měřítko 'velké' není kladné celé číslo !"_s},
        {"zero", type(u"0"_s), true, 0, u"Měřítko '0' není kladné celé číslo !"_s},
        {"nothing", type(QString()), true, 0, u"Měřítko '' není kladné celé číslo !"_s},
        {"chosen and cancelled", [](QComboBox& c) { c.setCurrentIndex(0); }, false, 0, {}},
    };
    for (const SCase& c : cases) {
        // Each case starts from the same extent and no recorded messages, so the outcome of one
        // cannot hide in the next.
        m_pView->ZoomToExtent({0, 760, 0, 300}, false);
        const MapRect before = m_pView->GetExtent();
        app.m_messages.m_boxes.clear();
        QStringList items;
        bool stayedOpen = false;
        // Must be queued before ZoomView, which returns only after the dialog is closed: the timer
        // fires while the dialog is open. That also keeps the locals captured by reference alive.
        QTimer::singleShot(0, CaseObject(), [&] {
            auto* dialog = dynamic_cast<CMapMeasureDlg*>(QApplication::activeModalWidget());
            // An ASSERT leaves only the lambda. The list of items would then stay empty, and the
            // count checked after ZoomView fails the test.
            ASSERT_NE(dialog, nullptr);
            // The file is named after the test, not the case, so each case overwrites the grab of
            // the one before.
            KeepGrab(dialog->grab().toImage());
            auto* combo = dialog->findChild<QComboBox*>();
            for (int i = 0; i < combo->count(); ++i)
                items << combo->itemText(i);
            EXPECT_EQ(dialog->windowTitle(), u"Nastavení měřítka"_s);
            EXPECT_EQ(combo->currentIndex(), -1);
            c.choose(*combo);
            // click() runs the button's handler before it returns, so the visibility read next
            // already shows whether the text was accepted.
            qobject_cast<QPushButton*>(ZyrFindControl(dialog, c.accept ? kCmdOk : kCmdCancel))->click();
            // A refused text keeps the dialog for a correction; the test leaves it then.
            stayedOpen = dialog->isVisible();
            if (stayedOpen)
                qobject_cast<QPushButton*>(ZyrFindControl(dialog, kCmdCancel))->click();
        });
        CMapMeasureDlg::ZoomView(*m_pView);
        ASSERT_EQ(items.size(), 36) << c.name;
        EXPECT_EQ(items.front(), u"7\u00A0500\u00A0000"_s) << c.name;
        EXPECT_EQ(stayedOpen, !c.refusal.isEmpty()) << c.name;
        if (c.refusal.isEmpty()) {
            EXPECT_TRUE(app.m_messages.m_boxes.empty()) << c.name;
        } else {
            ASSERT_EQ(app.m_messages.m_boxes.size(), 1u) << c.name;
            EXPECT_EQ(app.m_messages.m_boxes[0].text, c.refusal) << c.name;
        }
        if (c.scale == 0)
            EXPECT_EQ(m_pView->GetExtent(), before) << c.name;
        else
            EXPECT_NEAR(m_pView->GetScale(), c.scale, c.scale / 100) << c.name;
    }
}

} // namespace ZYR_UNITY_ID
} // namespace
