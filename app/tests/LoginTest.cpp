/*
 * Checks how Login turns the settings into two separate identities, the database login kept by the
 * core and the application's user, and how stored passwords are enciphered. The login dialog is
 * modal and blocks inside Login, so a test arms AnswerLoginDialog first and calls Login after it.
 * Message boxes are collected in m_boxes, which lets a test require either silence or one exact
 * text. The cipher is also tested alone, with right and wrong keys.
 */
#include "app/ZyrCommandLineInfo.h"
#include "app/ZyrLoginDialog.h"
#include "app/tests/AppTestSupport.h"
#include "framework/data/ZyrCore.h"
#include "framework/data/ZyrUser.h"
#include "framework/platform/tests/support/CaseObject.h"
#include "product/core/QelPasswordCipher.h"

#include <QApplication>
#include <QLineEdit>
#include <QStyle>
#include <QTimer>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// Fills the login dialog when it shows and ends it with OK, or cancels it.
void AnswerLoginDialog(const QString& name, const QString& password, bool ok, bool* shown)
{
    // The timer fires once an event loop runs: the dialog's own inside Login, or, if no dialog
    // came up, the processEvents that the test calls afterwards. The captures are copies, but
    // shown points to the caller's variable, which must still exist then.
    QTimer::singleShot(0, CaseObject(), [=] {
        auto* dialog = dynamic_cast<CZyrLoginDialog*>(QApplication::activeModalWidget());
        // Login showed no dialog, so shown keeps its false.
        if (!dialog)
            return;
        *shown = true;
        EXPECT_EQ(dialog->windowTitle(), u"Identifikace uživatele pro vstup do systému QELZYR"_s);
        // The whole caption fits the title bar beside its buttons.
        EXPECT_GT(dialog->width(), dialog->fontMetrics().horizontalAdvance(dialog->windowTitle()) +
                                       3 * dialog->style()->pixelMetric(QStyle::PM_TitleBarHeight));
        if (const QString grabs = qEnvironmentVariable("QELZYR_GRAB_DIR"); !grabs.isEmpty())
            dialog->grab().save(grabs + u"/login-dialog.png"_s);
        // The edits are found by object name, which is the control's id written as a decimal
        // number.
        dialog->findChild<QLineEdit*>(QString::number(CZyrLoginDialog::kNameEdit))->setText(name);
        auto* secret = dialog->findChild<QLineEdit*>(QString::number(CZyrLoginDialog::kPasswordEdit));
        EXPECT_EQ(secret->echoMode(), QLineEdit::Password);
        secret->setText(password);
        // Either call ends the modal loop and lets Login go on, so the fields are filled before
        // it.
        ok ? dialog->accept() : dialog->reject();
    });
}

QString Enciphered(const QString& password)
{
    const CTestKeys& keys = TestKeys();
    // The application under test deciphers this text again, so both have to use the same test
    // keys.
    return CQelPasswordCipher(keys.publicKey, keys.privateKey, keys.passphrase).EncryptPassword(password);
}

