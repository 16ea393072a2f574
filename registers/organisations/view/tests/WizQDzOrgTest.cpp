/*
 * Fills the wizard's query pages for organisations and for their structure, finishes the wizard
 * and compares what it opens: the list's template, its filter and its sort or kind of overview.
 * The table-driven tests take the same steps for each case: show the page, clear it, fill it,
 * finish. Filters are compared as whole strings, so spaces, parentheses and letter case in the
 * expected texts count. The last test puts the page in the map drawing wizard, where moving on
 * gives the next page and opens no list.
 */
#include "registers/organisations/view/search/WizQDzOrg.h"

#include "product/core/ids/QelCommandIds.h"
#include "product/core/ids/QelControlIds.h"
#include "query/view/QueryControlIds.h"
#include "query/view/testkit/WizQPageTestSupport.h"
#include "registers/organisations/RsOrg.h"
#include "registers/organisations/RsOrgStrukt.h"
#include "registers/organisations/view/OrganisationsControlIds.h"
#include "registers/organisations/view/OrganisationsTemplateIds.h"

#include <QPushButton>
#include <functional>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

class WizQDzOrgTest : public WizQPageTest
{
public:
    void SetUp() override
    {
        WizQPageTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        Db().ExecuteSQL(u"INSERT INTO Org (nOrg, gOrg, nUzlu, NazOrg, IdeOrg) VALUES (10, 'G-ORG-10', %1, 'Alfa', "
                        "'A')"_s.arg(m_nOwnNode));
        // Unit 3 lies under the root 1, and its outline R1.00001 continues the root's R1. The
        // searches for a unit, with or without its subunits, compare this outline.
        Db().ExecuteSQL(
            u"INSERT INTO OrgStrukt (nOrgStrukt, gOrgStrukt, nUzlu, nOrg, nOrgStruktVys, PorOrgStrukt, NazOrgStrukt, "
            "WbsOrgStrukt) VALUES (1, 'R1', %1, 10, NULL, 1, 'Struktura organizace', 'R1'), "
            "(3, 'U3', %1, 10, 1, 1, 'Odbor A', 'R1.00001')"_s.arg(m_nOwnNode));
    }
    void PickUnit(long unit)
    {
        CRsOrgStrukt units;
        ASSERT_NE(units.m_pOrg.get(), nullptr);
        units.m_pOrg->SetUsed();
        ReturnPick(kPickOrgStrukt, units, unit);
    }
};

TEST_P(WizQDzOrgTest, OrganisationsComposeTheirTermsAndTheOverviewChoosesTheList)
{
    // A doubled backslash in these literals is a single one in the filter. arg replaces a percent
    // sign followed by a digit, so %1 becomes the node while the LIKE patterns stay as they are.
    const struct
    {
        const char* name;
        std::function<void(WizQDzOrgTest&)> fill;
        QString filter;
        int templateId;
        long overview;
    } cases[] = {
        {"nothing", [](auto&) {}, QString(), kTplOrgExtList, 0},
        {"two names",
         [](auto& t) {
             t.Choose(kNodeControl, u"Vlastní uzel"_s);
             // A semicolon separates alternatives: a;b becomes two LIKE terms joined by OR, in
             // capitals because the column is upper-cased too.
             t.Type(kNazOrg, u"a;b"_s);
         },
         u"Org.nUzlu = %1 AND  ({fn UCASE(Org.NazOrg)} LIKE '%A%' {escape '\\'} OR {fn UCASE(Org.NazOrg)} LIKE '%B%' {escape '\\'}) "_s
             .arg(m_nOwnNode),
         kTplOrgExtList, 0},
        {"typed prefixes and towns",
         [](auto& t) {
             // The fields do not all match alike: ab has to begin IdeOrg and keeps its case, while
             // brno is looked for anywhere in the town as %BRNO%. The x;Y below gives two prefixes
             // joined by OR.
             t.Type(kIdeOrg, u"ab"_s);
             t.Type(kMisto, u"brno"_s);
             t.Type(kPSC, u"60"_s);
             t.Type(kIco, u"12"_s);
             t.Type(kDic, u"CZ"_s);
             t.Type(kUzivRozlis, u"x;Y"_s);
         },
         u"Org.IdeOrg LIKE 'ab%' {escape '\\'} AND  ({fn UCASE(Adresy.Misto)} LIKE '%BRNO%' {escape '\\'})  AND "
         u"Adresy.PSC LIKE '60%' {escape '\\'} AND "
         "Org.Ico LIKE '12%' {escape '\\'} AND Org.Dic LIKE 'CZ%' {escape '\\'} AND  (Org.UzivRozlis LIKE 'x%' {escape '\\'} OR Org.UzivRozlis LIKE 'Y%' {escape '\\'}) "_s,
         kTplOrgExtList, 0},
        {"contacts overview", [](auto& t) { t.Choose(kOverview, u"Se spojením na organizace"_s); }, QString(),
         kTplOrgExtSpojeList, 3},
        {"no building with the building overview",
         [](auto& t) {
             t.Choose(kOverview, u"S uvedením budovy k adrese sídla"_s);
             // The box alone makes the filter here; the overview chosen before it decides the
             // template.
             t.Check(kNoBuilding);
         },
         u"(Adresy.nAdresy IS NOT NULL AND OrgBud.NazBudovy IS NULL)"_s, kTplOrgExtBudList, 15},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(Show(kQryDzOrg), nullptr);
        // Cleared for each case, so that no condition of the previous one gets into this filter.
        ZyrSendCommand(m_pSheet.get(), kCmdClearPage);
        c.fill(*this);
        const SWizQOpened opened = Finish();
        EXPECT_EQ(opened.templateId, c.templateId);
        EXPECT_EQ(opened.filter, c.filter);
        EXPECT_TRUE(opened.allNodes);
        EXPECT_EQ(opened.overviewKind, c.overview);
    }
}

