/*
 * Picks a node on a query page, types three search texts and checks the template, filter and node
 * settings that finishing yields.
 */
#include "product/core/ids/QelCommandIds.h"
#include "product/core/ids/QelControlIds.h"
#include "query/view/testkit/WizQPageTestSupport.h"
#include "registers/sites/view/SitesTemplateIds.h"

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

using WizQDzNeblatkyTest = WizQPageTest;

TEST_P(WizQDzNeblatkyTest, TheUnCodeAndTheClassAreSearchedAsTyped)
{
    ASSERT_NE(Show(kQryDzNeblatky), nullptr);
    ZyrSendCommand(m_pSheet.get(), kCmdClearPage);
    // Starts on the other node, so the own node in the filter must come from the choice made next.
    Param().SetCurNode(m_nOtherNode);
    Choose(kNodeControl, u"Vlastní uzel"_s);
    Type(kNazNebLatky, u"chlór"_s);
    Type(kKodUN, u"10a"_s);
    Type(kIdeTridy, u"2t"_s);
    const SWizQOpened opened = Finish();
    EXPECT_EQ(opened.templateId, kTplNebLatkyList);
    // The name matches anywhere in upper case; the other two match from the start as typed, so 10a
    // gives '10a%'.
    EXPECT_EQ(opened.filter, u"NebLatky.nUzlu = %1 AND {fn UCASE(NebLatky.NazNebLatky)} LIKE '%CHLÓR%' {escape '\\'} "
                             u"AND NebLatky.KodUN LIKE "
                             "'10a%' {escape '\\'} AND NebLatky.IdeTridy LIKE '2t%' {escape '\\'}"_s.arg(m_nOwnNode));
    EXPECT_TRUE(opened.allNodes);
    EXPECT_EQ(opened.curNode, 0);
}

ZYR_INSTANTIATE_DATABASE_TESTS(WizQDzNeblatkyTest);

} // namespace ZYR_UNITY_ID
} // namespace
