/*
 * Drives the event wizard from its first page to its end against a test database. The fixture
 * stores two organisations with a solver each and puts recorders in place of the main window, the
 * caller and the opening of forms. Run queues the user's steps and then starts the command, whose
 * modal loop carries them out. The steps only collect what they see; the expectations follow once
 * the wizard has closed. One test finishes the wizard after several refusals, the other cancels it
 * as a user bound to one solver.
 */
#include "notify/insert/view/WizInsKu.h"

#include "framework/data/ZyrUser.h"
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/platform/tests/support/CaseObject.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "measures/view/MeasuresTemplateIds.h"
#include "notify/insert/TrWizInsKu.h"
#include "product/entity/testkit/CommandRecorder.h"
#include "product/entity/testkit/EntityBaseTestSupport.h"
#include "product/entity/testkit/OpenRecorder.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTimer>
#include <functional>
#include <optional>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// The event wizard over the own node's organisation "Hasiči" with its solver "Odbor KŘ" (91) and the organisation
// "Město" with its solver "Radnice" (93).
class WizInsKuTest : public EntityBaseTest
{
protected:
    void SetUp() override
    {
        EntityBaseTest::SetUp();
        // A skip or fatal failure in the base SetUp does not end this one, so it has to be asked
        // for before the database is used.
        if (IsSkipped() || HasFatalFailure())
            return;
        const QString own = QString::number(m_nOwnNode);
        // The keys go in pairs, organisation 71 with solver 91 and 73 with 93, so a mix-up of the
        // two shows in the results.
        Db().ExecuteSQL(u"INSERT INTO Org (nOrg, gOrg, nUzlu, NazOrg) VALUES (71, 'G-ORG-71', %1, 'Hasiči'), "
                        "(73, 'G-ORG-73', %1, 'Město')"_s.arg(own));
        Db().ExecuteSQL(u"INSERT INTO Res (nRes, gRes, nUzlu, nOrg, NazRes) VALUES (91, 'G-RES-91', %1, 71, "
                        "'Odbor KŘ'), (93, 'G-RES-93', %1, 73, 'Radnice')"_s.arg(own));
        Param().SetCurZpr(5);
        m_shell.m_pMainWindow = &m_main;
        m_recorder.emplace();
    }
    void TearDown() override
    {
        // TearDown also runs after a SetUp that returned early; resetting an empty optional does
        // nothing. The recorder goes before the base takes down the document manager beneath it.
        m_recorder.reset();
        m_shell.m_pMainWindow = nullptr;
        EntityBaseTest::TearDown();
    }
    // Runs the command from the caller; the user's steps on the sheet once it shows.
    bool Run(CTrWizInsKu& command, std::function<void(CWizInsKu&)> steps)
    {
        // Must be queued before RunCommand, which returns only when the wizard has closed; the
        // wizard's own event loop fires the timer. The steps therefore have to end with Finish or
        // Cancel, or the test would hang.
        QTimer::singleShot(0, CaseObject(), [steps] {
            if (auto* sheet = dynamic_cast<CWizInsKu*>(QApplication::activeModalWidget()))
                steps(*sheet);
            else
                ADD_FAILURE() << "no wizard";
        });
        return CWizInsKu::RunCommand(command);
    }
    static QPushButton* Button(CWizInsKu& sheet, int id)
    {
        // Null when the control found is no push button, which is why Buttons tests the pointer
        // first.
        return qobject_cast<QPushButton*>(ZyrFindControl(&sheet, id));
    }
    // The enabled wizard buttons of the active page.
    static QString Buttons(CWizInsKu& sheet)
    {
        // The order is fixed as Back, Next, Finish, so the joined text can be compared directly: a
        // page with only Next enabled gives "Next".
        QStringList shown;
        for (const auto& [id, name] :
             {std::pair{kCmdWizBack, "Back"}, {kCmdWizNext, "Next"}, {kCmdWizFinish, "Finish"}})
            if (QPushButton* button = Button(sheet, id); button && button->isVisible() && button->isEnabled())
                shown << QString::fromLatin1(name);
        return shown.join(u',');
    }
    static QStringList Items(const QComboBox* combo)
    {
        QStringList items;
        for (int i = 0; i < combo->count(); ++i)
            items << combo->itemText(i);
        return items;
    }
    static void Grab(QWidget& widget, const QString& name)
    {
        // Pictures are saved only when the environment variable names a folder; an ordinary run
        // writes no files.
        if (const QString folder = qEnvironmentVariable("QELZYR_GRAB_DIR"); !folder.isEmpty())
            widget.grab().save(QDir(folder).filePath(name + u".png"_s));
    }

