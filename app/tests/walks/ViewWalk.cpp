/*
 * Runs steps that open and close the program's windows in a test and turns what goes wrong into
 * test failures. SetUp installs m_boxes as the message service, so boxes become strings in lists
 * and questions get an answer at once. Step clears the lists it checks, runs one action, then
 * reads them and the text added to the log. WalkEveryTemplate and CloseFrames act through Step and
 * tell new windows from old by comparing snapshots of the visible frames, held as QPointer because
 * an action may destroy a frame.
 */
#include "app/tests/walks/ViewWalk.h"

#include "app/MainFrame.h"
#include "app/ZyrClientDocManager.h"
#include "app/ZyrMultiDocTemplate.h"
#include "app/ZyrTemplateFrame.h"
#include "framework/office/ZyrMsExcel.h"
#include "framework/office/ZyrMsWord.h"
#include "framework/ui/docview/ZyrCommandTarget.h"
#include "framework/ui/docview/ZyrDocument.h"
#include "framework/ui/docview/ZyrFrameWnd.h"
#include "framework/ui/docview/ZyrView.h"
#include "framework/util/SystemFunctions.h"
#include "product/core/QelParam.h"
#include "product/core/QelShellApp.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QRegularExpression>
#include <QToolBar>
#include <cxxabi.h>

using namespace Qt::StringLiterals;

namespace {

// The boxes that views show by design, as "template id<TAB>text" lines of the file beside this one; "{program}" in a
// text stands for the program's folder.
std::set<std::pair<int, QString>> ExpectedBoxes()
{
    std::set<std::pair<int, QString>> expected;
    // The path comes from the source file's own path, so the source tree must be there when the
    // test runs. If the file can't be opened the set stays empty, and every warning or error box
    // then fails its step.
    QFile file(QString::fromUtf8(__FILE__).section(u'/', 0, -2) + u"/data/ViewWalkExpectedBoxes.txt"_s);
    if (!file.open(QIODevice::ReadOnly))
        return expected;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n')) {
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        // A line "12<TAB>First\nSecond" gives the pair of 12 and a text of two lines. The text
        // runs from the first tab to the end of the line, so it may hold tabs itself.
        expected.emplace(line.section(u'\t', 0, 0).toInt(),
                         line.section(u'\t', 1)
                             .replace(u"\\n"_s, u"\n"_s)
                             .replace(u"{program}"_s, QelGetShellApp()->GetProgramFolder()));
    }
    return expected;
}

} // namespace

void CWalkBoxes::ShowMessage(EZyrMessage kind, const QString& text)
{
    if (kind == EZyrMessage::Warning || kind == EZyrMessage::Error || kind == EZyrMessage::SqlError)
        m_shown << text;
    else
        m_notes << text;
}

EZyrAnswer CWalkBoxes::Ask(EZyrMessage kind, const QString& text, EZyrButtons buttons, std::optional<EZyrAnswer>)
{
    m_questions << text;
    // Such a question is in both lists and is still answered below; the answer depends on the
    // buttons and m_bYes, not on the kind.
    if (kind != EZyrMessage::Question)
        m_iconless << text;
    if (buttons == EZyrButtons::OkCancel)
        return m_bYes ? EZyrAnswer::Ok : EZyrAnswer::Cancel;
    return m_bYes ? EZyrAnswer::Yes : EZyrAnswer::No;
}

QString WalkClassName(const std::type_info& type)
{
    int status = 0;
    // The demangler allocates the name with malloc, so it is freed here after the copy. On failure
    // it returns null: the raw name is used, and freeing null does nothing.
    char* name = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    const QString text = QString::fromLatin1(name ? name : type.name());
    std::free(name);
    return text;
}

int WalkTemplateOf(const CZyrTemplateFrame* frame)
{
    for (const CZyrView* view : frame->GetViews()) {
        if (view->GetDocument())
            return view->GetDocument()->GetTemplateId();
    }
    return 0;
}

std::vector<QPointer<CZyrTemplateFrame>> WalkOpenFrames()
{
    std::vector<QPointer<CZyrTemplateFrame>> frames;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* frame = dynamic_cast<CZyrTemplateFrame*>(widget);
            frame && frame->isVisible() && !dynamic_cast<CMainFrame*>(frame))
            frames.emplace_back(frame);
    }
    return frames;
}

