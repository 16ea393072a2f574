/*
 * Drives the search pages for forces, services and means through the page test harness and
 * compares what they hand to the list they open. A case fills controls by id and finishes the page
 * or presses a picker, then checks the returned SWizQOpened: filter text, list template, sort,
 * period and node scope. The filters are compared as literal SQL, so a changed term, blank or
 * order of terms fails a case. Node designation, client edition and the last chosen overview
 * outlive a single page, so the tests set them before they rely on them.
 */
#include "registers/warehouses/view/search/WizQDzZdroje.h"

#include "framework/ui/controls/ZyrComboBox.h"
#include "product/core/ids/QelCommandIds.h"
#include "product/core/ids/QelControlIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "query/view/QueryControlIds.h"
#include "query/view/testkit/WizQPageTestSupport.h"
#include "registers/organisations/RsOrg.h"
#include "registers/organisations/RsOrgStrukt.h"
#include "registers/organisations/view/OrganisationsTemplateIds.h"
#include "registers/persons/RsOsoby.h"
#include "registers/persons/view/PersonsTemplateIds.h"
#include "registers/persons/view/search/WizQDzOsoby.h"
#include "registers/resources/view/ResourcesTemplateIds.h"
#include "registers/resources/view/search/WizQDzProstr.h"
#include "registers/warehouses/view/WarehousesControlIds.h"

#include <QMap>
#include <functional>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// The client authority's edition.
class CTpkvVersion : public CTestProductVersion
{
public:
    // Under this edition the quantity check box filters on AnZdroje.MnoUct; with
    // CTestProductVersion it filters on AnZdroje.MnoStav.
    bool IsTpkvEdition() const override { return true; }
};

// Adds to the page harness the seed rows and the switches of installation state, node designation
// and client edition, that change what the pages produce.
class WizQDzZdrojeTest : public WizQPageTest
{
public:
    // Besides the organisation, the resource parameter Nosnost (9101).
    void Seed() override
    {
        InsertOrganisation();
        // The parent key comes from the row with the given guid, so it needs no fixed number.
        // INSERT from SELECT adds nothing when no row has that guid, and then Nosnost could not be
        // chosen on the page.
        Db().ExecuteSQL(u"INSERT INTO Typy (nTypu, gTypu, nTypuVys, NazTypu, JePlatny, PorTypu, WbsTypu) SELECT 9101, "
                        "'G-T-9101', nTypu, 'Nosnost', 'A', 9101, 'Z9101' FROM Typy WHERE gTypu = "
                        "'FDCD6BAE-B44A-4743-A7A2-4E9CBF939675'"_s);
    }
    // This installation's node with the designation; the pseudo-null gives a plain node.
    void Designate(const QString& code)
    {
        // The code goes into the statement unquoted, so the text NULL becomes an SQL null while 2
        // and 4 become numbers.
        Db().ExecuteSQL(u"UPDATE Uzle SET KodUrceniTpkv = %1 WHERE nUzlu = %2"_s.arg(code).arg(m_nOwnNode));
        // The caches are loaded after the update, so that pages opened next work with the new
        // designation.
        QelGetParam()->LoadCaches();
    }
    // Takes ownership and replaces the edition held by the shell. It stays in force until the next
    // call, also for pages opened later.
    void UseEdition(std::unique_ptr<CQelClientVersion> edition) { m_shell.m_pEdition = std::move(edition); }
    // Returns person 5 together with the organisation. On the page this gives the node Vlastní
    // uzel, the organisation Alfa, the surname Nováková and the code OS05.
    void PickPerson() { PickWithOrganisation<CRsOsoby>(kPickOsoby, 5); }
};

