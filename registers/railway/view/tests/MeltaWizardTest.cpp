#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "product/core/ids/QelControlIds.h"
#include "product/entity/testkit/RegisterViewTest.h"
#include "product/entity/testkit/ViewTestKit.h"
#include "registers/railway/TrWizPrenMelta.h"
#include "registers/railway/view/RailwayControlIds.h"
#include "registers/railway/view/WizPrenMelta.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// What the user fills in on the page before Finish.
struct SAnswer
{
    int transfer;
    QString name;
    QString folder;
    QString start;
};

class MeltaWizardTest : public RegisterViewTest
{
protected:
    // The wizard answered and finished; true when the transfer ran and succeeded. The sheet's
    // result is kept.
    bool Run(const SAnswer& answer)
    {
        CTrWizPrenMelta command;
        m_boxes.m_texts.clear();
        return CWizPrenMelta::RunCommand(command, [&](CWizPrenMelta& sheet) {
            sheet.Start();
            GrabWindow(sheet, u"8456"_s);
            static_cast<QRadioButton*>(sheet.m_page.GetControl(answer.transfer))->setChecked(true);
            static_cast<QLineEdit*>(sheet.m_page.GetControl(kFileName))->setText(answer.name);
            static_cast<QLineEdit*>(sheet.m_page.GetControl(kCestaSouboru))->setText(answer.folder);
            static_cast<QLineEdit*>(sheet.m_page.GetControl(kDatPocatkuGvd))->setText(answer.start);
            ZyrSendCommand(&sheet, kCmdWizFinish);
            m_nResult = sheet.GetResult();
            if (m_nResult != kCmdWizFinish)
                ZyrSendCommand(&sheet, kCmdCancel);
            return m_nResult;
        });
    }
    QString File(const QString& name) const
    {
        QFile file(m_folder.filePath(name));
        return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : u"<none>"_s;
    }
    QString Folder() const { return m_folder.path() + u'/'; }

    QTemporaryDir m_folder;
    int m_nResult = 0;
};

// The page opens with today's date and the request export chosen; a field left empty keeps the
// page open with the framework's message and runs nothing.
TEST_P(MeltaWizardTest, EachFieldIsRequiredAndKeepsThePageOpen)
{
    {
        CWizPrenMelta sheet;
        sheet.AddPages();
        sheet.Start();
        EXPECT_TRUE(static_cast<QRadioButton*>(sheet.m_page.GetControl(kExportPozadavku))->isChecked());
        EXPECT_EQ(static_cast<QLineEdit*>(sheet.m_page.GetControl(kDatPocatkuGvd))->text(),
                  QDate::currentDate().toString(u"d.M.yyyy"_s));
        ZyrSendCommand(&sheet, kCmdCancel);
    }
    const struct
    {
        const char* name;
        SAnswer answer;
        QString message;
    } cases[] = {
        {"no name", {kExportPozadavku, {}, Folder(), u"5.3.2026"_s}, u"Pole \"Název souboru\" není vyplněné !"_s},
        {"no folder", {kExportObjizdky, u"vlaky"_s, {}, u"5.3.2026"_s}, u"Pole \"Cesta souboru\" není vyplněné !"_s},
        {"no date",
         {kImportJizdRadu, u"vlaky"_s, Folder(), {}},
         u"Pole \"Datum počátku platnosti GVD\" není vyplněné !"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(Run(c.answer));
        EXPECT_NE(m_nResult, kCmdWizFinish);
        EXPECT_EQ(m_boxes.m_texts.value(0), c.message);
        EXPECT_EQ(QDir(m_folder.path()).entryList(QDir::Files), QStringList{});
    }
}

// Finish runs the chosen transfer on the files of the folder and name, from the date typed.
TEST_P(MeltaWizardTest, FinishRunsTheChosenTransferOnTheNamedFiles)
{
    ASSERT_TRUE(m_folder.isValid());
    EXPECT_TRUE(Run({kExportPozadavku, u"vlaky"_s, Folder(), u"5.3.2026"_s}));
    EXPECT_EQ(m_boxes.m_texts, QStringList{u"Export dokončen OK."_s});
    EXPECT_EQ(File(u"vlaky.gvd"_s), u"05032026|09042027\r\n"_s);
    EXPECT_EQ(File(u"vlaky.hvl"_s), QString());

    EXPECT_TRUE(Run({kExportObjizdky, u"zavery"_s, Folder(), u"5.3.2026"_s}));
    EXPECT_EQ(m_boxes.m_texts, QStringList{u"Nebyly žádné záznamy pro export."_s});
    EXPECT_EQ(File(u"zavery.zdb"_s), QString());
    EXPECT_EQ(File(u"zavery.hvl"_s), u"<none>"_s);

    // A folder typed without its closing separator holds the files all the same.
    ASSERT_TRUE(QDir(m_folder.path()).mkdir(u"m"_s));
    EXPECT_TRUE(Run({kExportPozadavku, u"kv2"_s, m_folder.filePath(u"m"_s), u"5.3.2026"_s}));
    EXPECT_EQ(File(u"m/kv2.gvd"_s), u"05032026|09042027\r\n"_s);
    EXPECT_EQ(File(u"mkv2.gvd"_s), u"<none>"_s);
}

ZYR_INSTANTIATE_DATABASE_TESTS(MeltaWizardTest);

} // namespace ZYR_UNITY_ID
} // namespace