std::vector<QPointer<CZyrTemplateFrame>> WalkNewFrames(const std::vector<QPointer<CZyrTemplateFrame>>& before)
{
    std::vector<QPointer<CZyrTemplateFrame>> opened;
    for (const QPointer<CZyrTemplateFrame>& frame : WalkOpenFrames()) {
        // A frame destroyed since the snapshot has become null in it, so a new frame at the same
        // address still counts as new.
        if (std::ranges::find(before, frame) == before.end())
            opened.push_back(frame);
    }
    return opened;
}

bool WalkRunCommand(CZyrView* view, int command)
{
    CZyrCmdUI rule(command);
    // True tells that the command was sent, not that it succeeded.
    if (!view->OnUpdateCommand(rule) || !rule.IsEnabled())
        return false;
    view->OnCommand(command, 0);
    return true;
}

QList<QPointer<QAction>> WalkOfferedActions(QMainWindow* frame)
{
    if (auto* window = dynamic_cast<CZyrFrameWnd*>(frame))
        window->UpdateCommandStates();
    QList<QAction*> actions;
    if (QWidget* bar = frame->menuWidget())
        actions += bar->findChildren<QAction*>();
    // Nothing removes duplicates: an action found under the menu bar and also on a tool bar comes
    // out twice.
    for (QToolBar* toolBar : frame->findChildren<QToolBar*>())
        actions += toolBar->actions();
    QList<QPointer<QAction>> offered;
    for (QAction* action : std::as_const(actions)) {
        if (ZyrActionCommandId(action) != 0)
            offered << action;
    }
    return offered;
}

CWalkDocuments::CWalkDocuments()
{
    // The openers hold this object's address, so the destructor has to replace them before
    // m_opened goes.
    const auto keep = [this](const QString& path) {
        m_opened << path;
        return true;
    };
    GetWord().SetOpener(keep);
    CZyrMsExcel::SetDefaultOpener(keep);
}

CWalkDocuments::~CWalkDocuments()
{
    GetWord().SetOpener(OpenWithDesktop);
    CZyrMsExcel::SetDefaultOpener({});
}

void ViewWalkBase::SetUp()
{
    AppDatabaseTest::SetUp();
    // A fatal failure or a skip in the base only leaves the base's own function, so it is checked
    // here before the program is started.
    if (IsSkipped() || HasFatalFailure())
        return;
    ASSERT_NE(Start(), nullptr);
    m_module = WalkCaseModule();
    ASSERT_FALSE(m_module.name.isEmpty()) << "no module of the walk's modules has the case's name";
    m_nOwnNode = QelGetParam()->GetOwnNode();
    App().SetMessageService(&m_boxes);
    m_expected = ExpectedBoxes();
    // A modal dialog blocks the action that opened it, but its own event loop still runs this
    // timer, which rejects the dialog and lets the action go on. With dialogs stacked, each tick
    // closes the active one.
    QObject::connect(&m_modalCloser, &QTimer::timeout, [this] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            ++m_nDialogs;
            dialog->reject();
        }
    });
    m_modalCloser.start(10);
}

void ViewWalkBase::TearDown()
{
    m_modalCloser.stop();
    for (const QPointer<CZyrTemplateFrame>& frame : WalkOpenFrames())
        delete frame.data();
    // There may be no program if SetUp stopped early. Otherwise it must let go of m_boxes, which
    // dies with this fixture.
    if (m_pApp) {
        App().SetMessageService(&App().m_boxes);
    }
    AppDatabaseTest::TearDown();
}

void WalkExpectKnownFaults(QStringList failures, const QStringList& known, const SWalkModule& module)
{
    failures.removeDuplicates();
    const std::vector<SWalkModule> modules = WalkRegisteredModules();
    QStringList mended;
    for (const QString& fault : known) {
        const int id = fault.section(u' ', 0, 0).toInt();
        EXPECT_TRUE(
            std::ranges::any_of(modules, [id](const SWalkModule& other) { return other.templates.contains(id); }))
            << "the known fault names no template of a module: " << fault.toStdString();
        // With known faults "12 a" and "12 b" and failures "12 a" and "12 c", "12 a" is struck
        // out, "12 b" is reported as mended and "12 c" as a failure. The module is tested first,
        // so faults of other modules are not taken for mended.
        if (module.templates.contains(id) && failures.removeAll(fault) == 0)
            mended << fault;
    }
    EXPECT_TRUE(failures.isEmpty()) << failures.join(u'\n').toStdString();
    EXPECT_TRUE(mended.isEmpty()) << "mended, to leave the list: " << mended.join(u'\n').toStdString();
}

