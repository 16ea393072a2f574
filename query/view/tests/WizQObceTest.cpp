#include "query/view/codelists/WizQObce.h"

#include "codelists/RsObce.h"
#include "codelists/view/CodeListsTemplateIds.h"
#include "codelists/view/municipalities/ObceList.h"
#include "product/core/ids/QelCommandIds.h"
#include "product/core/ids/QelControlIds.h"
#include "query/view/QueryControlIds.h"
#include "query/view/testkit/WizQPageTestSupport.h"

#include <functional>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

class WizQObceTest : public WizQPageTest
{
public:
    void Seed() override
    {
        ExecuteWithOwnNode(
            {u"INSERT INTO Uzle (nUzlu, gUzlu, NazUzlu) VALUES (77, 'G-U-OTHER', 'Cizí')"_s,
             // Each node keeps its regions and districts; a unit stored before they had a node or a
             // level is still joined by its key.
             u"INSERT INTO CzNuts (nCzNuts, gCzNuts, nUzlu, UrovenNuts, KodCzNuts, NazCzNuts) VALUES "
             "(1, 'K1', %1, 3, 'CZ020', 'Středočeský'), (2, 'K2', %1, 3, 'CZ064', 'Jihomoravský'), "
             "(11, 'O1', %1, 4, 'CZ0204', 'Kolín'), (12, 'O2', NULL, NULL, 'CZ0642', 'Brno-město'), "
             "(13, 'O3', %1, 4, 'CZ0205', 'Kutná Hora'), (14, 'K3', 77, 3, 'CZ031', 'Jihočeský'), "
             "(15, 'O4', 77, 4, 'CZ0205', 'Kutná Hora'), (16, 'O5', 77, 4, 'CZ0311', 'České Budějovice')"_s,
             u"INSERT INTO Orp (nOrp, gOrp, nUzlu, nCzNuts3Kraj, nCzNuts4Okres, IdeOrp, NazOrp) VALUES "
             "(21, 'R1', %1, 1, 11, '2104', 'Kolín'), (22, 'R2', %1, 2, 12, '6203', 'Brno'), "
             "(23, 'R3', %1, 1, 13, '2105', 'Kutná Hora')"_s,
             u"INSERT INTO Obce (nObce, gObce, nUzlu, nOrp, IdeObce, NazObce) VALUES "
             "(31, 'B1', %1, 21, '533165', 'Kolín'), (32, 'B2', %1, 21, '533173', 'Křinec'), "
             "(33, 'B3', %1, 22, '582786', 'Brno'), (34, 'B4', %1, 23, '534951', 'Kutná Hora'), "
             "(35, 'B5', %1, 23, '533999', 'Ves O''Hara')"_s});
    }
    // The municipalities that the filter selects in their list, by code.
    QStringList Municipalities(const QString& filter)
    {
        auto* list = new CObceList;
        if (!Open(list, kTplObceList, std::make_unique<CRsObce>(), filter))
            return {u"<not opened>"_s};
        QStringList rows = Cells(*list, {u"IdeObce"_s});
        rows.sort();
        return rows;
    }
};

TEST_P(WizQObceTest, EachPageComposesItsConditionAndOpensItsList)
{
    const QString node = QString::number(m_nOwnNode);
    const SWizQFinished<WizQObceTest> cases[] = {
        {"municipalities: nothing", kQryObce, [](auto&) {}, QString(), kTplObceList},
        {"municipalities: every criterion", kQryObce,
         [](auto& t) {
             t.Choose(kNodeControl, u"Vlastní uzel"_s);
             t.Type(kIdeObce, u"53a"_s);
             t.Type(kNazObce, u"o'h"_s);
             t.Choose(kKraj, u"Středočeský"_s);
             t.Choose(kOkres, u"Kutná Hora"_s);
             t.Choose(kOrpControl, u"Kutná Hora"_s);
         },
         u"Obce.nUzlu = %1 AND {fn UCASE(Obce.IdeObce)} LIKE '53A%' {escape '\\'} AND {fn UCASE(Obce.NazObce)} LIKE "
         u"'%O''H%' {escape '\\'} AND "
         "Nuts3.NazCzNuts = 'Středočeský' AND Nuts4.NazCzNuts = 'Kutná Hora' AND Orp.NazOrp = 'Kutná Hora'"_s.arg(node),
         kTplObceList},
    };
    ExpectEachFinished(cases);
}

TEST_P(WizQObceTest, EveryPageRunsItsFullestConditionOverTheTablesOfItsAliases)
{
    ExpectFullestConditionsRun(
        {
            {kQryObce, u"Obce"_s},
        },
        {{u"Nuts3"_s, u"CzNuts"_s}, {u"Nuts4"_s, u"CzNuts"_s}});
}

TEST_P(WizQObceTest, MunicipalitiesAreFoundByCodeNameAndTheRegionChain)
{
    const struct
    {
        const char* name;
        std::function<void(WizQObceTest&)> fill;
        QStringList rows;
    } cases[] = {
        {"a code prefix", [](auto& t) { t.Type(kIdeObce, u"5331"_s); }, {u"533165"_s, u"533173"_s}},
        {"a name part with a Czech letter", [](auto& t) { t.Type(kNazObce, u"KŘI"_s); }, {u"533173"_s}},
        {"a name with an apostrophe", [](auto& t) { t.Type(kNazObce, u"o'h"_s); }, {u"533999"_s}},
        {"a region", [](auto& t) { t.Choose(kKraj, u"Jihomoravský"_s); }, {u"582786"_s}},
        {"a district",
         [](auto& t) {
             t.Choose(kKraj, u"Středočeský"_s);
             t.Choose(kOkres, u"Kutná Hora"_s);
         },
         {u"533999"_s, u"534951"_s}},
        {"a municipality with extended powers",
         [](auto& t) { t.Choose(kOrpControl, u"Kolín"_s); },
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

TEST_P(WizQObceTest, TheRegionsAndDistrictsOfTheChosenNodeAreListedEachOnce)
{
    ASSERT_NE(Show(kQryObce), nullptr);
    const struct
    {
        const char* node;
        QStringList regions;
        QStringList districts;
    } cases[] = {
        {"Vlastní uzel", {u"Jihomoravský"_s, u"Středočeský"_s}, {u"Kolín"_s, u"Kutná Hora"_s}},
        {"Cizí", {u"Jihočeský"_s}, {u"České Budějovice"_s, u"Kutná Hora"_s}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.node);
        Pick(kNodeControl, QString::fromUtf8(c.node));
        QStringList regions = Items(kKraj);
        regions.removeAll(QString());
        EXPECT_EQ(regions, c.regions);
        QStringList districts = Items(kOkres);
        districts.removeAll(QString());
        EXPECT_EQ(districts, c.districts);
    }
}

TEST_P(WizQObceTest, AnotherRegionEmptiesTheDistrictAndTheMunicipalityWithExtendedPowers)
{
    ASSERT_NE(Show(kQryObce), nullptr);
    Pick(kKraj, u"Středočeský"_s);
    Pick(kOkres, u"Kolín"_s);
    Pick(kOrpControl, u"Kolín"_s);
    Pick(kKraj, u"Jihomoravský"_s);
    EXPECT_EQ(Text(kOkres), QString());
    EXPECT_EQ(Text(kOrpControl), QString());
}

ZYR_INSTANTIATE_DATABASE_TESTS(WizQObceTest);

} // namespace ZYR_UNITY_ID
} // namespace
