/*
 * Checks the search pages for measures and for event solutions by filling their controls,
 * finishing the page and comparing the SQL filter, the list template and the owner flags it hands
 * over. The two large tests run tables of cases in which a lambda does the filling, so a new
 * criterion usually means one more row. A page keeps values between showings, so those tables
 * clear it before each fill. Filters are compared as whole strings, which makes the order of terms
 * and each blank part of the expectation.
 */
#include "measures/view/MeasuresTemplateIds.h"
#include "plan/view/PlanControlIds.h"
#include "plan/view/search/WizQOwner.h"
#include "product/core/ids/QelCommandIds.h"
#include "product/core/ids/QelControlIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "query/view/testkit/WizQPageTestSupport.h"

#include <QRadioButton>
#include <functional>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

using namespace WizQOwner;

// The Show declared here takes an id and a text and would hide the base class's Show that opens a
// page by its search code, hence the using-declaration at the end of the class.
class WizQKpOpaTest : public WizQPageTest
{
public:
    // An owner's organisation or the owner as the combo shows it.
    void Show(int id, const QString& text) const
    {
        auto* combo = qobject_cast<QComboBox*>(Control(id));
        // A failed ASSERT leaves only this helper. The null pointer is not used, but the calling
        // test carries on with the failure recorded.
        ASSERT_NE(combo, nullptr);
        combo->setEditText(text);
    }
    void Press(int id) const
    {
        auto* button = qobject_cast<QRadioButton*>(Control(id));
        ASSERT_NE(button, nullptr);
        button->setChecked(true);
    }
    bool IsChecked(int id) const
    {
        auto* button = qobject_cast<QRadioButton*>(Control(id));
        // A missing control and one that is no radio button both count as not checked, so an
        // EXPECT_FALSE on this result does not prove that the button exists.
        return button && button->isChecked();
    }
    using WizQPageTest::Show;
};

TEST_P(WizQKpOpaTest, MeasuresComposeTheirTermsAndTheMeasureListChoosesTheTemplate)
{
    const struct
    {
        const char* name;
        std::function<void(WizQKpOpaTest&)> fill;
        // Inside these literals '\\' is a single backslash, the escape character named in the LIKE
        // clause.
        QString filter;
        int templateId;
    } cases[] = {
        {"nothing", [](auto&) {}, QString(), kTplOpatreniList},
        {"the node alone", [](auto& t) { t.Choose(kNodeControl, u"Vlastní uzel"_s); },
         u"Org.nUzlu = %1"_s.arg(m_nOwnNode), kTplOpatreniList},
        {"organisation, processor and name with apostrophes",
         [](auto& t) {
             // An apostrophe must come out doubled in exact and pattern terms alike: O'Neil
             // becomes 'O''Neil', and the typed o'h becomes '%O''H%' after upper-casing.
             t.Show(kNazOrgZpr, u"Obec O'Neil"_s);
             t.Show(kNazZpr, u"Odbor d'Art"_s);
             t.Type(kNazUdalosti, u"o'h"_s);
         },
         u"Org.NazOrg = 'Obec O''Neil' AND Zpr.NazZpr = 'Odbor d''Art' AND {fn UCASE(AnPrj.NazAnPrj)} LIKE '%O''H%' {escape '\\'}"_s,
         kTplOpatreniList},
        {"identifier as typed and the three cards",
         [](auto& t) {
             // The identifier keeps its case and is matched from its start, giving 'op%', while
             // names are upper-cased and matched anywhere.
             t.Type(kIdeUdalosti, u"op"_s);
             t.Check(kJeKatList);
             t.Check(kJeKartaOpatr);
             t.Check(kJeKartaNsrk);
         },
         u"AnPrj.IdeAnPrj LIKE 'op%' {escape '\\'} AND AnPrj.JeKatList = 'A' AND AnPrj.JeKartaOpatr = 'A' AND "
         "AnPrj.JeKartaNsrk = 'A'"_s,
         kTplOpatreniList},
        {"performing bodies as an or-list", [](auto& t) { t.Type(kProvadi, u"obec;policie"_s); },
         u"( ({fn UCASE(AnPrj.Provadi)} LIKE '%OBEC%' {escape '\\'} OR {fn UCASE(AnPrj.Provadi)} LIKE '%POLICIE%' {escape '\\'}) )"_s,
         kTplOpatreniList},
        {"either body",
         [](auto& t) {
             // Texts in both body fields widen the search: the two terms are joined by OR inside
             // one outer pair of parentheses, so that a further AND term would apply to both.
             t.Type(kProvadi, u"obec"_s);
             t.Type(kSpolupr, u"hzs"_s);
         },
         u"( ({fn UCASE(AnPrj.Provadi)} LIKE '%OBEC%' {escape '\\'})  OR  ({fn UCASE(AnPrj.Spolupr)} LIKE '%HZS%' {escape '\\'}) )"_s,
         kTplOpatreniList},
        {"preventive measures", [](auto& t) { t.Press(7877); }, QString(), kTplOpatreniPrevList},
        {"rescue measures", [](auto& t) { t.Press(7878); }, QString(), kTplOpatreniZachrList},
        {"liquidation measures", [](auto& t) { t.Press(7879); }, QString(), kTplOpatreniLikvList},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(Show(kQryKpOpa), nullptr);
        ZyrSendCommand(m_pSheet.get(), kCmdClearPage);
        // The measure list is chosen before the fill, so the cases that press another button
        // override it and the rest expect kTplOpatreniList.
        Press(kMeasureList);
        c.fill(*this);
        const SWizQOpened opened = Finish();
        EXPECT_EQ(opened.filter, c.filter);
        EXPECT_EQ(opened.templateId, c.templateId);
        EXPECT_TRUE(opened.allNodes);
        EXPECT_FALSE(opened.processor);
        EXPECT_FALSE(opened.solver);
    }
}

