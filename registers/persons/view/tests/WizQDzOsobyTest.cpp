/*
 * Drives the search page for persons the way a user does: fills its controls, finishes the sheet
 * and compares the list template, filter, sort and overview that result. SetUp stores two
 * organisations and a small unit tree, and PickUnit and PickOrganisation play the return from a
 * picker. Show has to come before a control is touched, and Finish ends one use of the sheet.
 * Values survive from one use to the next, which one test checks and the table of cases has to
 * undo.
 */
#include "product/core/ids/QelCommandIds.h"
#include "product/core/ids/QelControlIds.h"
#include "query/view/QueryControlIds.h"
#include "query/view/testkit/WizQPageTestSupport.h"
#include "registers/organisations/RsOrg.h"
#include "registers/organisations/RsOrgStrukt.h"
#include "registers/organisations/view/search/WizQDzOrg.h"
#include "registers/persons/view/PersonsControlIds.h"
#include "registers/persons/view/PersonsTemplateIds.h"

#include <QLabel>
#include <functional>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// Both address branches have to be in one outer pair of brackets, because a case below joins the
// term to a surname with AND, which binds tighter than OR.
const QString kNoBuildingTerm = u"((AdresyTrv.nAdresy IS NOT NULL AND TrvBud.NazBudovy IS NULL) OR "
                                "(AdresyPrech.nAdresy IS NOT NULL AND PrechBud.NazBudovy IS NULL))"_s;

class WizQDzOsobyTest : public WizQPageTest
{
public:
    void SetUp() override
    {
        WizQPageTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        Db().ExecuteSQL(u"INSERT INTO Org (nOrg, gOrg, nUzlu, NazOrg, IdeOrg) VALUES (10, 'G-ORG-10', %1, 'Alfa', "
                        "'A'), (11, 'G-ORG-11', %1, 'O''Neill', 'B')"_s.arg(m_nOwnNode));
        // Unit 1 is the root without a superior and unit 3 lies below it. Their WBS codes share
        // the prefix 'R1', which is what a search with subunits relies on.
        Db().ExecuteSQL(
            u"INSERT INTO OrgStrukt (nOrgStrukt, gOrgStrukt, nUzlu, nOrg, nOrgStruktVys, PorOrgStrukt, NazOrgStrukt, "
            "WbsOrgStrukt) VALUES (1, 'R1', %1, 10, NULL, 1, 'Struktura organizace', 'R1'), "
            "(3, 'U3', %1, 10, 1, 1, 'Odbor A', 'R1.00001')"_s.arg(m_nOwnNode));
    }
    // The unit as the unit picker hands it back.
    void PickUnit(long unit)
    {
        CRsOrgStrukt units;
        ASSERT_NE(units.m_pOrg.get(), nullptr);
        // The joined organisation must be switched on before the row is read, since the page takes
        // the organisation's name from the picked unit as well.
        units.m_pOrg->SetUsed();
        ReturnPick(kPickOrgStrukt, units, unit);
    }
    void PickOrganisation(long organisation)
    {
        CRsOrg organisations;
        ReturnPick(kPickOrg, organisations, organisation);
    }
};

