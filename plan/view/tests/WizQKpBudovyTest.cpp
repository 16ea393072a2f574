/*
 * Fills the search wizard page that serves both buildings and stored substances, and compares the
 * SQL condition, the list template and the picker settings it produces. The query code passed to
 * the page decides which of the two it searches. Conditions are compared as literal text, so a
 * changed space or a changed order of terms fails a case. The rest covers lists that depend on the
 * node, values brought back by pickers, and the page inside the map drawing wizard.
 */
#include "plan/view/search/WizQKpBudovy.h"

#include "plan/view/PlanControlIds.h"
#include "product/core/ids/QelCommandIds.h"
#include "product/core/ids/QelControlIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "query/view/testkit/WizQPageTestSupport.h"
#include "registers/organisations/RsOrg.h"
#include "registers/organisations/view/OrganisationsTemplateIds.h"
#include "registers/sites/RsBudovy.h"
#include "registers/sites/view/SitesTemplateIds.h"

#include <functional>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

class WizQKpBudovyTest : public WizQPageTest
{
public:
    void Seed() override
    {
        // Organisation 10, named Alfa, must exist before the processor and the building that refer
        // to it; likewise node 77 is inserted before Beta, which belongs to it.
        InsertOrganisation();
        Db().ExecuteSQL(u"INSERT INTO Uzle (nUzlu, gUzlu, NazUzlu) VALUES (77, 'G-U-OTHER', 'Cizí')"_s);
        Db().ExecuteSQL(u"INSERT INTO Org (nOrg, gOrg, nUzlu, NazOrg, IdeOrg) VALUES (11, 'G-ORG-11', 77, 'Beta', "
                        "'B')"_s);
        Db().ExecuteSQL(u"INSERT INTO Zpr (nZpr, gZpr, nUzlu, nOrg, NazZpr) VALUES (1, 'G-ZPR-1', %1, 10, 'Krajský "
                        "úřad'), (2, 'G-ZPR-2', 77, 11, 'Obec')"_s.arg(m_nOwnNode));
        Db().ExecuteSQL(u"INSERT INTO Budovy (nBudovy, gBudovy, nUzlu, nOrg, NazBudovy, IdeBudovy) VALUES (4, "
                        "'G-BUD-4', %1, 10, 'Radnice', 'B4')"_s.arg(m_nOwnNode));
    }
};

TEST_P(WizQKpBudovyTest, BuildingsAndStorageComposeTheirTermsAndChooseTheirList)
{
    const struct
    {
        const char* name;
        int code;
        std::function<void(WizQKpBudovyTest&)> fill;
        // The doubled spaces around bracketed groups in the expected texts belong to the
        // comparison. An empty string means the list opens without a condition.
        QString filter;
        int templateId;
    } cases[] = {
        {"buildings, nothing", kQryKpBudovy, [](auto&) {}, QString(), kTplBudovyList},
        {"node only", kQryKpBudovy, [](auto& t) { t.Choose(kNodeControl, u"Vlastní uzel"_s); },
         u"Budovy.nUzlu = %1"_s.arg(m_nOwnNode), kTplBudovyList},
        {"a processor's organisation without a node, exactly", kQryKpBudovy,
         [](auto& t) { t.Choose(kNazOrgZpr, u"Alfa"_s); }, u"Org.NazOrg = 'Alfa'"_s, kTplBudovyList},
        {"every text: lists for names, identifiers and the address", kQryKpBudovy,
         [](auto& t) {
             // A semicolon separates alternatives: "rad;o'b" becomes two LIKE terms joined by OR,
             // upper-cased, with the apostrophe doubled for SQL.
             t.Type(kNazBudovy, u"rad;o'b"_s);
             t.Type(kIdeBudovy, u"b4"_s);
             // The abbreviation is not split at the semicolon: "a;b" stays one prefix pattern,
             // 'A;B%'.
             t.Type(kZkrBudovy, u"a;b"_s);
             t.Type(kPopisBudovy, u"sklad"_s);
             t.Type(kUlice, u"hlavní;nová"_s);
             t.Type(kPSC, u"602"_s);
             t.Type(kMisto, u"brno"_s);
             t.Type(kNazOrgMaj, u"alf"_s);
         },
         u" ({fn UCASE(Budovy.NazBudovy)} LIKE '%RAD%' {escape '\\'} OR {fn UCASE(Budovy.NazBudovy)} LIKE '%O''B%' "
         u"{escape '\\'})  AND  ({fn "
         "UCASE(Budovy.IdeBudovy)} LIKE 'B4%' {escape '\\'})  AND {fn UCASE(Budovy.ZkrBudovy)} LIKE 'A;B%' {escape "
         "'\\'} AND {fn "
         "UCASE(Budovy.PopisBudovy)} LIKE '%SKLAD%' {escape '\\'} AND  ({fn UCASE(Adresy.Ulice)} LIKE '%HLAVNÍ%' "
         "{escape '\\'} OR {fn "
         "UCASE(Adresy.Ulice)} LIKE '%NOVÁ%' {escape '\\'})  AND  ({fn UCASE(Adresy.PSC)} LIKE '%602%' {escape '\\'})  "
         "AND  ({fn "
         "UCASE(Adresy.Misto)} LIKE '%BRNO%' {escape '\\'})  AND {fn UCASE(OrgMaj.NazOrg)} LIKE '%ALF%' {escape '\\'}"_s,
         kTplBudovyList},
        {"capacities, and all warehouses change only the list", kQryKpBudovy,
         [](auto& t) {
             t.Check(kKapZdrav);
             t.Check(kOsoby);
             t.Check(kVsechnySklady);
         },
         u"Budovy.KapZdrav > 0 AND Budovy.MnoOsobMax > 0"_s, kTplBudovySkladyList},
        {"storage, nothing", kQryKpUlozeniNL, [](auto&) {}, QString(), kTplUlozeniNLList},
        {"storage, every criterion", kQryKpUlozeniNL,
         [](auto& t) {
             t.Choose(kNodeControl, u"Vlastní uzel"_s);
             t.Type(kNazOrg, u"alf"_s);
             t.Type(kNazNebLatky, u"amoniak"_s);
             // This code is compared without UCASE, so "10a" keeps its lower-case letter in the
             // pattern, unlike the names above.
             t.Type(kKodUN, u"10a"_s);
             t.Type(kIdeTridy, u"2_"_s);
         },
         u"UlozeniNL.nUzlu = %1 AND {fn UCASE(Org.NazOrg)} LIKE '%ALF%' {escape '\\'} AND {fn "
         u"UCASE(NebLatky.NazNebLatky)} LIKE "
         "'%AMONIAK%' {escape '\\'} AND NebLatky.KodUN LIKE '10a%' {escape '\\'} AND NebLatky.IdeTridy LIKE '2_%' {escape '\\'}"_s
             .arg(m_nOwnNode),
         kTplUlozeniNLList},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const SWizQOpened opened = FinishFilled(c.code, [&] { c.fill(*this); });
        EXPECT_EQ(opened.templateId, c.templateId);
        EXPECT_EQ(opened.filter, c.filter);
        // The flag is expected even when a node is chosen; the node then narrows the list through
        // its term in the filter.
        EXPECT_TRUE(opened.allNodes);
    }
}

