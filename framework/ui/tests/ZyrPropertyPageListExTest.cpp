/*
 * Checks a wizard page that edits a list of rows through a field beside it. Commands go to the
 * sheet and act on its active page, which moves between browsing, editing and a new row. A save
 * passes the field through DoDataExchange into the member and on to the list with StoreRow;
 * selecting a row takes the way back through LoadRow. Row numbers differ by call: SelectRow counts
 * from 0, GetCurrentRow and GetCellText from 1.
 */
#include "framework/ui/dialogs/ZyrPropertyPageListEx.h"

#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/ZyrUiStrings.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/dialogs/ZyrPropertySheetEx.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/forms/ZyrDataExchange.h"
#include "framework/ui/lists/ListViewEx.h"
#include "framework/ui/testkit/ZyrUiTestSupport.h"

#include <QFormLayout>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace {
namespace ZYR_UNITY_ID {

constexpr int kListPlace = 1501;
constexpr int kAddress = 1502;
constexpr int kCapAddress = 9721;

// The recipients of a message: an e-mail address per row, required.
class CRecipientsPage : public CZyrPropertyPageListEx
{
public:
    CRecipientsPage() : CZyrPropertyPageListEx(20510)
    {
        auto* form = new QFormLayout(this);
        // An empty widget that only marks the spot: the list takes over its id, as the first check
        // of the first test confirms.
        auto* place = new QWidget;
        ZyrSetControlId(place, kListPlace);
        form->addRow(place);
        m_pAddress = new QLineEdit;
        ZyrSetControlId(m_pAddress, kAddress);
        form->addRow(QStringLiteral("Adresa:"), m_pAddress);
        SetListCtrlId(kListPlace);
    }
    void DefineColumns() override { InsertColumn(kCapAddress, 0, 0); }
    // StoreRow and LoadRow must name the same column, and the first one is 1.
    void StoreRow() override { SetCurrentCellText(1, m_strAddress); }
    void LoadRow() override { m_strAddress = GetCurrentCellText(1); }
    void DoDataExchange(CDataExchange* pDX) override
    {
        // The exchange comes first, so on a save the check sees the text just typed and not the
        // member's old value.
        DDX_FieldText(pDX, kAddress, m_strAddress, nullptr);
        if (NeedsValidation())
            DDV_Required(pDX, m_strAddress, kCapAddress);
    }

    QLineEdit* m_pAddress;
    QString m_strAddress;
};

class PropertyPageListTest : public ::testing::Test
{
protected:
    // Members are built in the order they are declared, so m_app is there before the sheet and the
    // pages.
    PropertyPageListTest() : m_pPage(new CRecipientsPage), m_pLast(new CZyrPropertyPageEx(20511))
    {
        // The static runs its initializer once per process, so the caption is added a single time
        // however many tests use the fixture.
        [[maybe_unused]] static const bool captions = (ZyrAddStrings({{kCapAddress, QStringLiteral("Adresa")}}), true);
        m_sheet.AddPage(m_pPage);
        m_sheet.AddPage(m_pLast);
        m_sheet.Start();
    }
    void Type(const QString& text) { m_pPage->m_pAddress->setText(text); }
    int Active() const { return m_sheet.GetActivePage()->GetTemplateId(); }