// Checks that terms are joined by AND in the order of the page's condition, not in the order of
// typing: the group is typed before the source code here, yet its term comes third, after code and
// name. With nothing filled the filter is an empty string, not a condition that is always true.
TEST_P(WizQDzZdrojeTest, ForcesAndServicesComposeTheirTermsInOrder)
{
    const struct
    {
        const char* name;
        int code;
        // Receives the fixture, so a case can type, choose and pick through its helpers once the
        // page is up.
        std::function<void(WizQDzZdrojeTest&)> fill;
        QString filter;
        int templateId;
    } cases[] = {
        {"forces, nothing", kQryDzZdrojeSily, [](auto&) {}, QString(), kTplZdrojeSilyList},
        {"forces, every text", kQryDzZdrojeSily,
         [](auto& t) {
             t.Choose(kNodeControl, u"Vlastní uzel"_s);
             // The group code keeps its case and is compared without UCASE, as a prefix: ab gives
             // LIKE 'ab%'.
             t.Type(kIdeSkupiny, u"ab"_s);
             // The source code is put in upper case and matched from its start: z1 gives LIKE
             // 'Z1%'.
             t.Type(kIdeAnZdroje, u"z1"_s);
             // Names match anywhere in the column, and an apostrophe is doubled to stay inside the
             // SQL literal: o'b gives '%O''B%'.
             t.Type(kNazAnZdroje, u"o'b"_s);
             t.Type(kNazOrg, u"alf"_s);
             t.Type(kNazOrgStrukt, u"od"_s);
             t.Type(kNazOrgZpr, u"hzs"_s);
             t.Type(kPrijmeni, u"nov"_s);
         },
         u"AnZdroje.nUzlu = %1 AND {fn UCASE(AnZdroje.IdeAnZdroje)} LIKE 'Z1%' {escape '\\'} AND {fn "
         u"UCASE(AnZdroje.NazAnZdroje)} "
         "LIKE '%O''B%' {escape '\\'} AND Skupiny.IdeSkupiny LIKE 'ab%' {escape '\\'} AND {fn UCASE(Org.NazOrg)} LIKE "
         "'%ALF%' {escape '\\'} AND {fn "
         "UCASE(OrgStrukt.NazOrgStrukt)} LIKE '%OD%' {escape '\\'} AND {fn UCASE(OrgZpr.NazOrg)} LIKE '%HZS%' {escape "
         "'\\'} AND {fn "
         "UCASE(Osoby.Prijmeni)} LIKE '%NOV%' {escape '\\'}"_s.arg(m_nOwnNode),
         kTplZdrojeSilyList},
        {"forces, a picked person wins over the surname", kQryDzZdrojeSily,
         [](auto& t) {
             // The pick also fills node and organisation, which is why the expected filter has
             // their terms although the case does not type them.
             t.PickPerson();
             // Typed after the pick, the other surname still leaves no term; the condition
             // compares Osoby.IdeOsoby with OS05 instead.
             t.Type(kPrijmeni, u"jiná"_s);
         },
         u"AnZdroje.nUzlu = %1 AND {fn UCASE(Org.NazOrg)} LIKE '%ALFA%' {escape '\\'} AND Osoby.IdeOsoby = 'OS05'"_s
             .arg(m_nOwnNode),
         kTplZdrojeSilyList},
        {"services, node, name and group", kQryDzZdrojeSluzby,
         [](auto& t) {
             t.Choose(kNodeControl, u"Vlastní uzel"_s);
             t.Type(kNazAnZdroje, u"voda"_s);
             // The underscore reaches the pattern unescaped, so it stands for any single
             // character: S_1 finds S11 and SA1 as well as S_1.
             t.Type(kIdeSkupiny, u"S_1"_s);
         },
         u"AnZdroje.nUzlu = %1 AND {fn UCASE(AnZdroje.NazAnZdroje)} LIKE '%VODA%' {escape '\\'} AND Skupiny.IdeSkupiny LIKE 'S_1%' {escape '\\'}"_s
             .arg(m_nOwnNode),
         kTplZdrojeSluzbyList},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const SWizQOpened opened = FinishFilled(c.code, [&] { c.fill(*this); });
        EXPECT_EQ(opened.templateId, c.templateId);
        EXPECT_EQ(opened.filter, c.filter);
        // The scope stays at all nodes even where a node was chosen; the narrowing is done by the
        // AnZdroje.nUzlu term.
        EXPECT_TRUE(opened.allNodes);
    }
}

