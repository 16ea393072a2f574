#include "app/tests/walks/ViewWalk.h"

#include "app/MainFrame.h"
#include "app/MainTreeView.h"
#include "app/QelMainTreeContent.h"
#include "app/ZyrClientDocManager.h"
#include "app/ZyrMultiDocTemplate.h"
#include "app/ZyrTemplateFrame.h"
#include "app/tests/walks/ShownNumbers.h"
#include "app/tests/walks/TableRows.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/forms/ZyrRecordView.h"
#include "framework/ui/lists/ZyrListView.h"
#include "framework/ui/testkit/FindChildOfClass.h"
#include "product/core/QelParam.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTreeWidgetItemIterator>
#include <iostream>
#include <set>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// Every template of the case's module opened as a user opens it: the main tree's items, the main menu's commands, and
// then every other registered view by its template id. In each window the walk opens the New form where the view has
// one, and in a list the form of its first row. Any warning or error box, SQL error in the log and exception fails
// the walk with the template, the view class and the text.
class ViewWalkTest : public ViewWalkBase
{
protected:
    // Whether the case opens what the tree's item or the menu's command opens: a template of its module, and in the
    // shell's case what no module's template is (the tree's own items and its commands).
    bool OpensInCase(int id) const
    {
        return m_module.templates.contains(id) || (m_bShell && !m_modulesTemplates.contains(id));
    }

    // Walks the windows that appeared since before: each template's first window is walked, every one is closed.
    void WalkFramesOpened(const std::vector<QPointer<CZyrTemplateFrame>>& before, int depth)
    {
        for (const QPointer<CZyrTemplateFrame>& frame : WalkNewFrames(before)) {
            if (!frame)
                continue;
            const int id = WalkTemplateOf(frame);
            if (m_walked.insert(id).second)
                WalkFrame(frame, id, depth);
            if (frame)
                Step(id, WalkClassOf(*frame), u"close"_s, [&] {
                    frame->close();
                    delete frame.data();
                });
        }
    }

    void WalkFrame(CZyrTemplateFrame* frame, int id, int depth)
    {
        ++m_nTemplates;
        const QPointer<CZyrTemplateFrame> alive(frame);
        std::vector<CZyrView*> views(frame->GetViews());
        for (CZyrView* view : views) {
            if (!alive || depth > 1)
                return;
            const QString name = WalkClassName(typeid(*view));
            const QPointer<QWidget> widget(view->GetViewWidget());
            const auto during = [&](const QString& step, const std::function<void()>& action) {
                const std::vector<QPointer<CZyrTemplateFrame>> before = WalkOpenFrames();
                Step(id, name, step, action);
                WalkFramesOpened(before, depth + 1);
            };
            if (auto* form = dynamic_cast<CZyrRecordView*>(view)) {
                ++m_nForms;
                during(u"new"_s, [&] {
                    if (widget)
                        WalkRunCommand(form, kCmdNew);
                });
                if (widget)
                    Step(id, name, u"cancel"_s, [&] { WalkRunCommand(form, kCmdCancelEdit); });
            } else if (auto* list = dynamic_cast<CZyrListView*>(view)) {
                // With rows in the tables, every number a list shows is the formatter's text.
                if (m_nReadyRows > 0)
                    for (const QString& fault : WalkMisshownNumbers(*list))
                        m_misshown << u"%1 %2: %3"_s.arg(id).arg(name, fault);
                if (list->model() && list->model()->rowCount() > 0) {
                    during(u"first row's form"_s, [&] {
                        list->selectRow(0);
                        QApplication::processEvents();
                        if (widget)
                            WalkRunCommand(list, kCmdDetail);
                    });
                }
                if (widget)
                    during(u"new"_s, [&] { WalkRunCommand(list, kCmdNew); });
            }
        }
    }

    // Opens the template by the request's way and walks what it opened.
    void OpenAndWalk(int id, const QString& how, const std::function<void()>& open)
    {
        const std::vector<QPointer<CZyrTemplateFrame>> before = WalkOpenFrames();
        QelGetParam()->SetCurNode(m_nOwnNode);
        Step(id, how, u"open"_s, open);
        WalkFramesOpened(before, 0);
    }

