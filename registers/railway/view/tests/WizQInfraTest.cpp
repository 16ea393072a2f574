/*
 * Drives the search pages of the railway registers and compares the condition text that each
 * composes from the filled controls. The first test also checks which list a finished page opens,
 * the second runs the fullest conditions against real tables, and the third checks the same pages
 * inside the map drawing wizard. The tables of cases hold a lambda that fills the page, and shared
 * helpers of the base class walk through them.
 */
#include "registers/railway/view/search/WizQInfra.h"

#include "product/core/ids/QelCommandIds.h"
#include "product/core/ids/QelControlIds.h"
#include "query/view/testkit/WizQPageTestSupport.h"
#include "registers/railway/view/RailwayControlIds.h"
#include "registers/railway/view/RailwayTemplateIds.h"

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

class WizQInfraTest : public WizQPageTest
{
public:
    void Seed() override
    {
        // The %1 is left for the own node, and O''1 stores the line O'1, which a later case
        // chooses.
        ExecuteWithOwnNode({u"INSERT INTO InfraTrate (nInfraTrate, gInfraTrate, nUzlu, IdeTrate, NazTrate) VALUES "
                            "(61, 'T1', %1, '123', 'Praha - Brno'), (62, 'T2', %1, 'O''1', 'Ostrava')"_s,
                            u"INSERT INTO InfraVlecky (nInfraVlecky, gInfraVlecky, nUzlu, IdeVlecky, NazVlecky) VALUES "
                            "(71, 'V1', %1, 'V7', 'Cukrovar')"_s});
    }
};

// The conditions are compared as text, so the order of the terms and the spaces between them
// matter. A chosen line or siding is compared for equality, while typed text becomes a LIKE with
// an escape clause. On the traffic point page a chosen line also changes the list that opens.
TEST_P(WizQInfraTest, EachPageComposesItsConditionAndOpensItsList)
{
    // As text the node can be put into the expected conditions with arg, which replaces %1 and
    // leaves '%BA%' alone, since no digit follows its percent sign.
    const QString node = QString::number(m_nOwnNode);
    const SWizQFinished<WizQInfraTest> cases[] = {
        {"traffic points: line 123 alone", kQryInfraDopravny, [](auto& t) { t.Choose(kIdeTrate, u"123"_s); },
         u"(InfraTrateZ.IdeTrate = '123' OR InfraTrateDo.IdeTrate = '123')"_s, kTplInfraDopravnyTrateList},
        {"traffic points: the node and a line with an apostrophe come last", kQryInfraDopravny,
         [](auto& t) {
             // The node opens the condition and the line closes it. The apostrophe of O'1 is
             // doubled inside the literal, once for each end of the traffic point's line.
             t.Choose(kNodeControl, u"Vlastní uzel"_s);
             t.Type(kIdeDopravny, u"Ba"_s);
             t.Type(kNazDopravny, u"ba"_s);
             t.Choose(kIdeTrate, u"O'1"_s);
         },
         u"InfraDopravny.nUzlu = %1 AND InfraDopravny.IdeDopravny LIKE 'Ba%' {escape '\\'} AND "
         "{fn UCASE(InfraDopravny.NazDopravny)} LIKE '%BA%' {escape '\\'} AND "
         "(InfraTrateZ.IdeTrate = 'O''1' OR InfraTrateDo.IdeTrate = 'O''1')"_s.arg(node),
         kTplInfraDopravnyTrateList},
        {"traffic points: no line", kQryInfraDopravny, [](auto& t) { t.Type(kNazTarifni, u"t"_s); },
         u"{fn UCASE(InfraDopravny.NazTarifni)} LIKE '%T%' {escape '\\'}"_s, kTplInfraDopravnyList},
        {"sections: line and siding exact", kQryInfraUseky,
         [](auto& t) {
             // The section number is matched from its start and as typed, giving '05%'. The names
             // are matched anywhere and in upper case, so a becomes '%A%'.
             t.Type(kPartie, u"05"_s);
             t.Type(kNazDopravnyZ, u"a"_s);
             t.Type(kNazDopravnyDo, u"b"_s);
             // A section has one line, so a single comparison stands here in place of the OR over
             // two aliases.
             t.Choose(kIdeTrate, u"123"_s);
             t.Choose(kIdeVlecky, u"V7"_s);
             t.Type(kPoznUseku, u"n"_s);
         },
         u"InfraUseky.IdeUseku LIKE '05%' {escape '\\'} AND {fn UCASE(DopravnyZ.NazDopravny)} LIKE '%A%' {escape '\\'} "
         u"AND "
         "{fn UCASE(DopravnyDo.NazDopravny)} LIKE '%B%' {escape '\\'} AND InfraTrate.IdeTrate = '123' AND "
         "InfraVlecky.IdeVlecky = 'V7' AND {fn UCASE(InfraUseky.Pozn)} LIKE '%N%' {escape '\\'}"_s,
         kTplInfraUsekyList},
        {"bridges: the name as typed", kQryInfraMosty,
         [](auto& t) {
             t.Type(kIdeMostu, u"1"_s);
             // The bridge name keeps its case and is matched from its start, unlike the note
             // below, which is upper-cased and matched anywhere.
             t.Type(kNazMostu, u"most"_s);
             t.Type(kPartie, u"u"_s);
             t.Type(kPozn, u"p"_s);
         },
         u"InfraMosty.IdeMostu LIKE '1%' {escape '\\'} AND InfraMosty.NazMostu LIKE 'most%' {escape '\\'} AND "
         u"InfraUseky.IdeUseku LIKE 'u%' {escape '\\'} AND "
         "{fn UCASE(InfraMosty.Pozn)} LIKE '%P%' {escape '\\'}"_s,
         kTplInfraMostyList},
        {"tunnels: the name as typed", kQryInfraTunely,
         [](auto& t) {
             t.Choose(kNodeControl, u"Vlastní uzel"_s);
             // The apostrophe is doubled in a LIKE pattern too: Tun' gives 'Tun''%'.
             t.Type(kNazTunelu, u"Tun'"_s);
         },
         u"InfraTunely.nUzlu = %1 AND InfraTunely.NazTunelu LIKE 'Tun''%' {escape '\\'}"_s.arg(node),
         kTplInfraTunelyList},
        {"trains", kQryVlaky,
         [](auto& t) {
             t.Type(kIdeVlaku, u"R"_s);
             t.Type(kNazVlaku, u"v"_s);
             t.Type(kPoznVlaku, u"z"_s);
         },
         u"Vlaky.IdeVlaku LIKE 'R%' {escape '\\'} AND {fn UCASE(Vlaky.NazVlaku)} LIKE '%V%' {escape '\\'} AND {fn UCASE(Vlaky.Pozn)} LIKE '%Z%' {escape '\\'}"_s,
         kTplVlakyList},
        {"lines: two names", kQryInfraTrate,
         [](auto& t) {
             // On this page the line number is typed and not chosen, so it gives the prefix
             // pattern '1%'.
             t.Type(kIdeTrate, u"1"_s);
             // A semicolon separates alternatives, so two names give two patterns joined by OR in
             // one pair of brackets.
             t.Type(kPoznSoub, u"Praha;Brno"_s);
         },
         u"InfraTrate.IdeTrate LIKE '1%' {escape '\\'} AND  ({fn UCASE(InfraTrate.NazTrate)} LIKE '%PRAHA%' {escape "
         u"'\\'} OR "
         "{fn UCASE(InfraTrate.NazTrate)} LIKE '%BRNO%' {escape '\\'}) "_s,
         kTplInfraTrateList},
        {"sidings: leading and trailing separators", kQryInfraVlecky,
         [](auto& t) {
             // Empty parts around a separator are dropped when a name remains, so one pattern is
             // left.
             t.Type(kNazVlecky, u";Praha;"_s);
             // A separator alone still gives one pattern, '%%', with nothing between the percent
             // signs.
             t.Type(kPozn, u";"_s);
         },
         u" ({fn UCASE(InfraVlecky.NazVlecky)} LIKE '%PRAHA%' {escape '\\'})  AND  ({fn UCASE(InfraVlecky.Pozn)} LIKE '%%' {escape '\\'}) "_s,
         kTplInfraVleckyList},
    };
    ExpectEachFinished(cases);
}

