/*
 * Checks the report combo and the table of report codes behind it. For each group the combo is
 * attached to a chapter, its items are compared with the texts of the expected codes, and each
 * item is selected in turn to read its code back.
 */
#include "plan/documents/view/KodSestavy.h"

#include "framework/platform/values/PseudoNull.h"
#include "plan/view/PlanControlIds.h"
#include "product/entity/testkit/EntityTestSupport.h"

#include <QWidget>
#include <gtest/gtest.h>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// Each form's combo offers its own group's reports in order and no empty item; a chosen text stores its code and
// nothing chosen keeps the stored one.
TEST(KodSestavyTest, EachFormOffersItsGroupsReportsAndStoresTheirCodes)
{
    // The last group has no reports and shows that an unknown group gives an empty list.
    const struct
    {
        int group;
        QList<long> codes;
    } groups[] = {
        {kGroupMeasures, {0, 1, 2, 3, 4, 5, 6, 7, 8}},
        {kGroupForces, {100, 101, 102}},
        {kGroupMeans, {200}},
        {kGroupServices, {300, 301, 302, 303}},
        {4711, {}},
    };
    for (const auto& g : groups) {
        QWidget form;
        CRsKpObj chapter;
        // Code 3 belongs to the measures alone, so the other groups also prove that a stored code
        // missing from the list is kept.
        chapter.m_nKodSestavy = 3;
        CKodSestavyCb reports(u"KodSestavy"_s, &form);
        ASSERT_TRUE(reports.Attach(&form, kCtrlId, &chapter.m_nKodSestavy, &chapter, g.group));
        QStringList expected;
        for (const long code : g.codes)
            expected << CKodSestavy::GetText(code);
        EXPECT_EQ(ComboItems(reports), expected) << g.group;
        reports.setCurrentIndex(-1);
        EXPECT_EQ(reports.GetSelectedKey(), 3) << g.group;
        for (int item = 0; item < reports.count(); ++item) {
            reports.setCurrentIndex(item);
            EXPECT_EQ(reports.GetSelectedKey(), g.codes[item]) << g.group;
        }
    }
    // Texts are matched exactly: "05" followed by two spaces is code 5, with one space it is no
    // report.
    EXPECT_EQ(CKodSestavy::GetCode(u"04a Úkoly s uvedením všech zdrojů s uvedením pouze identifikace zdrojů"_s), 4);
    EXPECT_EQ(CKodSestavy::GetCode(u"05  Zdroje s uvedením všech parametrů"_s), 5);
    EXPECT_EQ(CKodSestavy::GetCode(u"05 Zdroje s uvedením všech parametrů"_s), kPseudoNullLong);
    EXPECT_EQ(CKodSestavy::GetText(9), QString());
    EXPECT_EQ(CKodSestavy::GetText(303), u"04 Služby bez smluvního zajištění"_s);
    // Caption and column are known without attaching.
    CKodSestavyCb unattached;
    EXPECT_EQ(unattached.GetCaptionId(), 4331);
    EXPECT_EQ(unattached.GetColumnName(), u"KodSestavy"_s);
}

} // namespace ZYR_UNITY_ID
} // namespace
