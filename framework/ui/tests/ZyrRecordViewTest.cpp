#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/ZyrCommandIds.h"
#include "framework/ui/ZyrEdit.h"
#include "framework/ui/ZyrFrameWnd.h"
#include "framework/ui/ZyrUiStrings.h"
#include "framework/ui/ZyrUser.h"
#include "framework/ui/tests/ZyrUiTestSupport.h"

#include <QApplication>
#include <map>

namespace {

class ZyrRecordViewTest : public UiDatabaseTest
{
protected:
    // The fixture list with the form of its first row open in a frame of its own.
    CFixtureForm* OpenForm(int nPersons)
    {
        CreateFixture(nPersons);
        OpenList(m_pList);
        EXPECT_TRUE(ZyrSendCommand(m_pList, kCmdDetail));
        CFixtureForm* form = Manager().m_pLastForm;
        EXPECT_NE(form, nullptr);
        QApplication::processEvents();
        return form;
    }

    static QLineEdit* Edit(CFixtureForm* form, int nId) { return dynamic_cast<QLineEdit*>(form->GetControl(nId)); }

    static void Retype(CFixtureForm* form, int nId, const QString& text)
    {
        QLineEdit* edit = Edit(form, nId);
        edit->selectAll();
        TypeInto(edit, text);
    }