// Each case names what is filled in and what must come out. An empty filter means that no
// criterion gave a term, and terms follow the page's order, not the order of filling.
TEST_P(WizQDzOsobyTest, TheCriteriaGiveTheirTermsInOrderAndTheOverviewChoosesTheList)
{
    const QString node = u"Osoby.nUzlu = %1"_s.arg(m_nOwnNode);
    const struct
    {
        const char* name;
        std::function<void(WizQDzOsobyTest&)> fill;
        QString filter;
        int templateId;
        long overview;
        QString sort;
    } cases[] = {
        {"nothing", [](auto&) {}, QString(), kTplOsobyList, 0, QString()},
        {"node and surname",
         [](auto& t) {
             t.Choose(kNodeControl, u"Vlastní uzel"_s);
             t.Type(kPrijmeni, u"nov"_s);
         },
         node + u" AND {fn UCASE(Osoby.Prijmeni)} LIKE '%NOV%' {escape '\\'}"_s, kTplOsobyList, 0, QString()},
        {"identifier, town, postcode and statutory body",
         [](auto& t) {
             // Identifier and postcode match from the start, 'AB%' and '602%', while the town
             // matches anywhere, '%BRNO%'. The postcode is compared without UCASE.
             t.Type(kIdeOsoby, u"ab"_s);
             t.Type(kMisto, u"Brno"_s);
             t.Type(kPSC, u"602"_s);
             t.Check(kJeStatutar);
         },
         u"{fn UCASE(Osoby.IdeOsoby)} LIKE 'AB%' {escape '\\'} AND {fn UCASE(Adresy.Misto)} LIKE '%BRNO%' {escape "
         u"'\\'} AND "
         "Adresy.PSC LIKE '602%' {escape '\\'} AND Osoby.JeStatutar = 'A'"_s,
         kTplOsobyList, 0, QString()},
        {"contacts overview and an organisation with an apostrophe",
         [](auto& t) {
             t.Choose(kOverview, u"Se spojením na osoby"_s);
             // The typed o'n is put in upper case and its apostrophe doubled, giving '%O''N%', so
             // that it stays inside the SQL literal.
             t.Type(kNazOrg, u"o'n"_s);
         },
         u"{fn UCASE(Org.NazOrg)} LIKE '%O''N%' {escape '\\'}"_s, kTplOsobySpojeList, 1, QString()},
        {"functions overview", [](auto& t) { t.Choose(kOverview, u"S funkcemi a organizační jednotkou"_s); }, QString(),
         kTplOsobyFunkceOrgJednList, 2, QString()},
        {"no building with the building overview",
         [](auto& t) {
             // The overview is chosen before the box is checked, as the box is visible only with
             // this overview.
             t.Choose(kOverview, u"S uvedením budovy k adrese bydliště"_s);
             t.Check(kNoBuilding);
         },
         kNoBuildingTerm, kTplOsobyBudList, 14, QString()},
        {"no building after another term",
         [](auto& t) {
             t.Type(kPrijmeni, u"x"_s);
             t.Choose(kOverview, u"S uvedením budovy k adrese bydliště"_s);
             t.Check(kNoBuilding);
         },
         u"{fn UCASE(Osoby.Prijmeni)} LIKE '%X%' {escape '\\'} AND "_s + kNoBuildingTerm, kTplOsobyBudList, 14,
         QString()},
        {"no building without the building overview",
         [](auto& t) {
             t.Choose(kOverview, u"S uvedením budovy k adrese bydliště"_s);
             t.Check(kNoBuilding);
             // Going back to the basic overview drops the term although the box was checked
             // before, so the filter is empty.
             t.Choose(kOverview, u"Základní přehled"_s);
         },
         QString(), kTplOsobyList, 0, QString()},
        {"both birth-date bounds",
         [](auto& t) {
             // Dates are typed as day.month.year and come out as date literals, 1.5.1960 as {d
             // '1960-05-01'}. Both bounds are inclusive.
             t.Type(kDatNarozeniOd, u"1.5.1960"_s);
             t.Type(kDatNarozeniDo, u"31.12.1970"_s);
         },
         u"DatNarozeni >= {d '1960-05-01'} AND DatNarozeni <= {d '1970-12-31'}"_s, kTplOsobyList, 0, QString()},
        {"lower birth-date bound only", [](auto& t) { t.Type(kDatNarozeniOd, u"1.5.1960"_s); },
         u"DatNarozeni >= {d '1960-05-01'}"_s, kTplOsobyList, 0, QString()},
        {"unit, subunits left as they start",
         [](auto& t) {
             t.PickUnit(3);
             // Picking a unit sets the functions overview, so this choice has to follow the pick
             // to leave kind 1. The template is the unit list all the same, sorted by WBS code.
             t.Choose(kOverview, u"Se spojením na osoby"_s);
         },
         u"OrgStrukt.WbsOrgStrukt = 'R1.00001'"_s, kTplOsobyOrgStruktList, 1, u"WbsOrgStrukt"_s},
        {"unit with its subunits",
         [](auto& t) {
             t.PickUnit(3);
             // With subunits the equality turns into a prefix match, 'R1.00001%', which takes in
             // the unit and the codes that begin with its own.
             t.Check(kSubunits);
         },
         u"OrgStrukt.WbsOrgStrukt LIKE 'R1.00001%' {escape '\\'}"_s, kTplOsobyOrgStruktList, 2, u"WbsOrgStrukt"_s},
        {"unit with a surname",
         [](auto& t) {
             // The surname term comes first and the unit term last. Overview kind 2 is not chosen
             // here but follows from the pick.
             t.Type(kPrijmeni, u"nov"_s);
             t.PickUnit(3);
             t.Check(kSubunits, false);
         },
         u"{fn UCASE(Osoby.Prijmeni)} LIKE '%NOV%' {escape '\\'} AND OrgStrukt.WbsOrgStrukt = 'R1.00001'"_s,
         kTplOsobyOrgStruktList, 2, u"WbsOrgStrukt"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(Show(kQryDzOsoby), nullptr);
        // The page comes up with the values of the previous case, so it is emptied first. Without
        // this a surname from one case would show up in the filter of the next.
        ZyrSendCommand(m_pSheet.get(), kCmdClearPage);
        c.fill(*this);
        const SWizQOpened opened = Finish();
        EXPECT_EQ(opened.templateId, c.templateId);
        EXPECT_EQ(opened.filter, c.filter);
        EXPECT_EQ(opened.sort, c.sort);
        // This holds for every case, also the one with a node chosen: the node then narrows the
        // list through the filter alone.
        EXPECT_TRUE(opened.allNodes);
        EXPECT_EQ(opened.overviewKind, c.overview);
    }
}

TEST_P(WizQDzOsobyTest, TheSheetIsCaptionedAndTheNoBuildingBoxShowsOnlyWithItsOverview)
{
    CWizQPage* page = Show(kQryDzOsoby);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(m_pSheet->windowTitle(), u"Vyhledat"_s);
    ASSERT_NE(m_pSheet->GetClearButton(), nullptr);
    EXPECT_EQ(m_pSheet->GetClearButton()->text(), u"Vyprázdnit"_s);
    QStringList headers;
    for (QLabel* label : m_pSheet->findChildren<QLabel*>())
        headers << label->text();
    EXPECT_TRUE(headers.contains(u"Vyhledat osoby"_s)) << headers.join(u'|').toStdString();
    EXPECT_EQ(Text(kOverview), u"Základní přehled"_s);
    // The basic overview is the starting choice, so the box must be hidden before anything is
    // chosen.
    EXPECT_FALSE(Control(kNoBuilding)->isVisible());
    Choose(kOverview, u"S uvedením budovy k adrese bydliště"_s);
    EXPECT_TRUE(Control(kNoBuilding)->isVisible());
    // Saves a picture of the sheet only when the variable names a folder. No expectation depends
    // on it.
    if (const QString folder = qEnvironmentVariable("QELZYR_GRAB_DIR"); !folder.isEmpty())
        m_pSheet->grab().save(folder + u"/wizq-osoby.png"_s);
}

TEST_P(WizQDzOsobyTest, ThePickersOpenTheirListsAndWhatIsPickedFillsThePage)
{
    ASSERT_NE(Show(kQryDzOsoby), nullptr);
    Choose(kNodeControl, u"Vlastní uzel"_s);
    Type(kNazOrg, u"alf"_s);
    // Openings recorded so far are dropped, so that the two pickers are entries 0 and 1 below.
    m_recorder->m_opened.clear();
    ZyrSendCommand(m_pSheet->GetQueryPage(), kPickOrg);
    ZyrSendCommand(m_pSheet->GetQueryPage(), kPickOrgStrukt);
    // The same node choice that filters persons by Osoby.nUzlu filters the pickers by Org.nUzlu.
    // The half-typed name narrows them too.
    const QString terms = u"Org.nUzlu = %1 AND {fn UCASE(Org.NazOrg)} LIKE '%ALF%' {escape '\\'}"_s.arg(m_nOwnNode);
    ASSERT_EQ(m_recorder->m_opened.size(), 2u);
    const SWizQOpened org = WizQOpened(m_recorder->m_opened[0]);
    EXPECT_EQ(org.templateId, 1234);
    EXPECT_EQ(org.filter, terms);
    EXPECT_EQ(org.sort, u"Org.NazOrg"_s);
    EXPECT_TRUE(org.pick);
    EXPECT_TRUE(org.allNodes);
    EXPECT_EQ(org.returnId, kPickOrg);
    const SWizQOpened unit = WizQOpened(m_recorder->m_opened[1]);
    EXPECT_EQ(unit.templateId, 1250);
    // The extra condition leaves out units without a superior, so the root 'Struktura organizace'
    // cannot be picked.
    EXPECT_EQ(unit.filter, terms + u" AND OrgStrukt.nOrgStruktVys IS NOT NULL"_s);
    EXPECT_EQ(unit.sort, QString()) << "the unit edit is empty";
    EXPECT_EQ(unit.returnId, kPickOrgStrukt);

    // One returned unit fills three controls: its own name, its organisation's name in place of
    // the typed "alf", and the overview that shows units.
    PickUnit(3);
    EXPECT_EQ(Text(kNazOrgStrukt), u"Odbor A"_s);
    EXPECT_EQ(Text(kNazOrg), u"Alfa"_s);
    EXPECT_EQ(Text(kOverview), u"S funkcemi a organizační jednotkou"_s);
    // Choosing another organisation empties the unit, which belonged to Alfa. The filter below
    // therefore has no unit term, only the node and the new name.
    PickOrganisation(11);
    EXPECT_EQ(Text(kNazOrg), u"O'Neill"_s);
    EXPECT_EQ(Text(kNazOrgStrukt), QString());
    EXPECT_EQ(Finish().filter,
              u"Osoby.nUzlu = %1 AND {fn UCASE(Org.NazOrg)} LIKE '%O''NEILL%' {escape '\\'}"_s.arg(m_nOwnNode));
}

TEST_P(WizQDzOsobyTest, ASecondUseShowsTheFirstsValuesUntilThePageIsEmptied)
{
    ASSERT_NE(Show(kQryDzOsoby), nullptr);
    Type(kPrijmeni, u"nov"_s);
    Choose(kOverview, u"Se spojením na osoby"_s);
    Check(kJeStatutar);
    // Finishing is what stores the values that the next Show brings back.
    Finish();
    ASSERT_NE(Show(kQryDzOsoby), nullptr);
    EXPECT_EQ(Text(kPrijmeni), u"nov"_s);
    EXPECT_EQ(Text(kOverview), u"Se spojením na osoby"_s);
    EXPECT_TRUE(qobject_cast<QCheckBox*>(Control(kJeStatutar))->isChecked());
    // Emptying resets the shown controls and also what is remembered. The last Show proves the
    // second part, because an untouched page would otherwise bring "nov" back.
    ZyrSendCommand(m_pSheet.get(), kCmdClearPage);
    EXPECT_EQ(Text(kPrijmeni), QString());
    EXPECT_EQ(Text(kOverview), u"Základní přehled"_s);
    EXPECT_EQ(Finish().filter, QString());
    ASSERT_NE(Show(kQryDzOsoby), nullptr);
    EXPECT_EQ(Text(kPrijmeni), QString()) << "emptying forgets the remembered values";
}

ZYR_INSTANTIATE_DATABASE_TESTS(WizQDzOsobyTest);

} // namespace ZYR_UNITY_ID
} // namespace