TEST_P(WizQDzOrgTest, TheStructureSearchesAPickedUnitOrTheOrganisationAndSortsByOutline)
{
    const struct
    {
        const char* name;
        std::function<void(WizQDzOrgTest&)> fill;
        QString filter;
        int templateId;
    } cases[] = {
        {"nothing", [](auto&) {}, QString(), kTplOrgStruktList},
        {"organisation and all functions",
         [](auto& t) {
             t.Type(kNazOrg, u"alf"_s);
             // Changes which list is opened and not the filter, which comes from the name alone.
             t.Check(kAllFunctions);
         },
         u"{fn UCASE(Org.NazOrg)} LIKE '%ALF%' {escape '\\'}"_s, kTplOrgStruktFunkceList},
        {"unit with its subunits, as the flag starts", [](auto& t) { t.PickUnit(3); },
         u"OrgStrukt.WbsOrgStrukt LIKE 'R1.00001%' {escape '\\'}"_s, kTplOrgStruktList},
        {"that unit only",
         [](auto& t) {
             t.PickUnit(3);
             // Without the subunits the prefix match on R1.00001 becomes an equality with the same
             // outline.
             t.Check(kSubunits, false);
         },
         u"OrgStrukt.WbsOrgStrukt = 'R1.00001'"_s, kTplOrgStruktList},
        {"a unit let go by a changed organisation",
         [](auto& t) {
             t.PickUnit(3);
             auto* edit = qobject_cast<QLineEdit*>(t.Control(kNazOrg));
             edit->setText(u"bet"_s);
             // setText does not emit textEdited, which Qt keeps for edits by the user, so the
             // signal is sent by hand. The expected filter then holds the new name and nothing of
             // unit 3.
             emit edit->textEdited(edit->text());
         },
         u"{fn UCASE(Org.NazOrg)} LIKE '%BET%' {escape '\\'}"_s, kTplOrgStruktList},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(Show(kQryDzOrgStrukt), nullptr);
        ZyrSendCommand(m_pSheet.get(), kCmdClearPage);
        // Comes after the clearing and before the fill, so that a case can still turn the flag
        // off.
        Check(kSubunits);
        c.fill(*this);
        const SWizQOpened opened = Finish();
        EXPECT_EQ(opened.templateId, c.templateId);
        EXPECT_EQ(opened.filter, c.filter);
        EXPECT_EQ(opened.sort, u"WbsOrgStrukt"_s);
    }
}

TEST_P(WizQDzOrgTest, InTheMapDrawingWizardThePageMovesOnWithItsConditionAndOpensNothing)
{
    m_pSheet = std::make_unique<CWizQMapDrawingSheet>();
    m_pSheet->SetQueryId(kQryDzOrg);
    m_pSheet->CreateQueryPage();
    CWizQPage* page = m_pSheet->GetQueryPage();
    ASSERT_NE(page, nullptr);
    page->SetNextPage(8436);
    m_pSheet->Start();
    EXPECT_FALSE(Control(kOverview)->isVisible());
    Choose(kNodeControl, u"Vlastní uzel"_s);
    Type(kNazOrg, u"alf"_s);
    // Emptied just before moving on, so that the last check is about OnWizardNext.
    m_recorder->m_opened.clear();
    EXPECT_EQ(page->OnWizardNext(), 8436);
    // The page hands its condition on as its caption text; here a single name also gets the
    // parentheses and the spaces around them.
    EXPECT_EQ(page->GetCaptionText(),
              u"Org.nUzlu = %1 AND  ({fn UCASE(Org.NazOrg)} LIKE '%ALF%' {escape '\\'}) "_s.arg(m_nOwnNode));
    EXPECT_EQ(page->GetTargetTemplateId(), kTplOrgExtList);
    EXPECT_TRUE(m_recorder->m_opened.empty());
}

ZYR_INSTANTIATE_DATABASE_TESTS(WizQDzOrgTest);

} // namespace ZYR_UNITY_ID
} // namespace
