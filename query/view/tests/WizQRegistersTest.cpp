/*
 * Runs the search pages in a wizard sheet against a database and checks what they hand on. The
 * fixture inserts a few regions, municipalities, groups and railway rows; a test shows a page by
 * its search code, fills its controls and calls Finish, which reports the opened list's template
 * and filter. Other tests use that filter to select rows, or press on with Next in the map-drawing
 * sheet, where the condition ends up in the page's caption. The helpers act on the shared m_pSheet
 * and m_recorder, so tests clear the page or the record before the step they measure.
 */
#include "maps/engine/objects/RsShp.h"
#include "maps/engine/view/MapEngineTemplateIds.h"
#include "product/core/QelCommandIds.h"
#include "query/view/mappages/WizQMapShp.h"
#include "query/view/pages/KodPrehledu.h"
#include "query/view/registers/WizQObce.h"
#include "query/view/registers/WizQSkupiny.h"
#include "query/view/testkit/WizQPageTestSupport.h"
#include "registers/codes/RsObce.h"
#include "registers/codes/view/CodeListsTemplateIds.h"
#include "registers/codes/view/municipalities/ObceList.h"
#include "registers/railway/view/RailwayTemplateIds.h"
#include "registers/resources/RsSkupiny.h"
#include "registers/resources/view/ResourcesTemplateIds.h"

#include <QPushButton>
#include <functional>

using namespace Qt::StringLiterals;

