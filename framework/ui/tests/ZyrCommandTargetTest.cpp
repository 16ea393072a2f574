/*
 * Exercises commands, message boxes and the commit before a save, mostly without a database.
 * Commands travel as Qt events to a widget, which passes them to its OnCommand, while an update
 * pass asks a row of targets to rule each action and stops at the first that does. Message boxes
 * are tested at three levels: a run without a user that only logs, a scripted service that records
 * the boxes and answers them, and real boxes on the screen that a timer closes. The dialog test
 * ties the two together, since a control reports the outcome of its commit by a command to its
 * parent.
 */
#include "framework/ui/docview/ZyrCommandTarget.h"

#include "framework/platform/ZyrCommandEvent.h"
#include "framework/platform/tests/support/CaseObject.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/dialogs/ZyrDialog.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/docview/ZyrFrameWnd.h"
#include "framework/ui/forms/ZyrDataExchange.h"
#include "framework/ui/forms/ZyrRecordView.h"
#include "framework/ui/testkit/ZyrUiTestSupport.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <gtest/gtest.h>

namespace {
namespace ZYR_UNITY_ID {

// A window that takes commands 10 and 11, rules 10 (enabled, checked) and 11 (disabled).
class CCountingWindow : public QWidget, public CZyrCommandTarget
{
public:
    bool OnCommand(int nId, qintptr argument) override
    {
        // An id that is not taken returns false and is not recorded, and the sender gets that
        // false as its answer.
        if (nId != 10 && nId != 11)
            return false;
        m_received.emplace_back(nId, argument);
        return true;
    }
    bool OnUpdateCommand(CZyrCmdUI& cmdUI) override
    {
        if (cmdUI.m_nID == 10) {
            cmdUI.Enable(true);
            cmdUI.SetCheck(1);
            return true;
        }
        if (cmdUI.m_nID == 11) {
            // Ruling a command disabled still returns true. False means that this target has no
            // say, and the next one is asked.
            cmdUI.Enable(false);
            return true;
        }
        return false;
    }

