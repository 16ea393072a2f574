/*
 * Drives the update wizard through Start instead of the modal Run, so that the tests can press its
 * buttons and read its page while it is open. The first test checks the columns, one row and when
 * Finish is enabled. The second removes rows step by step, each step building on the rows left by
 * the one before, down to an empty list. Both take the same four candidates.
 */
#include "exchange/update/view/WizFtpUpdate.h"

#include "exchange/update/TrWizFtpUpdate.h"
#include "exchange/view/ExchangeModule.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/lists/ListViewEx.h"
#include "framework/ui/testkit/ZyrUiTestSupport.h"
#include "product/core/testkit/ShellAppTestSupport.h"
#include "product/entity/QelEntityCaptions.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// The date is 05.03.2024 10:20 with the given second, and the note is made from the label, so a
// row's expected texts follow from the arguments.
CZyrUpdateSet Candidate(const QString& type, const QString& label, const QString& version, int second)
{
    CZyrUpdateSet set;
    set.m_strType = type;
    set.m_strLabel = label;
    set.m_strVersion = version;
    set.m_strNote = u"Poznámka "_s + label;
    set.m_tmDate.tm_year = 124;
    set.m_tmDate.tm_mon = 2;
    set.m_tmDate.tm_mday = 5;
    set.m_tmDate.tm_hour = 10;
    set.m_tmDate.tm_min = 20;
    set.m_tmDate.tm_sec = second;
    return set;
}

// Two sets share the label "Data kraje" and differ in version, which the test of removal needs to
// show that a label can stand for more than one set.
const QList<CZyrUpdateSet> kCandidates = {
    Candidate(u"DATA"_s, u"Data kraje"_s, u"1"_s, 30),
    Candidate(u"QELZYR"_s, u"Program"_s, u"8.31"_s, 0),
    Candidate(u"DATA"_s, u"Data kraje"_s, u"2"_s, 31),
    Candidate(u"NST"_s, u"Archiv obce"_s, u"1"_s, 1),
};

class WizFtpUpdateTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The date column's caption is the lists' common one.
        QelRegisterEntityCaptions();
        QelRegisterExchangeModule();
        QelSetShellApp(&m_shell);
    }
    // The shell is a member of the fixture and dies with it, so the global pointer is cleared
    // before that.
    void TearDown() override { QelSetShellApp(nullptr); }

    QTemporaryDir m_folder;
    // Takes its path from m_folder, which must therefore be declared, and so built, before it.
    CUiTestApp m_app{m_folder.filePath(u"QelZyr.INI"_s)};
    CTestShellApp m_shell;
};

// Gives null if the sheet has no such control or it isn't a button.
QPushButton* Button(CZyrPropertySheetEx& sheet, int nId)
{
    return qobject_cast<QPushButton*>(ZyrFindControl(&sheet, nId));
}

