/*
 * Exports two lists to Excel and reads the resulting workbook back. The fixture points TMPDIR at a
 * folder of its own and replaces the desktop's opener with one that only notes the path, so a test
 * learns from m_opened which workbook was written. One test goes through the frame's menu,
 * compares the temporary folder before and after and converts the workbook to PDF; the other sends
 * the export command straight to the list and looks at a single cell. Both need the program
 * started by SetUp and a current node set before the template opens.
 */
#include "app/ZyrClientDocManager.h"
#include "app/ZyrMultiDocTemplate.h"
#include "app/ZyrTemplateFrame.h"
#include "app/tests/AppTestSupport.h"
#include "framework/document/ZyrOfficeConverter.h"
#include "framework/document/ZyrWorkbook.h"
#include "framework/document/ZyrWorkbookXlsx.h"
#include "framework/office/ZyrMsExcel.h"
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/platform/tests/support/TestTools.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/lists/ZyrListView.h"
#include "framework/ui/testkit/FindChildOfClass.h"
#include "framework/util/ZyrFolders.h"
#include "product/core/QelParam.h"
#include "product/core/ids/QelTemplateIds.h"
#include "registers/persons/view/PersonsTemplateIds.h"
#include "stock/view/StockTreeItemIds.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QHeaderView>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QTest>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// The program's persons list exported through its menu, with the temporary folder and the
// desktop's opener of the test.
class ListExcelExportTest : public AppDatabaseTest
{
protected:
    void SetUp() override
    {
        AppDatabaseTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        m_strTmpDir = qgetenv("TMPDIR");
        // Changed before Start, so that the start already runs with the redirected folder.
        qputenv("TMPDIR", QFile::encodeName(m_temp.path()));
        // The opener outlives this call and captures the fixture, so TearDown has to replace it
        // before the fixture is gone. Returning true reports the file as opened, though nothing is
        // launched.
        CZyrMsExcel::SetDefaultOpener([this](const QString& path) {
            m_opened << path;
            return true;
        });
        ASSERT_NE(Start(), nullptr);
        const QString own = QString::number(QelGetParam()->GetOwnNode());
        // The two identifiers are chosen to be spoilt by a careless export: '007' would lose its
        // zeros as a number and '=A1' would become a formula. Every # is replaced by the own
        // node's number, so no other value here may contain that character.
        QString sql = u"INSERT INTO Osoby (nOsoby, gOsoby, nUzlu, Jmeno, Prijmeni, IdeOsoby) VALUES "
                      "(1, 'G-P-1', #, 'Jan', 'Novák', '007'), (2, 'G-P-2', #, 'Eva', 'Dvořáková', '=A1')"_s;
        App().GetDatabase()->ExecuteSQL(sql.replace(u'#', own));
    }
    void TearDown() override
    {
        // Only the persons list is closed here; where FindOpenFrame gives null, the delete does
        // nothing. A test that opens another template deletes its frame itself.
        if (!IsSkipped() && ZyrGetDocManager())
            delete Manager().FindTemplate(kTplOsobyList)->FindOpenFrame();
        CZyrMsExcel::SetDefaultOpener({});
        // A null array means that the variable was not set at all, which differs from set but
        // empty; putting back an empty value would not restore the first state.
        if (m_strTmpDir.isNull())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", m_strTmpDir);
        AppDatabaseTest::TearDown();
    }
    QStringList TempFiles() const
    {
        // The program's own and its process's folder inside it.
        QStringList files;
        // Absolute paths, so that the result can be compared with the paths handed to the opener.
        for (QDirIterator file(GetTempFolder(), QDir::Files, QDirIterator::Subdirectories); file.hasNext();)
            files << QFileInfo(file.next()).absoluteFilePath();
        return files;
    }
    // A look at a widget, when a folder for the grabs is given.
    static void Grab(QWidget* widget, const QString& name)
    {
        const QString folder = qEnvironmentVariable("QELZYR_GRAB_DIR");
        if (!folder.isEmpty())
            widget->grab().save(folder + u'/' + name + u".png"_s);
    }

