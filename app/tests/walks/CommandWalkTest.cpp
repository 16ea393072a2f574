#include "app/QelDocManager.h"
#include "app/ZyrClientDocManager.h"
#include "app/ZyrMultiDocTemplate.h"
#include "app/ZyrTemplateFrame.h"
#include "app/tests/walks/ViewWalk.h"
#include "framework/platform/ZyrCommandEvent.h"
#include "product/core/QelParam.h"

#include <QApplication>
#include <QDialog>
#include <iostream>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// The modules whose windows offer routed commands in their menus or tool bars; every other module's offer none.
const QStringList kWithRoutedCommands = {u"app"_s, u"plan"_s, u"maps"_s, u"stock"_s};

QStringList ModulesWithoutRoutedCommands()
{
    QStringList without = WalkModuleNames();
    for (const QString& module : kWithRoutedCommands)
        without.removeAll(module);
    return without;
}

// Every routed command (a wizard, a dialog or a command object of a module) that a freshly opened window of the
// case's module offers in its menus and tool bars, chosen where the window enables it: a wizard it opens is cancelled
// and a question answered No, so that the command ends without work. The shell's case takes the main window of each
// edition. A box or an SQL error of the start fails the walk, naming the command and the window.
class CommandWalkTest : public ViewWalkBase
{
protected:
    // Starts each routed command that the window offers enabled, each on the window as open gives it afresh.
    void StartOfferedCommands(const std::function<QMainWindow*()>& open)
    {
        std::vector<int> offered;
        if (QMainWindow* frame = open()) {
            for (const QPointer<QAction>& action : WalkOfferedActions(frame)) {
                const int id = ZyrActionCommandId(action);
                if (action->isEnabled() && CQelDocManager::FindCommand(id) &&
                    std::ranges::find(offered, id) == offered.end())
                    offered.push_back(id);
            }
        }
        for (const int id : offered) {
            QMainWindow* frame = open();
            if (!frame)
                continue;
            const QString window = WalkClassOf(*frame);
            const QList<QPointer<QAction>> actions = WalkOfferedActions(frame);
            const auto action = std::ranges::find_if(
                actions, [id](const QPointer<QAction>& item) { return item && ZyrActionCommandId(item) == id; });
            if (action == actions.end() || !(*action)->isEnabled()) {
                ADD_FAILURE() << id << " " << window.toStdString() << ": a fresh window does not offer it again";
                continue;
            }
            ++m_nStarted;
            const std::vector<QPointer<CZyrTemplateFrame>> frames = WalkOpenFrames();
            const QList<QWidget*> windows = QApplication::topLevelWidgets();
            Step(id, window, u"command"_s, [&] {
                // The item sends its command to the frame, as the user's choice does.
                if (!ZyrSendCommand(frame, id))
                    ADD_FAILURE() << id << " " << window.toStdString() << ": the window offers it but runs nothing";
            });
            CloseFrames(WalkNewFrames(frames), id);
            // A wizard that stays open after its command is cancelled as well.
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                if (auto* dialog = qobject_cast<QDialog*>(widget);
                    dialog && dialog->isVisible() && !windows.contains(widget))
                    Step(id, window, u"cancel"_s, [&] { dialog->reject(); });
            }
        }
    }

    // The window of the template opened afresh, the one opened before closed.
    QMainWindow* OpenFresh(int id)
    {
        CloseFrames(m_fresh, id);
        const std::vector<QPointer<CZyrTemplateFrame>> before = WalkOpenFrames();
        Step(id, u"template"_s, u"open"_s, [&] { OpenForContextOrg(id); });
        m_fresh = WalkNewFrames(before);
        for (const QPointer<CZyrTemplateFrame>& frame : m_fresh) {
            if (frame && WalkTemplateOf(frame) == id)
                return frame;
        }
        return nullptr;
    }

    // The templates of the case's module that open a window: the views and the map document.
    std::vector<int> WindowTemplates()
    {
        std::vector<int> ids;
        for (const auto& docTemplate : Manager().GetTemplates()) {
            if (docTemplate->GetMissingClass().isEmpty() && !docTemplate->IsReportTemplate() &&
                m_module.templates.contains(docTemplate->GetTemplateId()))
                ids.push_back(docTemplate->GetTemplateId());
        }
        return ids;
    }

    int m_nStarted = 0;
    std::vector<QPointer<CZyrTemplateFrame>> m_fresh;
    CWalkDocuments m_documents;
};

TEST_P(CommandWalkTest, EveryRoutedCommandAFreshWindowOffersStartsAndEndsClean)
{
    if (m_module.name == WalkModuleNames().front()) {
        for (const QString& edition : {QString(), u"TPKV"_s}) {
            // The personnel database of the persons' update is the walk's own, which the update reads over ODBC.
            ASSERT_NE(Start({{u"[Program]"_s, QString()},
                             {u"Edition"_s, edition},
                             {u"[RAdevi]"_s, QString()},
                             {u"Sql"_s, ConnectString()}}),
                      nullptr);
            App().SetMessageService(&m_boxes);
            StartOfferedCommands([this] { return qobject_cast<QMainWindow*>(App().GetMainWindow()); });
        }
    }
    for (const int id : WindowTemplates())
        StartOfferedCommands([&] { return OpenFresh(id); });
    CloseFrames(m_fresh, 0);
    std::cout << "[ walk     ] " << m_nStarted << " routed commands started, " << m_nDialogs << " dialogs closed\n";
    WalkExpectCount(m_module, "routed command in a menu or a tool bar", m_nStarted, ModulesWithoutRoutedCommands());
}

ZYR_INSTANTIATE_WALK_TESTS(CommandWalkTest);

} // namespace ZYR_UNITY_ID
} // namespace
