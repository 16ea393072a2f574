/*
 * Drives the search pages for means and services as a user would and checks the query that comes
 * out of them. The first test fills a fresh page for every row of its table, finishes it and
 * compares the template, the filter text, the overview number and the node scope of the list that
 * opens. The other two leave a page open and watch how its controls react to the chosen node and
 * overview. All of them rest on rows of two nodes, which Seed or the test itself inserts before a
 * page is shown.
 */
#include "registers/resources/view/search/WizQDzProstr.h"

#include "product/core/ids/QelCommandIds.h"
#include "product/core/ids/QelControlIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "query/view/QueryControlIds.h"
#include "query/view/testkit/WizQPageTestSupport.h"
#include "registers/resources/view/ResourcesControlIds.h"

#include <functional>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

class WizQDzProstrTest : public WizQPageTest
{
public:
    void Seed() override { InsertMeansOfTwoNodes(); }
};

TEST_P(WizQDzProstrTest, MeansComposeTheirTermsAndTheOverviewItsSetsAndScope)
{
    const struct
    {
        const char* name;
        int code;
        std::function<void(WizQDzProstrTest&)> fill;
        // Compared as exact text, so the doubled and trailing spaces around bracketed conditions
        // in the expected strings count too.
        QString filter;
        int templateId;
        long overview;
        // False in one case only: the catalogue of names, which keeps to the node scope even
        // though no node was chosen.
        bool allNodes;
    } cases[] = {
        {"means, nothing", kQryDzProstr, [](auto&) {}, QString(), kTplProstrList, 0, true},
        {"node and kind", kQryDzProstr,
         [](auto& t) {
             t.Pick(kNodeControl, u"Vlastní uzel"_s);
             t.Choose(kTypProstr, u"Auta"_s);
         },
         u"Prostr.nUzlu = %1 AND Typy.nTypu = 9001"_s.arg(m_nOwnNode), kTplProstrList, 0, true},
        {"names, codes and single prefixes", kQryDzProstr,
         [](auto& t) {
             // Semicolons do not split everywhere: "a;b" in kIdeNd becomes two prefixes joined by
             // OR, while "1;2" in kKodSkp stays the single prefix '1;2%'. Names match anywhere in
             // the text, are upper-cased and have their quotes doubled, so o'b becomes '%O''B%'.
             t.Type(kNazProstr, u"o'b"_s);
             t.Type(kKodSkp, u"1;2"_s);
             t.Type(kIdeNd, u"a;b"_s);
             t.Type(kNazCzCpa, u"voda"_s);
         },
         u" ({fn UCASE(Prostr.NazProstr)} LIKE '%O''B%' {escape '\\'})  AND {fn UCASE(Skp.KodSkp)} LIKE '1;2%' {escape "
         u"'\\'} AND  ({fn "
         "UCASE(Nd.IdeNd)} LIKE 'A%' {escape '\\'} OR {fn UCASE(Nd.IdeNd)} LIKE 'B%' {escape '\\'})  AND  ({fn "
         "UCASE(CzCpa.NazCzCpa)} LIKE "
         "'%VODA%' {escape '\\'}) "_s,
         kTplProstrList, 0, true},
        {"both TPKV boxes and vehicles", kQryDzProstr,
         [](auto& t) {
             t.Check(kJeTpkv);
             t.Check(kNeniTpkv);
             t.Check(kZajTech);
         },
         u"Prostr.JeTpkv = 'A' AND Prostr.JeTpkv = 'N' AND Prostr.JeZajTech = 'A'"_s, kTplProstrList, 0, true},
        {"sets without a name", kQryDzProstr, [](auto& t) { t.Choose(kOverview, u"Soupravy"_s); },
         u"ProstrNiz.NazProstr IS NOT NULL"_s, kTplProstrList, 11, true},
        {"sets: the name in the set or a component", kQryDzProstr,
         [](auto& t) {
             // The overview brings its own condition, and the name is then looked for in both
             // Prostr and ProstrNiz. The brackets around the two halves matter: AND binds tighter
             // than OR, so without them a component name alone would let a row past the IS NOT
             // NULL condition.
             t.Choose(kOverview, u"Soupravy"_s);
             t.Type(kNazProstr, u"a;b"_s);
         },
         u"ProstrNiz.NazProstr IS NOT NULL AND ( ({fn UCASE(Prostr.NazProstr)} LIKE '%A%' {escape '\\'} OR {fn "
         "UCASE(Prostr.NazProstr)} LIKE '%B%' {escape '\\'})  OR  ({fn UCASE(ProstrNiz.NazProstr)} LIKE '%A%' {escape "
         "'\\'} OR {fn "
         "UCASE(ProstrNiz.NazProstr)} LIKE '%B%' {escape '\\'}) )"_s,
         kTplProstrList, 11, true},
        {"catalogue of names keeps the node scope", kQryDzProstr,
         [](auto& t) { t.Choose(kOverview, u"Katalog názvů"_s); }, QString(), kTplProstrList, 20, false},
        {"parameters overview", kQryDzProstr, [](auto& t) { t.Choose(kOverview, u"Parametry prostředku"_s); },
         QString(), kTplProstrList, 9, true},
        {"services, nothing", kQryDzSluzby, [](auto&) {}, QString(), kTplSluzbyList, 0, true},
        {"services, node and name", kQryDzSluzby,
         [](auto& t) {
             t.Choose(kNodeControl, u"Vlastní uzel"_s);
             t.Type(kNazSluzby, u"o'pr"_s);
         },
         u"Sluzby.nUzlu = %1 AND {fn UCASE(Sluzby.NazSluzby)} LIKE '%O''PR%' {escape '\\'}"_s.arg(m_nOwnNode),
         kTplSluzbyList, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const SWizQOpened opened = FinishFilled(c.code, [&] { c.fill(*this); });
        EXPECT_EQ(opened.templateId, c.templateId);
        EXPECT_EQ(opened.filter, c.filter);
        EXPECT_EQ(opened.overviewKind, c.overview);
        EXPECT_EQ(opened.allNodes, c.allNodes);
    }
}

TEST_P(WizQDzProstrTest, TheKindsFollowTheNodeAndTheParameterOnlyItsOverview)
{
    ASSERT_NE(Show(kQryDzProstr), nullptr);
    ZyrSendCommand(m_pSheet.get(), kCmdClearPage);
    ExpectFollowsTheNode(kTypProstr, u"Auta"_s, u"Lodě"_s);
    // Checked before the overview is chosen, so that the later visibility can only come from that
    // choice.
    EXPECT_FALSE(Control(kNazTypuPar)->isVisible());
    Choose(kOverview, u"Parametry prostředku"_s);
    EXPECT_TRUE(Control(kNazTypuPar)->isVisible());
}

TEST_P(WizQDzProstrTest, TheServiceKindsAreThoseTheChosenNodesServicesUse)
{
    // Seed inserts means only; the services have to exist before the page is shown and its kinds
    // are compared.
    InsertServicesOfTwoNodes();
    ASSERT_NE(Show(kQryDzSluzby), nullptr);
    ZyrSendCommand(m_pSheet.get(), kCmdClearPage);
    ExpectFollowsTheNode(kTypSluzby, u"Doprava"_s, u"Ostraha"_s);
}

// Tests written with TEST_P run only for the parameters they are instantiated with, so the suite
// needs this line.
ZYR_INSTANTIATE_DATABASE_TESTS(WizQDzProstrTest);

} // namespace ZYR_UNITY_ID
} // namespace