TEST(Login, EachModeSetsTheDatabaseLoginAndTheApplicationUserAsItSays)
{
    // dialogOk says how a dialog would be answered and has no effect where dialogShown is false.
    // The db fields are what the core must hold, the user fields what the application's user must
    // hold.
    struct Case
    {
        const char* title;
        Entries settings;
        bool dialogShown;
        bool dialogOk;
        bool result;
        QString dbUser;
        QString dbPassword;
        QString userName;
        QString userPassword;
        int automatic;
    };
    const QString secret = Enciphered(u"Tajné-9"_s);
    // An enciphered PwdSec wins over Pwd: the first case stores "stare" but expects "Tajné-9".
    // Under Ano without UserID the dialog's answer serves as both logins, under User as the
    // application's user alone. The mode is compared with its case, so "ano" counts as no mode and
    // Login succeeds with everything empty.
    const Case cases[] = {
        {"automatic with a stored enciphered password",
         {{u"Login"_s, u"Ano"_s}, {u"UserID"_s, u"zyr"_s}, {u"Pwd"_s, u"stare"_s}, {u"PwdSec"_s, secret}},
         false,
         false,
         true,
         u"zyr"_s,
         u"Tajné-9"_s,
         QString(),
         QString(),
         0},
        {"automatic with a plain password",
         {{u"Login"_s, u"Ano"_s}, {u"UserID"_s, u"zyr"_s}, {u"Pwd"_s, u"p"_s}},
         false,
         false,
         true,
         u"zyr"_s,
         u"p"_s,
         QString(),
         QString(),
         0},
        {"automatic without UserID asks",
         {{u"Login"_s, u"Ano"_s}},
         true,
         true,
         true,
         u"novak"_s,
         u"h1"_s,
         u"novak"_s,
         u"h1"_s,
         0},
        {"User asks; the database login is UserID's",
         {{u"Login"_s, u"User"_s}, {u"UserID"_s, u"zyr"_s}, {u"Pwd"_s, u"p"_s}},
         true,
         true,
         true,
         u"zyr"_s,
         u"p"_s,
         u"novak"_s,
         u"h1"_s,
         0},
        {"User without UserID has no database login",
         {{u"Login"_s, u"User"_s}},
         true,
         true,
         true,
         QString(),
         QString(),
         u"novak"_s,
         u"h1"_s,
         0},
        {"cancelled dialog ends the program",
         {{u"Login"_s, u"User"_s}},
         true,
         false,
         false,
         QString(),
         QString(),
         QString(),
         QString(),
         0},
        {"UserAD takes the process account",
         {{u"Login"_s, u"UserAD"_s}},
         false,
         false,
         true,
         QString(),
         QString(),
         u"jnovak"_s,
         QString(),
         1},
        {"UserAD with a domain",
         {{u"Login"_s, u"UserAD"_s}, {u"Domain"_s, u"KRAJ"_s}},
         false,
         false,
         true,
         QString(),
         QString(),
         u"KRAJ\\jnovak"_s,
         QString(),
         1},
        {"lower-case ano is no mode",
         {{u"Login"_s, u"ano"_s}, {u"UserID"_s, u"zyr"_s}},
         false,
         false,
         true,
         QString(),
         QString(),
         QString(),
         QString(),
         0},
        {"no mode", {}, false, false, true, QString(), QString(), QString(), QString(), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        QTemporaryDir folder;
        // A new application for each case, so no user or login carries over.
        CTestQelZyr app(folder, c.settings);
        bool shown = false;
        AnswerLoginDialog(u"novak"_s, u"h1"_s, c.dialogOk, &shown);
        EXPECT_EQ(app.Login(), c.result);
        EXPECT_EQ(shown, c.dialogShown);
        EXPECT_TRUE(app.m_boxes.m_texts.isEmpty()) << app.m_boxes.m_texts.join(u'\n').toStdString();
        EXPECT_EQ(app.GetCore()->GetUser(), c.dbUser);
        // For zyr with the password p the part reads ";UID=zyr;PWD=p".
        const QString credentials = app.GetCore()->GetUidPwdPart();
        // Without a database login the connect string keeps its own.
        EXPECT_EQ(credentials, c.dbUser.isEmpty() && c.dbPassword.isEmpty()
                                   ? QString()
                                   : u";UID="_s + c.dbUser + u";PWD="_s + c.dbPassword);
        // A user object exists even after a cancelled dialog; its name is then empty.
        ASSERT_NE(app.GetUser(), nullptr);
        EXPECT_EQ(app.GetUser()->GetName(), c.userName);
        EXPECT_EQ(app.GetUser()->GetPassword(), c.userPassword);
        EXPECT_EQ(app.GetUser()->GetAutomatic(), c.automatic);
        // Where no dialog came up, the answer is still waiting. It is run here, while shown
        // exists, and so cannot answer the dialog of the next case.
        QCoreApplication::processEvents();
    }
}

TEST(Login, TheUserOfALoginEndsWithTheApplication)
{
    {
        QTemporaryDir folder;
        CTestQelZyr app(folder, {});
        // Empty settings name no mode, so Login succeeds without asking.
        ASSERT_TRUE(app.Login());
        ASSERT_NE(app.GetUser(), nullptr);
        EXPECT_EQ(ZyrGetUser(), app.GetUser());
    }
    // The global accessor must give null after the application is gone, not a pointer to the
    // destroyed user.
    EXPECT_EQ(ZyrGetUser(), nullptr);
}

TEST(Login, AStoredPasswordThatCannotBeDecipheredEndsTheStartWithItsMessage)
{
    QTemporaryDir folder;
    CTestQelZyr app(folder, {{u"Login"_s, u"Ano"_s}, {u"UserID"_s, u"zyr"_s}, {u"PwdSec"_s, u"bm9uc2Vuc2U="_s}});
    // There is no fall-back to another login: the start fails and the message quotes the stored
    // text.
    EXPECT_FALSE(app.Login());
    EXPECT_EQ(app.m_boxes.m_texts,
              QStringList{u"[CZyrWinApp::Login::DecryptPsw()]:\nNepodařilo se dekódovat heslo 'bm9uc2Vuc2U='!"_s});
    EXPECT_EQ(app.m_boxes.m_kinds, std::vector<EZyrMessage>{EZyrMessage::Warning});
    // UserID was readable, yet the core gets no user, so a failed deciphering leaves no half-made
    // login.
    EXPECT_TRUE(app.GetCore()->GetUser().isEmpty());
}

TEST(Login, ACommandLineRunThatWouldNeedTheDialogFailsInsteadOfWaiting)
{
    QTemporaryDir folder;
    CTestQelZyr app(folder, {{u"Login"_s, u"User"_s}});
    // Parsed before Login, which has to know that this is a command line run.
    app.GetCommandLineInfo()->ParseCommandLine({u"transaction"_s, u"1386"_s});
    bool shown = false;
    // Armed with a cancel, so that a dialog shown by mistake is closed and does not hang the test.
    AnswerLoginDialog(QString(), QString(), false, &shown);
    EXPECT_FALSE(app.Login());
    QCoreApplication::processEvents();
    EXPECT_FALSE(shown);
    EXPECT_TRUE(app.m_boxes.m_texts.isEmpty());
    // The reason goes to the log, since a message box would wait for an answer just as the dialog
    // would.
    EXPECT_TRUE(app.Log().contains(u"nelze zobrazit přihlašovací dialog"_s)) << app.Log().toStdString();
}

TEST(PasswordCipher, StoredPasswordsSurviveTheRoundTripOnlyWithTheInstallationsKey)
{
    const CTestKeys& keys = TestKeys();
    const CQelPasswordCipher cipher(keys.publicKey, keys.privateKey, keys.passphrase);
    for (const QString& password : {u"123456789"_s, u"Žluťoučký kůň"_s, QString(30, u'x')}) {
        SCOPED_TRACE(password.toStdString());
        const QString text = cipher.EncryptPassword(password);
        // The length does not depend on the password: nine characters and thirty both give 172.
        // Without line breaks the text fits one line of the settings.
        EXPECT_EQ(text.size(), 172);
        EXPECT_FALSE(text.contains(u'\n') || text.contains(u'\r'));
        // Two texts of one password differ, so stored passwords can be compared only after
        // deciphering.
        EXPECT_NE(text, cipher.EncryptPassword(password)) << "each enciphering is randomised";
        EXPECT_EQ(cipher.DecryptPassword(text), password);
        const CQelPasswordCipher wrongPassphrase(keys.publicKey, keys.privateKey, u"87654321"_s);
        // A wrong passphrase gives an empty string, not garbled text.
        EXPECT_TRUE(wrongPassphrase.DecryptPassword(text).isEmpty());
    }
    // Thirty of these characters still pass above and thirty-one do not. Failure shows only as an
    // empty result, in both directions, so callers have to test for it.
    EXPECT_TRUE(cipher.EncryptPassword(QString(31, u'x')).isEmpty());
    EXPECT_TRUE(cipher.DecryptPassword(u"AAAA"_s).isEmpty());
    EXPECT_TRUE(CQelPasswordCipher(QString(), QString(), QString()).EncryptPassword(u"a"_s).isEmpty());
}

} // namespace ZYR_UNITY_ID
} // namespace
