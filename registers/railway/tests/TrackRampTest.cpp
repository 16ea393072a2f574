/*
 * Runs two tables of saves, one for tracks and one for ramps, against points, sections and tracks
 * inserted with plain SQL. The cases of a table share one database and run from top to bottom, so
 * an accepted row stays and can be what a later case collides with. Reordering or removing a case
 * can therefore change the result of those after it.
 */
#include "product/core/testkit/RegisterRecordsetTest.h"
#include "registers/railway/infra/RsInfraKoleje.h"
#include "registers/railway/infra/RsInfraRampy.h"

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

using TrackRampTest = RegisterRecordsetTest;

// A track number is taken once per traffic point and section of a node: a station track and a
// line track do not collide.
TEST_P(TrackRampTest, ATrackNumberIsTakenOncePerTrafficPointAndSection)
{
    Exec(u"INSERT INTO InfraDopravny (nInfraDopravny, gInfraDopravny, nUzlu, NazDopravny) VALUES "
         "(1, 'G-D-1', 1, 'Kolín'), (2, 'G-D-2', 1, 'Pečky')"_s);
    Exec(u"INSERT INTO InfraUseky (nInfraUseku, gInfraUseku, nUzlu, IdeUseku) VALUES (1, 'G-U-1', 1, 'U1')"_s);
    // Track 2 stands at point 2 but carries node 2, whereas the new rows are saved for node 1.
    // That lets the number '5' be used again at point 2 in the cases below.
    Exec(u"INSERT INTO InfraKoleje (nInfraKoleje, gInfraKoleje, nUzlu, nInfraDopravny, nInfraUseku, PorKoleje) "
         "VALUES (1, 'G-K-1', 1, 1, NULL, '1'), (2, 'G-K-2', 2, 2, NULL, '5')"_s);
    const struct
    {
        const char* what;
        long point;
        long section;
        QString number;
        bool saved;
    } cases[] = {
        {"same station track", 1, 0, u"1"_s, false},
        {"station track of another point", 2, 0, u"1"_s, true},
        {"line track of the same number", 0, 1, u"1"_s, true},
        {"second line track of the number", 0, 1, u"1"_s, false},
        {"number of another node's track", 2, 0, u"5"_s, true},
        {"track without a number", 1, 0, QString(), true},
        {"second track without a number", 1, 0, QString(), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Save<CRsInfraKoleje>([&](CRsInfraKoleje& r) {
                      // A 0 in the table means no reference and becomes the null marker here. The
                      // case {0, 1} is thus saved with section 1 and no point, which is why it
                      // does not collide with station track '1' of point 1.
                      r.m_nInfraDopravny = c.point ? c.point : kPseudoNullLong;
                      r.m_nInfraUseku = c.section ? c.section : kPseudoNullLong;
                      r.m_strPorKoleje = c.number;
                  }),
                  c.saved)
            << m_strError.toStdString();
    }
}

// A ramp number is taken once per traffic point, whatever its track; 0 is a number like another.
TEST_P(TrackRampTest, ARampNumberIsTakenOncePerTrafficPoint)
{
    Exec(u"INSERT INTO InfraDopravny (nInfraDopravny, gInfraDopravny, nUzlu, NazDopravny) VALUES "
         "(1, 'G-D-1', 1, 'Kolín'), (2, 'G-D-2', 1, 'Pečky')"_s);
    Exec(u"INSERT INTO InfraKoleje (nInfraKoleje, gInfraKoleje, nUzlu, nInfraDopravny, PorKoleje) VALUES "
         "(1, 'G-K-1', 1, 1, '1'), (2, 'G-K-2', 1, 1, '2')"_s);
    // No ramps exist at the start. The first case saves ramp 0 at point 1, so the second is
    // refused although it names track 2, while the third may use 0 again at point 2.
    const struct
    {
        const char* what;
        long point;
        long track;
        long number; // 0 is a number
        bool saved;
    } cases[] = {
        {"ramp 0", 1, 1, 0, true},
        {"second ramp 0 at another track", 1, 2, 0, false},
        {"ramp 0 of another point", 2, kPseudoNullLong, 0, true},
        {"ramp 1", 1, 1, 1, true},
        {"ramp 1 again", 1, kPseudoNullLong, 1, false},
        {"ramp without a number", 1, 1, kPseudoNullLong, true},
        {"second ramp without a number", 1, 1, kPseudoNullLong, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Save<CRsInfraRampy>([&](CRsInfraRampy& r) {
                      r.m_nInfraDopravny = c.point;
                      r.m_nInfraKoleje = c.track;
                      // The number is passed on unchanged: 0 has to reach the record as a real
                      // number, so a missing one is spelled kPseudoNullLong in the table.
                      r.m_nPorRampy = c.number;
                  }),
                  c.saved)
            << m_strError.toStdString();
    }
    // The codes are stored as numbers, a missing one as NULL.
    EXPECT_TRUE(Save<CRsInfraRampy>([](CRsInfraRampy& r) {
        r.m_nInfraDopravny = 2;
        r.m_nPorRampy = 7;
        r.m_nKodRampy = 3;
    })) << m_strError.toStdString();
    // Ramp 1 was accepted once and without a code, and its repeat was refused, so it gives one
    // <NULL> row; ramp 7, saved just above with code 3, gives the other.
    EXPECT_EQ(Rows(u"SELECT KodRampy FROM InfraRampy WHERE PorRampy IN (1, 7) ORDER BY PorRampy"_s),
              (QStringList{u"<NULL>"_s, u"3"_s}));
}

ZYR_INSTANTIATE_DATABASE_TESTS(TrackRampTest);

} // namespace ZYR_UNITY_ID
} // namespace
