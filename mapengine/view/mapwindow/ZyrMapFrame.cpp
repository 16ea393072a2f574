/*
 * Builds the status bar read-outs and the tool bars of a map window from constant tables. The
 * panes are not stored but found again by object name, so Create and GetPane must use the same
 * name pattern. A button needs a command id in a table, a two-part text and a picture for that id.
 */
#include "mapengine/view/mapwindow/ZyrMapFrame.h"

#include "framework/ui/ZyrUiStrings.h"
#include "framework/ui/docview/ZyrCommandTarget.h"
#include "framework/ui/docview/ZyrFrameWnd.h"
#include "mapengine/view/mapwindow/MapToolImages.h"
#include "mapengine/view/mapwindow/ZyrMapViewIds.h"

#include <QAction>
#include <QLabel>
#include <QStatusBar>
#include <QToolBar>
#include <span>

namespace {

constexpr int kScalePaneWidth = 180;
// Stands among the command ids in the tables, so a command with the id 0 could not get a button.
constexpr int kSeparator = 0;
const char kPaneName[] = "MapPane%1";

struct SToolBar
{
    int id;
    std::span<const int> buttons;
};

constexpr int kMainButtons[] = {kCmdMapBasic, kCmdMapZoomRect, kCmdMapZoomIn,    kCmdMapZoomOut,
                                kCmdMapQuery, kSeparator,      kCmdMapFullExtent};
constexpr int kPageButtons[] = {kCmdMapPageLeft, kCmdMapPageRight, kCmdMapPageUp, kCmdMapPageDown};
constexpr int kStepButtons[] = {kCmdMapStepLeft, kCmdMapStepRight, kCmdMapStepUp, kCmdMapStepDown};
constexpr int kInsertButtons[] = {kCmdMapInsertPoint, kCmdMapInsertSegment, kCmdMapInsertArea, kCmdMapInsertEllipse};

// Side by side in one row, in this order.
constexpr SToolBar kToolBars[] = {
    {.id = kToolBarMapMain, .buttons = kMainButtons},
    {.id = kToolBarMapPage, .buttons = kPageButtons},
    {.id = kToolBarMapStep, .buttons = kStepButtons},
    {.id = kToolBarMapInsert, .buttons = kInsertButtons},
};

bool AddToolBar(CZyrFrameWnd& frame, const SToolBar& spec)
{
    auto* bar = new QToolBar(&frame);
    // Qt identifies tool bars by object name when it saves and restores a window's layout, so the
    // name comes from the fixed bar id.
    bar->setObjectName(QStringLiteral("ToolBar%1").arg(spec.id));
    bar->setIconSize(QSize(16, 15));
    for (int id : spec.buttons) {
        if (id == kSeparator) {
            bar->addSeparator();
            continue;
        }
        // "prompt\ntool tip"
        const QStringList texts = ZyrUiString(id).split(u'\n');
        // Both parts are required; a missing text also fails here, as it splits into one part. The
        // bar has not been placed in the frame's layout yet.
        if (texts.size() != 2) {
            delete bar;
            return false;
        }
        QAction* action = ZyrCommandAction(bar, id, texts[1], &frame);
        action->setIcon(MapCommandIcon(id));
        action->setStatusTip(texts[0]);
        action->setToolTip(texts[1]);
        bar->addAction(action);
    }
    frame.addToolBar(Qt::TopToolBarArea, bar);
    return true;
}

} // namespace

bool CZyrMapFrame::Create(CZyrFrameWnd& frame)
{
    // Pane 0, the prompts, is the bar's message area; the read-outs keep their place beside it.
    QStatusBar* status = frame.statusBar();
    for (int pane = 1; pane <= 3; ++pane) {
        auto* label = new QLabel(status);
        label->setObjectName(QString::fromLatin1(kPaneName).arg(pane));
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        if (pane == 2)
            label->setMaximumWidth(kScalePaneWidth);
        // Permanent widgets stay visible while a temporary message is shown, and they line up in
        // the order they are added.
        status->addPermanentWidget(label);
    }
    status->show();
    // Stops at the first bar that fails.
    for (const SToolBar& spec : kToolBars) {
        if (!AddToolBar(frame, spec))
            return false;
    }
    return true;
}

QLabel* CZyrMapFrame::GetPane(const QWidget* frame, int pane)
{
    if (!frame)
        return nullptr;
    // QMainWindow::statusBar() would create a bar in a window that has none; the search does not.
    // Looking at direct children alone also keeps the bar of a nested window from being taken for
    // the frame's.
    const auto* status = frame->findChild<QStatusBar*>(QString(), Qt::FindDirectChildrenOnly);
    return status ? status->findChild<QLabel*>(QString::fromLatin1(kPaneName).arg(pane)) : nullptr;
}