    QTemporaryDir m_temp;
    QByteArray m_strTmpDir;
    QStringList m_opened;
};

TEST_P(ListExcelExportTest, ExportToExcelHandsOneWorkbookOfTheListToTheDesktop)
{
    QelGetParam()->SetCurNode(QelGetParam()->GetOwnNode());
    ASSERT_TRUE(Manager().OpenTemplate(kTplOsobyList, nullptr));
    CZyrTemplateFrame* frame = Manager().FindTemplate(kTplOsobyList)->FindOpenFrame();
    ASSERT_NE(frame, nullptr);
    // Qt gives a widget the keyboard focus only in the active window, so the frame is activated
    // and awaited before setFocus. The command states are updated last, with the list already
    // focused.
    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
    auto* list = FindChildOfClass<CZyrListView>(frame);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->GetRowCount(), 2);
    list->setFocus();
    frame->UpdateCommandStates();

    QMenu* file = nullptr;
    for (QAction* top : frame->menuBar()->actions()) {
        if (top->menu() && top->text() == u"&Soubor"_s)
            file = top->menu();
    }
    ASSERT_NE(file, nullptr);
    QAction* exportItem = nullptr;
    for (QAction* action : file->actions()) {
        if (action->text() == u"Export do MS Excel"_s)
            exportItem = action;
    }
    ASSERT_NE(exportItem, nullptr);
    EXPECT_TRUE(exportItem->isEnabled());
    Grab(frame, u"ListExcelExport-frame"_s);
    // The menu is opened just for the grab. popup returns at once, so the events are run by hand
    // to get it painted.
    file->popup(frame->mapToGlobal(QPoint(0, 0)));
    QApplication::processEvents();
    Grab(file, u"ListExcelExport-menu"_s);
    file->hide();

    // Listed before the trigger, so that files the start left there are not taken for the
    // export's.
    const QStringList before = TempFiles();
    exportItem->trigger();
    QApplication::processEvents();
    ASSERT_EQ(m_opened.size(), 1);
    EXPECT_TRUE(m_opened[0].endsWith(u".xlsx"_s));
    QStringList added = TempFiles();
    for (const QString& path : before)
        added.removeAll(path);
    // Equal lists mean exactly one new file, and that it is the one the opener received.
    EXPECT_EQ(added, m_opened) << "nothing but the workbook is left";
    EXPECT_TRUE(App().m_boxes.m_texts.isEmpty()) << App().m_boxes.m_texts.join(u'\n').toStdString();

    CZyrWorkbook book;
    ASSERT_TRUE(CZyrWorkbookXlsx::Read(m_opened[0], book));
    const CZyrWorksheet& sheet = *book.m_sheets[0];
    QStringList captions;
    QStringList texts;
    // Cells are keyed by row and column, both counted from 1. Row 1 holds the captions, every
    // later row the data.
    for (const auto& [position, cell] : sheet.m_cells)
        (position.first == 1 ? captions : texts) << cell.text;
    // Hidden columns are not exported: of 10 sections with 3 hidden, 7 captions are expected.
    EXPECT_EQ(captions.size(), list->horizontalHeader()->count() - list->horizontalHeader()->hiddenSectionCount());
    for (int column = 1; column <= int(captions.size()); ++column)
        EXPECT_TRUE(captions.contains(list->GetColumnCaptionAt(column)) || list->GetColumnCaptionAt(column).isEmpty());
    EXPECT_TRUE(texts.contains(u"Novák Jan"_s) && texts.contains(u"Dvořáková Eva"_s) && texts.contains(u"007"_s) &&
                texts.contains(u"=A1"_s))
        << texts.join(u',').toStdString();

    // The checks above read the workbook without the office suite; only the conversion below needs
    // it.
    if (CZyrOfficeConverter::Program().isEmpty())
        ZYR_MISSING_TOOL("the office suite (soffice) is not installed");
    QFile workbook(m_opened[0]);
    ASSERT_TRUE(workbook.open(QIODevice::ReadOnly));
    QString error;
    const std::optional<QByteArray> pdf = CZyrOfficeConverter::Convert(workbook.readAll(), u"xlsx"_s, u"pdf"_s, error);
    ASSERT_TRUE(pdf.has_value()) << error.toStdString();
    EXPECT_TRUE(pdf->startsWith("%PDF"));
    const QString folder = qEnvironmentVariable("QELZYR_GRAB_DIR");
    if (!folder.isEmpty()) {
        QFile out(folder + u"/ListExcelExport-sheet.pdf"_s);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(*pdf);
        // Closed before the other program starts, so that the whole PDF is on the disk when it
        // reads it.
        out.close();
        // The exit code is not looked at; the pictures are for a person to view and do not decide
        // the test.
        QProcess::execute(u"pdftoppm"_s,
                          {u"-png"_s, u"-r"_s, u"60"_s, out.fileName(), folder + u"/ListExcelExport-sheet"_s});
    }
    QFile::remove(m_opened[0]);
}

