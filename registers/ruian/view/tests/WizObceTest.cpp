/*
 * Runs the two RÚIAN wizards through their own controls, looked up by id, and checks the folder
 * their page returns, the file names it lists and the web address it shows from the settings. The
 * fixture writes a settings file into a temporary folder, creates the test application on it and
 * registers the module in SetUp. A wizard must go through AddPages and Start before its controls
 * are used; a click on Finish then sets the result and puts the folder into its final form.
 */
#include "registers/ruian/view/WizObce.h"

#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/testkit/ZyrUiTestSupport.h"
#include "registers/ruian/view/RuianControlIds.h"
#include "registers/ruian/view/RuianModule.h"
#include "registers/ruian/view/WizAdresy.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// The path is returned even if the file can't be opened, so a failed write shows later, in the
// tests that look for the address. The local QFile closes on return, before the caller uses the
// path.
QString WriteSettings(const QTemporaryDir& folder, const QByteArray& text)
{
    const QString path = folder.filePath(u"QelZyr.INI"_s);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(text);
    return path;
}

class WizObceTest : public ::testing::Test
{
protected:
    void SetUp() override { QelRegisterRuianModule(); }

    // Must stay declared before m_app: members are initialized in order of declaration, and
    // m_app's initializer writes into this folder. They are destroyed in reverse, so the folder
    // outlives the application.
    QTemporaryDir m_folder;
    CUiTestApp m_app{WriteSettings(m_folder, "[RUIAN]\r\nWebAddress=https://example.test/ruian\r\n")};
};

TEST_F(WizObceTest, FinishGivesTheFolderEndedAndStartedByOneSeparator)
{
    struct Case
    {
        QString typed;
        QString folder;
    };
    // A missing separator is added at either end and a present one is not doubled: "X" becomes
    // "/X/". An empty folder stays empty and does not turn into "/".
    const Case cases[] = {
        {u"/data/ruian"_s, u"/data/ruian/"_s},
        {u"/data/ruian/"_s, u"/data/ruian/"_s},
        {u"X"_s, u"/X/"_s},
        {QString(), QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        CWizObce wizard;
        wizard.AddPages();
        wizard.Start();
        wizard.m_pageInfo.FolderEdit()->setText(c.typed);
        auto* finish = qobject_cast<QPushButton*>(ZyrFindControl(&wizard, kCmdWizFinish));
        ASSERT_NE(finish, nullptr);
        // Holds for the empty folder too: the page does not require one.
        EXPECT_TRUE(finish->isEnabled());
        // With a single page, a missing Next button is as good as a disabled one.
        auto* next = qobject_cast<QPushButton*>(ZyrFindControl(&wizard, kCmdWizNext));
        EXPECT_TRUE(!next || !next->isEnabled());
        finish->click();
        EXPECT_EQ(wizard.GetResult(), kCmdWizFinish);
        // The stored folder and the text in the field must agree after Finish.
        EXPECT_EQ(wizard.m_pageInfo.GetFolder(), c.folder);
        EXPECT_EQ(wizard.m_pageInfo.FolderEdit()->text(), c.folder);
    }
}

TEST_F(WizObceTest, ThePageNamesTheFilesAndTheDownloadPageOfTheSettings)
{
    CWizObce wizard;
    wizard.AddPages();
    wizard.Start();
    EXPECT_EQ(wizard.windowTitle(), u"Vložení obcí a obcí s rozš. půs. z RÚIAN"_s);
    const auto* hint = qobject_cast<QLabel*>(ZyrFindControl(&wizard, kRuianWebHint));
    ASSERT_NE(hint, nullptr);
    EXPECT_TRUE(hint->text().contains(u"https://example.test/ruian"_s)) << hint->text().toStdString();
    const auto* files = qobject_cast<QLabel*>(ZyrFindControl(&wizard, kRuianFiles));
    ASSERT_NE(files, nullptr);
    EXPECT_EQ(files->text(), u"UI_OBEC.csv\nUI_POU.csv\nUI_ORP.csv\nUI_OKRES.csv\nUI_VUSC.csv"_s);

    // A cancelled browser leaves the text; a chosen folder replaces it.
    wizard.m_pageInfo.FolderEdit()->setText(u"/data"_s);
    wizard.m_pageInfo.TakeChosenFolder(QString());
    EXPECT_EQ(wizard.m_pageInfo.FolderEdit()->text(), u"/data"_s);
    wizard.m_pageInfo.TakeChosenFolder(u"/home/ruian"_s);
    EXPECT_EQ(wizard.m_pageInfo.FolderEdit()->text(), u"/home/ruian"_s);
    if (qEnvironmentVariableIsSet("ZYR_SCREENSHOTS"))
        wizard.grab().save(qEnvironmentVariable("ZYR_SCREENSHOTS") + u"/WizObce.png"_s);
}

TEST_F(WizObceTest, TheAddressPageNamesItsThreeCodeLists)
{
    CWizAdresy wizard;
    wizard.AddPages();
    wizard.Start();
    EXPECT_EQ(wizard.windowTitle(), u"Vložení adresních míst z RÚIAN ve formátu CSV"_s);
    const auto* hint = qobject_cast<QLabel*>(ZyrFindControl(&wizard, kRuianWebHint));
    ASSERT_NE(hint, nullptr);
    EXPECT_TRUE(hint->text().contains(u"https://example.test/ruian"_s)) << hint->text().toStdString();
    // The address page uses the same control ids but leaves out UI_OKRES.csv and UI_VUSC.csv.
    const auto* files = qobject_cast<QLabel*>(ZyrFindControl(&wizard, kRuianFiles));
    ASSERT_NE(files, nullptr);
    EXPECT_EQ(files->text(), u"UI_OBEC.csv\nUI_POU.csv\nUI_ORP.csv"_s);
    wizard.m_pageInfo.FolderEdit()->setText(u"/data/ruian"_s);
    auto* finish = qobject_cast<QPushButton*>(ZyrFindControl(&wizard, kCmdWizFinish));
    ASSERT_NE(finish, nullptr);
    finish->click();
    EXPECT_EQ(wizard.GetResult(), kCmdWizFinish);
    EXPECT_EQ(wizard.m_pageInfo.GetFolder(), u"/data/ruian/"_s);
    if (qEnvironmentVariableIsSet("ZYR_SCREENSHOTS"))
        wizard.grab().save(qEnvironmentVariable("ZYR_SCREENSHOTS") + u"/WizAdresy.png"_s);
}

} // namespace ZYR_UNITY_ID
} // namespace
