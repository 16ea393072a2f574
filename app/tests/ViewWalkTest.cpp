/*
 * Opens the registered views one after another and reports what goes wrong, with the template and
 * the view it happened in. Walk goes through the main tree, the menu and the remaining templates;
 * each source hands its request to OpenAndWalk, which runs it in Step and passes the new windows
 * to WalkNewFrames. WalkFrame then runs commands in those windows, and windows opened by them come
 * back to WalkNewFrames one level deeper. The set m_walked is shared by the three sources and
 * keeps a template from being walked twice. Step is where boxes, log lines and exceptions become
 * failures.
 */
#include "app/MainFrame.h"
#include "app/MainTreeView.h"
#include "app/QelMainTreeContent.h"
#include "app/ZyrClientDocManager.h"
#include "app/ZyrMultiDocTemplate.h"
#include "app/ZyrTemplateFrame.h"
#include "app/core/QelParam.h"
#include "app/tests/AppTestSupport.h"
#include "app/tests/OneRowPerTable.h"
#include "framework/ui/ZyrCommandIds.h"
#include "framework/ui/ZyrDocument.h"
#include "framework/ui/ZyrListView.h"
#include "framework/ui/ZyrRecordView.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QRegularExpression>
#include <QTimer>
#include <QTreeWidgetItemIterator>
#include <cxxabi.h>
#include <iostream>
#include <set>

using namespace Qt::StringLiterals;

namespace {

// The boxes of the walk: a warning or an error shown is what the walk looks for; a question it answers No (or
// Cancel), so that nothing is saved and no window stays open on a question.
class CWalkBoxes : public CZyrMessageBoxService
{
public:
    int MessageBox(const QString& text, unsigned type) override
    {
        // The type carries the buttons and the icon in separate bits. The buttons are judged
        // first: a Yes/No question with a warning icon is answered No and not recorded, while an
        // error box with just OK is recorded and answered OK.
        const unsigned icon = type & MB_ICONMASK;
        switch (type & MB_TYPEMASK) {
        case MB_YESNO:
        case MB_YESNOCANCEL:
            return IDNO;
        case MB_OKCANCEL:
            return IDCANCEL;
        default:
            if (icon == MB_ICONWARNING || icon == MB_ICONERROR)
                m_shown << text;
            return IDOK;
        }
    }
    // Step empties the list before and after its action, so the texts in it belong to the step
    // being run.
    QStringList m_shown;
};

// The boxes that views show on opening by design, as "template id<TAB>text" lines of the file beside this one.
std::set<std::pair<int, QString>> ExpectedBoxes()
{
    std::set<std::pair<int, QString>> expected;
    // Dropping the last part of the source path leaves its directory:
    // ".../app/tests/ViewWalkTest.cpp" becomes ".../app/tests". The source tree must therefore be
    // reachable where the test runs.
    QFile file(QString::fromUtf8(__FILE__).section(u'/', 0, -2) + u"/data/ViewWalkExpectedBoxes.txt"_s);
    // Without the file the set is empty and any box shown counts as a failure.
    if (!file.open(QIODevice::ReadOnly))
        return expected;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n')) {
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        // The text is whatever follows the first tab, further tabs included. A box of several
        // lines is written on one line with a backslash and n for the break: the id 12, a tab and
        // "Prvni\nDruhy" give the pair of 12 and a text of two lines.
        expected.emplace(line.section(u'\t', 0, 0).toInt(), line.section(u'\t', 1).replace(u"\\n"_s, u"\n"_s));
    }
    return expected;
}

// The caller passes typeid of the dereferenced object, which names its dynamic class and not the
// base class it is held by.
QString ClassName(const void* object, const std::type_info& type)
{
    int status = 0;
    // The function allocates the name with malloc, so it is released with free; on failure it
    // returns null, the raw type name is used, and free accepts the null.
    char* name = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    const QString text = object && name ? QString::fromLatin1(name) : QString::fromLatin1(type.name());
    std::free(name);
    return text;
}

// The id comes from the first view that has a document; a frame without one gives 0.
int TemplateOf(const CZyrTemplateFrame* frame)
{
    for (const CZyrView* view : frame->GetViews()) {
        if (view->GetDocument())
            return view->GetDocument()->GetTemplateId();
    }
    return 0;
}

// A snapshot of the visible template windows without the main window, which the walk must not
// close. QPointer turns null when its window is destroyed, so the snapshot can be kept while
// windows come and go.
std::vector<QPointer<CZyrTemplateFrame>> OpenFrames()
{
    std::vector<QPointer<CZyrTemplateFrame>> frames;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* frame = dynamic_cast<CZyrTemplateFrame*>(widget);
            frame && frame->isVisible() && !dynamic_cast<CMainFrame*>(frame))
            frames.emplace_back(frame);
    }
    return frames;
}

