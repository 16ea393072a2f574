/*
 * Checks the search page for groups, from the typed fields to the list it opens. The table test
 * compares the composed filter and the template, the next one hands the page to the shared check
 * of its fullest condition, and the last goes through picking a group from a list and coming back.
 * The pick shows that the condition depends on how a field was filled: typed text is a prefix, a
 * picked record an exact name.
 */
#include "registers/resources/view/search/WizQSkupiny.h"

#include "product/core/ids/QelCommandIds.h"
#include "product/core/ids/QelControlIds.h"
#include "query/view/QueryControlIds.h"
#include "query/view/testkit/WizQPageTestSupport.h"
#include "registers/resources/RsSkupiny.h"
#include "registers/resources/view/ResourcesTemplateIds.h"

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

class WizQSkupinyTest : public WizQPageTest
{
public:
    void Seed() override
    {
        // The identifiers differ in case, KS01 and ks02, so a picked record shows whether the page
        // keeps the stored spelling.
        ExecuteWithOwnNode({u"INSERT INTO Skupiny (nSkupiny, gSkupiny, nUzlu, IdeSkupiny, NazSkupiny) VALUES "
                            "(41, 'S1', %1, 'KS01', 'Krizový štáb'), (42, 'S2', %1, 'ks02', 'Povodňová komise')"_s});
    }
};

TEST_P(WizQSkupinyTest, EachPageComposesItsConditionAndOpensItsList)
{
    const QString node = QString::number(m_nOwnNode);
    const SWizQFinished<WizQSkupinyTest> cases[] = {
        {"groups: a typed identifier is an upper-cased prefix", kQrySkupiny,
         [](auto& t) { t.Type(kIdeSkupiny, u"ks'"_s); }, u"{fn UCASE(Skupiny.IdeSkupiny)} LIKE 'KS''%' {escape '\\'}"_s,
         kTplSkupinyList},
        {"groups: the contacts overview", kQrySkupiny,
         [](auto& t) {
             // The overview changes only the template; the filter holds nothing but the node.
             t.Choose(kNodeControl, u"Vlastní uzel"_s);
             t.Choose(kOverview, u"Spojení na osoby"_s);
         },
         u"Skupiny.nUzlu = %1"_s.arg(node), kTplSkupinyZdrojesilyspojeList},
    };
    ExpectEachFinished(cases);
}

TEST_P(WizQSkupinyTest, EveryPageRunsItsFullestConditionOverTheTablesOfItsAliases)
{
    ExpectFullestConditionsRun({
        {kQrySkupiny, u"Skupiny"_s},
    });
}

TEST_P(WizQSkupinyTest, APickedGroupIsSearchedByItsExactName)
{
    ASSERT_NE(Show(kQrySkupiny), nullptr);
    Choose(kNodeControl, u"Vlastní uzel"_s);
    Type(kIdeSkupiny, u"ks"_s);
    // Drops what was recorded so far, so the count of one below covers just the list opened by the
    // pick.
    m_recorder->m_opened.clear();
    ZyrSendCommand(m_pSheet->GetQueryPage(), kPickSkupiny);
    ASSERT_EQ(m_recorder->m_opened.size(), 1u);
    EXPECT_EQ(m_recorder->m_opened[0].templateId, kTplSkupinyList);
    EXPECT_EQ(m_recorder->m_opened[0].Filter(),
              u"Skupiny.nUzlu = %1 AND {fn UCASE(Skupiny.IdeSkupiny)} LIKE 'KS%' {escape '\\'}"_s.arg(m_nOwnNode));
    CRsSkupiny groups;
    ReturnPick(kPickSkupiny, groups, 42);
    EXPECT_EQ(Text(kIdeSkupiny), u"ks02"_s);
    EXPECT_EQ(Text(kNazSkupiny), u"Povodňová komise"_s);
    // The typed prefix 'KS%' is gone and the identifier ks02 adds no condition, although its field
    // is filled: after a pick only the exact name is searched, in its stored case.
    EXPECT_EQ(Finish().filter, u"Skupiny.nUzlu = %1 AND Skupiny.NazSkupiny = 'Povodňová komise'"_s.arg(m_nOwnNode));
}

ZYR_INSTANTIATE_DATABASE_TESTS(WizQSkupinyTest);

} // namespace ZYR_UNITY_ID
} // namespace
