#include "framework/ui/controls/ZyrRadio.h"

#include "framework/platform/values/PseudoNull.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/docview/ZyrDocument.h"
#include "framework/ui/docview/ZyrFrameWnd.h"
#include "framework/ui/testkit/ZyrUiTestSupport.h"

#include <QApplication>

namespace {
namespace ZYR_UNITY_ID {

constexpr int kFirst = 7601;
constexpr int kSecond = 7602;
constexpr int kFlag = 7603;
constexpr int kThird = 7604;
constexpr int kNextGroup = 7605;

// A radio group over the organisation key with a check box among its buttons and a radio
// button of another group after them.
class CRadioForm : public CZyrRecordView
{
public:
    CRadioForm()
    {
        SetLayout({
            {.id = kFirst, .field = ZyrFieldOf<CZyrRadio>, .column = "nOrg", .label = "Žádná"},
            {.id = kSecond, .field = ZyrFieldOf<CZyrRadio>, .label = "Krajský úřad"},
            {.id = kFlag, .field = ZyrCheckField, .column = "JeAktivni", .label = "Aktivní"},
            {.id = kThird, .field = ZyrFieldOf<CZyrRadio>, .label = "Hasičský záchranný sbor"},
            {.id = kNextGroup, .field = ZyrFieldOf<CZyrRadio>, .label = "Jiná skupina"},
        });
        CZyrRadio::MarkGroupStart(GetControl(kNextGroup));
    }
    bool PrepareRecordset(CZyrRecordset* pSet) override
    {
        static_cast<CRsFixOsoby*>(pSet)->Initialize();
        return true;
    }
    bool OnCommand(int nId, qintptr argument) override
    {
        if (nId == kCmdAccepted || nId == kCmdRefused)
            m_answers.push_back(nId);
        return CZyrRecordView::OnCommand(nId, argument);
    }
    CZyrRadio* Radio(int nId) const { return dynamic_cast<CZyrRadio*>(GetControl(nId)); }
    CRsFixOsoby* Person() const { return static_cast<CRsFixOsoby*>(GetRecordset()); }

    std::vector<int> m_answers;
};

class ZyrRadioTest : public UiDatabaseTest
{
};

TEST_P(ZyrRadioTest, TheGroupHoldsTheIndexOfItsCheckedButton)
{
    CreateFixture(2);
    CZyrParamCreate request;
    request.m_strFilter = "Osoby.nOsoby=2";
    auto* frame = new CZyrFrameWnd(CZyrFrameWnd::kFormFrame);
    CZyrDocument* document = frame->AdoptDocument(std::make_unique<CZyrDocument>(request));
    auto* form = new CRadioForm;
    frame->show();
    ASSERT_TRUE(document->OpenFormView(form, frame, std::make_unique<CRsFixOsoby>(&ZyrDb())));
    CZyrRadio* first = form->Radio(kFirst);

    // Members are numbered from 1 in their order; the check box takes no number and the radio
    // button that starts a group ends this one.
    EXPECT_EQ(first->GetMember(1), form->Radio(kSecond));
    EXPECT_EQ(first->GetMember(2), form->Radio(kThird));
    EXPECT_EQ(first->GetMember(3), nullptr);
    EXPECT_TRUE(form->Radio(kThird)->IsMember());

    QApplication::processEvents();
    form->grab().save("/tmp/iss9-radio.png");
    // Person 2 holds 1: the second button.
    EXPECT_TRUE(form->Radio(kSecond)->isChecked());
    EXPECT_FALSE(first->isChecked());

    form->Radio(kThird)->click();
    EXPECT_EQ(form->Person()->m_nOrg, 2);
    EXPECT_TRUE(form->Radio(kThird)->isChecked());
    EXPECT_FALSE(form->Radio(kSecond)->isChecked());
    EXPECT_EQ(form->m_answers, std::vector<int>({kCmdAccepted}));

    // The button that already holds the value: nothing is stored or sent.
    form->Radio(kThird)->click();
    EXPECT_TRUE(form->Radio(kThird)->isChecked());
    EXPECT_EQ(form->m_answers.size(), 1u);

    first->click();
    EXPECT_EQ(form->Person()->m_nOrg, 0);
    EXPECT_FALSE(first->IsUnchecked());

    // No value: no button is checked, and a save stores NULL.
    first->SetValueN();
    ASSERT_TRUE(first->UpdateValue(false));
    EXPECT_EQ(first->GetCheckedIndex(), -1);
    EXPECT_TRUE(first->IsUnchecked());
    ASSERT_TRUE(first->UpdateValue(true));
    EXPECT_EQ(form->Person()->m_nOrg, kPseudoNullLong);
    EXPECT_TRUE(form->Person()->IsFieldNull(&form->Person()->m_nOrg));
}

ZYR_INSTANTIATE_DATABASE_TESTS(ZyrRadioTest);

} // namespace ZYR_UNITY_ID
} // namespace
