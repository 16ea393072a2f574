/*
 * Drives the wizard that creates the program's tables on a server, through the same commands and
 * controls a user has. The wizard runs in its own event loop inside Execute, so a test queues its
 * steps first and calls Execute afterwards. The choice of a data source opened within a step is
 * answered the same way, by a call queued before the click. The steps check the page, texts and
 * offered buttons as they go; after Execute has returned, the test looks at the messages and at
 * the catalog read back from the target database.
 */
#include "app/seed/WizCreasql.h"

#include "app/seed/TrWizCreasql.h"
#include "app/seed/WizCreasqlConnection.h"
#include "app/seed/ZyrAdo.h"
#include "app/seed/tests/CreasqlTestSupport.h"
#include "app/seed/tests/SeedTestSupport.h"
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/platform/odbc/OdbcConnectString.h"
#include "framework/platform/tests/support/CaseObject.h"
#include "framework/platform/tests/support/TestDatabase.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "product/core/ids/QelControlIds.h"

#include <QApplication>
#include <QComboBox>
#include <QInputDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {
namespace ZYR_UNITY_ID {

// Takes the first visible top-level widget of the asked type and passes over hidden ones. The
// result is null when no such window is shown, so callers assert it before use.
template <typename Window> Window* ShownWindow()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* window = dynamic_cast<Window*>(widget); window && window->isVisible())
            return window;
    }
    return nullptr;
}

// Answers the data-source choice that the next "Vyhledat..." opens: the source whose name is
// given is picked, an empty name cancels.
void AnswerChoice(const QString& dataSource, const QString& screenshot = QString())
{
    // The click that opens the choice does not return until the choice is closed, so the answer
    // has to be queued beforehand and runs in the dialog's event loop. The lambda captures copies,
    // because the arguments are gone by then.
    QTimer::singleShot(0, CaseObject(), [=] {
        QInputDialog* choice = ShownWindow<QInputDialog>();
        ASSERT_NE(choice, nullptr);
        if (!screenshot.isEmpty())
            choice->grab().save(screenshot);
        if (dataSource.isEmpty()) {
            choice->reject();
            return;
        }
        auto* combo = choice->findChild<QComboBox*>();
        ASSERT_NE(combo, nullptr);
        // The blank and bracket after the name keep a longer name from matching: "abc" finds "abc
        // (..." but not "abcd (...".
        const int index = combo->findText(dataSource + QStringLiteral(" ("), Qt::MatchStartsWith);
        // A missing source is expected rather than asserted, so the step still goes on to accept
        // and the dialog does not stay open.
        EXPECT_GE(index, 0) << dataSource.toStdString();
        combo->setCurrentIndex(index);
        choice->accept();
    });
}

// The program on its embedded database, an empty PostgreSQL database behind a data source, and
// the wizard driven as a user does.
class WizCreasqlTest : public CreasqlProgramTest
{
protected:
    void SetUp() override
    {
        CreasqlProgramTest::SetUp();
        // A skip or a fatal failure in the base only marks the test and returns here, so it has to
        // be asked about before m_target is used.
        if (IsSkipped() || HasFatalFailure())
            return;
        // The login page takes user and password separately, so both are cut out of the target's
        // connect string.
        m_strUser = ConnectStringValue(m_target->ConnectString(), QStringLiteral("Uid"));
        m_strPassword = ConnectStringValue(m_target->ConnectString(), QStringLiteral("Pwd"));
    }

    // Runs the steps on the wizard once it is shown; a wizard the steps left open is cancelled.
    static void OnWizard(std::function<void(CWizCreasql&)> steps)
    {
        // Call this before Execute: the timer fires once the wizard's event loop runs. The steps
        // are copied into the timer, but whatever they reach through a captured pointer must live
        // until then.
        QTimer::singleShot(0, CaseObject(), [steps] {
            CWizCreasql* wizard = ShownWindow<CWizCreasql>();
            ASSERT_NE(wizard, nullptr);
            steps(*wizard);
            // A failed ASSERT leaves only the steps, not this lambda, so the wizard is closed here
            // in that case too and Execute can return.
            if (wizard->isVisible())
                wizard->reject();
        });
    }

