#pragma once

#include "app/tests/AppTestSupport.h"
#include "app/tests/walks/WalkModules.h"

#include <QAction>
#include <QList>
#include <QMainWindow>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <functional>
#include <set>
#include <typeinfo>
#include <utility>
#include <vector>

class CZyrClientDocManager;
class CZyrMultiDocTemplate;
class CZyrTemplateFrame;
class CZyrView;

// The boxes of a walk: a warning or an error shown is what the walk looks for, and so is a question asked with
// another icon than the question's (m_iconless); a question it answers No (or Cancel), so that nothing is saved that
// the walk did not save and no window stays open on a question, unless the walk is saving.
class CWalkBoxes : public CZyrMessageService
{
public:
    void ShowMessage(EZyrMessage kind, const QString& text) override;
    EZyrAnswer Ask(EZyrMessage kind, const QString& text, EZyrButtons buttons,
                   std::optional<EZyrAnswer> defaultButton) override;
    QStringList m_shown;
    QStringList m_questions;
    QStringList m_iconless;
    QStringList m_notes;
    bool m_bYes = false;
};

// The readable name of a class, for the walk's reports.
QString WalkClassName(const std::type_info& type);
// The readable class of an object, taken by reference so that no guarded pointer is read inside typeid.
template <class T> QString WalkClassOf(const T& object)
{
    return WalkClassName(typeid(object));
}
// The template whose document the frame shows; 0 for none.
int WalkTemplateOf(const CZyrTemplateFrame* frame);
// The visible frames of views, without the main window.
std::vector<QPointer<CZyrTemplateFrame>> WalkOpenFrames();
// The frames in now that were not in before.
std::vector<QPointer<CZyrTemplateFrame>> WalkNewFrames(const std::vector<QPointer<CZyrTemplateFrame>>& before);
// Runs the command as its toolbar button would: only when the view enables it.
bool WalkRunCommand(CZyrView* view, int command);
// The items of the frame's menus and the buttons of its tool bars that carry a command, each in the state the window
// reports for it (its update pass has run).
QList<QPointer<QAction>> WalkOfferedActions(QMainWindow* frame);
// A walk's failures, each once, against the faults known and left open in the case's module (a fault names its
// template first): a failure not listed fails the test, and so does a listed fault that no longer shows, so that it
// leaves the list once mended.
void WalkExpectKnownFaults(QStringList failures, const QStringList& known, const SWalkModule& module);
// Whether a walk opens the template's window by its id: a built view, not a report or a document window.
bool WalkOpensTemplate(const CZyrMultiDocTemplate& docTemplate);

// While it lives, the documents that commands finish are kept in m_opened, not handed to the desktop.
class CWalkDocuments
{
public:
    CWalkDocuments();
    ~CWalkDocuments();
    CWalkDocuments(const CWalkDocuments&) = delete;
    CWalkDocuments& operator=(const CWalkDocuments&) = delete;

    QStringList m_opened;
};

// A started program whose boxes the walk records and whose modal dialogs it closes at once (the walk looks at
// windows), for a walk over the templates of the case's module (ZYR_INSTANTIATE_WALK_TESTS). A step fails on a
// warning or error box that the reviewed list of boxes shown by design does not hold, on an SQL error in the log and
// on an exception, naming the template, the view and the step.
class ViewWalkBase : public AppDatabaseTest
{
protected:
    void SetUp() override;
    void TearDown() override;
    // The templates of the case's module that a walk opens, in the manager's order.
    std::vector<int> CaseTemplates();
    void Step(int templateId, const QString& view, const QString& step, const std::function<void()>& action);
    // Opens the template's window as the menu would; a view of one organisation, which does not open without one,
    // opens for the context organisation, and the box of the first try is not counted.
    void OpenForContextOrg(int templateId);
    // Closes the frames in steps of the template, so that a box shown on closing counts.
    void CloseFrames(const std::vector<QPointer<CZyrTemplateFrame>>& frames, int templateId);
    // Opens each window of the case's module that a walk opens, for the context organisation where it needs one,
    // hands each frame of its own template to the check and closes every frame that opened with it.
    void WalkEveryTemplate(const std::function<void(CZyrTemplateFrame* frame, int templateId)>& check);

    long m_nOwnNode = 0;
    SWalkModule m_module;
    CWalkBoxes m_boxes;
    std::set<std::pair<int, QString>> m_expected;
    QTimer m_modalCloser;
    int m_nDialogs = 0;
};