// Covers the richer page of means: lists of values divided by semicolons, check boxes, the
// overview with its number, and the period, which travels beside the filter and not in it.
TEST_P(WizQDzZdrojeTest, MeansResourcesComposeListsFlagsAndTheirContext)
{
    // A fresh page starts without internal moves; the emptied one has the box cleared.
    ASSERT_NE(Show(kQryDzZdrojeProstr), nullptr);
    // This default has to be read from a page that was just shown, since the cases below expect
    // the option false unless they check the box themselves.
    EXPECT_TRUE(qobject_cast<QCheckBox*>(Control(kInsertPdf))->isChecked());
    // Stands for a date that was not typed.
    const CZyrDateTime none = CZyrDateTime::NullDate();
    const struct
    {
        const char* name;
        std::function<void(WizQDzZdrojeTest&)> fill;
        QString filter;
        int templateId;
        // The number by which the chosen overview reaches the list; 0 is expected where a case
        // chooses none.
        long overview;
        bool allNodes;
        CZyrDateTime from;
        CZyrDateTime to;
        // Expected in periodOption: true just for the case that checks kInsertPdf.
        bool withoutInternal;
    } cases[] = {
        {"nothing", [](auto&) {}, QString(), kTplZdrojeProstrList, 0, true, none, none, false},
        {"node only", [](auto& t) { t.Choose(kNodeControl, u"Vlastní uzel"_s); },
         u"AnZdroje.nUzlu = %1"_s.arg(m_nOwnNode), kTplZdrojeProstrList, 0, true, none, none, false},
        {"value lists: blanks, apostrophes, typed groups, departments as they are",
         [](auto& t) {
             // Splits at the semicolon without trimming, so the second alternative keeps its
             // leading blank: '%A%' OR '% B%'.
             t.Type(kNazAnZdroje, u"a; b"_s);
             // Each part becomes a prefix with its case kept: 'ab%' OR 'Cd%'.
             t.Type(kIdeSkupiny, u"ab;Cd"_s);
             // The empty part after the last semicolon is dropped, which leaves a single
             // alternative in the brackets.
             t.Type(kNazProstr, u"o'b;"_s);
             // Departments are compared for equality as typed, with neither UCASE nor LIKE, so mv
             // stays in lower case.
             t.Type(kRezorty, u"MO;mv"_s);
             // This field is not a value list: the semicolon stays in the pattern and gives the
             // single prefix '1;2%'.
             t.Type(kKodSkp, u"1;2"_s);
             // The empty part before the semicolon is skipped, and the value is sought in
             // AnZdroje.Sarze.
             t.Type(kIdeVerKp, u";x"_s);
         },
         u" ({fn UCASE(AnZdroje.NazAnZdroje)} LIKE '%A%' {escape '\\'} OR {fn UCASE(AnZdroje.NazAnZdroje)} LIKE '% B%' "
         u"{escape '\\'})  AND  "
         "({fn UCASE(Prostr.NazProstr)} LIKE '%O''B%' {escape '\\'})  AND  (Skupiny.IdeSkupiny LIKE 'ab%' {escape "
         "'\\'} OR Skupiny.IdeSkupiny "
         "LIKE 'Cd%' {escape '\\'})  AND {fn UCASE(Skp.KodSkp)} LIKE '1;2%' {escape '\\'} AND  (Rezorty.IdeRezortu = "
         "'MO' OR Rezorty.IdeRezortu = "
         "'mv')  AND  ({fn UCASE(AnZdroje.Sarze)} LIKE 'X%' {escape '\\'}) "_s,
         kTplZdrojeProstrList, 0, true, none, none, false},
        {"value lists: doubled and lone semicolons, typed wildcards",
         [](auto& t) {
             // The empty part between the doubled semicolons adds no alternative, so just A and B
             // remain.
             t.Type(kIdeAnZdroje, u"a;;b"_s);
             // With no value besides the separator, one empty alternative is kept. LIKE '%%'
             // accepts any name except null, so this is not the same as leaving the field blank.
             t.Type(kNazProstr, u";"_s);
             // Typed wildcards keep their meaning: the percent sign and the underscore go into
             // '%5%_X%' without an escape character.
             t.Type(kUzivRozlis, u"5%_x"_s);
         },
         u" ({fn UCASE(AnZdroje.IdeAnZdroje)} LIKE 'A%' {escape '\\'} OR {fn UCASE(AnZdroje.IdeAnZdroje)} LIKE 'B%' "
         u"{escape '\\'})  AND  ({fn "
         "UCASE(Prostr.NazProstr)} LIKE '%%' {escape '\\'})  AND  ({fn UCASE(Prostr.UzivRozlis)} LIKE '%5%_X%' {escape '\\'}) "_s,
         kTplZdrojeProstrList, 0, true, none, none, false},
        {"a resource parameter with its overview",
         [](auto& t) {
             // The overview is chosen first because the parameter list is visible only under it.
             // The term then uses the key of the chosen type, 9101, not its name.
             t.Choose(kOverview, u"Parametry zdroje"_s);
             t.Choose(kNazTypuPar, u"Nosnost"_s);
         },
         u"TypyPar.nTypu = 9101"_s, kTplZdrojeProstrList, 10, true, none, none, false},
        {"a resource parameter under another overview",
         [](auto& t) {
             t.Choose(kOverview, u"Parametry zdroje"_s);
             t.Choose(kNazTypuPar, u"Nosnost"_s);
             // Leaving the parameter overview drops the term, although a parameter was chosen
             // before: the filter is empty and the overview number is 5.
             t.Choose(kOverview, u"Součet za kód CND"_s);
         },
         QString(), kTplZdrojeProstrList, 5, true, none, none, false},
        {"quantity and vehicles",
         [](auto& t) {
             t.Check(kMnozstvi);
             t.Check(kZajTech);
         },
         u"AnZdroje.MnoStav <> 0 AND Prostr.JeZajTech = 'A'"_s, kTplZdrojeProstrList, 0, true, none, none, false},
        {"quantity in the TPKV edition",
         [](auto& t) {
             // The edition has to be in place before the page is finished, since it decides which
             // quantity column the condition uses.
             t.UseEdition(std::make_unique<CTpkvVersion>());
             t.Check(kMnozstvi);
         },
         u"AnZdroje.MnoUct <> 0"_s, kTplZdrojeProstrList, 0, true, none, none, false},
        {"stock states with a start only",
         [](auto& t) {
             t.Choose(kOverview, u"Stavy na skladech s obraty"_s);
             // Read as day, month, year: the first of February. It arrives as periodFrom with time
             // zero, while periodTo stays null and the filter empty.
             t.Type(kDatOd, u"1.2.2024"_s);
         },
         QString(), kTplEvidStavPohShrList, 27, true, CZyrDateTime(2024, 2, 1, 0, 0, 0), none, false},
        {"stock movements with both dates",
         [](auto& t) {
             t.Choose(kOverview, u"Stavy na skladech se souhrny pohybů"_s);
             t.Type(kDatOd, u"1.2.2024"_s);
             // The end date also carries time zero, so periodTo is the beginning of 31 December.
             t.Type(kDatDo, u"31.12.2024"_s);
             t.Check(kInsertPdf);
         },
         QString(), kTplEvidStavSPohShrList, 28, true, CZyrDateTime(2024, 2, 1, 0, 0, 0),
         CZyrDateTime(2024, 12, 31, 0, 0, 0), true},
        {"issued PKW: this node only", [](auto& t) { t.Choose(kOverview, u"Vydané a vrácené PKW"_s); }, QString(),
         kTplEvidDoklPolOrgDList, 21, false, none, none, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // An edition set by a case stays in the shell, so each round starts again from the
        // ordinary one; otherwise the TPKV case would carry over into those after it.
        UseEdition(std::make_unique<CTestProductVersion>());
        const SWizQOpened opened = FinishFilled(kQryDzZdrojeProstr, [&] { c.fill(*this); });
        EXPECT_EQ(opened.templateId, c.templateId);
        EXPECT_EQ(opened.filter, c.filter);
        EXPECT_EQ(opened.overviewKind, c.overview);
        // False is expected just for the overview of issued PKW; the other cases open their list
        // over all nodes.
        EXPECT_EQ(opened.allNodes, c.allNodes);
        // Dates are compared as formatted text, which lets a null date be checked in the same way
        // as a filled one.
        EXPECT_EQ(opened.periodFrom.Format(), c.from.Format());
        EXPECT_EQ(opened.periodTo.Format(), c.to.Format());
        EXPECT_EQ(opened.periodOption, c.withoutInternal);
    }
    UseEdition(std::make_unique<CTestProductVersion>());
}

// Runs 14 overviews under three node designations, 42 openings in all. Some overviews have a
// separate list per designation, while others, such as those of stock states, open the same list
// everywhere. Účetní položky has its own lists on the plain and QMT nodes but shares the general
// ZUKA list on the third.
TEST_P(WizQDzZdrojeTest, EachOverviewOpensItsListOnAPlainAQmtAndAZukaNode)
{
    const struct
    {
        // Kept as UTF-8 bytes and converted by fromUtf8 before choosing, because the texts contain
        // Czech letters.
        const char* overview;
        int plain;
        int qmt;
        int zuka;
    } cases[] = {
        {"Základní přehled", kTplZdrojeProstrList, kTplZdrojeProstrListQmt, kTplZdrojeProstrListZuka},
        {"Součet za název prostředku", kTplZdrojeProstrList, kTplZdrojeProstrListQmt, kTplZdrojeProstrListZuka},
        {"Součet za uživatelské rozlišení", kTplZdrojeProstrList, kTplZdrojeProstrListQmt, kTplZdrojeProstrListZuka},
        {"Součet za kód CND", kTplZdrojeProstrList, kTplZdrojeProstrListQmt, kTplZdrojeProstrListZuka},
        {"Součet za kód CZ-CPA", kTplZdrojeProstrList, kTplZdrojeProstrListQmt, kTplZdrojeProstrListZuka},
        {"Součet za nomenklaturu", kTplZdrojeProstrList, kTplZdrojeProstrListQmt, kTplZdrojeProstrListZuka},
        {"Účetní položky", kTplEvidUctList, kTplEvidUctQmtList, kTplZdrojeProstrListZuka},
        {"Vydané a vrácené PKW", kTplEvidDoklPolOrgDList, kTplEvidDoklPolOrgDList, kTplEvidDoklPolOrgDList},
        {"Parametry zdroje", kTplZdrojeProstrList, kTplZdrojeProstrListQmt, kTplZdrojeProstrListZuka},
        {"Parametry obměn v jednom řádku", kTplZdrojeProstrObmenyParSlList, kTplZdrojeProstrObmenyParSlList,
         kTplZdrojeProstrObmenyParSlList},
        {"Parametry obměn v jednom sloupci", kTplZdrojeProstrObmenyParList, kTplZdrojeProstrObmenyParList,
         kTplZdrojeProstrObmenyParList},
        {"Vozidla a zájmová technika", kTplZdrojeProstrZajTechList, kTplZdrojeProstrZajTechList,
         kTplZdrojeProstrZajTechList},
        {"Stavy na skladech s obraty", kTplEvidStavPohShrList, kTplEvidStavPohShrList, kTplEvidStavPohShrList},
        {"Stavy na skladech se souhrny pohybů", kTplEvidStavSPohShrList, kTplEvidStavSPohShrList,
         kTplEvidStavSPohShrList},
    };
    // Each designation is paired with its column in the table: NULL with 0 for plain, 2 with 1 for
    // qmt, 4 with 2 for zuka.
    for (const auto& [designation, column] : {std::pair{u"NULL"_s, 0}, {u"2"_s, 1}, {u"4"_s, 2}}) {
        // Set before the page is opened, once per designation, as it holds for the whole inner
        // loop.
        Designate(designation);
        for (const auto& c : cases) {
            SCOPED_TRACE(c.overview);
            SCOPED_TRACE(designation.toStdString());
            const SWizQOpened opened =
                FinishFilled(kQryDzZdrojeProstr, [&] { Choose(kOverview, QString::fromUtf8(c.overview)); });
            EXPECT_EQ(opened.templateId, column == 0 ? c.plain : column == 1 ? c.qmt : c.zuka);
        }
    }
}

// Checks two rules of the overview box: a command with its own preset ignores the remembered
// choice, and the chosen overview decides which further controls are visible.
TEST_P(WizQDzZdrojeTest, PresetOverviewsWinOverTheRememberedOneAndChooseWhatIsShown)
{
    // Finishing the page is what makes the choice remembered; the plain command shown next has to
    // offer it again.
    FinishFilled(kQryDzZdrojeProstr, [&] { Choose(kOverview, u"Součet za kód CND"_s); });
    ASSERT_NE(Show(kQryDzZdrojeProstr), nullptr);
    EXPECT_EQ(Text(kOverview), u"Součet za kód CND"_s);
    // These commands are shown while Součet za kód CND is still the remembered overview, so a
    // preset that gave way to it would fail here.
    for (const auto& [code, text] : {std::pair{kQryDzZdrojeProstrUct, u"Účetní položky"_s},
                                     {kQryDzZdrojeProstrObraty, u"Stavy na skladech s obraty"_s},
                                     {kQryDzZdrojeProstrPohyby, u"Stavy na skladech se souhrny pohybů"_s}}) {
        SCOPED_TRACE(code);
        ASSERT_NE(Show(code), nullptr);
        EXPECT_EQ(Text(kOverview), text);
        Grab(QString::number(code));
    }
    const struct
    {
        const char* overview;
        bool parameter;
        bool period;
    } cases[] = {
        {"Základní přehled", false, false},
        {"Parametry zdroje", true, false},
        {"Stavy na skladech s obraty", false, true},
        {"Stavy na skladech se souhrny pohybů", false, true},
    };
    // Shown once more because the loop above left a page of another command open.
    ASSERT_NE(Show(kQryDzZdrojeProstr), nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.overview);
        // The controls have to react to the choice itself; the page is neither finished nor shown
        // again between the cases.
        Choose(kOverview, QString::fromUtf8(c.overview));
        EXPECT_EQ(Control(kNazTypuPar)->isVisible(), c.parameter);
        // The internal moves box belongs to the period and appears and disappears together with
        // the two dates.
        for (int id : {kDatOd, kDatDo, kInsertPdf})
            EXPECT_EQ(Control(id)->isVisible(), c.period) << id;
    }
}