// Runs the command as its toolbar button would: only when the view enables it.
bool RunCommand(CZyrView* view, int command)
{
    CZyrCmdUI rule(command);
    // Two different refusals: the view does not handle the command, or it handles it but has it
    // disabled at the moment.
    if (!view->OnUpdateCommand(rule) || !rule.IsEnabled())
        return false;
    view->OnCommand(command, 0);
    return true;
}

// Every template opened as a user opens it: the main tree's items, the main menu's commands, and then every other
// registered view by its template id. In each window the walk opens the New form where the view has one, and in a
// list the form of its first row. Any warning or error box, SQL error in the log and exception fails the walk with
// the template, the view class and the text.
class ViewWalkTest : public AppDatabaseTest
{
protected:
    void SetUp() override
    {
        AppDatabaseTest::SetUp();
        // A return from the base class's SetUp does not end this one, so a skipped or failed start
        // has to be noticed here before the application is used.
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_NE(Start(), nullptr);
        // Remembered because the walked views may change the current node; OpenAndWalk sets it
        // back from here.
        m_nOwnNode = QelGetParam()->GetOwnNode();
        // Boxes can be asked for through the application or through the global service, so both
        // are pointed at the walk's own boxes.
        App().SetMessageService(&m_boxes);
        ZyrSetMessageBoxService(&m_boxes);
        m_expected = ExpectedBoxes();
        // A modal dialog (a wizard, a file dialog) that a step opens is closed at once: the walk looks at windows.
        QObject::connect(&m_modalCloser, &QTimer::timeout, [this] {
            // A modal dialog keeps the step inside its own event loop, and the code after the step
            // would not be reached. The timer still fires in that loop and rejects the dialog,
            // which lets the step return.
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                ++m_nDialogs;
                dialog->reject();
            }
        });
        m_modalCloser.start(10);
    }
    void TearDown() override
    {
        m_modalCloser.stop();
        // The windows go first, while the walk's boxes are still there to answer a question asked
        // on closing.
        for (const QPointer<CZyrTemplateFrame>& frame : OpenFrames())
            delete frame.data();
        // The application is missing when SetUp was skipped. Otherwise its services must be set
        // back before the base class ends it, since m_boxes belongs to this fixture and does not
        // outlive it.
        if (m_pApp) {
            App().SetMessageService(&App().m_boxes);
            ZyrSetMessageBoxService(&App().m_boxes);
        }
        AppDatabaseTest::TearDown();
    }
    CZyrClientDocManager& Manager() { return *dynamic_cast<CZyrClientDocManager*>(ZyrGetDocManager()); }

    // Runs one step and fails on what it raised, naming the template, the view and the step.
    void Step(int templateId, const QString& view, const QString& step, const std::function<void()>& action)
    {
        m_boxes.m_shown.clear();
        // The log only grows during a step, so its length now marks where the step's own lines
        // begin.
        const qsizetype logStart = App().Log().size();
        try {
            action();
            // Inside the try block, so that work the action left in the event queue still counts
            // as part of the step.
            QApplication::processEvents();
        } catch (const std::exception& e) {
            ADD_FAILURE() << templateId << " " << view.toStdString() << " " << step.toStdString()
                          << ": exception: " << e.what();
        } catch (...) {
            ADD_FAILURE() << templateId << " " << view.toStdString() << " " << step.toStdString() << ": exception";
        }
        for (const QString& text : std::as_const(m_boxes.m_shown)) {
            // A box is expected for one template only: the same text shown by another template is
            // a failure.
            if (!m_expected.contains({templateId, text}))
                ADD_FAILURE() << templateId << " " << view.toStdString() << " " << step.toStdString() << ": "
                              << text.toStdString();
        }
        // With the multiline option ^ and $ match at line ends, so one match is the whole log line
        // that holds a marker, and each such line is reported separately.
        static const QRegularExpression sqlError(u"^.*(\\[SQLite\\]|\\[unixODBC\\]|ERROR:).*$"_s,
                                                 QRegularExpression::MultilineOption);
        const QString log = App().Log().mid(logStart);
        for (const QRegularExpressionMatch& match : sqlError.globalMatch(log))
            ADD_FAILURE() << templateId << " " << view.toStdString() << " " << step.toStdString()
                          << ": in the log: " << match.captured(0).toStdString();
        m_boxes.m_shown.clear();
    }

    // Walks the windows that appeared since before: each template's first window is walked, every one is closed.
    void WalkNewFrames(const std::vector<QPointer<CZyrTemplateFrame>>& before, int depth)
    {
        std::vector<QPointer<CZyrTemplateFrame>> opened;
        for (const QPointer<CZyrTemplateFrame>& frame : OpenFrames()) {
            // A window closed in the meantime has become null in the earlier snapshot, so a new
            // window that happens to get the same address is still recognised as new.
            if (std::ranges::find(before, frame) == before.end())
                opened.push_back(frame);
        }
        for (const QPointer<CZyrTemplateFrame>& frame : opened) {
            // Closing one window can take another of the list with it.
            if (!frame)
                continue;
            const int id = TemplateOf(frame);
            // The id is entered before the window is walked. If New opens a window of the same
            // template, the nested call finds the id, skips the walk and just closes that window.
            if (m_walked.insert(id).second)
                WalkFrame(frame, id, depth);
            // Tested again because the commands run by WalkFrame may have closed the window.
            // Closing is a step of its own, so a box or an error raised by it is reported too.
            if (frame)
                Step(id, ClassName(frame.data(), typeid(*frame)), u"close"_s, [&] {
                    frame->close();
                    // If close() has already destroyed the window, the pointer is null and the
                    // delete does nothing; otherwise the window goes here and does not show up in
                    // the next snapshot.
                    delete frame.data();
                });
        }
    }

    void WalkFrame(CZyrTemplateFrame* frame, int id, int depth)
    {
        ++m_nTemplates;
        // The commands below can destroy the window that is being walked, so its life is watched
        // from outside.
        const QPointer<CZyrTemplateFrame> alive(frame);
        // A copy, because a command may change the frame's own list during the loop.
        std::vector<CZyrView*> views(frame->GetViews());
        for (CZyrView* view : views) {
            // The depth limits the recursion. A list opened from the tree is at 0 and its first
            // row's form at 1; a window opened from that form is at 2, where it is counted and
            // closed but no command is run in it.
            if (!alive || depth > 1)
                return;
            const QString name = ClassName(view, typeid(*view));
            const QPointer<QWidget> widget(view->GetViewWidget());
            // Runs a command as a step and walks the windows it opened. The walk stands outside
            // the Step, so trouble in a new window is reported under that window's template and
            // not under this one.
            const auto during = [&](const QString& step, const std::function<void()>& action) {
                const std::vector<QPointer<CZyrTemplateFrame>> before = OpenFrames();
                Step(id, name, step, action);
                WalkNewFrames(before, depth + 1);
            };
            if (auto* form = dynamic_cast<CZyrRecordView*>(view)) {
                ++m_nForms;
                during(u"new"_s, [&] {
                    if (widget)
                        RunCommand(form, kCmdNew);
                });
                // Leaves the new record begun above, so that the window is closed without an edit
                // in progress.
                if (widget)
                    Step(id, name, u"cancel"_s, [&] { RunCommand(form, kCmdCancelEdit); });
            } else if (auto* list = dynamic_cast<CZyrListView*>(view)) {
                // An empty list has no first row to open; it still gets its New below.
                if (list->model() && list->model()->rowCount() > 0) {
                    during(u"first row's form"_s, [&] {
                        // The detail command works on the selected row, and the events of the
                        // selection are processed before it is sent.
                        list->selectRow(0);
                        QApplication::processEvents();
                        if (widget)
                            RunCommand(list, kCmdDetail);
                    });
                }
                if (widget)
                    during(u"new"_s, [&] { RunCommand(list, kCmdNew); });
            }
        }
    }

    // Opens the template by the request's way and walks what it opened.
    void OpenAndWalk(int id, const QString& how, const std::function<void()>& open)
    {
        const std::vector<QPointer<CZyrTemplateFrame>> before = OpenFrames();
        // The views opened before may have moved the current node, and each request has to start
        // from the same one.
        QelGetParam()->SetCurNode(m_nOwnNode);
        Step(id, how, u"open"_s, open);
        WalkNewFrames(before, 0);
    }

    void WalkMainTree()
    {
        auto* tree = App().GetMainWindow()->findChild<CMainTreeView*>();
        ASSERT_NE(tree, nullptr);
        // Items by their path of indices: an opened view may fill the tree anew.
        std::vector<std::vector<int>> paths;
        // The path is gathered from the item up to the root, so each index goes in at the front.
        // The root itself has an empty path; the second child of the root's third child has 2, 1.
        for (QTreeWidgetItemIterator it(tree); *it; ++it) {
            std::vector<int> path;
            for (QTreeWidgetItem* item = *it; item->parent(); item = item->parent())
                path.insert(path.begin(), item->parent()->indexOfChild(item));
            paths.push_back(path);
        }
        for (const std::vector<int>& path : paths) {
            QTreeWidgetItem* item = tree->GetRootItem();
            // child() gives null for an index out of range, so a path that no longer exists after
            // the tree was refilled ends in null and is skipped below.
            for (const int index : path)
                item = item ? item->child(index) : nullptr;
            const int id = item ? CQelMainTreeContent::GetItemTemplate(QelTreeItemData(item)) : 0;
            // An item without a template has the id 0 and is not skipped: Enter is sent to it as
            // well, and whatever it raises is reported.
            if (!item || (id && m_walked.contains(id)))
                continue;
            OpenAndWalk(id, u"tree item "_s + item->text(0), [&] {
                tree->setCurrentItem(item);
                // sendEvent delivers the key before it returns and does not take the event over,
                // so an event on the stack will do.
                QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
                QApplication::sendEvent(tree, &enter);
            });
        }
    }

    void WalkMainMenu()
    {
        std::vector<QAction*> actions;
        // A std::function, because the lambda calls itself for submenus and needs a name to do so.
        // An action is kept if its command id lies in the range for templates and a template is
        // registered under it.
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
            // Asked just before the command is run, since an earlier command may have walked this
            // template in the meantime.
            if (!m_walked.contains(id))
                OpenAndWalk(id, u"menu "_s + action->text(), [&] { action->trigger(); });
        }
    }

    void WalkRemainingTemplates()
    {
        for (const auto& docTemplate : Manager().GetTemplates()) {
            const int id = docTemplate->GetTemplateId();
            // Left out are templates already walked, those that report a missing class, reports,
            // and those of the Document kind.
            if (m_walked.contains(id) || !docTemplate->GetMissingClass().isEmpty() || docTemplate->IsReportTemplate() ||
                docTemplate->GetKind() == EZyrTemplateKind::Document)
                continue;
            OpenAndWalk(id, u"template"_s, [&] {
                // A view of one organisation opens for a context organisation.
                if (!Manager().OpenTemplate(id, nullptr)) {
                    // The first attempt may have complained about the missing organisation; its
                    // boxes are dropped, so those of the second attempt count. The organisation
                    // stays set for the templates that follow.
                    m_boxes.m_shown.clear();
                    QelGetParam()->SetCurOrg(1);
                    Manager().OpenTemplate(id, nullptr);
                }
            });
        }
    }

    void Walk(const char* database)
    {
        // The order decides how a template is reported: what the tree or the menu can open is
        // walked from there, and the last call takes the rest by id.
        WalkMainTree();
        WalkMainMenu();
        WalkRemainingTemplates();
        std::cout << "[ walk     ] " << database << ": " << m_nTemplates << " templates, " << m_nForms << " forms, "
                  << m_nDialogs << " dialogs closed\n";
        // A walk that opened nothing would raise no error either, so the counts make sure that
        // there was something to look at.
        EXPECT_GT(m_nTemplates, 0);
        EXPECT_GT(m_nForms, 0);
    }

    long m_nOwnNode = 0;
    CWalkBoxes m_boxes;
    // Pairs of template id and box text, looked up by Step.
    std::set<std::pair<int, QString>> m_expected;
    QTimer m_modalCloser;
    // The ids of templates whose window has been opened, with 0 standing for windows that have no
    // document.
    std::set<int> m_walked;
    int m_nTemplates = 0;
    int m_nForms = 0;
    int m_nDialogs = 0;
};

// Lists without rows are opened and asked for New, but the step that opens a first row's form does
// not apply to them.
TEST_P(ViewWalkTest, EveryViewOpensCleanOnAFreshDatabase)
{
    Walk("fresh");
}

TEST_P(ViewWalkTest, EveryViewOpensCleanWithARowInEveryTable)
{
    // A table that could not be filled is reported without ending the test, so the walk still runs
    // on the rows that were stored. With a row present, lists also open the form of an existing
    // record.
    const QStringList failures = AddOneRowPerTable(*App().GetDatabase(), m_nOwnNode);
    EXPECT_TRUE(failures.isEmpty()) << failures.join(u'\n').toStdString();
    m_boxes.m_shown.clear();
    Walk("a row in every table");
}

ZYR_INSTANTIATE_DATABASE_TESTS(ViewWalkTest);

} // namespace