// "Příjmy po dokladech" writes its total price as a number of two places, as its count and its quantity.
TEST_P(ListExcelExportTest, TheDocumentsTotalPriceIsANumberOfTwoPlaces)
{
    AddReceiptOfTwoItems(*App().GetDatabase(), QelGetParam()->GetOwnNode());
    QelGetParam()->SetCurNode(QelGetParam()->GetOwnNode());
    // Set before the template opens, as if the user had come from this item of the tree.
    QelGetParam()->SetFromTreeItem({{0, kItemPrijmyPoDokladech, u"Příjmy po dokladech"_s}});
    ASSERT_TRUE(Manager().OpenTemplate(kTplEvidDoklPriList, nullptr));
    CZyrTemplateFrame* frame = Manager().FindTemplate(kTplEvidDoklPriList)->FindOpenFrame();
    ASSERT_NE(frame, nullptr);
    auto* list = FindChildOfClass<CZyrListView>(frame);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->GetRowCount(), 1);
    // The column is found by its SQL expression, so a changed caption does not matter here.
    const int total = list->FindColumn(u"sum(round(CenJednPresn * Mno, 2))"_s);
    ASSERT_GT(total, 0);
    EXPECT_EQ(list->GetCellText(0, total), u"37,29"_s);
    ZyrSendCommand(list, kCmdExportExcel);
    QApplication::processEvents();
    ASSERT_EQ(m_opened.size(), 1);
    CZyrWorkbook book;
    ASSERT_TRUE(CZyrWorkbookXlsx::Read(m_opened[0], book));
    const CZyrWorksheet& sheet = *book.m_sheets[0];
    int column = 0;
    // The list's column number cannot be used in the sheet, since hidden columns are left out:
    // with two hidden before it, column 7 of the list is column 5 of the sheet. The caption links
    // the two.
    for (const auto& [position, cell] : sheet.m_cells) {
        if (position.first == 1 && cell.text == list->GetColumnCaptionAt(total))
            column = position.second;
    }
    ASSERT_GT(column, 0);
    // Row 2 is the first data row, below the captions, and stands for row 0 of the list.
    const CZyrCell* price = sheet.Find(2, column);
    ASSERT_NE(price, nullptr);
    // A text cell "37,29" would look the same in the sheet, but could not be summed.
    EXPECT_EQ(price->kind, EZyrCellKind::Number) << price->text.toStdString();
    EXPECT_DOUBLE_EQ(price->number, 37.29);
    // Its two places are the cell's format.
    ASSERT_TRUE(price->format.numberFormat.has_value());
    EXPECT_TRUE(price->format.numberFormat->endsWith(u"0.00"_s)) << price->format.numberFormat->toStdString();
    delete frame;
    QFile::remove(m_opened[0]);
}

ZYR_INSTANTIATE_DATABASE_TESTS(ListExcelExportTest);

} // namespace ZYR_UNITY_ID
} // namespace