namespace {

using O = CWizQObce;
using M = CWizQMapShp;
using G = CWizQSkupiny;

constexpr int kIdeTrate = 6550;
constexpr int kOverview = CKodPrehleduCb::kControl;

class WizQRegistersTest : public WizQPageTest
{
public:
    void SetUp() override
    {
        WizQPageTest::SetUp();
        // A skip or a fatal failure in the base SetUp returns from that function alone, so it has
        // to be asked for here before the database is used.
        if (IsSkipped() || HasFatalFailure())
            return;
        const QString node = QString::number(m_nOwnNode);
        // Rows come after the rows they refer to: municipality 35 points to Orp 23, which points
        // to region 1 and district 13. CzNuts has no node column, so its statement holds no %1 and
        // is run without arg(), which would warn about the missing place marker.
        for (const QString& sql :
             {u"INSERT INTO CzNuts (nCzNuts, gCzNuts, KodCzNuts, NazCzNuts) VALUES (1, 'K1', 'CZ020', 'Středočeský'), "
              "(2, 'K2', 'CZ064', 'Jihomoravský'), (11, 'O1', 'CZ0204', 'Kolín'), (12, 'O2', 'CZ0642', 'Brno-město'), "
              "(13, 'O3', 'CZ0205', 'Kutná Hora')"_s,
              u"INSERT INTO Orp (nOrp, gOrp, nUzlu, nCzNuts3Kraj, nCzNuts4Okres, IdeOrp, NazOrp) VALUES "
              "(21, 'R1', %1, 1, 11, '2104', 'Kolín'), (22, 'R2', %1, 2, 12, '6203', 'Brno'), "
              "(23, 'R3', %1, 1, 13, '2105', 'Kutná Hora')"_s,
              u"INSERT INTO Obce (nObce, gObce, nUzlu, nOrp, IdeObce, NazObce) VALUES "
              "(31, 'B1', %1, 21, '533165', 'Kolín'), (32, 'B2', %1, 21, '533173', 'Křinec'), "
              "(33, 'B3', %1, 22, '582786', 'Brno'), (34, 'B4', %1, 23, '534951', 'Kutná Hora'), "
              "(35, 'B5', %1, 23, '533999', 'Ves O''Hara')"_s,
              u"INSERT INTO Skupiny (nSkupiny, gSkupiny, nUzlu, IdeSkupiny, NazSkupiny) VALUES "
              "(41, 'S1', %1, 'KS01', 'Krizový štáb'), (42, 'S2', %1, 'ks02', 'Povodňová komise')"_s,
              u"INSERT INTO ShpSkup (nShpSkup, gShpSkup, nUzlu, NazShpSkup) VALUES (51, 'H1', %1, 'Vodní toky')"_s,
              u"INSERT INTO InfraTrate (nInfraTrate, gInfraTrate, nUzlu, IdeTrate, NazTrate) VALUES "
              "(61, 'T1', %1, '123', 'Praha - Brno'), (62, 'T2', %1, 'O''1', 'Ostrava')"_s,
              u"INSERT INTO InfraVlecky (nInfraVlecky, gInfraVlecky, nUzlu, IdeVlecky, NazVlecky) VALUES "
              "(71, 'V1', %1, 'V7', 'Cukrovar')"_s})
            Db().ExecuteSQL(sql.contains(u"%1"_s) ? sql.arg(node) : sql);
    }
    // The municipalities that the filter selects in their list, by code.
    QStringList Municipalities(const QString& filter)
    {
        auto* list = new CObceList;
        // The marker text equals no municipality code, so a list that fails to open shows up as a
        // mismatch in the caller's comparison instead of passing for an empty result.
        if (!Open(list, kTplObceList, std::make_unique<CRsObce>(), filter))
            return {u"<not opened>"_s};
        QStringList rows = Cells(*list, {u"IdeObce"_s});
        // Sorted so that the result does not depend on the order of the list; the expected codes
        // are written in ascending order for the same reason.
        rows.sort();
        return rows;
    }
};

// The filter is compared as one string, so the order of the conditions, their blanks and their
// quoting are all part of what is checked. A change to any of these on a page has to be repeated
// in the table below.
TEST_P(WizQRegistersTest, EachPageComposesItsConditionAndOpensItsList)
{
    const QString node = QString::number(m_nOwnNode);
    const struct
    {
        const char* name;
        int code;
        std::function<void(WizQRegistersTest&)> fill;
        QString filter;
        int templateId;
    } cases[] = {
        {"municipalities: nothing", kQryObce, [](auto&) {}, QString(), kTplObceList},
        {"municipalities: every criterion", kQryObce,
         [](auto& t) {
             t.Choose(CWizQPage::kNodeControl, u"Vlastní uzel"_s);
             // The code becomes an upper-cased prefix, 53a giving '53A%', while the name is
             // searched anywhere in the text with its apostrophe doubled, o'h giving '%O''H%'.
             t.Type(O::kIdeObce, u"53a"_s);
             t.Type(O::kNazObce, u"o'h"_s);
             // The region has to be chosen before the district and the Orp, because choosing
             // another region empties both of them.
             t.Choose(O::kKraj, u"Středočeský"_s);
             t.Choose(O::kOkres, u"Kutná Hora"_s);
             t.Choose(O::kOrp, u"Kutná Hora"_s);
         },
         u"Obce.nUzlu = %1 AND {fn UCASE(Obce.IdeObce)} LIKE '53A%' AND {fn UCASE(Obce.NazObce)} LIKE '%O''H%' AND "
         "Nuts3.NazCzNuts = 'Středočeský' AND Nuts4.NazCzNuts = 'Kutná Hora' AND Orp.NazOrp = 'Kutná Hora'"_s.arg(node),
         kTplObceList},
        {"groups: a typed identifier is an upper-cased prefix", kQrySkupiny,
         [](auto& t) { t.Type(G::kIdeSkupiny, u"ks'"_s); }, u"{fn UCASE(Skupiny.IdeSkupiny)} LIKE 'KS''%'"_s,
         kTplSkupinyList},
        {"groups: the contacts overview", kQrySkupiny,
         [](auto& t) {
             t.Choose(CWizQPage::kNodeControl, u"Vlastní uzel"_s);
             // The chosen overview changes the list that opens and adds nothing to the filter,
             // which holds the node condition alone.
             t.Choose(kOverview, u"Spojení na osoby"_s);
         },
         u"Skupiny.nUzlu = %1"_s.arg(node), kTplSkupinyZdrojesilyspojeList},
        {"map points: every criterion", kQryMapShpBody,
         [](auto& t) {
             t.Choose(CWizQPage::kNodeControl, u"Vlastní uzel"_s);
             // Chosen by its name but searched by its key: the fixture gave this group the key 51,
             // hence ShpSkup.nShpSkup = 51.
             t.Choose(M::kNazShpSkup, u"Vodní toky"_s);
             t.Check(M::kJeXY);
             // NazShp and Pozn are upper-cased and found anywhere in the text, whereas IdeShp
             // keeps its typed case and is a prefix: Ab gives 'Ab%' and not 'AB%'.
             t.Type(M::kNazShp, u"d'a"_s);
             t.Type(M::kIdeShp, u"Ab"_s);
             t.Type(M::kPozn, u"x"_s);
         },
         u"Shp.nUzlu = %1 AND ShpSkup.nShpSkup = 51 AND Shp.JeXY = 'A' AND {fn UCASE(Shp.NazShp)} LIKE '%D''A%' AND "
         "Shp.IdeShp LIKE 'Ab%' AND {fn UCASE(Shp.Pozn)} LIKE '%X%'"_s.arg(node),
         kTplShpBodyList},
        {"traffic points: line 123 alone", kQryInfraDopravny, [](auto& t) { t.Choose(kIdeTrate, u"123"_s); },
         u"(InfraTrateZ.IdeTrate = '123' OR InfraTrateDo.IdeTrate = '123')"_s, kTplInfraDopravnyTrateList},
        {"traffic points: the node and a line with an apostrophe come last", kQryInfraDopravny,
         [](auto& t) {
             t.Choose(CWizQPage::kNodeControl, u"Vlastní uzel"_s);
             t.Type(6454, u"Ba"_s);
             t.Type(7174, u"ba"_s);
             // A line may stand at either end, so its condition is an OR over two aliases. The
             // parentheses keep it together, since AND binds tighter than OR and the earlier
             // conditions would otherwise apply to the first half alone. A chosen line also
             // switches the result to the list with Trate in its template name; without one the
             // plain list opens.
             t.Choose(kIdeTrate, u"O'1"_s);
         },
         u"InfraDopravny.nUzlu = %1 AND InfraDopravny.IdeDopravny LIKE 'Ba%' AND "
         "{fn UCASE(InfraDopravny.NazDopravny)} LIKE '%BA%' AND "
         "(InfraTrateZ.IdeTrate = 'O''1' OR InfraTrateDo.IdeTrate = 'O''1')"_s.arg(node),
         kTplInfraDopravnyTrateList},
        {"traffic points: no line", kQryInfraDopravny, [](auto& t) { t.Type(7389, u"t"_s); },
         u"{fn UCASE(InfraDopravny.NazTarifni)} LIKE '%T%'"_s, kTplInfraDopravnyList},
        {"sections: line and siding exact", kQryInfraUseky,
         [](auto& t) {
             t.Type(6562, u"05"_s);
             // These two controls search the same column under different aliases: 7188 goes to
             // DopravnyZ and 7178 to DopravnyDo. Swapping them would still give valid SQL, so the
             // different letters a and b are what tells them apart.
             t.Type(7188, u"a"_s);
             t.Type(7178, u"b"_s);
             // The line and the siding are chosen from combos and compared with =, while the typed
             // fields around them become LIKE patterns.
             t.Choose(kIdeTrate, u"123"_s);
             t.Choose(6569, u"V7"_s);
             t.Type(7812, u"n"_s);
         },
         u"InfraUseky.IdeUseku LIKE '05%' AND {fn UCASE(DopravnyZ.NazDopravny)} LIKE '%A%' AND "
         "{fn UCASE(DopravnyDo.NazDopravny)} LIKE '%B%' AND InfraTrate.IdeTrate = '123' AND "
         "InfraVlecky.IdeVlecky = 'V7' AND {fn UCASE(InfraUseky.Pozn)} LIKE '%N%'"_s,
         kTplInfraUsekyList},
        {"bridges: the name as typed", kQryInfraMosty,
         [](auto& t) {
             t.Type(6497, u"1"_s);
             // Here the name is a prefix in its typed case, most giving 'most%', unlike the names
             // of traffic points, which are upper-cased and searched anywhere.
             t.Type(7264, u"most"_s);
             t.Type(6562, u"u"_s);
             t.Type(7795, u"p"_s);
         },
         u"InfraMosty.IdeMostu LIKE '1%' AND InfraMosty.NazMostu LIKE 'most%' AND InfraUseky.IdeUseku LIKE 'u%' AND "
         "{fn UCASE(InfraMosty.Pozn)} LIKE '%P%'"_s,
         kTplInfraMostyList},
        {"tunnels: the name as typed", kQryInfraTunely,
         [](auto& t) {
             t.Choose(CWizQPage::kNodeControl, u"Vlastní uzel"_s);
             // The apostrophe is doubled before the wildcard is added, so Tun' becomes 'Tun''%'
             // and the literal stays closed.
             t.Type(7398, u"Tun'"_s);
         },
         u"InfraTunely.nUzlu = %1 AND InfraTunely.NazTunelu LIKE 'Tun''%'"_s.arg(node), kTplInfraTunelyList},
        {"trains", kQryVlaky,
         [](auto& t) {
             t.Type(6567, u"R"_s);
             t.Type(7442, u"v"_s);
             t.Type(7814, u"z"_s);
         },
         u"Vlaky.IdeVlaku LIKE 'R%' AND {fn UCASE(Vlaky.NazVlaku)} LIKE '%V%' AND {fn UCASE(Vlaky.Pozn)} LIKE '%Z%'"_s,
         kTplVlakyList},
        {"lines: two names", kQryInfraTrate,
         [](auto& t) {
             // The same control number is a combo choice with an exact match on the traffic point
             // and section pages; on this page it is typed into and gives the prefix '1%'.
             t.Type(6550, u"1"_s);
             // A semicolon separates alternatives: Praha;Brno becomes two LIKE terms joined by OR
             // in one group. The group brings its own blank on both sides, which explains the
             // double blank after AND.
             t.Type(7394, u"Praha;Brno"_s);
         },
         u"InfraTrate.IdeTrate LIKE '1%' AND  ({fn UCASE(InfraTrate.NazTrate)} LIKE '%PRAHA%' OR "
         "{fn UCASE(InfraTrate.NazTrate)} LIKE '%BRNO%') "_s,
         kTplInfraTrateList},
        {"sidings: leading and trailing separators", kQryInfraVlecky,
         [](auto& t) {
             // Empty parts around a value are dropped, so ;Praha; leaves one term, still wrapped
             // as a group with its blanks.
             t.Type(7444, u";Praha;"_s);
             // A lone separator does not count as an empty field: it leaves one empty value and so
             // the pattern '%%', which matches any text but not a null column.
             t.Type(7795, u";"_s);
         },
         u" ({fn UCASE(InfraVlecky.NazVlecky)} LIKE '%PRAHA%')  AND  ({fn UCASE(InfraVlecky.Pozn)} LIKE '%%') "_s,
         kTplInfraVleckyList},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(Show(c.code), nullptr);
        // Clears the controls first, so that only what this case fills in can reach the filter,
        // whatever an earlier case or a remembered value left on the page.
        ZyrSendCommand(m_pSheet.get(), kCmdClearPage);
        c.fill(*this);
        // With the variable set, a picture of the filled page is saved as well; the checks do not
        // depend on it. The file is named after the search code, so cases with the same code
        // overwrite each other and the last one remains.
        if (const QString folder = qEnvironmentVariable("QELZYR_GRAB_DIR"); !folder.isEmpty())
            m_pSheet->grab().save(folder + u"/wizq-%1.png"_s.arg(c.code));
        const SWizQOpened opened = Finish();
        EXPECT_EQ(opened.templateId, c.templateId);
        EXPECT_EQ(opened.filter, c.filter);
        EXPECT_TRUE(opened.allNodes);
    }
}

// Complements the text comparison above: the filter produced by filling everything is handed to
// ExpectConditionRuns with its main table, so a misspelt column or alias does not depend on
// someone noticing it in an expected string.
TEST_P(WizQRegistersTest, EveryPageRunsItsFullestConditionOverTheTablesOfItsAliases)
{
    // Maps an alias used in a condition to the table behind it. It is needed where one table is
    // joined twice, as CzNuts is for region and district; names such as Orp are already table
    // names and have no entry. A page that introduces a new alias needs one here.
    const QMap<QString, QString> tables = {
        {u"Nuts3"_s, u"CzNuts"_s},
        {u"Nuts4"_s, u"CzNuts"_s},
        {u"InfraTrateZ"_s, u"InfraTrate"_s},
        {u"InfraTrateDo"_s, u"InfraTrate"_s},
        {u"DopravnyZ"_s, u"InfraDopravny"_s},
        {u"DopravnyDo"_s, u"InfraDopravny"_s},
    };
    const struct
    {
        int code;
        QString main;
    } cases[] = {
        {kQryObce, u"Obce"_s},
        {kQrySkupiny, u"Skupiny"_s},
        {kQryMapShpBody, u"Shp"_s},
        {kQryMapShpUseky, u"Shp"_s},
        {kQryMapShpPlochy, u"Shp"_s},
        {kQryInfraDopravny, u"InfraDopravny"_s},
        {kQryInfraUseky, u"InfraUseky"_s},
        {kQryInfraMosty, u"InfraMosty"_s},
        {kQryInfraTunely, u"InfraTunely"_s},
        {kQryVlaky, u"Vlaky"_s},
        {kQryInfraTrate, u"InfraTrate"_s},
        {kQryInfraVlecky, u"InfraVlecky"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        const SWizQOpened opened = FinishFilled(c.code, [&] { FillEverything(); });
        ExpectConditionRuns(opened.filter, c.main, tables);
    }
}

// Follows a filter through to the rows it selects. The prefix 5331 finds 533165 and 533173 but
// leaves out 533999, and KŘI finds Křinec although the name is stored in mixed case.
TEST_P(WizQRegistersTest, MunicipalitiesAreFoundByCodeNameAndTheRegionChain)
{
    const struct
    {
        const char* name;
        std::function<void(WizQRegistersTest&)> fill;
        QStringList rows;
    } cases[] = {
        {"a code prefix", [](auto& t) { t.Type(O::kIdeObce, u"5331"_s); }, {u"533165"_s, u"533173"_s}},
        {"a name part with a Czech letter", [](auto& t) { t.Type(O::kNazObce, u"KŘI"_s); }, {u"533173"_s}},
        {"a name with an apostrophe", [](auto& t) { t.Type(O::kNazObce, u"o'h"_s); }, {u"533999"_s}},
        {"a region", [](auto& t) { t.Choose(O::kKraj, u"Jihomoravský"_s); }, {u"582786"_s}},
        {"a district",
         [](auto& t) {
             // Region 1 also holds the Kolín municipalities; the district narrows the result to
             // Orp 23, whose municipalities are 34 and 35, codes 534951 and 533999.
             t.Choose(O::kKraj, u"Středočeský"_s);
             t.Choose(O::kOkres, u"Kutná Hora"_s);
         },
         {u"533999"_s, u"534951"_s}},
        {"a municipality with extended powers",
         [](auto& t) { t.Choose(O::kOrp, u"Kolín"_s); },
         {u"533165"_s, u"533173"_s}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(Show(kQryObce), nullptr);
        ZyrSendCommand(m_pSheet.get(), kCmdClearPage);
        c.fill(*this);
        EXPECT_EQ(Municipalities(Finish().filter), c.rows);
    }
}

TEST_P(WizQRegistersTest, AnotherRegionEmptiesTheDistrictAndTheMunicipalityWithExtendedPowers)
{
    ASSERT_NE(Show(kQryObce), nullptr);
    Pick(O::kKraj, u"Středočeský"_s);
    Pick(O::kOkres, u"Kolín"_s);
    Pick(O::kOrp, u"Kolín"_s);
    // Both dependent values belong to the first region, so keeping them would join conditions that
    // no row can meet together.
    Pick(O::kKraj, u"Jihomoravský"_s);
    EXPECT_EQ(Text(O::kOkres), QString());
    EXPECT_EQ(Text(O::kOrp), QString());
}

TEST_P(WizQRegistersTest, APickedGroupIsSearchedByItsExactName)
{
    ASSERT_NE(Show(kQrySkupiny), nullptr);
    Choose(CWizQPage::kNodeControl, u"Vlastní uzel"_s);
    Type(G::kIdeSkupiny, u"ks"_s);
    // Drops earlier openings, so that the count of one below stands for the list opened by the
    // pick command.
    m_recorder->m_opened.clear();
    ZyrSendCommand(m_pSheet->GetQueryPage(), G::kPick);
    // An assertion and not an expectation, because the next lines index the first element.
    ASSERT_EQ(m_recorder->m_opened.size(), 1u);
    EXPECT_EQ(m_recorder->m_opened[0].templateId, kTplSkupinyList);
    // The picking list is already narrowed by what the page holds at that moment, here the node
    // and the typed prefix.
    EXPECT_EQ(m_recorder->m_opened[0].Filter(),
              u"Skupiny.nUzlu = %1 AND {fn UCASE(Skupiny.IdeSkupiny)} LIKE 'KS%'"_s.arg(m_nOwnNode));
    CRsSkupiny groups;
    ReturnPick(G::kPick, groups, 42);
    // The picked row replaces the typed ks with the full identifier and also fills in the name.
    EXPECT_EQ(Text(G::kIdeSkupiny), u"ks02"_s);
    EXPECT_EQ(Text(G::kNazSkupiny), u"Povodňová komise"_s);
    // After a pick the condition compares the exact name, and the identifier no longer takes part
    // although its field is filled; the node condition stays.
    EXPECT_EQ(Finish().filter, u"Skupiny.nUzlu = %1 AND Skupiny.NazSkupiny = 'Povodňová komise'"_s.arg(m_nOwnNode));
}

TEST_P(WizQRegistersTest, TheSearchCodeOfAMapObjectKindWinsOverTheRememberedKind)
{
    ASSERT_NE(Show(kQryMapShpBody), nullptr);
    EXPECT_EQ(Text(M::kKodMapObj), u"Bod"_s);
    EXPECT_EQ(Finish().templateId, kTplShpBodyList);
    // The order of the cases matters, since each page is shown after another kind was last used.
    // The third case overrides the kind set by its code and finishes with Úsek; the fourth then
    // has to open the list of points again, so the code wins over that remembered choice.
    const struct
    {
        int code;
        QString kind; // chosen on the page before Finish; empty: left as the code set it
        int templateId;
    } cases[] = {
        {kQryMapShpPlochy, QString(), kTplShpPlochyList},
        {kQryMapShpUseky, QString(), kTplShpUsekyList},
        {kQryMapShpPlochy, u"Úsek"_s, kTplShpUsekyList},
        {kQryMapShpBody, QString(), kTplShpBodyList},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        ASSERT_NE(Show(c.code), nullptr);
        if (!c.kind.isEmpty())
            Choose(M::kKodMapObj, c.kind);
        EXPECT_EQ(Finish().templateId, c.templateId);
    }
    ASSERT_NE(Show(kQryMapShpBody), nullptr);
    // With the kind emptied there is no list to choose, so Finish reports template 0 and the sheet
    // stays visible.
    Choose(M::kKodMapObj, QString());
    EXPECT_EQ(Finish().templateId, 0) << "no kind shown: nothing opens";
    EXPECT_TRUE(m_pSheet->isVisible()) << "and the page stays open";
}

// In this sheet the page is left with Next instead of Finish. The condition is built the same way
// but is put in the caption for the following step, and an empty page is accepted with an empty
// caption.
TEST_P(WizQRegistersTest, InTheMapDrawingWizardRailwayAndMapObjectPagesMoveOnWithTheirCondition)
{
    const struct
    {
        int code;
        std::function<void(WizQRegistersTest&)> fill;
        QString caption;
    } cases[] = {
        {kQryInfraDopravny, [](auto&) {}, QString()},
        {kQryInfraDopravny,
         [](auto& t) {
             t.Choose(CWizQPage::kNodeControl, u"Vlastní uzel"_s);
             t.Choose(kIdeTrate, u"123"_s);
         },
         u"InfraDopravny.nUzlu = %1 AND (InfraTrateZ.IdeTrate = '123' OR InfraTrateDo.IdeTrate = '123')"_s.arg(
             m_nOwnNode)},
        {kQryVlaky, [](auto& t) { t.Type(6567, u"R"_s); }, u"Vlaky.IdeVlaku LIKE 'R%'"_s},
        {kQryMapShpUseky, [](auto&) {}, QString()},
        {kQryMapShpUseky, [](auto& t) { t.Type(M::kIdeShp, u"U1"_s); }, u"Shp.IdeShp LIKE 'U1%'"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        // Replaces the fixture's sheet, so that Choose and Type, which work on m_pSheet, reach the
        // page of this wizard.
        m_pSheet = std::make_unique<CWizQMapDrawingSheet>();
        // CreateQueryPage takes no argument, so the search code has to be set before it is called.
        m_pSheet->SetQueryId(c.code);
        m_pSheet->CreateQueryPage();
        CWizQPage* page = m_pSheet->GetQueryPage();
        ASSERT_NE(page, nullptr);
        // The number given here is the one that OnWizardNext has to return when the page lets the
        // user go on.
        page->SetNextPage(8436);
        m_pSheet->Start();
        auto* next = qobject_cast<QPushButton*>(ZyrFindControl(m_pSheet.get(), kCmdWizNext));
        ASSERT_NE(next, nullptr);
        // Checked before the fill function runs: Next is available without any criterion.
        EXPECT_TRUE(next->isEnabled());
        c.fill(*this);
        // Emptied right before the step, so that the check below proves that Next itself opens no
        // list.
        m_recorder->m_opened.clear();
        EXPECT_EQ(page->OnWizardNext(), 8436);
        EXPECT_EQ(page->GetCaptionText(), c.caption);
        EXPECT_TRUE(m_recorder->m_opened.empty());
        if (const QString folder = qEnvironmentVariable("QELZYR_GRAB_DIR"); !folder.isEmpty())
            m_pSheet->grab().save(folder + u"/wizq-map-%1.png"_s.arg(c.code));
    }
}

// The map-drawing wizard started for a map object.
class CMapObjectDrawingSheet : public CWizQMapDrawingSheet
{
public:
    // Hands out the sheet's own member, so the pointer is valid as long as the sheet lives.
    const CRsShp* GetCurrentMapObject() const override { return &m_object; }
    CRsShp m_object;
};

TEST_P(WizQRegistersTest, DrawingAMapObjectTheSearchStartsFromIt)
{
    auto sheet = std::make_unique<CMapObjectDrawingSheet>();
    // The object is filled before the page is created and started, so its values are in place
    // whenever the page reads them.
    sheet->m_object.m_nUzlu = m_nOwnNode;
    sheet->m_object.m_strNazShp = u"Jez"_s;
    sheet->m_object.m_strIdeShp = u"J1"_s;
    // Moving the sheet into m_pSheet empties the local pointer; this one stays usable because
    // m_pSheet now owns the same object.
    CMapObjectDrawingSheet* drawing = sheet.get();
    m_pSheet = std::move(sheet);
    drawing->SetQueryId(kQryMapShpBody);
    drawing->CreateQueryPage();
    CWizQPage* page = drawing->GetQueryPage();
    ASSERT_NE(page, nullptr);
    page->SetNextPage(8436);
    drawing->Start();
    EXPECT_EQ(page->OnWizardNext(), 8436);
    // Nothing was typed: the node, name and identifier come from the map object and take the
    // page's usual forms, Jez as '%JEZ%' and J1 as 'J1%'.
    EXPECT_EQ(page->GetCaptionText(),
              u"Shp.nUzlu = %1 AND {fn UCASE(Shp.NazShp)} LIKE '%JEZ%' AND Shp.IdeShp LIKE 'J1%'"_s.arg(m_nOwnNode));
}

// The TEST_P bodies above run only through this instantiation, which supplies their parameter.
ZYR_INSTANTIATE_DATABASE_TESTS(WizQRegistersTest);

} // namespace