TEST_P(WizQDzZdrojeTest, TheUnitPickerOfMeansResourcesNarrowsByTheOrganisation)
{
    ASSERT_NE(Show(kQryDzZdrojeProstr), nullptr);
    // Clears remembered or preset criteria, so that the organisation is the single term of the
    // picker's filter.
    ZyrSendCommand(m_pSheet.get(), kCmdClearPage);
    Type(kNazOrg, u"Alfa"_s);
    const SWizQOpened opened = Press(kPickOrgStrukt);
    // The organisation has to match exactly here, unlike in the page's own condition, where its
    // name is sought as a part in upper case.
    EXPECT_EQ(opened.filter, u"Org.NazOrg = 'Alfa'"_s);
    // No sort is requested, because the unit's own name was left empty.
    EXPECT_EQ(opened.sort, QString());
    EXPECT_TRUE(opened.pick);
    EXPECT_TRUE(opened.allNodes);
}

// Calls the condition builder directly with a filter that already holds a term: the new term is
// appended after AND, and without the node flag the held text comes back unchanged although a node
// is chosen.
TEST_P(WizQDzZdrojeTest, AnExistingFilterIsContinuedAndTheNodeTermNeedsTheNodeFlag)
{
    const QString held = u"X.n = 1"_s;
    const struct
    {
        int code;
        QString withNode;
        QString withoutNode;
    } cases[] = {
        {kQryDzPracov, held + u" AND Pracov.nUzlu = %1"_s.arg(m_nOwnNode), held},
        {kQryDzZdrojeSily, held + u" AND AnZdroje.nUzlu = %1"_s.arg(m_nOwnNode), held},
        {kQryDzZdrojeSluzby, held + u" AND AnZdroje.nUzlu = %1"_s.arg(m_nOwnNode), held},
        {kQryDzZdrojeProstr, held + u" AND AnZdroje.nUzlu = %1"_s.arg(m_nOwnNode), held},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        CWizQPage* page = Show(c.code);
        ASSERT_NE(page, nullptr);
        // Leaves the node as the single criterion, so any other remembered value cannot add a
        // term.
        ZyrSendCommand(m_pSheet.get(), kCmdClearPage);
        Choose(kNodeControl, u"Vlastní uzel"_s);
        // Moves the control contents into the page's members first, since the condition is built
        // here without finishing the page.
        ASSERT_TRUE(page->UpdateData(true));
        for (const auto& [withNode, filter] : {std::pair{true, c.withNode}, {false, c.withoutNode}}) {
            // A fresh parameter for each flag; reusing it would append to the filter left by the
            // previous round.
            CQelParamCreate param;
            param.m_strFilter = held;
            page->BuildQueryCondition(&param, withNode);
            EXPECT_EQ(param.m_strFilter, filter) << withNode;
        }
    }
}