    CFixtureList* m_pList = nullptr;
};

TEST_P(ZyrRecordViewTest, AFormFromTheListShowsItsRow)
{
    CFixtureForm* form = OpenForm(3);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(Manager().m_opened, std::vector<int>({CFixtureList::kDetailTemplate}));
    EXPECT_EQ(form->GetState(), CZyrRecordView::kBrowse);
    EXPECT_EQ(form->GetMasterList(), m_pList);
    EXPECT_EQ(form->GetMasterRow(), 0);
    EXPECT_EQ(Edit(form, CFixtureForm::kPrijmeni)->text(), "Dvořák 0001");
    EXPECT_EQ(Edit(form, CFixtureForm::kJmeno)->text(), "Jana");
    EXPECT_EQ(Edit(form, CFixtureForm::kDatNaroz)->text(), CZyrDateTime(1980, 5, 17).FormatDate());
    EXPECT_EQ(form->OrgCombo()->currentText(), "Hasičský záchranný sbor");
    EXPECT_EQ(form->OrgCombo()->count(), 2);
    EXPECT_EQ(m_pList->GetRelatedViews(), std::vector<CZyrRecordView*>({form}));
}

TEST_P(ZyrRecordViewTest, EnableRulesFollowTheRecordState)
{
    CFixtureForm* form = OpenForm(3);
    ASSERT_NE(form, nullptr);
    const std::vector<int> commands = {kCmdNew,    kCmdBeginEdit, kCmdSave,       kCmdRefresh,    kCmdCancelEdit,
                                       kCmdDelete, kCmdReload,    kCmdRecordNext, kCmdRecordPrev, kCmdCancel};
    auto enabled = [&] {
        std::vector<int> on;
        for (const int id : commands) {
            if (form->IsCommandEnabled(id))
                on.push_back(id);
        }
        return on;
    };
    const std::vector<int> browse = {kCmdNew, kCmdBeginEdit, kCmdRefresh, kCmdDelete, kCmdReload, kCmdRecordNext};
    const std::vector<int> pending = {kCmdSave, kCmdRefresh, kCmdCancelEdit, kCmdCancel};
    EXPECT_EQ(enabled(), browse);

    CRsOsoby source(&ZyrDb());
    ASSERT_TRUE(source.Open());
    struct Case
    {
        CZyrRecordView::EState state;
        std::function<void()> enter;
    };
    const std::vector<Case> cases = {
        {CZyrRecordView::kEdit, [&] { Retype(form, CFixtureForm::kJmeno, "Marie"); }},
        {CZyrRecordView::kNew, [&] { ZyrSendCommand(form, kCmdNew); }},
        {CZyrRecordView::kPasted, [&] { form->AddRecordFrom(&source, nullptr); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        c.enter();
        EXPECT_EQ(form->GetState(), c.state);
        EXPECT_EQ(enabled(), pending);
        EXPECT_TRUE(ZyrSendCommand(form, kCmdCancelEdit));
        EXPECT_EQ(form->GetState(), CZyrRecordView::kBrowse);
        EXPECT_EQ(enabled(), browse);
        EXPECT_EQ(Edit(form, CFixtureForm::kJmeno)->text(), "Jana");
    }

    // A user who may only read neither adds, edits, saves nor deletes.
    class CReader : public CZyrUser
    {
    public:
        QString GetLoginName() const override { return "ctenar"; }
        bool IsReadOnly(long, long) const override { return true; }
    } reader;
    ZyrSetUser(&reader);
    EXPECT_EQ(enabled(), std::vector<int>({kCmdRefresh, kCmdReload, kCmdRecordNext}));
    EXPECT_FALSE(m_pList->IsCommandEnabled(kCmdNew));
    EXPECT_FALSE(m_pList->IsCommandEnabled(kCmdDelete));
    ZyrSetUser(nullptr);
}

TEST_P(ZyrRecordViewTest, SavingAnEditReloadsAndSelectsTheRowInTheMasterList)
{
    CFixtureForm* form = OpenForm(3);
    ASSERT_NE(form, nullptr);
    ZyrSendCommand(m_pList, kCmdRecordLast);
    ZyrSendCommand(m_pList, kCmdRecordFirst);
    Retype(form, CFixtureForm::kJmeno, "Řehoř");
    ASSERT_EQ(form->GetState(), CZyrRecordView::kEdit);
    EXPECT_FALSE(ZyrSendCommand(form, kCmdRecordNext)) << "no moves while editing";
    EXPECT_TRUE(ZyrSendCommand(form, kCmdSave));
    EXPECT_EQ(form->GetState(), CZyrRecordView::kBrowse);
    EXPECT_EQ(Rows("SELECT Jmeno FROM Osoby WHERE nOsoby = 1"), QStringList({"Řehoř"}));
    // The owner list reloaded (20406) and selected the saved row (20423).
    EXPECT_EQ(m_pList->GetCellText(0, 2), "Řehoř");
    EXPECT_EQ(m_pList->GetCellText(0, 5), "Řehoř Dvořák 0001");
    EXPECT_EQ(m_pList->GetCurrentRow(), 0);
    EXPECT_EQ(m_pList->GetCurrentKey(), 1);
}

TEST_P(ZyrRecordViewTest, TheFormMovesAlongItsMasterList)
{
    CFixtureForm* form = OpenForm(3);
    ASSERT_NE(form, nullptr);
    EXPECT_FALSE(form->IsCommandEnabled(kCmdRecordPrev));
    EXPECT_TRUE(ZyrSendCommand(form, kCmdRecordNext));
    EXPECT_EQ(form->GetMasterRow(), 1);
    EXPECT_EQ(m_pList->GetCurrentRow(), 1);
    EXPECT_EQ(Edit(form, CFixtureForm::kPrijmeni)->text(), "Černý 0002");
    EXPECT_TRUE(ZyrSendCommand(form, kCmdRecordLast));
    EXPECT_EQ(Edit(form, CFixtureForm::kPrijmeni)->text(), "Procházka 0003");
    EXPECT_FALSE(form->IsCommandEnabled(kCmdRecordNext));
    EXPECT_TRUE(ZyrSendCommand(form, kCmdRecordFirst));
    EXPECT_EQ(Edit(form, CFixtureForm::kJmeno)->text(), "Jana");
}

TEST_P(ZyrRecordViewTest, DeletingMovesToTheNeighbourRowAndTheLastOneClosesTheFrame)
{
    CFixtureForm* form = OpenForm(2);
    ASSERT_NE(form, nullptr);
    CZyrFrameWnd* frame = form->GetParentFrame();
    Messages().m_answers = {IDNO};
    EXPECT_TRUE(ZyrSendCommand(form, kCmdDelete));
    EXPECT_EQ(Messages().m_boxes.back().text, ZyrUiString(kStrDeleteFormRecord));
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM Osoby").value(0), "2");

    Messages().m_answers = {IDYES};
    EXPECT_TRUE(ZyrSendCommand(form, kCmdDelete));
    EXPECT_EQ(Rows("SELECT nOsoby FROM Osoby"), QStringList({"2"}));
    EXPECT_EQ(m_pList->GetRowCount(), 1);
    EXPECT_EQ(Edit(form, CFixtureForm::kPrijmeni)->text(), "Černý 0002");
    EXPECT_TRUE(frame->isVisible());

    Messages().m_answers = {IDYES};
    EXPECT_TRUE(ZyrSendCommand(form, kCmdDelete));
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM Osoby").value(0), "0");
    EXPECT_EQ(m_pList->GetRowCount(), 0);
    EXPECT_FALSE(frame->isVisible());
}

TEST_P(ZyrRecordViewTest, TheListDeletesItsRowAfterTheQuestion)
{
    CreateFixture(3);
    OpenList(m_pList);
    ZyrSendCommand(m_pList, kCmdRecordNext);
    Messages().m_answers = {IDYES};
    EXPECT_TRUE(ZyrSendCommand(m_pList, kCmdDelete));
    EXPECT_EQ(Messages().m_boxes.back().text, ZyrUiString(kStrDeleteListRow));
    EXPECT_EQ(Rows("SELECT nOsoby FROM Osoby ORDER BY nOsoby"), QStringList({"1", "3"}));
    EXPECT_EQ(m_pList->GetRowCount(), 2);
    EXPECT_EQ(m_pList->GetCurrentRow(), 1);
    EXPECT_EQ(m_pList->GetCurrentKey(), 3);
}

ZYR_INSTANTIATE_DATABASE_TESTS(ZyrRecordViewTest);

} // namespace