    void WalkMainTree()
    {
        auto* tree = FindChildOfClass<CMainTreeView>(App().GetMainWindow());
        ASSERT_NE(tree, nullptr);
        // Items by their path of indices: an opened view may fill the tree anew.
        std::vector<std::vector<int>> paths;
        for (QTreeWidgetItemIterator it(tree); *it; ++it) {
            std::vector<int> path;
            for (QTreeWidgetItem* item = *it; item->parent(); item = item->parent())
                path.insert(path.begin(), item->parent()->indexOfChild(item));
            paths.push_back(path);
        }
        for (const std::vector<int>& path : paths) {
            QTreeWidgetItem* item = tree->GetRootItem();
            for (const int index : path)
                item = item ? item->child(index) : nullptr;
            const int id = item ? CQelMainTreeContent::GetItemTemplate(QelTreeItemData(item)) : 0;
            if (!item || (id && m_walked.contains(id)) || !OpensInCase(id))
                continue;
            OpenAndWalk(id, u"tree item "_s + item->text(0), [&] {
                tree->setCurrentItem(item);
                QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
                QApplication::sendEvent(tree, &enter);
            });
        }
    }

    void WalkMainMenu()
    {
        std::vector<QAction*> actions;
        std::function<void(const QList<QAction*>&)> collect = [&](const QList<QAction*>& list) {
            for (QAction* action : list) {
                if (action->menu())
                    collect(action->menu()->actions());
                else if (const int id = ZyrActionCommandId(action);
                         id >= kCmdTemplateFirst && id <= kCmdTemplateLast && Manager().FindTemplate(id))
                    actions.push_back(action);
            }
        };
        collect(App().GetMainWindow()->findChild<QMenuBar*>()->actions());
        for (QAction* action : actions) {
            const int id = ZyrActionCommandId(action);
            if (!m_walked.contains(id) && OpensInCase(id))
                OpenAndWalk(id, u"menu "_s + action->text(), [&] { action->trigger(); });
        }
    }

    void WalkRemainingTemplates()
    {
        for (const int id : CaseTemplates()) {
            if (!m_walked.contains(id))
                OpenAndWalk(id, u"template"_s, [&] { OpenForContextOrg(id); });
        }
    }

    void Walk(const char* database)
    {
        const std::vector<SWalkModule> modules = WalkRegisteredModules();
        m_bShell = m_module.name == modules.front().name;
        for (const SWalkModule& module : modules)
            m_modulesTemplates.insert(module.templates.begin(), module.templates.end());
        WalkMainTree();
        WalkMainMenu();
        WalkRemainingTemplates();
        std::cout << "[ walk     ] " << database << ": " << m_nTemplates << " templates, " << m_nForms << " forms, "
                  << m_nDialogs << " dialogs closed\n";
        EXPECT_GT(m_nTemplates, 0);
        WalkExpectCount(m_module, "form", m_nForms, WalkModulesWithoutForms());
    }

    // Whether the case is the shell's, whose templates register first, and the templates of every module.
    bool m_bShell = false;
    std::set<int> m_modulesTemplates;
    std::set<int> m_walked;
    QStringList m_misshown;
    int m_nTemplates = 0;
    int m_nForms = 0;
};

TEST_P(ViewWalkTest, EveryViewOpensCleanOnAFreshDatabase)
{
    Walk("fresh");
}

// The walk on a database with a row in every table; the users' are written after the start.
class ViewWalkRowsTest : public ViewWalkTest
{
protected:
    ViewWalkRowsTest() { m_nReadyRows = 1; }
};

TEST_P(ViewWalkRowsTest, EveryViewOpensCleanWithARowInEveryTable)
{
    const QStringList failures = AddRowsToEveryTable(*App().GetDatabase(), m_nOwnNode, 1);
    EXPECT_TRUE(failures.isEmpty()) << failures.join(u'\n').toStdString();
    m_boxes.m_shown.clear();
    Walk("a row in every table");
    m_misshown.removeDuplicates();
    EXPECT_TRUE(m_misshown.isEmpty()) << "numbers not shown as the formatter shows them:\n"
                                      << m_misshown.join(u'\n').toStdString();
}

ZYR_INSTANTIATE_WALK_TESTS(ViewWalkTest);
ZYR_INSTANTIATE_WALK_TESTS(ViewWalkRowsTest);

} // namespace ZYR_UNITY_ID
} // namespace