TEST_F(WizFtpUpdateTest, ThePageListsTheCandidatesAndFinishNeedsTheServer)
{
    const struct
    {
        QString label;
        QString address;
        bool finish;
    } cases[] = {
        {.label = u"Aktualizace"_s, .address = u"127.0.0.1; proxy = 10.0.0.1:3128"_s, .finish = true},
        {.label = QString(), .address = u"127.0.0.1"_s, .finish = false},
        {.label = u"Aktualizace"_s, .address = QString(), .finish = false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE((c.label + u'|' + c.address).toStdString());
        CWizFtpUpdate wizard;
        wizard.AddPages();
        // Comes before Start, so that the candidates are there when the list is filled.
        wizard.m_pageSelFile.SetTexts(c.label, c.address, kCandidates);
        wizard.Start();
        QPushButton* finish = Button(wizard, kCmdWizFinish);
        ASSERT_NE(finish, nullptr);
        EXPECT_EQ(finish->isEnabled(), c.finish);
        CWizFtpUpdateSelFile& page = wizard.m_pageSelFile;
        ASSERT_EQ(page.GetRowCount(), 4);
        const CListViewEx* list = page.GetList();
        QStringList header;
        // The Qt model counts columns from 0, while GetCellText below counts rows and columns from
        // 1.
        for (int column = 0; column < list->model()->columnCount(); ++column)
            header << list->model()->headerData(column, Qt::Horizontal).toString();
        EXPECT_EQ(header, (QStringList{u"Typ akt."_s, u"Co je určeno k aktualizaci"_s, u"Verze aktualizace"_s,
                                       u"Datum aktualizace"_s, u"Poznámka k aktualizaci"_s}));
        QStringList second;
        // Row 2 is the program, whose second is 0, so its date reads 05.03.2024 10:20:00.
        for (int column = 1; column <= 5; ++column)
            second << page.GetCellText(2, column);
        EXPECT_EQ(second,
                  (QStringList{u"QELZYR"_s, u"Program"_s, u"8.31"_s, u"05.03.2024 10:20:00"_s, u"Poznámka Program"_s}));
        EXPECT_EQ(wizard.windowTitle(), u"Nastavení přenosu dat."_s);
        // Pictures are saved only on request, through the environment variable that names their
        // folder, and just for the case with a complete server.
        if (c.finish && qEnvironmentVariableIsSet("ZYR_SCREENSHOTS")) {
            wizard.resize(900, 520);
            wizard.grab().save(qEnvironmentVariable("ZYR_SCREENSHOTS") + u"/WizFtpUpdate.png"_s);
        }
    }
}

// The button takes the selected rows, else the focused one, else the last; Finish keeps the
// candidates of the labels left, two of one label included.
TEST_F(WizFtpUpdateTest, RemovingRowsLeavesTheCandidatesOfTheLabelsLeft)
{
    CWizFtpUpdate wizard;
    wizard.AddPages();
    wizard.m_pageSelFile.SetTexts(u"Aktualizace"_s, u"127.0.0.1"_s, kCandidates);
    wizard.Start();
    CWizFtpUpdateSelFile& page = wizard.m_pageSelFile;
    QItemSelectionModel* selection = page.GetList()->selectionModel();
    // Takes away both the selection and the current row, so the button falls back to the last row,
    // "Archiv obce".
    selection->clear();
    selection->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    page.RemoveButton()->click();
    EXPECT_EQ(page.GetLabels(), (QStringList{u"Data kraje"_s, u"Program"_s, u"Data kraje"_s}));

    // Rows count from 0 here, so 0 and 2 are the two "Data kraje".
    page.SelectRow(0);
    // The Select flag adds this row to the one already selected instead of replacing it.
    selection->select(page.GetList()->model()->index(2, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    page.RemoveButton()->click();
    EXPECT_EQ(page.GetLabels(), QStringList{u"Program"_s});
    // After a removal a remaining row is selected, so a further click has something to act on.
    EXPECT_EQ(selection->selectedRows().size(), 1);

    QStringList kept;
    // One label keeps both sets that bear it, in the order of the candidates.
    for (const CZyrUpdateSet& set : CTrWizFtpUpdate::KeepByLabels(kCandidates, {u"Data kraje"_s}))
        kept << set.m_strVersion;
    EXPECT_EQ(kept, (QStringList{u"1"_s, u"2"_s}));

    selection->clear();
    // NoUpdate makes the row current without selecting it, which tries the focused row on its own.
    selection->setCurrentIndex(page.GetList()->model()->index(0, 0), QItemSelectionModel::NoUpdate);
    page.RemoveButton()->click();
    EXPECT_EQ(page.GetRowCount(), 0);
    // Another click on the empty list must change nothing.
    page.RemoveButton()->click();
    EXPECT_EQ(page.GetRowCount(), 0);
    // Finish is still accepted with no rows left.
    Button(wizard, kCmdWizFinish)->click();
    EXPECT_EQ(wizard.GetResult(), kCmdWizFinish);
}

} // namespace ZYR_UNITY_ID
} // namespace