TEST_P(WizQKpBudovyTest, ProcessorsOrganisationsFollowTheNode)
{
    ASSERT_NE(Show(kQryKpBudovy), nullptr);
    ZyrSendCommand(m_pSheet.get(), kCmdClearPage);
    // Seed gives either node one organisation with a processor: Alfa with processor 1 on the own
    // node, Beta with processor 2 on node 77.
    ExpectFollowsTheNode(kNazOrgZpr, u"Alfa"_s, u"Beta"_s);
}

TEST_P(WizQKpBudovyTest, PickersNarrowTheirListsAndBringTheirNames)
{
    const struct
    {
        const char* name;
        int code;
        int command;
        std::function<void(WizQKpBudovyTest&)> fill;
        int templateId;
        QString filter;
        QString sort;
    } cases[] = {
        {"building by the processor's organisation", kQryKpBudovy, kPickBudovy,
         [](auto& t) {
             t.Choose(kNodeControl, u"Vlastní uzel"_s);
             // The picker searches for the chosen organisation with LIKE '%ALFA%', while finishing
             // the page compares it exactly, as Org.NazOrg = 'Alfa'. The sort stays empty because
             // no building name was typed.
             t.Choose(kNazOrgZpr, u"Alfa"_s);
         },
         kTplBudovyList, u"Budovy.nUzlu = %1 AND {fn UCASE(Org.NazOrg)} LIKE '%ALFA%' {escape '\\'}"_s.arg(m_nOwnNode),
         QString()},
        {"owner", kQryKpBudovy, kPickOrgMaj, [](auto& t) { t.Type(kNazOrgMaj, u"o'a"_s); }, kTplOrgExtList,
         u"{fn UCASE(Org.NazOrg)} LIKE '%O''A%' {escape '\\'}"_s, u"Org.NazOrg"_s},
        {"storage organisation, nothing", kQryKpUlozeniNL, kPickOrg, [](auto&) {}, kTplOrgExtList, QString(),
         QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectPicker(PressFilled(c.code, c.command, [&] { c.fill(*this); }), c.templateId, c.filter, c.sort);
    }

    ASSERT_NE(Show(kQryKpBudovy), nullptr);
    // The page is shown again and cleared, so the names checked below can come only from the picks
    // and not from the cases above.
    ZyrSendCommand(m_pSheet.get(), kCmdClearPage);
    PickWithOrganisation<CRsBudovy>(kPickBudovy, 4);
    EXPECT_EQ(Text(kNazBudovy), u"Radnice"_s);
    EXPECT_EQ(Text(kNazOrgZpr), u"Alfa"_s);
    CRsOrg owners;
    ReturnPick(kPickOrgMaj, owners, 10);
    EXPECT_EQ(Text(kNazOrgMaj), u"Alfa"_s);
}

TEST_P(WizQKpBudovyTest, InTheMapDrawingWizardBuildingsMoveOnWithTheirCondition)
{
    CWizQPage* page = ShowInMapWizard(kQryKpBudovy);
    ASSERT_NE(page, nullptr);
    Choose(kNodeControl, u"Vlastní uzel"_s);
    Check(kVsechnySklady);
    // Emptying the record here lets the last check prove that moving on opens no list.
    m_recorder->m_opened.clear();
    EXPECT_EQ(page->OnWizardNext(), kPageMapWizardNext);
    // The condition is handed on as the page's caption text and the list as its target template.
    // The warehouse box changes only the template, so the condition holds just the node term.
    EXPECT_EQ(page->GetCaptionText(), u"Budovy.nUzlu = %1"_s.arg(m_nOwnNode));
    EXPECT_EQ(page->GetTargetTemplateId(), kTplBudovySkladyList);
    EXPECT_TRUE(m_recorder->m_opened.empty());
}

ZYR_INSTANTIATE_DATABASE_TESTS(WizQKpBudovyTest);

} // namespace ZYR_UNITY_ID
} // namespace