    static int Page(const CWizCreasql& wizard) { return wizard.GetActivePage()->GetTemplateId(); }
    static QString Text(const CWizCreasql& wizard, int nId) { return ZyrGetWindowText(ZyrFindControl(&wizard, nId)); }
    static bool Checked(const CWizCreasql& wizard, int nId)
    {
        // The cast is unchecked and the result used at once, so nId must be a radio button that
        // the wizard holds.
        return static_cast<QRadioButton*>(ZyrFindControl(&wizard, nId))->isChecked();
    }
    // Back, Next and Finish as the sheet offers them.
    static QString Buttons(CWizCreasql& wizard)
    {
        // Gives one letter for each enabled command in the fixed order B, N, F: a middle page
        // reads "BN", the last one "BF".
        QString buttons;
        for (const auto& [id, name] : {std::pair{kCmdWizBack, 'B'}, {kCmdWizNext, 'N'}, {kCmdWizFinish, 'F'}}) {
            if (wizard.IsCommandEnabled(id))
                buttons += QLatin1Char(name);
        }
        return buttons;
    }
    static void Browse(CWizCreasql& wizard)
    {
        // Comes back only when the choice has been closed, so AnswerChoice goes first.
        static_cast<QPushButton*>(ZyrFindControl(&wizard, kBrowseFile))->click();
    }

    QString m_strUser;
    QString m_strPassword;
};