    CCommandRecorder m_main;
    CCommandRecorder m_caller;
    // Installed over the fixture's document manager for the test.
    std::optional<COpenRecorder> m_recorder;
};

// The three pages with their buttons: the solver page offers the own node's organisations and the chosen one's
// solvers and needs both; the kind page starts on the kind the caller gave; the event page needs the name and a
// readable date and time. Finish makes the real event's resolution with its event row, the windows reload and the
// resolution's form opens on it with its solver in the own node.
TEST_P(WizInsKuTest, ThePagesLeadToTheNewResolutionWhoseFormOpens)
{
    CTrWizInsKu command(&m_caller);
    // Zero asks for a simulated event, so the kind page should open with that button checked; the
    // steps then switch to the real one.
    command.SetStartValue(0);
    QStringList buttons, messages, organisations, solvers;
    bool simulatedFirst = false;
    QString date;
    const bool ok = Run(command, [&](CWizInsKu& sheet) {
        // Lets the pending events of the new window be handled before its buttons are read and its
        // picture is taken.
        QApplication::processEvents();
        buttons << Buttons(sheet);
        CWizInsOrgRowPage& solver = sheet.m_pageRes;
        organisations = Items(solver.Organisations());
        Grab(sheet, u"1410-resitel"_s);
        // Both fields are empty here, yet only the organisation's message appears, because the
        // page stops at its first refusal.
        Button(sheet, kCmdWizNext)->click();
        solver.Organisations()->setCurrentText(u"Hasiči"_s);
        solvers = Items(solver.Names());
        // The organisation is chosen now but the name is still blank, so this click brings the
        // second message.
        Button(sheet, kCmdWizNext)->click();
        messages << m_boxes.m_texts;
        // Cleared after copying, so that the texts added at the end are those of the event page
        // alone.
        m_boxes.m_texts.clear();
        solver.Names()->setEditText(u"Odbor KŘ"_s);
        Button(sheet, kCmdWizNext)->click();

        buttons << Buttons(sheet);
        simulatedFirst = sheet.m_pageTyp.Simulated()->isChecked();
        sheet.m_pageTyp.Real()->setChecked(true);
        Grab(sheet, u"1410-typ"_s);
        Button(sheet, kCmdWizNext)->click();

        buttons << Buttons(sheet);
        CWizInsKuKu& event = sheet.m_pageKu;
        // Read before the fields are changed: this is the start the page proposes by itself.
        date = event.Date()->text() + u' ' + event.Time()->text();
        Grab(sheet, u"1410-udalost"_s);
        // The name is still empty as well. The first Finish reports the name and the second, with
        // the name filled in, reports the time, which shows the order of the checks.
        event.Time()->setText(u"25:99"_s);
        Button(sheet, kCmdWizFinish)->click();
        event.Name()->setText(u"Povodeň"_s);
        Button(sheet, kCmdWizFinish)->click();
        event.Time()->setText(u"10:20"_s);
        event.Date()->setText(u"15.3.2026"_s);
        event.Evidence()->setText(u"E-7"_s);
        Button(sheet, kCmdWizFinish)->click();
        messages << m_boxes.m_texts;
    });
    EXPECT_TRUE(ok) << command.GetErrorText().toStdString();
    EXPECT_EQ(buttons, (QStringList{u"Next"_s, u"Back,Next"_s, u"Back,Next,Finish"_s}));
    EXPECT_EQ(organisations, (QStringList{u"Hasiči"_s, u"Město"_s}));
    EXPECT_EQ(solvers, QStringList{u"Odbor KŘ"_s});
    // Four refused clicks, four messages: two from the solver page and two from the event page.
    EXPECT_EQ(messages, (QStringList{u"Pole \"Název organizace řešitele\" není vyplněné !"_s,
                                     u"Pole \"Název řešitele\" není vyplněné !"_s,
                                     u"Pole \"Název řešení mimořádné události\" není vyplněné !"_s,
                                     u"Do pole \"Čas začátku\" nebyl zadán čas správným  způsobem (hh:mm) !"_s}));
    EXPECT_TRUE(simulatedFirst);
    CZyrDateTime today;
    today.SetToday();
    // The date must be today's, while the time is checked by its shape only, as the clock moves on
    // between the wizard and this line. The date is escaped because a dot would match any
    // character in the pattern.
    EXPECT_TRUE(QRegularExpression(u"^%1 \\d{1,2}:\\d\\d$"_s.arg(QRegularExpression::escape(today.FormatDate())))
                    .match(date)
                    .hasMatch())
        << date.toStdString() << ": a new event starts now";
    const long key = command.GetNewMeasureKey();
    // The join returns a row only if the event row was made too, and the start is part of the
    // condition, so a wrong date or time gives an empty result. The columns read: real event,
    // solver 91, name, record number.
    EXPECT_EQ(Rows(u"SELECT a.KodReseni, a.nRes, a.NazAnPrj, u.IdeEvidUdal FROM AnPrj a JOIN Udal u ON u.nAnPrj = "
                   "a.nAnPrj WHERE a.nAnPrj = %1 AND a.DatZac = {ts '2026-03-15 10:20:00'}"_s.arg(key)),
              QStringList{u"1|91|Povodeň|E-7"_s});
    // Comparing the whole list shows that each window was told to reload exactly once and got no
    // other command.
    EXPECT_EQ(m_main.m_commands, QStringList{u"%1:0"_s.arg(kCmdReload)});
    EXPECT_EQ(m_caller.m_commands, QStringList{u"%1:0"_s.arg(kCmdReload)});
    EXPECT_EQ(OpenedWithContext(*m_recorder), QStringList{u"%1|own|%2|0|91|0"_s.arg(kTplMimUdalForm).arg(key)});
}