// Checks both directions of the pickers: the criteria passed to the list that opens, and the
// fields filled from the record that comes back. A sort is expected only where the name belonging
// to the picker itself was typed.
TEST_P(WizQDzZdrojeTest, ThePickersOfForcesAndMeansOpenTheirListsNarrowedAndFillThePage)
{
    const struct
    {
        const char* name;
        int command;
        std::function<void(WizQDzZdrojeTest&)> fill;
        int templateId;
        QString filter;
        QString sort;
    } cases[] = {
        {"organisation, nothing filled", kPickOrg, [](auto&) {}, kTplOrgExtList, QString(), QString()},
        {"organisation by node and name", kPickOrg,
         [](auto& t) {
             t.Choose(kNodeControl, u"Vlastní uzel"_s);
             // In its own picker the organisation name is a part to search for, so it is matched
             // in upper case with the apostrophe doubled.
             t.Type(kNazOrg, u"o'a"_s);
         },
         kTplOrgExtList, u"Org.nUzlu = %1 AND {fn UCASE(Org.NazOrg)} LIKE '%O''A%' {escape '\\'}"_s.arg(m_nOwnNode),
         u"Org.NazOrg"_s},
        {"unit, nothing filled", kPickOrgStrukt, [](auto&) {}, kTplOrgStruktList, QString(), QString()},
        {"unit of the named organisation", kPickOrgStrukt,
         [](auto& t) {
             t.Choose(kNodeControl, u"Vlastní uzel"_s);
             // For units the organisation is a finished choice and is compared for equality, while
             // the unit name typed below is still searched as a part.
             t.Type(kNazOrg, u"Alfa"_s);
             t.Type(kNazOrgStrukt, u"od"_s);
         },
         kTplOrgStruktList,
         u"Org.nUzlu = %1 AND Org.NazOrg = 'Alfa' AND {fn UCASE(OrgStrukt.NazOrgStrukt)} LIKE '%OD%' {escape '\\'}"_s
             .arg(m_nOwnNode),
         u"OrgStrukt.NazOrgStrukt"_s},
        {"person, nothing filled", kPickOsoby, [](auto&) {}, kTplOsobyList, QString(), QString()},
        {"person of the named organisation", kPickOsoby,
         [](auto& t) {
             t.Choose(kNodeControl, u"Vlastní uzel"_s);
             t.Type(kNazOrg, u"Alfa"_s);
             t.Type(kPrijmeni, u"nov"_s);
         },
         kTplOsobyList,
         u"Osoby.nUzlu = %1 AND Org.NazOrg = 'Alfa' AND {fn UCASE(Osoby.Prijmeni)} LIKE '%NOV%' {escape '\\'}"_s.arg(
             m_nOwnNode),
         u"Osoby.Prijmeni"_s},
    };
    // Six cases run for the forces and four for the means, ten presses in all.
    for (int code : {kQryDzZdrojeSily, kQryDzZdrojeProstr})
        for (const auto& c : cases) {
            // Only the forces carry a person.
            if (code == kQryDzZdrojeProstr && c.command == kPickOsoby)
                continue;
            SCOPED_TRACE(c.name);
            SCOPED_TRACE(code);
            const SWizQOpened opened = PressFilled(code, c.command, [&] { c.fill(*this); });
            ExpectPicker(opened, c.templateId, c.filter, c.sort);
            // The command comes back as the return id, which ties the picked record to the button
            // that asked for it.
            EXPECT_EQ(opened.returnId, c.command);
        }

    for (int code : {kQryDzZdrojeSily, kQryDzZdrojeProstr}) {
        SCOPED_TRACE(code);
        ASSERT_NE(Show(code), nullptr);
        // Cleared before the pick, so the texts checked below can come only from the returned
        // unit.
        ZyrSendCommand(m_pSheet.get(), kCmdClearPage);
        PickWithOrganisation<CRsOrgStrukt>(kPickOrgStrukt, 3);
        EXPECT_EQ(Text(kNodeControl), u"Vlastní uzel"_s);
        EXPECT_EQ(Text(kNazOrg), u"Alfa"_s);
        EXPECT_EQ(Text(kNazOrgStrukt), u"Odbor A"_s);
    }
    ASSERT_NE(Show(kQryDzZdrojeSily), nullptr);
    ZyrSendCommand(m_pSheet.get(), kCmdClearPage);
    PickPerson();
    EXPECT_EQ(Text(kNodeControl), u"Vlastní uzel"_s);
    EXPECT_EQ(Text(kNazOrg), u"Alfa"_s);
    EXPECT_EQ(Text(kPrijmeni), u"Nováková"_s);
    EXPECT_EQ(Text(kIdeOsoby), u"OS05"_s);
    ZyrSendCommand(m_pSheet.get(), kCmdClearPage);
    CRsOrg organisations;
    ReturnPick(kPickOrg, organisations, 10);
    EXPECT_EQ(Text(kNazOrg), u"Alfa"_s);
}

