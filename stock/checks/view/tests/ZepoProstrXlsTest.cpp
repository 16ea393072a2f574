#include "framework/office/ZyrMsExcel.h"
#include "framework/office/tests/ExcelTestSupport.h"
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/controls/ZyrComboBox.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "product/core/ids/QelControlIds.h"
#include "product/entity/fields/NazUzluGidCb.h"
#include "product/entity/testkit/RegisterViewTest.h"
#include "product/entity/testkit/ViewTestKit.h"
#include "stock/checks/view/TrZepoProstrXls.h"
#include "stock/checks/view/ZepoProstrXlsPage.h"
#include "stock/view/StockControlIds.h"
#include "stock/view/StockModule.h"

#include <QDir>
#include <QLineEdit>
#include <QTemporaryDir>
#include <functional>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

const QString kHeads = u"KOD_CZCPA,SKP_1,JKPOV,NAZEV,NAZEV_NOVY,MJ,KOD_CPKW,KOD_CND,MAN_MJ,POM_MJ,KOEF_MAN_MJ,"
                       "KOEF_POM_MJ"_s;

// Nodes in the order "PorUzlu, NazUzlu": the other node (1) and this node (2). This node's register copy pairs two
// means of the other node and one of its own with reference means; one pairing of the other node has none.
class ZepoProstrXlsTest : public RegisterViewTest
{
protected:
    void SetUp() override
    {
        RegisterViewTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        QelRegisterStockModule();
        CZyrMsExcel::SetDefaultOpener([this](const QString& path) {
            m_handedOver << path;
            return true;
        });
        for (const char* table : {"ZepoKontSpar", "ZepoMatSpar", "ZepoProstrSpar", "ZepoMat", "ZepoProstr"})
            Exec(u"DELETE FROM "_s + QString::fromLatin1(table));
        Exec(u"UPDATE Uzle SET PorUzlu = 2 WHERE nUzlu = #"_s);
        Db().ExecuteSQL(u"UPDATE Uzle SET PorUzlu = 1 WHERE nUzlu = %1"_s.arg(m_nOtherNode));
        const QString own = Rows(u"SELECT gUzlu FROM Uzle WHERE nUzlu = "_s + QString::number(m_nOwnNode)).value(0);
        const QString other = Rows(u"SELECT gUzlu FROM Uzle WHERE nUzlu = "_s + QString::number(m_nOtherNode)).value(0);
        Exec(u"INSERT INTO ZepoProstr (nZepoProstr, gZepoProstr, nUzlu, NazProstr, IdeMJ, Jkpov, IdeCzCpa, KoefMJMan) "
             "VALUES (1, 'G-P-1', #, 'Deka', 'ks', '100', '01.1', '12.7000'), "
             "(2, 'G-P-2', #, 'Stan', 'm', '200', '01.2', NULL), (3, 'G-P-3', #, 'Lano', 'm', '300', '01.3', NULL)"_s);
        Exec(u"INSERT INTO ZepoProstrSpar (nZepoProstrSpar, gZepoProstrSpar, nUzlu, gUzluSpar, NazProstr, "
             "nZepoProstr) VALUES (10, 'G-PS-10', #, '"_s +
             other + u"', 'b-deka', 1), (11, 'G-PS-11', #, '"_s + other + u"', 'a-stan', 2), (12, 'G-PS-12', #, '"_s +
             other + u"', 'bez reference', NULL), (13, 'G-PS-13', #, '"_s + own + u"', 'lano', 3)"_s);
    }
    void TearDown() override
    {
        CZyrMsExcel::SetDefaultOpener({});
        RegisterViewTest::TearDown();
    }
    void Exec(QString sql) { Db().ExecuteSQL(sql.replace(u'#', QString::number(m_nOwnNode))); }

    using PageSteps = std::function<void(CZepoProstrXlsPage& page)>;
    bool Run(const PageSteps& steps = {})
    {
        m_boxes.m_texts.clear();
        m_opened.clear();
        m_handedOver.clear();
        CTrZepoProstrXls command;
        command.SetRunner([&](CZepoProstrXlsSheet& sheet) {
            sheet.Start();
            CZepoProstrXlsPage& page = sheet.m_page;
            static_cast<QLineEdit*>(page.GetControl(kSlozkaProtokolu))->setText(m_folder.path());
            if (steps)
                steps(page);
            ZyrSendCommand(&sheet, kCmdWizFinish);
            const int result = sheet.GetResult();
            if (result != kCmdWizFinish)
                ZyrSendCommand(&sheet, kCmdCancel);
            return result;
        });
        command.SetFolderOpener([this](const QString& folder) {
            m_opened << folder;
            return m_bFolderOpens;
        });
        return command.Execute();
    }
    QStringList Files() const { return QDir(m_folder.path()).entryList(QDir::Files, QDir::Name); }
    // The catalogue sheet of the workbook as the office suite reads it.
    QStringList Catalogue(const QString& name) const
    {
        QTemporaryDir work;
        return SheetsAsCsv(m_folder.filePath(name), work.path()).value(u"TPKV_KATALOG"_s);
    }

    QTemporaryDir m_folder;
    QStringList m_opened;
    QStringList m_handedOver;
    bool m_bFolderOpens = true;
};

