/*
 * Tests the search pages for warehouses and workplaces by filling their controls and comparing the
 * filter text, character by character, and the list template they lead to. The fixture from the
 * query test kit shows the page, presses its buttons and returns what was opened. Besides the
 * finished search, the tests cover the picker of means, the region lists that depend on each
 * other, and the map drawing wizard, where the page passes its condition on instead of opening a
 * list.
 */
#include "registers/warehouses/view/search/WizQDzSklady.h"

#include "product/core/ids/QelCommandIds.h"
#include "product/core/ids/QelControlIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "query/view/QueryControlIds.h"
#include "query/view/testkit/WizQPageTestSupport.h"
#include "registers/resources/RsProstr.h"
#include "registers/warehouses/view/WarehousesControlIds.h"
#include "registers/warehouses/view/WarehousesTemplateIds.h"

#include <functional>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

class WizQDzSkladyTest : public WizQPageTest
{
public:
    // The tests rely on these rows: kind "Auta" has key 9001, and the means with key 5 is "Bus" of
    // that kind.
    void Seed() override { InsertMeansOfTwoNodes(); }
};

TEST_P(WizQDzSkladyTest, WarehousesAndWorkplacesComposeTheirTermsAndChooseTheirList)
{
    // Conditions on Sklady alone lead to kTplSkladyList. As soon as one touches Prostr or Typy,
    // the warehouses page switches to kTplSkladyQueryZdrojeList, whose query has those tables.
    const struct
    {
        const char* name;
        int code;
        std::function<void(WizQDzSkladyTest&)> fill;
        QString filter;
        int templateId;
    } cases[] = {
        {"warehouses, nothing", kQryDzSklady, [](auto&) {}, QString(), kTplSkladyList},
        {"node only", kQryDzSklady, [](auto& t) { t.Choose(kNodeControl, u"Vlastní uzel"_s); },
         u"Sklady.nUzlu = %1"_s.arg(m_nOwnNode), kTplSkladyList},
        {"only foreign nodes, whatever node is chosen", kQryDzSklady,
         [](auto& t) {
             // The check box wins over the chosen node: the filter excludes the own node and does
             // not mention "Cizí".
             t.Choose(kNodeControl, u"Cizí"_s);
             t.Check(kCiziUzle);
         },
         u"Sklady.nUzlu <> %1"_s.arg(m_nOwnNode), kTplSkladyList},
        {"names and the five flags in their order", kQryDzSklady,
         [](auto& t) {
             // The semicolon splits the text into two terms joined by OR, each in upper case, and
             // the quote is doubled: o'a becomes '%O''A%'. The boxes are checked in another order
             // than the filter lists them, which shows that the page sets the order. The extra
             // blanks around the brackets belong to the expected text.
             t.Type(kNazSkladu, u"o'a;b"_s);
             for (int id : {kJeZdroje, kMobRez, kNebLatky, kPohotZas, kHumanPomoc})
                 t.Check(id);
         },
         u" ({fn UCASE(Sklady.NazSkladu)} LIKE '%O''A%' {escape '\\'} OR {fn UCASE(Sklady.NazSkladu)} LIKE '%B%' "
         u"{escape '\\'})  AND "
         "Sklady.JeMobRez = 'A' AND Sklady.JePohotZas = 'A' AND Sklady.JeHumanPomoc = 'A' AND Sklady.JeNebLatky = 'A' "
         "AND Sklady.JeZdroje = 'A'"_s,
         kTplSkladyList},
        {"a means name alone needs the means list", kQryDzSklady, [](auto& t) { t.Type(kNazProstr, u"bus"_s); },
         u" ({fn UCASE(Prostr.NazProstr)} LIKE '%BUS%' {escape '\\'}) "_s, kTplSkladyQueryZdrojeList},
        {"a kind of means", kQryDzSklady, [](auto& t) { t.Choose(kTypProstr, u"Auta"_s); }, u"Typy.nTypu = 9001"_s,
         kTplSkladyQueryZdrojeList},
        {"workplaces, nothing", kQryDzPracov, [](auto&) {}, QString(), kTplPracovList},
        {"workplace name is one term, flags", kQryDzPracov,
         [](auto& t) {
             // Unlike the warehouse name, a;b stays one term here, '%A;B%'. The percent signs
             // survive arg(), which replaces only markers with a digit such as %1.
             t.Choose(kNodeControl, u"Vlastní uzel"_s);
             t.Type(kNazPracov, u"a;b"_s);
             t.Check(kKrizRiz);
             t.Check(kObnova);
         },
         u"Pracov.nUzlu = %1 AND {fn UCASE(Pracov.NazPracov)} LIKE '%A;B%' {escape '\\'} AND Pracov.JeKrizRiz = 'A' "
         u"AND "
         "Pracov.JeObnova = 'A'"_s.arg(m_nOwnNode),
         kTplPracovList},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const SWizQOpened opened = FinishFilled(c.code, [&] { c.fill(*this); });
        EXPECT_EQ(opened.templateId, c.templateId);
        EXPECT_EQ(opened.filter, c.filter);
        // Holds for each case, even where the filter itself names the own node.
        EXPECT_TRUE(opened.allNodes);
    }
}

