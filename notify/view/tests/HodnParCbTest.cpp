#include "notify/reports/view/HodnParCb.h"

#include "framework/platform/UserException.h"
#include "framework/platform/tests/support/TestDatabase.h"
#include "framework/ui/forms/ZyrDataExchange.h"
#include "framework/util/NumberText.h"
#include "notify/reports/RsHlasPar.h"
#include "product/entity/testkit/EntityTestSupport.h"

#include <QWidget>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

constexpr int kCombo = 9301;

// The value combos of a report parameter over the allowed values of two definitions.
class HodnParCbTest : public SeededEntityTest
{
protected:
    void SetUp() override
    {
        SeededEntityTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        Product().TestCore().TestParam().m_nOwnNode = 1;
        for (const char* sql :
             {"INSERT INTO SitPar (nSitPar, gSitPar, nUzlu, NazSitPar, KodSitPar) VALUES "
              "(7, 'G-SP-7', 1, 'Hladina', 1), (8, 'G-SP-8', 1, 'Průtok', 1)",
              "INSERT INTO SitParHodn (nSitParHodn, gSitParHodn, nUzlu, nSitPar, PorSitParHodn, HodnParNum) VALUES "
              "(60, 'G-V-60', 1, 7, 2, 20), (61, 'G-V-61', 1, 7, 1, 10.5), (62, 'G-V-62', 1, 8, 1, 3)"})
            ZyrDb().ExecuteSQL(QString::fromUtf8(sql));
    }
};

TEST_P(HodnParCbTest, TheNumberComboListsTheDefinitionsAllowedNumbersAndRefusesALetter)
{
    QWidget form;
    CZyrComboBox* combo = QelNewMember(QelComboSpecs::HodnParNum);
    combo->setParent(&form);
    CRsHlasPar row;
    row.m_nSitPar = 7;
    QString value;
    ASSERT_TRUE(combo->Bind(&form, kCombo, &value, &row));
    const QStringList items = ComboItems(*combo);
    ASSERT_EQ(items.size(), 3) << items.join(u'|').toStdString();
    EXPECT_TRUE(items[0].isEmpty());
    EXPECT_EQ(items[1], u"10,5"_s) << "shown in the user's layout";
    EXPECT_EQ(items[2], u"20"_s) << "only the definition's own values, in their order";

    // What the user types is taken on save: a letter is refused with a box, a number is kept as
    // decimal text.
    CDataExchange save(&form, true);
    m_boxes.m_texts.clear();
    combo->setEditText(u"abc"_s);
    EXPECT_THROW(combo->DoFieldExchange(&save, kCombo, value, &row), CUserException);
    EXPECT_EQ(m_boxes.m_texts.size(), 1);
    m_boxes.m_texts.clear();
    combo->setEditText(u"12,50"_s);
    EXPECT_NO_THROW(combo->DoFieldExchange(&save, kCombo, value, &row));
    EXPECT_TRUE(m_boxes.m_texts.isEmpty()) << m_boxes.m_texts.join(u'|').toStdString();
    StripTrailingZeros(value);
    EXPECT_EQ(value, u"12.5"_s) << "plain decimal text at the column's scale";
}

ZYR_INSTANTIATE_DATABASE_TESTS(HodnParCbTest);

} // namespace ZYR_UNITY_ID
} // namespace