// A folder the desktop does not open is told by the name of what should have shown it, with the folder.
TEST_P(ZepoProstrXlsTest, AFolderThatDoesNotOpenNamesTheFileManager)
{
    m_bFolderOpens = false;
    ASSERT_TRUE(Run());
    ASSERT_FALSE(m_boxes.m_texts.isEmpty());
    EXPECT_EQ(m_boxes.m_texts.front(),
              u"Nepodařilo se otevřít správce souborů v požadované složce !\n"_s + m_folder.path() + u'/');
}

// Every node gets its workbook in the nodes' order with only its own paired reference means; the folder is opened
// once and no workbook is left to show.
TEST_P(ZepoProstrXlsTest, AllNodesGetAWorkbookEachWithTheirOwnPairedMeans)
{
    ASSERT_TRUE(Run()) << m_boxes.m_texts.join(u'\n').toStdString();
    const int nodes = Rows(u"SELECT COUNT(*) FROM Uzle"_s).value(0).toInt();
    ASSERT_GE(nodes, 2);
    const QStringList files = Files();
    ASSERT_EQ(files.size(), nodes) << files.join(u' ').toStdString();
    EXPECT_EQ(files.mid(0, 2),
              (QStringList{u"Katalog_prostredku_001_Cizi_uzel.xlsx"_s, u"Katalog_prostredku_002_Vlastni_uzel.xlsx"_s}));
    EXPECT_EQ(m_opened, QStringList{m_folder.path() + u'/'});
    EXPECT_TRUE(m_handedOver.isEmpty()) << m_handedOver.join(u' ').toStdString();
    EXPECT_EQ(m_boxes.m_texts, QStringList{u"Byly úspěšně vytvořeny XLS katalogy věcných prostředků pro ochraňovatele "
                                           "!\n\nPočet vytvořených XLS katalogů: "_s +
                                           QString::number(nodes)});
    // A coefficient is one number cell, which the authority reads back with its decimal point.
    EXPECT_EQ(Catalogue(files[0]),
              (QStringList{kHeads, u"01.2,,200,Stan,,m,,,,,,"_s, u"01.1,,100,Deka,,ks,,,,,12.7,"_s}));
    EXPECT_EQ(Catalogue(files[1]), (QStringList{kHeads, u"01.3,,300,Lano,,m,,,,,,"_s}));
}

// One node chosen writes its one workbook; a node that is gone writes none; a workbook that cannot be saved ends the
// run, keeping what was written before it.
TEST_P(ZepoProstrXlsTest, OneNodeAMissingNodeAndAWorkbookThatCannotBeSaved)
{
    ASSERT_TRUE(Run([](CZepoProstrXlsPage& page) {
        auto* combo = static_cast<CZyrComboBox*>(page.GetControl(kNodeControl));
        combo->setCurrentIndex(combo->findText(u"Vlastní uzel"_s));
    }));
    EXPECT_EQ(Files(), QStringList{u"Katalog_prostredku_001_Vlastni_uzel.xlsx"_s});
    EXPECT_EQ(m_boxes.m_texts,
              QStringList{u"Byl úspěšně vytvořen XLS katalog věcných prostředků pro ochraňovatele !"_s});
    QFile::remove(m_folder.filePath(u"Katalog_prostredku_001_Vlastni_uzel.xlsx"_s));

    ASSERT_TRUE(Run([](CZepoProstrXlsPage& page) {
        auto* combo = static_cast<CZyrComboBox*>(page.GetControl(kNodeControl));
        combo->addItem(CNazUzluGidCb::kNotFoundPrefix + u"{zmizely}"_s);
        combo->setCurrentIndex(combo->count() - 1);
    }));
    EXPECT_TRUE(Files().isEmpty());
    EXPECT_EQ(m_boxes.m_texts, QStringList{u"Byly úspěšně vytvořeny XLS katalogy věcných prostředků pro ochraňovatele "
                                           "!\n\nPočet vytvořených XLS katalogů: 0"_s});
    EXPECT_EQ(m_opened, QStringList{m_folder.path() + u'/'});

    // A folder of the second workbook's name stands in its way.
    const QString second = m_folder.filePath(u"Katalog_prostredku_002_Vlastni_uzel.xlsx"_s);
    ASSERT_TRUE(QDir().mkdir(second));
    EXPECT_FALSE(Run());
    ASSERT_EQ(m_boxes.m_texts.size(), 1);
    EXPECT_TRUE(m_boxes.m_texts.first().contains(u"Nepodařilo se uložit soubor '"_s + second))
        << m_boxes.m_texts.first().toStdString();
    EXPECT_EQ(Files(), QStringList{u"Katalog_prostredku_001_Cizi_uzel.xlsx"_s});
    EXPECT_TRUE(m_opened.isEmpty());
    ASSERT_TRUE(QDir().rmdir(second));
}

// The page as it first opens.
TEST_P(ZepoProstrXlsTest, ThePageOpensWithAllNodesAndAFolder)
{
    CZepoProstrXlsSheet sheet;
    sheet.AddPages();
    sheet.Start();
    CZepoProstrXlsPage& page = sheet.m_page;
    EXPECT_EQ(static_cast<CZyrComboBox*>(page.GetControl(kNodeControl))->currentText(), CNazUzluGidCb::kAllNodesText);
    EXPECT_TRUE(static_cast<QLineEdit*>(page.GetControl(kSlozkaProtokolu))->text().endsWith(u'/'));
    GrabWindow(sheet, u"8658"_s);
    ZyrSendCommand(&sheet, kCmdCancel);
}

ZYR_INSTANTIATE_DATABASE_TESTS(ZepoProstrXlsTest);

} // namespace ZYR_UNITY_ID
} // namespace