// A user bound to one solver is offered that solver alone and types no other; a cancel makes nothing and opens
// nothing.
TEST_P(WizInsKuTest, ABoundUserGetsTheBoundSolverAloneAndACancelMakesNothing)
{
    CTestShellUser user;
    user.AddRight(CZyrUser::kSolver, 93);
    ZyrSetUser(&user);
    CTrWizInsKu command(&m_caller);
    command.SetStartValue(1);
    // Deliberately not the bound solver 93: if this default got through, the page would show
    // "Odbor KŘ" instead of "Radnice".
    command.SetUserDefault(91);
    QStringList organisations, solvers;
    // Both flags start with the value the test does not expect, so steps that never ran cannot
    // pass.
    bool editable = true;
    bool real = false;
    const bool ok = Run(command, [&](CWizInsKu& sheet) {
        CWizInsOrgRowPage& solver = sheet.m_pageRes;
        organisations = Items(solver.Organisations());
        // The current text comes first and the items after it, hence "Radnice" twice in the
        // expectation: selected, and the only one offered.
        solvers << solver.Names()->currentText() << Items(solver.Names());
        editable = solver.Organisations()->isEditable() || solver.Names()->isEditable();
        // Nothing was typed; the page can be left because its single organisation and single name
        // are already selected.
        Button(sheet, kCmdWizNext)->click();
        real = sheet.m_pageTyp.Real()->isChecked();
        ZyrSendCommand(&sheet, kCmdCancel);
    });
    // The user is a local object, so the global pointer is cleared before the object goes out of
    // scope, and ahead of the expectations.
    ZyrSetUser(nullptr);
    EXPECT_FALSE(ok);
    EXPECT_EQ(organisations, QStringList{u"Město"_s});
    EXPECT_EQ(solvers, (QStringList{u"Radnice"_s, u"Radnice"_s}));
    EXPECT_FALSE(editable);
    EXPECT_TRUE(real) << "the caller's real event";
    // The fixture adds no such row, so a count of zero shows that the cancelled wizard stored
    // nothing.
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM AnPrj"_s), QStringList{u"0"_s});
    EXPECT_TRUE(m_main.m_commands.isEmpty() && m_caller.m_commands.isEmpty());
    EXPECT_TRUE(m_recorder->m_opened.empty());
}

ZYR_INSTANTIATE_DATABASE_TESTS(WizInsKuTest);

} // namespace ZYR_UNITY_ID
} // namespace
