#include "app/ZyrClientDocManager.h"
#include "app/ZyrMultiDocTemplate.h"
#include "app/ZyrTemplateFrame.h"
#include "app/tests/walks/ViewWalk.h"
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/docview/ZyrCommandTarget.h"
#include "product/core/QelParam.h"

#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <QToolBar>
#include <iostream>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// The commands of a menu, its popups too, with their actions.
void CollectCommands(const QList<QAction*>& actions, std::vector<QAction*>& commands)
{
    for (QAction* action : actions) {
        if (action->menu())
            CollectCommands(action->menu()->actions(), commands);
        else if (ZyrActionCommandId(action) != 0)
            commands.push_back(action);
    }
}

// Faults known and left open, each with its reason (WalkExpectKnownFaults).
const QStringList kOpenFaults = {};

// Whether a target rules the command: the frame with its views, or the bar that owns the action (the format bar).
bool IsRuled(CZyrTemplateFrame* frame, const QAction* action)
{
    CZyrCmdUI rule(ZyrActionCommandId(action));
    if (frame->OnUpdateCommand(rule))
        return true;
    auto* owner = dynamic_cast<CZyrCommandTarget*>(action->parent());
    return owner && owner->OnUpdateCommand(rule);
}

// Every registered window opened by its template id: each command of its menu and its toolbars is ruled by the
// frame or one of its views (no item that stays enabled and does nothing), each key that an item names is bound in
// the frame, and each toolbar button says what it does.
class CommandRouteTest : public ViewWalkBase
{
protected:
    void CheckFrame(CZyrTemplateFrame* frame, int id)
    {
        ++m_nFrames;
        const QString where = u"%1 "_s.arg(id);
        std::vector<QAction*> menuItems;
        CollectCommands(frame->menuBar()->actions(), menuItems);
        std::vector<QAction*> buttons;
        for (QToolBar* bar : frame->findChildren<QToolBar*>()) {
            if (dynamic_cast<CZyrCommandTarget*>(bar))
                continue; // the format bar rules its own buttons
            CollectCommands(bar->actions(), buttons);
        }
        QList<QKeySequence> bound;
        for (const QShortcut* shortcut : frame->findChildren<QShortcut*>())
            bound << shortcut->key();
        for (QAction* action : menuItems) {
            const int command = ZyrActionCommandId(action);
            if (!IsRuled(frame, action))
                m_failures << where + u"menu item %1 has no handler"_s.arg(command);
            if (const QKeySequence keys = ZyrActionFrameKey(action); !keys.isEmpty() && !bound.contains(keys))
                m_failures << where + u"the key of \"%1\" is not bound"_s.arg(action->text());
        }
        for (QAction* action : buttons) {
            const int command = ZyrActionCommandId(action);
            if (!IsRuled(frame, action))
                m_failures << where + u"button %1 has no handler"_s.arg(command);
            if (action->toolTip().isEmpty())
                m_failures << where + u"button %1 has no tooltip"_s.arg(command);
        }
    }

    void Walk()
    {
        WalkEveryTemplate([this](CZyrTemplateFrame* frame, int id) { CheckFrame(frame, id); });
        std::cout << "[ routes   ] " << m_nFrames << " windows\n";
        EXPECT_GT(m_nFrames, 0);
        WalkExpectKnownFaults(m_failures, kOpenFaults, m_module);
    }

    QStringList m_failures;
    int m_nFrames = 0;
};

TEST_P(CommandRouteTest, EveryCommandOfEveryWindowHasAHandlerAndItsKey)
{
    Walk();
}

ZYR_INSTANTIATE_WALK_TESTS(CommandRouteTest);

} // namespace ZYR_UNITY_ID
} // namespace
