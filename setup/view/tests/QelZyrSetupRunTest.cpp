/*
 * Runs the whole installer in-process against a small cabinet in a temporary folder, with a real
 * wizard driven by a timer and the message boxes recorded. The fixture prepares the medium and a
 * home, and Run starts the installer and answers the wizard. The cases then compare the log, the
 * installed files and the boxes. Where the updater matters, the log is also read back through its
 * own classes, so both sides of the format are checked together.
 */
#include "exchange/update/TrWizFtpUpdate.h"
#include "exchange/update/TrWizSetUpdate.h"
#include "framework/platform/tests/support/CaseObject.h"
#include "setup/QelZyrSetup.h"
#include "setup/testkit/ZyrSetCabinetWriter.h"
#include "setup/testkit/ZyrSetTestHome.h"
#include "setup/view/ZyrSetSheetEx.h"
#include "setup/view/ZyrSetWidgetPrompt.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// The screen's prompt with its boxes recorded instead of shown.
class CRecordingPrompt : public CZyrSetWidgetPrompt
{
public:
    // Kept as "caption: text", so one comparison covers both. Ask is not overridden and would
    // still open a real box.
    void ShowBox(const QString& text, const QString& caption) override { m_boxes << caption + u": "_s + text; }
    QStringList m_boxes;
};

QByteArray Read(const QString& path)
{
    QFile file(path);
    // The marker tells a file that cannot be opened from an empty one, which matters where a log
    // is expected to stay empty.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

bool WriteEmpty(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate);
}

// What the program's update reads from the log beside the installer.
struct SUpdateRead
{
    QString folder;
    QString error;
    bool installed = false;
    bool operator==(const SUpdateRead&) const = default;
};

void PrintTo(const SUpdateRead& read, std::ostream* out)
{
    *out << "folder " << read.folder.toStdString() << ", error " << read.error.toStdString() << ", installed "
         << read.installed;
}

SUpdateRead ReadAsTheUpdate(const QString& folder)
{
    // The update finds the log in its own folder, which here is the working one.
    const QString previous = QDir::currentPath();
    // Set before the change, so the working folder is put back on return and later cases do not
    // start in this one.
    const auto restore = qScopeGuard([&] { QDir::setCurrent(previous); });
    QDir::setCurrent(folder);
    CTrWizFtpUpdate command(nullptr);
    CTrWizSetUpdate set(&command, 0, CZyrUpdateSet());
    // The getters below give what this call found in the log, so it comes first.
    set.ReadSetupLog();
    return {set.GetNewFolder(), set.GetSetupError(), set.IsInstalled()};
}

// The installer as the program's update leaves it: beside its cabinets and its empty log, with the
// user's data folder in the test's own folder.
class QelZyrSetupRunTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_folder.isValid());
        m_strMedium = m_folder.path() + u"/UPDATE/"_s;
        m_home = std::make_unique<CZyrSetTestHome>(m_folder.path());
        ASSERT_TRUE(m_home->IsValid());
        m_strData = m_home->DataFolder();
        ASSERT_TRUE(QDir().mkpath(m_strMedium));
        // The installer is started beside a log that already exists and is empty; the run by hand
        // later checks that it still is.
        ASSERT_TRUE(WriteEmpty(m_strMedium + CTrWizSetUpdate::kLogName));
        CZyrSetCabinetWriter writer;
        // The literal is split because a hex escape takes every hex digit after it, and the E
        // would become part of it.
        writer.Add({"APL\\QelZyr", "\x7f"
                                   "ELF program"});
        ASSERT_FALSE(writer.Write(m_strMedium, u"QelZyr"_s, 1 << 20).isEmpty());
    }

    // Runs the installer with the arguments; the wizard is answered on its page by the action.
    void Run(const QStringList& arguments, const std::function<void(CZyrSetSheetEx&)>& answer)
    {
        // Queued before the installer starts, as InitInstance returns only after the wizard is
        // closed. The timer fires inside the wizard's own event loop, when the sheet is the active
        // modal widget.
        QTimer::singleShot(0, CaseObject(), [&] {
            auto* sheet = dynamic_cast<CZyrSetSheetEx*>(QApplication::activeModalWidget());
            ASSERT_NE(sheet, nullptr);
            answer(*sheet);
        });
        CQelZyrSetup setup(m_prompt, m_strMedium + CTrWizSetUpdate::kInstallerName);
        // The result is false after a successful installation too, so the cases judge success by
        // the log and the files.
        EXPECT_FALSE(setup.InitInstance(arguments));
    }

    QTemporaryDir m_folder;
    QString m_strMedium;
    std::unique_ptr<CZyrSetTestHome> m_home;
    QString m_strData;
    CRecordingPrompt m_prompt;
};

