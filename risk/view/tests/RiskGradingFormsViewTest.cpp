#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/lists/ZyrListView.h"
#include "product/entity/testkit/EntityBaseTestSupport.h"
#include "product/entity/testkit/ViewTestKit.h"
#include "risk/codelists/RsKoefDopad.h"
#include "risk/codelists/RsMnoRok.h"
#include "risk/view/RiskControlIds.h"
#include "risk/view/RiskTemplateIds.h"
#include "risk/view/codelists/RiskCodeListForms.h"
#include "risk/view/codelists/RiskCodeLists.h"

#include <QComboBox>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// The forms and lists that grade threats, opened from the own node as the main tree opens them.
class RiskGradingFormsViewTest : public EntityBaseTest
{
protected:
    void SetUp() override
    {
        EntityBaseTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        Param().SetCurNode(m_nOwnNode);
    }
    // The boxes that saving the form shows, joined by "|".
    QString Save(CZyrRecordView* form)
    {
        m_boxes.m_texts.clear();
        ZyrSendCommand(form, kCmdSave);
        return m_boxes.m_texts.join(u'|');
    }
    static void StartNew(CZyrRecordView* form)
    {
        if (form->GetState() == CZyrRecordView::kBrowse)
            ZyrSendCommand(form, kCmdNew);
        ASSERT_EQ(form->GetState(), CZyrRecordView::kNew);
    }
};

// A frequency must be above zero and named.
TEST_P(RiskGradingFormsViewTest, TheFrequencyFormRefusesAFrequencyThatCannotGrade)
{
    CMnoRokForm* frequency = OpenView<CRsMnoRok>(new CMnoRokFormAdd, kTplMnoRokFormAdd, u"1 = 0"_s);
    ASSERT_NE(frequency, nullptr);
    StartNew(frequency);
    ::Type(*frequency, kMnoRok, u"0"_s);
    ::Type(*frequency, kNazMnoRok, u"Často"_s);
    EXPECT_EQ(Save(frequency), u"Pole \"Roční četnost\" musí být větší než nula !"_s);
    ::Type(*frequency, kMnoRok, u"10"_s);
    ::Type(*frequency, kNazMnoRok, QString());
    EXPECT_EQ(Save(frequency), u"Pole \"Název roční četnosti\" není vyplněné !"_s);
    ::Type(*frequency, kNazMnoRok, u"Často"_s);
    EXPECT_EQ(Save(frequency), QString());
    EXPECT_EQ(Rows(u"SELECT NazMnoRok FROM MnoRok"_s), QStringList{u"Často"_s});
}

// A coefficient needs its kind and a value above zero; the list shows its kind and orders by the
// group's order and name, the kind, the value as a number and the name.
TEST_P(RiskGradingFormsViewTest, TheCoefficientFormRefusesWhatCannotGradeAndTheListOrdersByGroupKindAndValue)
{
    CKoefDopadForm* coefficient = OpenView<CRsKoefDopad>(new CKoefDopadFormAdd, kTplKoefDopadFormAdd, u"1 = 0"_s);
    ASSERT_NE(coefficient, nullptr);
    StartNew(coefficient);
    ::Type(*coefficient, kRescueMeasures, u"Dvojnásobek"_s);
    EXPECT_EQ(Save(coefficient), u"Pole \"Typ\" není vyplněné !"_s);
    auto* kind = dynamic_cast<QComboBox*>(coefficient->GetControl(kKodKoefDopad));
    ASSERT_NE(kind, nullptr);
    kind->setCurrentIndex(kind->findText(u"Násobící"_s));
    ::Type(*coefficient, kKoefDopad, u"-1"_s);
    EXPECT_EQ(Save(coefficient), u"Pole \"Hodnota\" musí být větší než nula !"_s);
    ::Type(*coefficient, kKoefDopad, u"2"_s);
    EXPECT_EQ(Save(coefficient), QString());
    EXPECT_EQ(Rows(u"SELECT NazKoefDopad, KodKoefDopad FROM KoefDopad"_s), QStringList{u"Dvojnásobek|0"_s});
    CKoefDopadList* list = OpenView<CRsKoefDopad>(new CKoefDopadList, kTplKoefDopadList);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->GetRowCount(), 1);
    EXPECT_EQ(list->GetCellText(0, 2), u"Násobící"_s);
    m_frames.clear();

    ZyrDb().ExecuteSQL(
        u"INSERT INTO KoefSkup (nKoefSkup, nUzlu, NazKoefSkup, PorKoefSkup) VALUES (1, %1, 'B', 1), (2, %1, 'A', 2)"_s
            .arg(m_nOwnNode));
    ZyrDb().ExecuteSQL(
        u"INSERT INTO KoefDopad (nKoefDopad, nUzlu, NazKoefDopad, KodKoefDopad, KoefDopad, nKoefSkup) VALUES "
        "(10, %1, 'Z', 0, 1, 2), (11, %1, 'Y', 1, 1, 1), (12, %1, 'X', 0, 10, 1), (13, %1, 'W', 0, 9, 1), "
        "(14, %1, 'V', NULL, 1, NULL)"_s.arg(m_nOwnNode));
    list = OpenView<CRsKoefDopad>(new CKoefDopadList, kTplKoefDopadList);
    ASSERT_NE(list, nullptr);
    QStringList shown;
    for (int row = 0; row < list->GetRowCount(); ++row)
        shown << list->GetCellText(row, 1) + u'|' + list->GetCellText(row, 2) + u'|' + list->GetCellText(row, 4);
    EXPECT_EQ(shown, (QStringList{u"||V"_s, u"|Násobící|Dvojnásobek"_s, u"B|Násobící|W"_s, u"B|Násobící|X"_s,
                                  u"B|Dělící|Y"_s, u"A|Násobící|Z"_s}));
}

ZYR_INSTANTIATE_DATABASE_TESTS(RiskGradingFormsViewTest);

} // namespace ZYR_UNITY_ID
} // namespace
