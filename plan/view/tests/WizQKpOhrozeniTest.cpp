/*
 * Checks the search page for threats: the condition it builds, the list its overview choice opens,
 * its place picker and the combos that depend on the node. The fixture is the shared page test
 * without additions, so the tests that need rows insert them themselves. Conditions are compared
 * as literal text, spaces included.
 */
#include "plan/view/search/WizQKpOhrozeni.h"

#include "product/core/ids/QelCommandIds.h"
#include "product/core/ids/QelControlIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "query/view/QueryControlIds.h"
#include "query/view/testkit/WizQPageTestSupport.h"
#include "risk/view/RiskTemplateIds.h"

#include <functional>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

using WizQKpOhrozeniTest = WizQPageTest;

TEST_P(WizQKpOhrozeniTest, ThreatsAlwaysNeedANodedProcessorAndTheOverviewChoosesTheList)
{
    // The trailing space is part of the expected text, so a following " AND " gives two spaces.
    // Choosing a node replaces this term with Org.nUzlu = the node and does not add to it.
    const QString any = u"Org.nUzlu IS NOT NULL "_s;
    const struct
    {
        const char* name;
        std::function<void(WizQKpOhrozeniTest&)> fill;
        QString filter;
        int templateId;
        // The overview is passed on as a number beside the template, 0 when none is chosen; it
        // adds nothing to the condition.
        long overview;
    } cases[] = {
        {"nothing", [](auto&) {}, any, kTplOhrozeniList, 0},
        {"node only", [](auto& t) { t.Choose(kNodeControl, u"Vlastní uzel"_s); }, u"Org.nUzlu = %1"_s.arg(m_nOwnNode),
         kTplOhrozeniList, 0},
        {"names, apostrophes and identifiers",
         [](auto& t) {
             t.Type(kNazRizMista, u"řeka"_s);
             t.Type(kNazOhrozeni, u"o'b"_s);
             // The last semicolon gives no third, empty alternative, which as LIKE '%' would match
             // any identifier. Identifiers match from their start, names anywhere.
             t.Type(kIdeOhrozeni, u"ab;cd;"_s);
         },
         any + u" AND {fn UCASE(RizMista.NazRizMista)} LIKE '%ŘEKA%' {escape '\\'} AND {fn "
               u"UCASE(Ohrozeni.NazOhrozeni)} LIKE "
               "'%O''B%' {escape '\\'} AND  ({fn UCASE(Ohrozeni.IdeOhrozeni)} LIKE 'AB%' {escape '\\'} OR {fn "
               "UCASE(Ohrozeni.IdeOhrozeni)} LIKE "
               "'CD%' {escape '\\'}) "_s,
         kTplOhrozeniList, 0},
        {"consequences", [](auto& t) { t.Choose(kOverview, u"Analýza ohrožení s důsledky"_s); }, any,
         kTplOhrozeniAnalyzaList, 12},
        {"causes", [](auto& t) { t.Choose(kOverview, u"Analýza ohrožení s příčinami"_s); }, any,
         kTplOhrozeniPricinyList, 13},
        {"buildings", [](auto& t) { t.Choose(kOverview, u"Ohrožené a ohrožující budovy"_s); }, any,
         kTplOhrozeniBudovyList, 16},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const SWizQOpened opened = FinishFilled(kQryKpOhrozeni, [&] { c.fill(*this); });
        EXPECT_EQ(opened.templateId, c.templateId);
        EXPECT_EQ(opened.filter, c.filter);
        EXPECT_TRUE(opened.allNodes);
        EXPECT_EQ(opened.overviewKind, c.overview);
    }
}