TEST_F(QelZyrSetupRunTest, TheUpdatesRunReportsTheNewFolderAndTheEnd)
{
    // The typed folder has no closing slash and the expected one has, which the page's normalising
    // adds. The bytes are given apart because the log holds č as the single byte E8, where UTF-8
    // would take two.
    const struct
    {
        const char* name;
        QString typed;
        QString folder;
        QByteArray folderBytes;
    } cases[] = {
        {"the default folder", QString(), m_strData + u"/QelZyr830Qmt/"_s, m_strData.toUtf8() + "/QelZyr830Qmt/"},
        {"a folder of Czech letters", m_strData + u"/Instalace č"_s, m_strData + u"/Instalace č/"_s,
         m_strData.toUtf8() + "/Instalace \xE8/"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one medium, so the log of the case before is emptied first.
        ASSERT_TRUE(WriteEmpty(m_strMedium + CTrWizSetUpdate::kLogName));
        // The word after -addpath ends the default folder's name: QelZyr830 becomes QelZyr830Qmt.
        // Only the folder page is shown, so Finish can be clicked at once.
        Run({u"log"_s, u"-addpath"_s, u"Qmt"_s}, [&](CZyrSetSheetEx& sheet) {
            if (!c.typed.isEmpty())
                sheet.findChild<QLineEdit*>(u"folder"_s)->setText(c.typed);
            sheet.button(QWizard::FinishButton)->click();
        });
        EXPECT_TRUE(QFileInfo(c.folder).isDir());
        const QByteArray log = Read(m_strMedium + CTrWizSetUpdate::kLogName);
        // The path has to be the first line and the bare OK the last; other lines may stand
        // between them.
        EXPECT_TRUE(log.startsWith("OK PATH: " + c.folderBytes + "\r\n")) << log.toStdString();
        EXPECT_TRUE(log.endsWith("\r\nOK \r\n")) << log.toStdString();
        EXPECT_EQ(ReadAsTheUpdate(m_strMedium), (SUpdateRead{c.folder, QString(), true}));
        EXPECT_EQ(Read(c.folder + u"QelZyr.version"_s), "8.30\n");
        EXPECT_TRUE(m_prompt.m_boxes.isEmpty()) << m_prompt.m_boxes.join(u'\n').toStdString();
    }
}

TEST_F(QelZyrSetupRunTest, TheWizardLeftIsReportedAsTheError)
{
    Run({u"log"_s, u"-addpath"_s, u"Qmt"_s}, [](CZyrSetSheetEx& sheet) { sheet.reject(); });
    // The whole log is compared: the error is its only line, with no path reported before it.
    EXPECT_EQ(Read(m_strMedium + CTrWizSetUpdate::kLogName), QByteArray("ERROR P\xF8"
                                                                        "ed\xE8"
                                                                        "asn\xE9 ukon\xE8"
                                                                        "en\xED u\x9Eivatelem!\r\n"));
    EXPECT_EQ(ReadAsTheUpdate(m_strMedium), (SUpdateRead{QString(), u"Předčasné ukončení uživatelem!"_s, false}));
    // Leaving the wizard must not create even the default target folder.
    EXPECT_FALSE(QFileInfo::exists(m_strData + u"/QelZyr830Qmt"_s));
    EXPECT_TRUE(m_prompt.m_boxes.isEmpty());
}

TEST_F(QelZyrSetupRunTest, ByHandTheLogIsLeftAloneAndTheEndIsShown)
{
    // Without arguments the wizard has three pages, so two steps lead from the introduction over
    // the folder to the final page.
    Run({}, [](CZyrSetSheetEx& sheet) {
        sheet.next();
        sheet.next();
        sheet.button(QWizard::FinishButton)->click();
    });
    EXPECT_EQ(Read(m_strMedium + CTrWizSetUpdate::kLogName), QByteArray());
    EXPECT_EQ(m_prompt.m_boxes, QStringList({u"Konec instalace: Aplikace 'QelZyr' byla úspěšně nainstalována !"_s}));
    // Without -addpath the default folder carries no ending.
    EXPECT_EQ(Read(m_strData + u"/QelZyr830/QelZyr.version"_s), "8.30\n");
}

TEST_F(QelZyrSetupRunTest, AMissingPackageIsNamedAndTheRunStillEnds)
{
    // Destroyed first on purpose: a plain assignment would build the new home while the old one
    // still stood, and tear the old one down last.
    m_home.reset();
    m_home = std::make_unique<CZyrSetTestHome>(m_folder.path(), QStringList{u"libgdal32"_s});
    ASSERT_TRUE(m_home->IsValid());
    Run({u"log"_s}, [](CZyrSetSheetEx& sheet) { sheet.button(QWizard::FinishButton)->click(); });
    EXPECT_EQ(m_prompt.m_boxes,
              QStringList{u"Chybějící balíčky: Pro správnou funkci programu chybí balíčky:\n\nlibgdal32"_s});
    // The missing package is only reported in a box; the log still ends as after a full
    // installation.
    EXPECT_TRUE(Read(m_strMedium + CTrWizSetUpdate::kLogName).endsWith("\r\nOK \r\n"));
}

} // namespace ZYR_UNITY_ID
} // namespace