TEST_P(WizQInfraTest, EveryPageRunsItsFullestConditionOverTheTablesOfItsAliases)
{
    // The first table pairs a page with the table it selects from. The second gives the real table
    // behind an alias: the conditions name InfraTrateZ and InfraTrateDo, which both stand for
    // InfraTrate, so running them needs this mapping.
    ExpectFullestConditionsRun(
        {
            {kQryInfraDopravny, u"InfraDopravny"_s},
            {kQryInfraUseky, u"InfraUseky"_s},
            {kQryInfraMosty, u"InfraMosty"_s},
            {kQryInfraTunely, u"InfraTunely"_s},
            {kQryVlaky, u"Vlaky"_s},
            {kQryInfraTrate, u"InfraTrate"_s},
            {kQryInfraVlecky, u"InfraVlecky"_s},
        },
        {
            {u"InfraTrateZ"_s, u"InfraTrate"_s},
            {u"InfraTrateDo"_s, u"InfraTrate"_s},
            {u"DopravnyZ"_s, u"InfraDopravny"_s},
            {u"DopravnyDo"_s, u"InfraDopravny"_s},
        });
}

TEST_P(WizQInfraTest, InTheMapDrawingWizardThePagesMoveOnWithTheirCondition)
{
    // A page left empty must move on as well, with an empty condition. The filled ones carry the
    // same text as in the finished search.
    const SWizQMapStep<WizQInfraTest> cases[] = {
        {kQryInfraDopravny, [](auto&) {}, QString()},
        {kQryInfraDopravny,
         [](auto& t) {
             t.Choose(kNodeControl, u"Vlastní uzel"_s);
             t.Choose(kIdeTrate, u"123"_s);
         },
         u"InfraDopravny.nUzlu = %1 AND (InfraTrateZ.IdeTrate = '123' OR InfraTrateDo.IdeTrate = '123')"_s.arg(
             m_nOwnNode)},
        {kQryVlaky, [](auto& t) { t.Type(kIdeVlaku, u"R"_s); }, u"Vlaky.IdeVlaku LIKE 'R%' {escape '\\'}"_s},
    };
    ExpectEachMovesOnInMapWizard(cases);
}

ZYR_INSTANTIATE_DATABASE_TESTS(WizQInfraTest);

} // namespace ZYR_UNITY_ID
} // namespace