TEST_P(WizQDzSkladyTest, TheMeansPickerNarrowsByNodeKindAndNameAndBringsBoth)
{
    ASSERT_NE(Show(kQryDzSklady), nullptr);
    // Starts from an empty page, so that only the values set below get into the picker's filter.
    ZyrSendCommand(m_pSheet.get(), kCmdClearPage);
    Pick(kNodeControl, u"Vlastní uzel"_s);
    Choose(kTypProstr, u"Auta"_s);
    Type(kNazProstr, u"b"_s);
    const SWizQOpened opened = Press(kPickProstr);
    EXPECT_EQ(opened.templateId, kTplProstrList);
    // The picker compares the kind by its name, 'Auta', whereas the finished search uses its key,
    // nTypu = 9001.
    EXPECT_EQ(
        opened.filter,
        u"Prostr.nUzlu = %1 AND Typy.NazTypu = 'Auta' AND {fn UCASE(Prostr.NazProstr)} LIKE '%B%' {escape '\\'}"_s.arg(
            m_nOwnNode));
    EXPECT_EQ(opened.sort, u"Prostr.NazProstr"_s);
    EXPECT_TRUE(opened.pick);

    // Empties the typed name and kind, so the texts checked next can only come from the returned
    // means.
    ZyrSendCommand(m_pSheet.get(), kCmdClearPage);
    CRsProstr means;
    ReturnPick(kPickProstr, means, 5);
    EXPECT_EQ(Text(kNazProstr), u"Bus"_s);
    EXPECT_EQ(Text(kTypProstr), u"Auta"_s);
    // Choosing another kind lets the picked name go.
    Pick(kTypProstr, QString());
    EXPECT_EQ(Text(kNazProstr), QString());
}