TEST_P(WizQKpOpaTest, EventSolutionsAreScopedToTheSolverAndTheEventKindChoosesTheTemplate)
{
    const struct
    {
        const char* name;
        int code;
        std::function<void(WizQKpOpaTest&)> fill;
        // QString::arg replaces only a percent sign followed by a digit, so wildcards such as
        // '%POVODEŇ%' survive it. A sample text that begins with a digit would be taken for a
        // marker.
        QString filter;
        int templateId;
    } cases[] = {
        {"nothing", kQryMuRes, [](auto&) {}, QString(), kTplUdalostiListSim},
        {"node, organisation, solver, name and identifier", kQryMuResSimul,
         [](auto& t) {
             t.Choose(kNodeControl, u"Vlastní uzel"_s);
             t.Show(kNazOrgRes, u"Obec"_s);
             t.Show(kNazRes, u"Starosta"_s);
             t.Type(kNazUdalosti, u"povodeň"_s);
             t.Type(kIdeUdalosti, u"mu"_s);
         },
         u"Org.nUzlu = %1 AND Org.NazOrg = 'Obec' AND Res.NazRes = 'Starosta' AND {fn UCASE(AnPrj.NazAnPrj)} LIKE "
         "'%POVODEŇ%' {escape '\\'} AND AnPrj.IdeAnPrj LIKE 'mu%' {escape '\\'}"_s.arg(m_nOwnNode),
         kTplUdalostiListSim},
        {"real events", kQryMuResSkut, [](auto&) {}, QString(), kTplUdalostiListSku},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(Show(c.code), nullptr);
        ZyrSendCommand(m_pSheet.get(), kCmdClearPage);
        c.fill(*this);
        const SWizQOpened opened = Finish();
        EXPECT_EQ(opened.filter, c.filter);
        EXPECT_EQ(opened.templateId, c.templateId);
        EXPECT_TRUE(opened.allNodes);
        EXPECT_TRUE(opened.solver);
        EXPECT_FALSE(opened.processor);
    }
}

TEST_P(WizQKpOpaTest, TheSearchCodeSetsTheEventKindWhateverWasRemembered)
{
    ASSERT_NE(Show(kQryMuResSimul), nullptr);
    EXPECT_TRUE(IsChecked(kEventKind));
    EXPECT_EQ(Finish().templateId, kTplUdalostiListSim);
    // The page was just finished with simulated events, so the code has to override that choice
    // here. The last showing below checks the opposite direction, after a finish with real events.
    ASSERT_NE(Show(kQryMuResSkut), nullptr);
    EXPECT_TRUE(IsChecked(kReal));
    EXPECT_FALSE(IsChecked(kEventKind));
    EXPECT_EQ(Finish().templateId, kTplUdalostiListSku);
    ASSERT_NE(Show(kQryMuRes), nullptr);
    EXPECT_TRUE(IsChecked(kEventKind));
}

TEST_P(WizQKpOpaTest, TheMeasureGroupsAreThoseOfTheChosenNode)
{
    // Group 901 belongs to the own node and 902 to a node number 1000 higher, so only the first
    // may be offered once the own node is chosen.
    Db().ExecuteSQL(u"INSERT INTO AnPrjSkup (nAnPrjSkup, gAnPrjSkup, nUzlu, NazAnPrjSkup) VALUES (901, 'G-901', %1, "
                    "'Skupina vlastní'), (902, 'G-902', %2, 'Skupina cizí')"_s.arg(m_nOwnNode)
                        .arg(m_nOwnNode + 1000));
    ASSERT_NE(Show(kQryKpOpa), nullptr);
    Choose(kNodeControl, u"Vlastní uzel"_s);
    // The node chosen in the control has to reach the page before Refill, because the list of
    // groups depends on it.
    m_pSheet->GetQueryPage()->UpdateData(true);
    auto* groups = dynamic_cast<CZyrComboBox*>(Control(kNazAnPrjSkup));
    ASSERT_NE(groups, nullptr);
    groups->Refill();
    // findText returns -1 when there is no match, so the two checks mean present and absent.
    EXPECT_GE(groups->findText(u"Skupina vlastní"_s), 0);
    EXPECT_LT(groups->findText(u"Skupina cizí"_s), 0);
    Choose(kNazAnPrjSkup, u"Skupina vlastní"_s);
    EXPECT_EQ(Finish().filter, u"Org.nUzlu = %1 AND AnPrj.nAnPrjSkup = 901"_s.arg(m_nOwnNode));
}

ZYR_INSTANTIATE_DATABASE_TESTS(WizQKpOpaTest);

} // namespace ZYR_UNITY_ID
} // namespace