    CUiTestApp m_app;
    CZyrPropertySheetEx m_sheet;
    CRecipientsPage* m_pPage;
    CZyrPropertyPageEx* m_pLast;
};

TEST_F(PropertyPageListTest, NewSaveSelectAndDeleteRows)
{
    ASSERT_TRUE(ZyrFindControl(m_pPage, kListPlace) == m_pPage->GetList());
    EXPECT_FALSE(m_pPage->HasData());
    ZyrSendCommand(&m_sheet, kCmdNew);
    Type(QStringLiteral("starosta@obec.cz"));
    ZyrSendCommand(&m_sheet, kCmdSave);
    ZyrSendCommand(&m_sheet, kCmdNew);
    Type(QStringLiteral("hzs@kraj.cz"));
    ZyrSendCommand(&m_sheet, kCmdSave);
    ASSERT_EQ(m_pPage->GetRowCount(), 2);
    EXPECT_EQ(m_pPage->GetCellText(1, 1), QStringLiteral("starosta@obec.cz"));
    EXPECT_EQ(m_pPage->GetCellText(2, 1), QStringLiteral("hzs@kraj.cz"));
    EXPECT_EQ(m_pPage->GetCurrentRow(), 2);
    EXPECT_TRUE(m_pPage->IsBrowse());

    // Selecting a row shows it; editing it and saving changes that row.
    m_pPage->SelectRow(0);
    EXPECT_EQ(m_pPage->GetCurrentRow(), 1);
    EXPECT_EQ(m_pPage->m_pAddress->text(), QStringLiteral("starosta@obec.cz"));
    ZyrSendCommand(&m_sheet, kCmdBeginEdit);
    Type(QStringLiteral("mistostarosta@obec.cz"));
    ZyrSendCommand(&m_sheet, kCmdSave);
    EXPECT_EQ(m_pPage->GetCellText(1, 1), QStringLiteral("mistostarosta@obec.cz"));
    EXPECT_EQ(m_pPage->GetRowCount(), 2);

    // New while editing asks whether to save first.
    ZyrSendCommand(&m_sheet, kCmdBeginEdit);
    Type(QStringLiteral("x@y.cz"));
    // The answer must be waiting before the command is sent, because the question comes up while
    // the command runs.
    m_app.m_messages.m_answers = {EZyrAnswer::No};
    ZyrSendCommand(&m_sheet, kCmdNew);
    EXPECT_EQ(m_app.m_messages.m_boxes.back().text, QStringLiteral("Přejete si zadané údaje uložit ?"));
    EXPECT_EQ(m_pPage->GetState(), CZyrPropertyPageEx::kNew);
    // Answering No drops the typed text and leaves the stored row as it was.
    EXPECT_EQ(m_pPage->GetCellText(1, 1), QStringLiteral("mistostarosta@obec.cz"));

    // Deleting rows; the last one gone, a new row starts at once.
    m_pPage->SetCellText(1, QStringLiteral("navic@obec.cz"));
    EXPECT_TRUE(m_pPage->IsBrowse());
    // Index 1 is the second of the three rows; after the delete the former third row moves up and
    // becomes current.
    m_pPage->SelectRow(1);
    ZyrSendCommand(&m_sheet, kCmdDelete);
    EXPECT_EQ(m_pPage->GetRowCount(), 2);
    EXPECT_EQ(m_pPage->GetCellText(2, 1), QStringLiteral("navic@obec.cz"));
    EXPECT_EQ(m_pPage->GetCurrentRow(), 2);
    ZyrSendCommand(&m_sheet, kCmdDelete);
    ZyrSendCommand(&m_sheet, kCmdDelete);
    EXPECT_EQ(m_pPage->GetRowCount(), 0);
    EXPECT_EQ(m_pPage->GetState(), CZyrPropertyPageEx::kNew);
    // No rows remain, yet the started new row counts as data; before the first New the same empty
    // list did not.
    EXPECT_TRUE(m_pPage->HasData());
}

TEST_F(PropertyPageListTest, NextSavesTheUnsavedRowOfAnEmptyListOrStays)
{
    ZyrSendCommand(&m_sheet, kCmdNew);
    // The required address is missing: the save fails and the page stays.
    ZyrSendCommand(&m_sheet, kCmdWizNext);
    EXPECT_EQ(Active(), 20510);
    EXPECT_EQ(m_app.m_messages.m_boxes.back().text, QStringLiteral("Pole \"Adresa\" není vyplněné !"));
    // The refused save left the new row open, so typing continues in it.
    Type(QStringLiteral("obec@obec.cz"));
    ZyrSendCommand(&m_sheet, kCmdWizNext);
    EXPECT_EQ(Active(), 20511);
    ASSERT_EQ(m_pPage->GetRowCount(), 1);
    EXPECT_EQ(m_pPage->GetCellText(1, 1), QStringLiteral("obec@obec.cz"));
}

} // namespace ZYR_UNITY_ID
} // namespace