TEST_P(WizQDzSkladyTest, TheRegionChainFollowsTheNodeRegionAndDistrict)
{
    // Region 1 with district 2 belongs to the own node, region 5 and district 4 to node 77. The
    // two Orp rows follow the same split.
    Db().ExecuteSQL(u"INSERT INTO CzNuts (nCzNuts, gCzNuts, UrovenNuts, KodCzNuts, NazCzNuts, nUzlu) VALUES (1, 'N1', "
                    "3, 'CZ064', 'Jihomoravský', %1), (2, 'N2', 4, 'CZ0642', 'Brno-město', %1), (4, 'N4', 4, 'CZ0643', "
                    "'Brno-venkov', 77), (5, 'N5', 3, 'CZ010', 'Praha', 77)"_s.arg(m_nOwnNode));
    Db().ExecuteSQL(u"INSERT INTO Orp (nOrp, gOrp, nCzNuts3Kraj, nCzNuts4Okres, IdeOrp, NazOrp, nUzlu) VALUES (1, "
                    "'OR1', 1, 2, '6202', 'Brno', %1), (2, 'OR2', 5, 4, '1000', 'Praha', 77)"_s.arg(m_nOwnNode));
    ASSERT_NE(Show(kQryDzPracov), nullptr);
    ZyrSendCommand(m_pSheet.get(), kCmdClearPage);
    // The foreign node comes first, so the own region and Orp must be gone from the lists and then
    // come back when the own node is picked.
    Pick(kNodeControl, u"Cizí"_s);
    EXPECT_FALSE(Items(kKraj).contains(u"Jihomoravský"_s));
    EXPECT_FALSE(Items(kOrpControl).contains(u"Brno"_s));
    Pick(kNodeControl, u"Vlastní uzel"_s);
    EXPECT_TRUE(Items(kKraj).contains(u"Jihomoravský"_s));
    // The order of the picks matters: the region offers its districts and the district its Orp
    // entries, and each choice is checked before it is picked.
    Pick(kKraj, u"Jihomoravský"_s);
    EXPECT_TRUE(Items(kOkres).contains(u"Brno-město"_s));
    Pick(kOkres, u"Brno-město"_s);
    EXPECT_TRUE(Items(kOrpControl).contains(u"Brno"_s));
    Pick(kOrpControl, u"Brno"_s);
    EXPECT_EQ(Finish().filter, u"Pracov.nUzlu = %1 AND Nuts3.NazCzNuts = 'Jihomoravský' AND Nuts4.NazCzNuts = "
                               "'Brno-město' AND Orp.NazOrp = 'Brno'"_s.arg(m_nOwnNode));
}

TEST_P(WizQDzSkladyTest, InTheMapDrawingWizardThePagesMoveOnWithTheirCondition)
{
    // The conditions keep their %1 until the comparison, where the own node's number is filled in;
    // the '%X%' is left alone by arg().
    const struct
    {
        int code;
        int nameControl;
        QString condition;
        int templateId;
    } cases[] = {
        {kQryDzSklady, kNazProstr, u"Sklady.nUzlu = %1 AND  ({fn UCASE(Prostr.NazProstr)} LIKE '%X%' {escape '\\'}) "_s,
         kTplSkladyQueryZdrojeList},
        {kQryDzPracov, kNazPracov, u"Pracov.nUzlu = %1 AND {fn UCASE(Pracov.NazPracov)} LIKE '%X%' {escape '\\'}"_s,
         kTplPracovList},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        CWizQPage* page = ShowInMapWizard(c.code);
        ASSERT_NE(page, nullptr);
        // The wizard goes on to its next step; the search does not end here.
        EXPECT_TRUE(ZyrFindControl(m_pSheet.get(), kCmdWizNext)->isEnabled());
        EXPECT_FALSE(ZyrFindControl(m_pSheet.get(), kCmdWizFinish)->isEnabled());
        Choose(kNodeControl, u"Vlastní uzel"_s);
        Type(c.nameControl, u"x"_s);
        // Clears what showing the wizard may have recorded, so the last check speaks only about
        // the step to the next page.
        m_recorder->m_opened.clear();
        EXPECT_EQ(page->OnWizardNext(), kPageMapWizardNext);
        // The page hands its result to the wizard through its caption text, which holds the
        // condition, and through the target template id.
        EXPECT_EQ(page->GetCaptionText(), c.condition.arg(m_nOwnNode));
        EXPECT_EQ(page->GetTargetTemplateId(), c.templateId);
        EXPECT_TRUE(m_recorder->m_opened.empty());
    }
}

// TEST_P only defines the tests; they run for the parameters given by this instantiation.
ZYR_INSTANTIATE_DATABASE_TESTS(WizQDzSkladyTest);

} // namespace ZYR_UNITY_ID
} // namespace
