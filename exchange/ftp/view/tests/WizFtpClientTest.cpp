/*
 * Tests the sending wizard and the transfer's progress window without a server or a modal loop.
 * The wizard is filled, opened with Start and then worked through its real controls, and its
 * result is read from GetResult. The fixture supplies the settings file and the shell application
 * that the wizard and its command read.
 */
#include "exchange/ftp/view/WizFtpClient.h"

#include "exchange/ftp/TrWizFtpClient.h"
#include "exchange/ftp/view/ZyrFtpProgressStatus.h"
#include "exchange/view/ExchangeControlIds.h"
#include "exchange/view/ExchangeModule.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/testkit/ZyrUiTestSupport.h"
#include "framework/util/SystemFunctions.h"
#include "product/core/ids/QelControlIds.h"
#include "product/core/testkit/ShellAppTestSupport.h"

#include <QDate>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// Writes the server's label and address in the section the command reads. The same two texts are
// expected on the page below, so change them together.
QString WriteSettings(const QTemporaryDir& folder)
{
    const QString path = folder.filePath(u"QelZyr.INI"_s);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write("[Ftps]\r\nLabel=Výměnný server\r\nHost=127.0.0.1\r\n");
    return path;
}

class WizFtpClientTest : public ::testing::Test
{
protected:
    // The shell is set for the whole test because CWizFtpClient::Prepare asks for it to learn the
    // edition.
    void SetUp() override
    {
        QelRegisterExchangeModule();
        QelSetShellApp(&m_shell);
    }
    // Cleared here because m_shell is destroyed right after, and the global pointer would outlive
    // it.
    void TearDown() override { QelSetShellApp(nullptr); }

    // The order matters: the folder must exist before m_app's initialiser writes the settings into
    // it, and it is removed last, after the application object.
    QTemporaryDir m_folder;
    CUiTestApp m_app{WriteSettings(m_folder)};
    CTestShellApp m_shell;
};

// Gives null when the control is missing or is not a push button, so the caller has to check.
QPushButton* FinishButton(CZyrPropertySheetEx& sheet)
{
    return qobject_cast<QPushButton*>(ZyrFindControl(&sheet, kCmdWizFinish));
}

TEST_F(WizFtpClientTest, FinishNeedsAServerAndAFile)
{
    const struct
    {
        QString label;
        QString address;
        bool finish;
    } cases[] = {
        {.label = u"Výměnný server"_s, .address = u"127.0.0.1"_s, .finish = true},
        {.label = QString(), .address = u"127.0.0.1"_s, .finish = false},
        {.label = u"Výměnný server"_s, .address = QString(), .finish = false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE((c.label + u'|' + c.address).toStdString());
        // Warnings from an earlier case would spoil the count of exactly one below.
        m_app.m_messages.m_boxes.clear();
        CWizFtpClient wizard;
        wizard.AddPages();
        // The texts go in before Start, since the page decides about Finish when it becomes
        // active.
        wizard.m_pageSelFile.SetTexts(QString(), c.label, c.address);
        wizard.Start();
        QPushButton* finish = FinishButton(wizard);
        ASSERT_NE(finish, nullptr);
        EXPECT_EQ(finish->isEnabled(), c.finish);
        if (!c.finish)
            continue;
        finish->click();
        // The first click comes with an empty file name: the wizard must stay open and show one
        // warning. The second click, with a name filled in, ends it.
        EXPECT_NE(wizard.GetResult(), kCmdWizFinish);
        ASSERT_EQ(m_app.m_messages.m_boxes.size(), 1u);
        EXPECT_EQ(m_app.m_messages.m_boxes[0].text, u"Pole \"Název souboru\" není vyplněné !"_s);
        wizard.m_pageSelFile.FileNameEdit()->setText(u"/data/x.nst"_s);
        finish->click();
        EXPECT_EQ(wizard.GetResult(), kCmdWizFinish);
        EXPECT_EQ(wizard.m_pageSelFile.GetFileName(), u"/data/x.nst"_s);
    }
}

// The page shows the server of the settings; the TPKV edition proposes today's transfer file.
TEST_F(WizFtpClientTest, TpkvEditionProposesTodaysFile)
{
    const QString today = QDate::currentDate().toString(u"yyyy_MM_dd"_s);
    // The second case has an edition object with an empty name, so it covers an edition other than
    // TPKV rather than a missing one.
    const struct
    {
        QString edition;
        QString path;
    } cases[] = {
        {.edition = u"TPKV"_s, .path = QString::fromStdString(GetProgramFolder()) + u"TPKV/XXX_"_s + today + u".nst"_s},
        {.edition = QString(), .path = QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.edition.toStdString());
        m_shell.m_pEdition = std::make_unique<CTestProductVersion>(c.edition);
        CTrWizFtpClient command;
        // Has to run before Prepare, which copies the label and address out of the command.
        command.ReadServerInfo();
        CWizFtpClient wizard;
        wizard.Prepare(command);
        wizard.Start();
        EXPECT_EQ(wizard.m_pageSelFile.GetFileName(), c.path);
        const auto* label = qobject_cast<QLineEdit*>(ZyrFindControl(&wizard, kServerLabel));
        const auto* address = qobject_cast<QLineEdit*>(ZyrFindControl(&wizard, kServerAddress));
        ASSERT_TRUE(label && address);
        EXPECT_EQ(label->text(), u"Výměnný server"_s);
        EXPECT_EQ(address->text(), u"127.0.0.1"_s);
        EXPECT_TRUE(label->isReadOnly() && address->isReadOnly());
        // This is the sheet's own caption, which differs from the window title set on the page.
        EXPECT_EQ(wizard.windowTitle(), u"Nastavení přenosu dat."_s);
        // Pictures are saved only on request, into the folder the variable names. The edition in
        // the file name keeps the two cases apart.
        if (qEnvironmentVariableIsSet("ZYR_SCREENSHOTS"))
            wizard.grab().save(qEnvironmentVariable("ZYR_SCREENSHOTS") + u"/WizFtpClient"_s + c.edition + u".png"_s);
    }
}

// The transfer completes the caption of the program's progress window.
TEST_F(WizFtpClientTest, ProgressWindowTakesTheProtocol)
{
    std::unique_ptr<CZyrFtpProgressWindow> window = CZyrFtpProgressStatus::Create(u"Přenos na FTP server"_s);
    ASSERT_NE(window, nullptr);
    // Appends to the caption that was read back, so this covers GetCaption and SetCaption
    // together.
    window->SetCaption(window->GetCaption() + u" - TLSv1.3"_s);
    // The cast is valid because Create builds exactly this class.
    auto& status = static_cast<CZyrFtpProgressStatus&>(*window);
    ASSERT_NE(status.Window().GetWindow(), nullptr);
    EXPECT_EQ(status.Window().GetWindow()->windowTitle(), u"Přenos na FTP server - TLSv1.3"_s);
    window->SetText(u"Probíhá přenos souboru 'x.nst' ..."_s);
    window->SetRange(0, 5000);
    // 2500 of 5000 puts the bar at half for the picture.
    window->SetPos(2500);
    if (qEnvironmentVariableIsSet("ZYR_SCREENSHOTS"))
        status.Window().GetWindow()->grab().save(qEnvironmentVariable("ZYR_SCREENSHOTS") + u"/FtpProgress.png"_s);
}

} // namespace ZYR_UNITY_ID
} // namespace