TEST_P(WizQKpOhrozeniTest, ThePlacePickerNarrowsByNodeAndName)
{
    const struct
    {
        const char* name;
        std::function<void(WizQKpOhrozeniTest&)> fill;
        QString filter;
        // The list is sorted by place name only when a name was typed.
        QString sort;
    } cases[] = {
        {"nothing", [](auto&) {}, QString(), QString()},
        {"node and name",
         [](auto& t) {
             t.Choose(kNodeControl, u"Vlastní uzel"_s);
             t.Type(kNazRizMista, u"o'r"_s);
         },
         u"RizMista.nUzlu = %1 AND {fn UCASE(RizMista.NazRizMista)} LIKE '%O''R%' {escape '\\'}"_s.arg(m_nOwnNode),
         u"RizMista.NazRizMista"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectPicker(PressFilled(kQryKpOhrozeni, kPickRizMista, [&] { c.fill(*this); }), kTplRizMistaList, c.filter,
                     c.sort);
    }
}

TEST_P(WizQKpOhrozeniTest, InTheMapDrawingWizardTheOverviewIsHiddenAndFinishStays)
{
    CWizQPage* page = ShowInMapWizard(kQryKpOhrozeni);
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(Control(kOverview)->isVisible());
    CQelParamCreate param;
    // The condition is built without the node flag, and the test that Org has a node must still be
    // there.
    page->BuildQueryCondition(&param, false);
    EXPECT_EQ(param.m_strFilter, u"Org.nUzlu IS NOT NULL "_s);
}

TEST_P(WizQKpOhrozeniTest, TheGroupsTypesAndProcessorsFollowTheNode)
{
    Db().ExecuteSQL(u"INSERT INTO Uzle (nUzlu, gUzlu, NazUzlu) VALUES (77, 'G-U-OTHER', 'Cizí')"_s);
    // A threat type of each node's threats.
    for (const auto& [key, name] : {std::pair{9201, "Povodeň"}, {9202, "Požár"}})
        InsertKind(key, name, "FAC81B4A-00A7-449F-A49F-5691A5A0D6A9");
    // The type combo is expected to follow the node of the threats using a type, so both types get
    // a threat: 9201 on the own node, 9202 on node 77.
    Db().ExecuteSQL(u"INSERT INTO Ohrozeni (nOhrozeni, gOhrozeni, nUzlu, NazOhrozeni, nTypuOhrozeni) VALUES "
                    "(1, 'G-OH-1', %1, 'Velká voda', 9201), (2, 'G-OH-2', 77, 'Les', 9202)"_s.arg(m_nOwnNode));
    Db().ExecuteSQL(u"INSERT INTO OhrozSkup (nOhrozSkup, gOhrozSkup, PorOhrozSkup, NazOhrozSkup, nUzlu) VALUES (1, "
                    "'OS1', 1, 'Přírodní', %1), (2, 'OS2', 2, 'Technické', 77)"_s.arg(m_nOwnNode));
    InsertOrganisation();
    Db().ExecuteSQL(u"INSERT INTO Zpr (nZpr, gZpr, nUzlu, nOrg, NazZpr) VALUES (1, 'G-ZPR-1', %1, 10, 'Krajský "
                    "úřad')"_s.arg(m_nOwnNode));
    ASSERT_NE(Show(kQryKpOhrozeni), nullptr);
    ZyrSendCommand(m_pSheet.get(), kCmdClearPage);
    Pick(kNodeControl, u"Vlastní uzel"_s);
    EXPECT_TRUE(Items(kNazOrgZpr).contains(u"Alfa"_s));
    ExpectFollowsTheNode(kTypOhrozeni, u"Povodeň"_s, u"Požár"_s);
    ExpectFollowsTheNode(kNazOhrozSkup, u"Přírodní"_s, u"Technické"_s);
    // The checks above end with the other node chosen, so Alfa has left the list. The own node
    // must be picked again before Alfa can be.
    EXPECT_FALSE(Items(kNazOrgZpr).contains(u"Alfa"_s));
    Pick(kNodeControl, u"Vlastní uzel"_s);
    Pick(kNazOrgZpr, u"Alfa"_s);
    EXPECT_TRUE(Items(kNazZpr).contains(u"Krajský úřad"_s));
    Choose(kNazOhrozSkup, u"Přírodní"_s);
    // The group enters the condition by its key, 1, while the organisation enters by its exact
    // name. The processor list was only inspected and nothing chosen in it, so it adds no term.
    EXPECT_EQ(Finish().filter, u"Org.nUzlu = %1 AND Org.NazOrg = 'Alfa' AND Ohrozeni.nOhrozSkup = 1"_s.arg(m_nOwnNode));
}

ZYR_INSTANTIATE_DATABASE_TESTS(WizQKpOhrozeniTest);

} // namespace ZYR_UNITY_ID
} // namespace
