/*
 * Tests the bridge recordsets against a database: first the summaries of child rows in the bridges
 * list, then the unique keys of bridges and spans. The first test inserts parents and children by
 * SQL and compares the listed text, with and without the helper sets. The second prepares taken
 * names and numbers and checks whether Save accepts new ones, using the key of a bridge it has
 * just saved for its last span.
 */
#include "product/core/testkit/RegisterRecordsetTest.h"
#include "registers/railway/infra/RsInfraMosty.h"
#include "registers/railway/infra/RsInfraMostyPole.h"

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

using BridgeTest = RegisterRecordsetTest;

// The bridges list sums up each bridge's spans, piers and abutments, a line each in number order;
// a part without a value is left out.
TEST_P(BridgeTest, TheSummariesListTheChildRowsInNumberOrder)
{
    // Spans go in as 2, 1, 3 and piers as 3, 1, so the summary has to sort by number and not by
    // key. Bridge 2 gets no children, to check the empty summaries.
    for (const QString& sql : {
             u"INSERT INTO InfraMosty (nInfraMostu, gInfraMostu, nUzlu, NazMostu) VALUES (1, 'G-M-1', 1, 'Most'), "
             "(2, 'G-M-2', 1, 'Holý')"_s,
             u"INSERT INTO InfraMostyPole (nInfraMostyPole, gInfraMostyPole, nUzlu, nInfraMostu, PorPole, DelkaPole, "
             "CharPole) VALUES (1, 'G-P-1', 1, 1, 2, 15, 'ocelové'), (2, 'G-P-2', 1, 1, 1, 12, NULL), "
             "(3, 'G-P-3', 1, 1, 3, NULL, NULL)"_s,
             u"INSERT INTO InfraMostyPilire (nInfraMostyPilire, gInfraMostyPilire, nUzlu, nInfraMostu, PorPilire, "
             "VyskaPilire, CharPilire, DruMaterialu) VALUES (1, 'G-PI-1', 1, 1, 3, NULL, NULL, 'kámen'), "
             "(2, 'G-PI-2', 1, 1, 1, 8, 'štíhlý', 'beton')"_s,
             u"INSERT INTO InfraMostyOpery (nInfraMostyOpery, gInfraMostyOpery, nUzlu, nInfraMostu, PorOpery, "
             "VyskaOpery, CharOpery, DruMaterialu) VALUES (1, 'G-OP-1', 1, 1, 1, 4, NULL, NULL)"_s,
         })
        Exec(sql);
    CRsInfraMosty bridges;
    bridges.SetMultiFetch(10, u"InfraMosty.NazMostu"_s);
    bridges.Initialize();
    bridges.PrepareHelperSets();
    bridges.SetSort(u"nInfraMostu"_s);
    // Span 1 has length 12 and no character, so no semicolon follows; span 3 has neither and keeps
    // only its number and colon.
    EXPECT_EQ(ListRows(bridges, {u"NazMostu"_s, u"varMostyPole"_s, u"varMostyPilire"_s, u"varMostyOpery"_s}),
              (QStringList{u"Most|- 1. pole: délka 12 [m]\n- 2. pole: délka 15 [m]; ocelové\n- 3. pole: |"
                           "- 1. pilíř: výška 8 [m]; štíhlý; beton\n- 3. pilíř: kámen|- 1. opěra: výška 4 [m]"_s,
                           u"Holý|||"_s}));

    // Without the helper sets nothing is summed up.
    CRsInfraMosty plain;
    plain.SetMultiFetch(10, u"InfraMosty.NazMostu"_s);
    plain.Initialize();
    plain.SetSort(u"nInfraMostu"_s);
    EXPECT_EQ(ListRows(plain, {u"NazMostu"_s, u"varMostyPole"_s}), (QStringList{u"Most|"_s, u"Holý|"_s}));
}

// A bridge's name and number, and a span's number within its bridge, are taken once per node.
TEST_P(BridgeTest, ADuplicateBridgeOrSpanNumberIsRefused)
{
    // Bridge 2 lies in node 2, so its name and number are taken there but free in node 1.
    Exec(u"INSERT INTO InfraMosty (nInfraMostu, gInfraMostu, nUzlu, NazMostu, IdeMostu) VALUES "
         "(1, 'G-M-1', 1, 'Most', 'M1'), (2, 'G-M-2', 2, 'Cizí', 'M9')"_s);
    Exec(u"INSERT INTO InfraMostyPole (nInfraMostyPole, gInfraMostyPole, nUzlu, nInfraMostu, PorPole) VALUES "
         "(1, 'G-P-1', 1, 1, 1)"_s);
    const auto bridge = [this](const QString& name, const QString& number) {
        return Save<CRsInfraMosty>([&](CRsInfraMosty& r) {
            r.m_strNazMostu = name;
            r.m_strIdeMostu = number;
        });
    };
    const auto span = [this](long bridgeKey, long number) {
        return Save<CRsInfraMostyPole>([&](CRsInfraMostyPole& r) {
            r.m_nInfraMostu = bridgeKey;
            r.m_nPorPole = number;
        });
    };
    // One taken value is enough for a refusal: first the name repeats with a new number, then the
    // number with a new name.
    EXPECT_FALSE(bridge(u"Most"_s, u"M2"_s));
    EXPECT_FALSE(bridge(u"Nový"_s, u"M1"_s));
    EXPECT_TRUE(bridge(u"Cizí"_s, u"M9"_s)) << m_strError.toStdString();
    // Kept at once, because a later Save may change m_nKey.
    const long other = m_nKey;
    EXPECT_FALSE(span(1, 1));
    EXPECT_TRUE(span(1, 2)) << m_strError.toStdString();
    // The same number at another bridge.
    EXPECT_TRUE(span(other, 1)) << m_strError.toStdString();
}

ZYR_INSTANTIATE_DATABASE_TESTS(BridgeTest);

} // namespace ZYR_UNITY_ID
} // namespace
