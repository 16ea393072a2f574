#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/ZyrCommandIds.h"
#include "framework/ui/ZyrUiStrings.h"
#include "product/core/QelControlIds.h"
#include "product/entity/testkit/RegisterViewTest.h"
#include "registers/railway/RsVlakyVozidla.h"
#include "registers/railway/RsVlakyVozyTypy.h"
#include "registers/railway/view/RailwayControlIds.h"
#include "registers/railway/view/RailwayTemplateIds.h"
#include "registers/railway/view/VlakyVozidlaEd.h"
#include "registers/railway/view/VlakyVozidlaForm.h"
#include "registers/railway/view/VlakyVozyTypyEd.h"
#include "registers/railway/view/VlakyVozyTypyForm.h"

#include <QLineEdit>
#include <memory>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

class RollingStockFormTest : public RegisterViewTest
{
protected:
    void SetUp() override
    {
        RegisterViewTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        Param().SetCurNode(m_nOwnNode);
    }
    void SetText(CZyrRecordView* form, int id, const QString& text)
    {
        auto* edit = dynamic_cast<QLineEdit*>(form->GetControl(id));
        ASSERT_NE(edit, nullptr) << id;
        edit->setText(text);
    }
};

// A new series without its code is refused by the code's caption and stores nothing; with the
// code it is stored with its numbers.
TEST_P(RollingStockFormTest, ANewSeriesNeedsItsCode)
{
    auto* form = new CVlakyVozidlaFormAdd;
    ASSERT_TRUE(
        Open(form, kTplVlakyVozidlaFormAdd, std::make_unique<CRsVlakyVozidla>(), u"VlakyVozidla.nVlakyVozidla = 0"_s));
    ASSERT_EQ(form->GetState(), CZyrRecordView::kNew);
    SetText(form, kNazRadyVozidla, u"Eso"_s);
    SetText(form, kHmoVozidla, u"84000"_s);
    m_boxes.m_texts.clear();
    ZyrSendCommand(form, kCmdSave);
    EXPECT_EQ(m_boxes.m_texts, QStringList{u"Pole \"Řada\" není vyplněné !"_s});
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM VlakyVozidla"_s), QStringList{u"0"_s});

    SetText(form, kIdeRadyVozidla, u"363"_s);
    m_boxes.m_texts.clear();
    ZyrSendCommand(form, kCmdSave);
    EXPECT_TRUE(m_boxes.m_texts.isEmpty()) << m_boxes.m_texts.join(u'|').toStdString();
    EXPECT_EQ(Rows(u"SELECT IdeRadyVozidla, NazRadyVozidla, HmoVozidla, nUzlu FROM VlakyVozidla"_s),
              QStringList{u"363|Eso|84000|%1"_s.arg(m_nOwnNode)});
}

// A new car type without its code is refused by the code's caption and stores nothing.
TEST_P(RollingStockFormTest, ANewCarTypeNeedsItsCode)
{
    auto* form = new CVlakyVozyTypyFormAdd;
    ASSERT_TRUE(Open(form, kTplVlakyVozyTypyFormAdd, std::make_unique<CRsVlakyVozyTypy>(),
                     u"VlakyVozyTypy.nVlakyVozyTypy = 0"_s));
    ASSERT_EQ(form->GetState(), CZyrRecordView::kNew);
    SetText(form, kNazTypuVozu, u"Plošinový"_s);
    m_boxes.m_texts.clear();
    ZyrSendCommand(form, kCmdSave);
    EXPECT_EQ(m_boxes.m_texts, QStringList{u"Pole \"Typ\" není vyplněné !"_s});
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM VlakyVozyTypy"_s), QStringList{u"0"_s});

    SetText(form, kIdeTypuVozu, u"Res"_s);
    SetText(form, kNazOrgVyrobce, u"Tatravagónka"_s);
    m_boxes.m_texts.clear();
    ZyrSendCommand(form, kCmdSave);
    EXPECT_TRUE(m_boxes.m_texts.isEmpty()) << m_boxes.m_texts.join(u'|').toStdString();
    EXPECT_EQ(Rows(u"SELECT IdeTypuVozu, NazTypuVozu, NazOrgVyrobce FROM VlakyVozyTypy"_s),
              QStringList{u"Res|Plošinový|Tatravagónka"_s});
}

// Each rolling-stock member names its column, its caption, the list it picks from and its picker.
TEST_P(RollingStockFormTest, TheMembersNameTheirColumnCaptionListAndPicker)
{
    const struct
    {
        const SQelEditSpec& spec;
        QString column;
        QString caption;
        int lookup;
        int picker;
    } cases[] = {
        {QE::IdeRadyVozidla, u"IdeRadyVozidla"_s, u"Řada"_s, kTplVlakyVozidlaList, kPickIdeRadyVozidla},
        {QE::NazRadyVozidla, u"NazRadyVozidla"_s, u"Popis řady"_s, kTplVlakyVozidlaList, 0},
        {QE::IdeTypuVozu, u"IdeTypuVozu"_s, u"Typ"_s, kTplVlakyVozyTypyList, kPickIdeTypuVozu},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.column.toStdString());
        QWidget form;
        CRsVlakyVozidla series;
        std::unique_ptr<CZyrEdit> edit(QelNewMember(c.spec));
        auto* member = dynamic_cast<CQelEditMember*>(edit.get());
        ASSERT_NE(member, nullptr);
        ASSERT_TRUE(member->Bind(&form, kIdeRadyVozidla, &series.m_strIdeRadyVozidla, &series));
        EXPECT_EQ(member->GetColumnName(), c.column);
        EXPECT_EQ(ZyrUiString(member->GetCaptionId()), c.caption);
        EXPECT_EQ(member->GetLookupTemplateId(), c.lookup);
        EXPECT_EQ(member->GetLookupTargetId(), c.picker);
    }
}

ZYR_INSTANTIATE_DATABASE_TESTS(RollingStockFormTest);

} // namespace ZYR_UNITY_ID
} // namespace