    // Ids and arguments in the order of arrival.
    std::vector<std::pair<int, qintptr>> m_received;

protected:
    bool event(QEvent* event) override
    {
        bool handled = false;
        // The return value tells whether the event was a command at all, and handled tells whether
        // OnCommand took it. Other events must go on to QWidget, or the window would no longer
        // paint or react.
        return ZyrDispatchCommandEvent(*this, event, handled) ? handled : QWidget::event(event);
    }
};

// Rules command 12 only.
class CSecondTarget : public CZyrCommandTarget
{
public:
    bool OnCommand(int, qintptr) override { return false; }
    bool OnUpdateCommand(CZyrCmdUI& cmdUI) override
    {
        if (cmdUI.m_nID != 12)
            return false;
        cmdUI.Enable(true);
        return true;
    }
};

TEST(ZyrCommandEvent, SentAndPostedCommandsCarryTheirIdAndArgument)
{
    CCountingWindow window;
    EXPECT_TRUE(ZyrSendCommand(&window, 10, 7));
    EXPECT_FALSE(ZyrSendCommand(&window, 99));
    EXPECT_FALSE(ZyrSendCommand(nullptr, 10));
    // A posted command waits in the event queue, so the list still holds only command 10.
    // sendPostedEvents() delivers the second one without running an event loop.
    ZyrPostCommand(&window, 11, 42);
    EXPECT_EQ(window.m_received.size(), 1u);
    QCoreApplication::sendPostedEvents(&window);
    EXPECT_EQ(window.m_received, (std::vector<std::pair<int, qintptr>>{{10, 7}, {11, 42}}));
}

TEST(ZyrCommandEvent, TheUpdatePassSetsEveryActionFromTheFirstRule)
{
    CCountingWindow window;
    CSecondTarget second;
    QAction* checked = ZyrCommandAction(&window, 10, "Deset", &window);
    QAction* disabled = ZyrCommandAction(&window, 11, "Jedenáct", &window);
    QAction* fromSecond = ZyrCommandAction(&window, 12, "Dvanáct", &window);
    QAction* unruled = ZyrCommandAction(&window, 13, "Třináct", &window);
    // The window is asked first and has no rule for 12, so the second target decides. Nobody rules
    // 13, which leaves it disabled.
    ZyrUpdateActions({checked, disabled, fromSecond, unruled}, {&window, &second});
    EXPECT_TRUE(checked->isEnabled());
    EXPECT_TRUE(checked->isChecked());
    EXPECT_FALSE(disabled->isEnabled());
    EXPECT_TRUE(fromSecond->isEnabled());
    // An action becomes checkable only when its rule sets a check state, as that of command 10
    // does.
    EXPECT_FALSE(fromSecond->isCheckable());
    EXPECT_FALSE(unruled->isEnabled());
    // A triggered action sends its command to the window it was made for, with 0 as the argument.
    checked->trigger();
    EXPECT_EQ(window.m_received, (std::vector<std::pair<int, qintptr>>{{10, 0}}));
}

// Every window, the map window as the main one, shows and hides its status bar from its menu.
TEST(ZyrCommandEvent, AFrameTogglesItsStatusBarAndTicksTheItem)
{
    CZyrFrameWnd frame(CZyrFrameWnd::kFormFrame);
    // Fixes the starting state, so the first command hides the bar and the second shows it again,
    // as the loop expects.
    frame.statusBar()->show();
    QAction* item = ZyrCommandAction(&frame, kCmdStatusBar, "Zobrazit lištu se stavem", &frame);
    for (const bool shown : {false, true}) {
        EXPECT_TRUE(ZyrSendCommand(&frame, kCmdStatusBar));
        // The frame itself is never shown, so isVisible() would be false both times. isVisibleTo()
        // tells whether the bar would be seen if the frame were.
        EXPECT_EQ(frame.statusBar()->isVisibleTo(&frame), shown);
        ZyrUpdateActions({item}, {&frame});
        EXPECT_TRUE(item->isEnabled());
        EXPECT_EQ(item->isChecked(), shown);
    }
}

// "Tisk..." of a frame whose views do not print is ruled disabled, and a form with a report set prints.
TEST(ZyrCommandEvent, AFramesPrintItemIsEnabledOnlyByAViewThatPrints)
{
    for (const bool printingForm : {false, true}) {
        SCOPED_TRACE(printingForm);
        CZyrFrameWnd frame(CZyrFrameWnd::kFormFrame);
        auto* form = new CZyrRecordView;
        // A template id of 0 stands for a form without a report.
        form->SetReportTemplateId(printingForm ? 1524 : 0);
        frame.AddView(form);
        CZyrCmdUI rule(kCmdReport);
        // The frame gives a ruling in both passes, and only the enabled state differs. Without a
        // ruling the item would not be told apart from an unknown command.
        EXPECT_TRUE(frame.OnUpdateCommand(rule));
        EXPECT_EQ(rule.IsEnabled(), printingForm);
    }
}

TEST(ZyrControls, ControlsAreFoundByTheirId)
{
    QWidget window;
    auto* inner = new QWidget(&window);
    auto* edit = new QLineEdit(inner);
    ZyrSetControlId(edit, 7836);
    EXPECT_EQ(edit->objectName(), "7836");
    EXPECT_EQ(ZyrGetControlId(edit), 7836);
    // The edit sits one level below the widget in between, so the search goes through all
    // descendants and not just the direct children.
    EXPECT_EQ(ZyrFindControl(&window, 7836), edit);
    EXPECT_EQ(ZyrFindControl(&window, 1), nullptr);
    // A widget that was given no id answers 0.
    EXPECT_EQ(ZyrGetControlId(inner), 0);
}

// The application of a run from the command line, logging into a file of the test.
class CCommandLineApp : public CUiTestApp
{
public:
    explicit CCommandLineApp(const QString& log) : m_strLog(log) {}
    bool IsCommandLineRun() const override { return true; }

protected:
    QString GetLogFilePath() const override { return m_strLog; }

private:
    QString m_strLog;
};

// A run without a user takes the default button the question names, else No or Cancel: nothing is done unasked.
TEST(ZyrMessageBox, ACommandLineRunLogsTheTextAndAnswersTheNamedDefaultElseNo)
{
    // Gives the log a folder of its own, which is deleted with its content at the end of the test.
    QTemporaryDir folder;
    const QString log = folder.filePath("QelZyr.log");
    CCommandLineApp app(log);
    const QString text = "Přejete si pokračovat?";
    ZyrWarn(text);
    // This question names no default and is answered No here, whereas with a user at the screen
    // the same question takes Yes on Enter.
    EXPECT_FALSE(ZyrAskYes(text));
    struct Case
    {
        EZyrButtons buttons;
        std::optional<EZyrAnswer> defaultButton;
        EZyrAnswer answer;
    };
    for (const Case& c : std::vector<Case>{{EZyrButtons::YesNo, EZyrAnswer::No, EZyrAnswer::No},
                                           {EZyrButtons::YesNoCancel, EZyrAnswer::Cancel, EZyrAnswer::Cancel},
                                           {EZyrButtons::OkCancel, EZyrAnswer::Cancel, EZyrAnswer::Cancel}}) {
        SCOPED_TRACE(int(c.buttons));
        EXPECT_EQ(ZyrAsk(EZyrMessage::Question, text, c.buttons, c.defaultButton), c.answer);
    }
    // Nothing may reach the message service, as there is nobody to close a box.
    EXPECT_TRUE(app.m_messages.m_boxes.empty());
    QFile file(log);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // One warning, one plain question and the three cases of the loop make five entries with the
    // same text.
    EXPECT_EQ(QString::fromUtf8(file.readAll()).count(text), 5);
}

TEST(ZyrMessageBox, ADataLayerQuestionOffersTheDefaultButtonItWasAskedWith)
{
    CUiTestApp app;
    struct Case
    {
        EZyrDefaultButton defaultButton;
        EZyrAnswer answer; // Enter on the box
    };
    for (const Case& c :
         std::vector<Case>{{EZyrDefaultButton::No, EZyrAnswer::No}, {EZyrDefaultButton::Yes, EZyrAnswer::Yes}}) {
        SCOPED_TRACE(int(c.answer));
        // The service collects boxes across the passes, so it is emptied to let each pass count
        // one.
        app.m_messages.m_boxes.clear();
        // No answer is queued, so the service answers as Enter would, with the default button. The
        // function returns true for Yes only.
        EXPECT_EQ(ZyrAskYesNo(EZyrMessage::Warning, "Přejete si pokračovat?", c.defaultButton),
                  c.answer == EZyrAnswer::Yes);
        ASSERT_EQ(app.m_messages.m_boxes.size(), 1u);
        const CScriptedMessages::Box& box = app.m_messages.m_boxes.front();
        EXPECT_EQ(box.buttons, EZyrButtons::YesNo);
        EXPECT_EQ(box.defaultButton, c.answer);
        EXPECT_EQ(box.kind, EZyrMessage::Warning);
    }
}

// The refusal of a form is a warning and its plain question a question, with the question icon; the question names
// no default, so Enter answers Yes.
TEST(ZyrMessageBox, AWarningAndAYesQuestionReachTheServiceWithTheirIconsTheQuestionWithoutDefault)
{
    CUiTestApp app;
    ZyrWarn("Záznam nelze uložit !");
    EXPECT_TRUE(ZyrAskYes("Přejete si pokračovat?"));
    // A queued answer goes to the next question and takes precedence over Enter, so the same text
    // now gets No.
    app.m_messages.m_answers.push_back(EZyrAnswer::No);
    EXPECT_FALSE(ZyrAskYes("Přejete si pokračovat?"));
    ASSERT_EQ(app.m_messages.m_boxes.size(), 3u);
    const CScriptedMessages::Box& warning = app.m_messages.m_boxes[0];
    EXPECT_EQ(warning.text, "Záznam nelze uložit !");
    EXPECT_EQ(warning.kind, EZyrMessage::Warning);
    // No buttons at all marks a plain message as opposed to a question.
    EXPECT_EQ(warning.buttons, std::nullopt);
    for (size_t i = 1; i < app.m_messages.m_boxes.size(); ++i) {
        const CScriptedMessages::Box& question = app.m_messages.m_boxes[i];
        EXPECT_EQ(question.kind, EZyrMessage::Question);
        EXPECT_EQ(question.buttons, EZyrButtons::YesNo);
        EXPECT_EQ(question.defaultButton, std::nullopt);
    }
}

// The screen shows each kind with its icon and each question with its buttons; Enter answers the default button,
// the first where the question names none.
TEST(ZyrMessageBox, AScreenBoxShowsTheIconOfItsKindItsButtonsAndEnterAnswersTheDefault)
{
    using Button = QMessageBox::StandardButton;
    // A row gives the call's arguments first, then what the box must show, and last the button
    // that Enter presses and the answer that follows from it. Rows without buttons are messages
    // with a single OK.
    struct Case
    {
        EZyrMessage kind;
        std::optional<EZyrButtons> buttons;
        std::optional<EZyrAnswer> defaultButton;
        QMessageBox::Icon icon;
        QList<Button> shown;
        Button enter;
        EZyrAnswer answer;
    };
    const std::vector<Case> cases{
        {EZyrMessage::Plain, std::nullopt, std::nullopt, QMessageBox::NoIcon, {Button::Ok}, Button::Ok, EZyrAnswer::Ok},
        {EZyrMessage::Error,
         std::nullopt,
         std::nullopt,
         QMessageBox::Critical,
         {Button::Ok},
         Button::Ok,
         EZyrAnswer::Ok},
        {EZyrMessage::SqlError,
         std::nullopt,
         std::nullopt,
         QMessageBox::Warning,
         {Button::Ok},
         Button::Ok,
         EZyrAnswer::Ok},
        {EZyrMessage::Question,
         EZyrButtons::YesNo,
         std::nullopt,
         QMessageBox::Question,
         {Button::Yes, Button::No},
         Button::Yes,
         EZyrAnswer::Yes},
        {EZyrMessage::Question,
         EZyrButtons::YesNo,
         EZyrAnswer::No,
         QMessageBox::Question,
         {Button::Yes, Button::No},
         Button::No,
         EZyrAnswer::No},
        {EZyrMessage::Warning,
         EZyrButtons::YesNoCancel,
         EZyrAnswer::Cancel,
         QMessageBox::Warning,
         {Button::Yes, Button::No, Button::Cancel},
         Button::Cancel,
         EZyrAnswer::Cancel},
        {EZyrMessage::Information,
         EZyrButtons::OkCancel,
         EZyrAnswer::Cancel,
         QMessageBox::Information,
         {Button::Ok, Button::Cancel},
         Button::Cancel,
         EZyrAnswer::Cancel},
    };
    CZyrScreenMessageBoxes screen;
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        const Case& c = cases[i];
        // Reset for each row, so that a box which did not appear cannot pass with the values of
        // the row before.
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QList<Button> shown;
        Button enter = Button::NoButton;
        // Ask() and ShowMessage() block until the box is closed, so the inspection is queued first
        // and runs inside the box's own event loop. Capturing by reference works because these
        // variables outlive that call.
        QTimer::singleShot(0, CaseObject(), [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_TRUE(box);
            icon = box->icon();
            for (QAbstractButton* button : box->buttons())
                shown << box->standardButton(button);
            enter = box->standardButton(box->defaultButton());
            // Enter presses the default button and closes the box, which lets the blocked call
            // return.
            QKeyEvent key(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QApplication::sendEvent(box, &key);
        });
        if (c.buttons) {
            EXPECT_EQ(screen.Ask(c.kind, "Přejete si pokračovat?", *c.buttons, c.defaultButton), c.answer);
        } else {
            screen.ShowMessage(c.kind, "Hotovo.");
        }
        // The order of buttons() follows the layout of the platform. Sorting by enum value gives
        // Ok, Yes, No, Cancel, the order in which the expected lists are written.
        std::sort(shown.begin(), shown.end());
        EXPECT_EQ(icon, c.icon);
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(enter, c.enter);
    }
}

// An edit that refuses or accepts its commit, as the form's controls answer.
class CCommittingEdit : public QLineEdit, public CZyrCommandTarget
{
public:
    bool OnCommand(int nId, qintptr) override
    {
        if (nId != kCmdCommit)
            return false;
        // The outcome goes to the parent as a second command. The return value says only that the
        // commit was received, so it is true for a refusal as well.
        ZyrSendCommand(parentWidget(), m_bRefuse ? kCmdRefused : kCmdAccepted);
        return true;
    }
    bool OnUpdateCommand(CZyrCmdUI&) override { return false; }
    bool m_bRefuse = false;

protected:
    bool event(QEvent* event) override
    {
        bool handled = false;
        return ZyrDispatchCommandEvent(*this, event, handled) ? handled : QLineEdit::event(event);
    }
};

class CCountingDialog : public CZyrDialog
{
public:
    // Counts exchanges in both directions, so a test can tell whether the save got as far as
    // moving data.
    void DoDataExchange(CDataExchange*) override { ++m_nExchanges; }
    int m_nExchanges = 0;
};

TEST(ZyrDialog, TheSaveRunsOnlyAfterTheFocusedControlCommitted)
{
    CCountingDialog dialog;
    auto* edit = new CCommittingEdit;
    // Done before show(), as a child added to a visible window stays hidden and could not take the
    // focus. The parent is also the receiver of the edit's accepted or refused report.
    edit->setParent(&dialog);
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    edit->setFocus();
    // The dialog commits the control that has the focus, so without this the refusal below would
    // never be asked for.
    ASSERT_EQ(QApplication::focusWidget(), edit);
    edit->m_bRefuse = true;
    // The refusal ends the save before DoDataExchange, so no value of the form is moved.
    EXPECT_FALSE(dialog.UpdateFormData(true));
    EXPECT_EQ(dialog.m_nExchanges, 0);
    edit->m_bRefuse = false;
    EXPECT_TRUE(dialog.UpdateFormData(true));
    EXPECT_EQ(dialog.m_nExchanges, 1);
    // Loading goes through the same exchange, which brings the count to 2.
    EXPECT_TRUE(dialog.UpdateFormData(false));
    EXPECT_EQ(dialog.m_nExchanges, 2);
}

} // namespace ZYR_UNITY_ID
} // namespace