TEST_F(WizCreasqlTest, ThePagesLeadToTheServersTablesOnlyOverARecognisedConnection)
{
    // Read from the program's own SQLite file before the wizard runs; the server has to hold the
    // same structure afterwards.
    const QStringList expected = CatalogStructure(CatalogOf(SqliteConnectString(m_app.DatabaseFile())), true);
    OnWizard([this](CWizCreasql& wizard) {
        // A wrong page ends the steps here, since the controls looked up next belong to this one.
        ASSERT_EQ(Page(wizard), kDlgWizCreasqlIntro);
        EXPECT_EQ(wizard.windowTitle(), QStringLiteral("Vytvoření QELZYR na SQL databázi."));
        EXPECT_EQ(Buttons(wizard), QStringLiteral("N"));
        wizard.grab().save(QStringLiteral("/tmp/w17-1-intro.png"));
        ZyrSendCommand(&wizard, kCmdWizNext);

        ASSERT_EQ(Page(wizard), kDlgWizCreasqlLog);
        EXPECT_EQ(Buttons(wizard), QStringLiteral("BN"));
        auto* password = static_cast<QLineEdit*>(ZyrFindControl(&wizard, kIdcWizCreasqlPassword));
        EXPECT_EQ(password->echoMode(), QLineEdit::Password);
        static_cast<QLineEdit*>(ZyrFindControl(&wizard, kIdcWizCreasqlUser))->setText(m_strUser);
        password->setText(m_strPassword);
        wizard.grab().save(QStringLiteral("/tmp/w17-2-login.png"));
        ZyrSendCommand(&wizard, kCmdWizNext);

        // Without a connection only Back is offered, and Next sent otherwise does nothing.
        ASSERT_EQ(Page(wizard), kDlgWizCreasqlOdbc);
        EXPECT_EQ(Buttons(wizard), QStringLiteral("B"));
        ZyrSendCommand(&wizard, kCmdWizNext);
        EXPECT_EQ(Page(wizard), kDlgWizCreasqlOdbc);
        EXPECT_EQ(Text(wizard, kIdcWizCreasqlDataSource), QString());
        EXPECT_TRUE(Checked(wizard, kIdcWizCreasqlNotRecognised));
        wizard.grab().save(QStringLiteral("/tmp/w17-3-odbc-empty.png"));
        // A cancelled choice leaves the page without a connection.
        AnswerChoice(QString());
        Browse(wizard);
        EXPECT_EQ(Buttons(wizard), QStringLiteral("B"));
        AnswerChoice(m_strDataSource, QStringLiteral("/tmp/w17-3-odbc-choice.png"));
        Browse(wizard);
        EXPECT_EQ(Text(wizard, kIdcWizCreasqlDataSource), m_strDataSource);
        EXPECT_TRUE(Checked(wizard, kIdcWizCreasqlRecognised));
        EXPECT_FALSE(Checked(wizard, kIdcWizCreasqlNotRecognised));
        EXPECT_EQ(Buttons(wizard), QStringLiteral("BN"));
        wizard.grab().save(QStringLiteral("/tmp/w17-3-odbc.png"));
        ZyrSendCommand(&wizard, kCmdWizNext);

        ASSERT_EQ(Page(wizard), kDlgWizCreasqlEnd);
        EXPECT_EQ(Buttons(wizard), QStringLiteral("BF"));
        wizard.grab().save(QStringLiteral("/tmp/w17-4-end.png"));
        // Coming back closes the connection: the data source is chosen anew.
        ZyrSendCommand(&wizard, kCmdWizBack);
        ASSERT_EQ(Page(wizard), kDlgWizCreasqlOdbc);
        EXPECT_EQ(Text(wizard, kIdcWizCreasqlDataSource), QString());
        EXPECT_TRUE(Checked(wizard, kIdcWizCreasqlNotRecognised));
        EXPECT_EQ(Buttons(wizard), QStringLiteral("B"));
        AnswerChoice(m_strDataSource);
        Browse(wizard);
        ZyrSendCommand(&wizard, kCmdWizNext);
        ZyrSendCommand(&wizard, kCmdWizFinish);
        EXPECT_FALSE(wizard.isVisible());
    });

    CTrWizCreasql command(&CWizCreasql::Show, m_app.Folder());
    EXPECT_TRUE(command.Execute());
    // The whole list is compared: the success text is the only message, so neither the cancelled
    // choice nor the way back may have added one.
    EXPECT_EQ(m_app.m_messages.m_texts, QStringList{QStringLiteral("Byla vytvořena databáze QELZYR na DSN = '") +
                                                    m_strDataSource + QStringLiteral("' !")});
    EXPECT_EQ(CatalogStructure(CatalogOf(m_target->ConnectString()), false), expected);
}

TEST_F(WizCreasqlTest, ARefusedLoginOrACancelledWizardCreatesNothing)
{
    OnWizard([this](CWizCreasql& wizard) {
        ZyrSendCommand(&wizard, kCmdWizNext);
        static_cast<QLineEdit*>(ZyrFindControl(&wizard, kIdcWizCreasqlUser))->setText(m_strUser);
        // The added text makes the password wrong and brings in a semicolon and a closing brace,
        // characters with a meaning of their own in an ODBC connect string.
        static_cast<QLineEdit*>(ZyrFindControl(&wizard, kIdcWizCreasqlPassword))->setText(m_strPassword + "x;}");
        ZyrSendCommand(&wizard, kCmdWizNext);
        AnswerChoice(m_strDataSource);
        Browse(wizard);
        // The server's refusal is shown; the page has no data source and offers only Back.
        EXPECT_EQ(m_app.m_messages.m_texts.size(), 1);
        EXPECT_EQ(Text(wizard, kIdcWizCreasqlDataSource), QString());
        EXPECT_EQ(Buttons(wizard), QStringLiteral("B"));
        ZyrSendCommand(&wizard, kCmdCancel);
    });
    CTrWizCreasql command(&CWizCreasql::Show, m_app.Folder());
    EXPECT_FALSE(command.Execute());
    // The refused login and the cancel must leave the server database without a single table.
    EXPECT_TRUE(CatalogOf(m_target->ConnectString()).m_Tables.empty());
}

} // namespace ZYR_UNITY_ID
} // namespace