// Fills the criteria of each page and runs the resulting condition against the database, so an
// alias or column that the joins do not supply shows up as an error. The rows inserted first give
// the selection lists something to choose.
TEST_P(WizQDzZdrojeTest, EveryConditionWithAllCriteriaFilledRunsOnTheJoinedAliases)
{
    // Two levels of region, 3 and 4, in one table; the row in Orp below refers to both by the keys
    // 1 and 2.
    Db().ExecuteSQL(u"INSERT INTO CzNuts (nCzNuts, gCzNuts, UrovenNuts, KodCzNuts, NazCzNuts, nUzlu) VALUES (1, 'N1', "
                    "3, 'CZ064', 'Jihomoravský', %1), (2, 'N2', 4, 'CZ0642', 'Brno-město', %1)"_s.arg(m_nOwnNode));
    Db().ExecuteSQL(u"INSERT INTO Orp (nOrp, gOrp, nCzNuts3Kraj, nCzNuts4Okres, IdeOrp, NazOrp, nUzlu) VALUES (1, "
                    "'OR1', 1, 2, '6202', 'Brno', %1)"_s.arg(m_nOwnNode));
    InsertMeansOfTwoNodes();
    // The service type has to exist before the service that refers to it by 9102.
    Db().ExecuteSQL(u"INSERT INTO Typy (nTypu, gTypu, nTypuVys, NazTypu, JePlatny, PorTypu, WbsTypu) SELECT 9102, "
                    "'G-T-9102', nTypu, 'Doprava', 'A', 9102, 'Z9102' FROM Typy WHERE gTypu = "
                    "'CC93E375-7A76-4B5D-81E9-00E60D382453'"_s);
    // The stock kind comes before the store, which points to it through nDruhZasob.
    Db().ExecuteSQL(
        u"INSERT INTO DruhZasob (nDruhZasob, nUzlu, IdeDruhZasob, JeZruseno) VALUES (1, %1, 'QMT', 'N')"_s.arg(
            m_nOwnNode));
    Db().ExecuteSQL(u"INSERT INTO EvidSklady (nEvidSkladu, gEvidSkladu, nUzlu, IdeEvidSkladu, nDruhZasob) VALUES (1, "
                    "'S1', %1, 'Sklad A', 1)"_s.arg(m_nOwnNode));
    Db().ExecuteSQL(u"INSERT INTO Sluzby (nSluzby, gSluzby, nUzlu, NazSluzby, nTypuSluzby) VALUES (1, 'G-S-1', %1, "
                    "'Odvoz', 9102)"_s.arg(m_nOwnNode));
    Db().ExecuteSQL(u"INSERT INTO EvidInventSkup (nEvidInventSkup, gEvidInventSkup, nUzlu, NazEvidInventSkup) VALUES "
                    "(1, 'I1', %1, 'Skupina 1')"_s.arg(m_nOwnNode));
    // The tables behind the aliases that are not table names.
    const QMap<QString, QString> tables = {
        {u"Nuts3"_s, u"CzNuts"_s},
        {u"Nuts4"_s, u"CzNuts"_s},
        {u"TypyPar"_s, u"Typy"_s},
        {u"OrgZpr"_s, u"Org"_s},
    };
    // The three region aliases are expected in the conditions of all four pages.
    const QStringList region = {u"Nuts3"_s, u"Nuts4"_s, u"Orp"_s};
    const struct
    {
        int code;
        QString main;
        QStringList aliases;
    } cases[] = {
        {kQryDzPracov, u"Pracov"_s, region},
        {kQryDzZdrojeSily, u"AnZdroje"_s,
         region + QStringList{u"Skupiny"_s, u"Org"_s, u"OrgStrukt"_s, u"OrgZpr"_s, u"Osoby"_s}},
        {kQryDzZdrojeSluzby, u"AnZdroje"_s, region + QStringList{u"Typy"_s, u"Skupiny"_s}},
        {kQryDzZdrojeProstr, u"AnZdroje"_s,
         region + QStringList{u"Prostr"_s, u"Skupiny"_s, u"Typy"_s, u"Org"_s, u"OrgStrukt"_s, u"Skp"_s, u"Nd"_s,
                              u"CzCpa"_s, u"UcelUziti"_s, u"OrgZpr"_s, u"Rezorty"_s, u"DruhZasob"_s,
                              u"EvidInventSkup"_s, u"EvidSklady"_s, u"Nomen"_s, u"TypyPar"_s}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        const SWizQOpened opened = FinishFilled(c.code, [&] {
            // Only this overview brings in the TypyPar alias, which the list of expected aliases
            // contains.
            if (c.code == kQryDzZdrojeProstr)
                Choose(kOverview, u"Parametry zdroje"_s);
            // The two dates are left out: they are hidden under this overview and go into the
            // period rather than the condition.
            FillEverything({kDatOd, kDatDo});
        });
        // The dot makes the check precise: OrgStrukt. or OrgZpr. does not count as Org.
        for (const QString& alias : c.aliases + QStringList{c.main})
            EXPECT_TRUE(opened.filter.contains(alias + u'.')) << alias.toStdString();
        // Aliases absent from the map are table names themselves, so the map needs just the four
        // that differ.
        ExpectConditionRuns(opened.filter, c.main, tables);
    }
}

// Checks that the choice of service kinds changes with the node: Doprava and Ostraha are the kinds
// told apart here.
TEST_P(WizQDzZdrojeTest, TheServiceKindsAreThoseTheChosenNodesServicesUse)
{
    InsertMeansOfTwoNodes();
    InsertServicesOfTwoNodes();
    ASSERT_NE(Show(kQryDzZdrojeSluzby), nullptr);
    ZyrSendCommand(m_pSheet.get(), kCmdClearPage);
    ExpectFollowsTheNode(kTypSluzby, u"Doprava"_s, u"Ostraha"_s);
}

// Parameterised tests run only once they are instantiated; without this line none of the cases
// above would execute.
ZYR_INSTANTIATE_DATABASE_TESTS(WizQDzZdrojeTest);

} // namespace ZYR_UNITY_ID
} // namespace