bool WalkOpensTemplate(const CZyrMultiDocTemplate& docTemplate)
{
    return docTemplate.GetMissingClass().isEmpty() && !docTemplate.IsReportTemplate() &&
           docTemplate.GetKind() != EZyrTemplateKind::Document;
}

void ViewWalkBase::OpenForContextOrg(int templateId)
{
    if (!Manager().OpenTemplate(templateId, nullptr)) {
        // Only the first try's boxes are dropped; those of the second stay for the surrounding
        // Step to judge. Organisation 1 is still set on return.
        m_boxes.m_shown.clear();
        QelGetParam()->SetCurOrg(1);
        Manager().OpenTemplate(templateId, nullptr);
    }
}

void ViewWalkBase::CloseFrames(const std::vector<QPointer<CZyrTemplateFrame>>& frames, int templateId)
{
    for (const QPointer<CZyrTemplateFrame>& frame : frames) {
        if (!frame)
            continue;
        Step(templateId, WalkClassOf(*frame), u"close"_s, [&] {
            frame->close();
            // The pointer is null if closing has already destroyed the frame, and deleting null
            // does nothing. A frame that refused to close or was only hidden goes here.
            delete frame.data();
        });
    }
}

std::vector<int> ViewWalkBase::CaseTemplates()
{
    std::vector<int> ids;
    for (const auto& docTemplate : Manager().GetTemplates()) {
        if (WalkOpensTemplate(*docTemplate) && m_module.templates.contains(docTemplate->GetTemplateId()))
            ids.push_back(docTemplate->GetTemplateId());
    }
    return ids;
}

void ViewWalkBase::WalkEveryTemplate(const std::function<void(CZyrTemplateFrame*, int)>& check)
{
    for (const int id : CaseTemplates()) {
        const std::vector<QPointer<CZyrTemplateFrame>> before = WalkOpenFrames();
        Step(id, u"template"_s, u"open"_s, [&] { OpenForContextOrg(id); });
        for (const QPointer<CZyrTemplateFrame>& frame : WalkNewFrames(before))
            if (frame && WalkTemplateOf(frame) == id)
                check(frame, id);
        // The new frames are gathered again because the check may have opened more.
        CloseFrames(WalkNewFrames(before), id);
    }
}

// Steps must not be nested, since the inner one would clear the boxes of the outer.
void ViewWalkBase::Step(int templateId, const QString& view, const QString& step, const std::function<void()>& action)
{
    const auto where = [&] { return std::to_string(templateId) + " " + view.toStdString() + " " + step.toStdString(); };
    m_boxes.m_shown.clear();
    m_boxes.m_iconless.clear();
    const qsizetype logStart = App().Log().size();
    try {
        action();
        // Work the action left in the event queue runs inside the try, so its boxes, log lines and
        // exceptions count for this step.
        QApplication::processEvents();
    } catch (const std::exception& e) {
        ADD_FAILURE() << where() << ": exception: " << e.what();
    } catch (...) {
        ADD_FAILURE() << where() << ": exception";
    }
    for (const QString& text : std::as_const(m_boxes.m_shown)) {
        // Template and text must both match exactly: a box expected for template 12 still fails
        // under 13.
        if (!m_expected.contains({templateId, text}))
            ADD_FAILURE() << where() << ": " << text.toStdString();
    }
    for (const QString& text : std::as_const(m_boxes.m_iconless))
        ADD_FAILURE() << where() << ": a question without the question icon: " << text.toStdString();
    static const QRegularExpression sqlError(u"^.*(\\[SQLite\\]|\\[unixODBC\\]|ERROR:).*$"_s,
                                             QRegularExpression::MultilineOption);
    for (const QRegularExpressionMatch& match : sqlError.globalMatch(App().Log().mid(logStart)))
        ADD_FAILURE() << where() << ": in the log: " << match.captured(0).toStdString();
    m_boxes.m_shown.clear();
}
