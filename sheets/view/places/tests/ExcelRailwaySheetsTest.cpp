/*
 * Imports the railway sheets of sections, lines and traffic points and compares the stored rows
 * with expected text. A section row names its line and both end points, and the import makes those
 * it cannot find, so the sheets can arrive in any of the orders tested here and later ones fill in
 * the gaps. Points and Sections read node 1 back, with <NULL> for what is not yet known. Looped
 * cases first return the tables to the one seeded point, number 40 with identifier 7001.
 */
#include "sheets/view/base/tests/ExcelRegisterSheetTest.h"

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// The register's lists typed under their upper-case headers; node 1 already holds one traffic
// point of Plzeň's directorate with its tariff flag.
class ExcelRailwaySheetsTest : public ExcelRegisterSheetTest
{
protected:
    void SetUp() override
    {
        ExcelRegisterSheetTest::SetUp();
        // The insert needs the prepared database, and a skip or fatal failure in the base SetUp
        // does not end this function by itself.
        if (IsSkipped() || HasFatalFailure())
            return;
        Exec(u"INSERT INTO InfraDopravny (nInfraDopravny, gInfraDopravny, nUzlu, IdeDopravny, NazDopravny, "
             "NazTarifni, KodOpr, JeTarifMisto) VALUES (40, 'G-D-40', 1, '7001', 'Stará', 'Stará t.', 'Plzeň', 'A')"_s);
    }
    // The node's traffic points: identifier, name, tariff name, directorate, tariff flag and map
    // object with its kind.
    QStringList Points()
    {
        // The left join keeps points without a map object, whose last three columns then read
        // <NULL>.
        return Rows(u"SELECT d.IdeDopravny, d.NazDopravny, d.NazTarifni, d.KodOpr, d.JeTarifMisto, s.IdeShp, "
                    "s.NazShp, s.KodMapObj FROM InfraDopravny d LEFT JOIN Shp s ON s.nShp = d.nShp "
                    "WHERE d.nUzlu = 1 ORDER BY d.IdeDopravny"_s);
    }
    QStringList Sections()
    {
        return Rows(u"SELECT u.IdeUseku, t.IdeTrate, t.NazTrate, u.PorUseku, u.DelkaUseku, z.IdeDopravny, "
                    "d.IdeDopravny FROM InfraUseky u LEFT JOIN InfraTrate t ON t.nInfraTrate = u.nInfraTrate "
                    "LEFT JOIN InfraDopravny z ON z.nInfraDopravny = u.nInfraDopravnyZ "
                    "LEFT JOIN InfraDopravny d ON d.nInfraDopravny = u.nInfraDopravnyDo "
                    "WHERE u.nUzlu = 1 ORDER BY u.IdeUseku"_s);
    }

    static inline const QStringList kPointsHeader = {"EVID_CIS", "NAZ_DOPR", "NAZ_TAR", "TAR",
                                                     "PRISL",    "IDE_MAP",  "NAZ_MAP"};
    // Each end is given by a name and an identifier; the name is the point's tariff name, not its
    // plain name.
    static inline const QStringList kSectionsHeader = {
        "STR", "TRAT", "IDE_USEKU", "POR", "DELKA", "NAZ_STAN_OD", "IDE_STAN_OD", "NAZ_STAN_DO", "IDE_STAN_DO"};
};

TEST_P(ExcelRailwaySheetsTest, SectionsBeforePointsMakeBarePointsWhichThePointListCompletes)
{
    Import(Book(u"useky.xlsx"_s, u"ZelUseky"_s, kSectionsHeader,
                {{"Plzeň", "170", "U1", "1", "1200", "Nová t.", "7002", "Stará t.", "7001"},
                 {"Plzeň", "170", "U2", "2", "800", "Třetí t.", "7003", "Nová t.", "7002"}}));
    EXPECT_EQ(Sections(), (QStringList{u"U1|170|<NULL>|1|1200|7002|7001"_s, u"U2|170|<NULL>|2|800|7003|7002"_s}))
        << "one line made with its identifier; the known point linked";
    EXPECT_EQ(Points(), (QStringList{u"7001|Stará|Stará t.|Plzeň|A|<NULL>|<NULL>|<NULL>"_s,
                                     u"7002|<NULL>|Nová t.|<NULL>|<NULL>|<NULL>|<NULL>|<NULL>"_s,
                                     u"7003|<NULL>|Třetí t.|<NULL>|<NULL>|<NULL>|<NULL>|<NULL>"_s}))
        << "the missing points hold only their identifier and tariff name";

    // The line made by the sections is found by its identifier and gets its name; the section
    // keeps its link to it.
    Import(Book(u"trate.xlsx"_s, u"ZelTrate"_s, {u"IDE_TRATE"_s, u"NAZ_TRATE"_s}, {{"170", "Praha - Cheb"}}));
    EXPECT_EQ(Sections().value(0), u"U1|170|Praha - Cheb|1|1200|7002|7001"_s);

    // For 7001 the empty flag and the unknown code xx leave A and Plzeň as they were. For 7002 T
    // is stored as A, Pl becomes Plzeň, and the map columns make an object of kind 0. For 7003 N
    // leaves the flag null, and pl, which differs from Pl in case, is stored as typed because the
    // point had no directorate.
    Import(Book(u"dopravny.xlsx"_s, u"ZelDopravny"_s, kPointsHeader,
                {{"7001", "Stará", "Stará t.", "", "xx", "", ""},
                 {"7002", "Nová", "Nová t.", "T", "Pl", "M7002", "Nová zastávka"},
                 {"7003", "Třetí", "Třetí t.", "N", "pl", "", ""}}));
    EXPECT_EQ(Points(), (QStringList{u"7001|Stará|Stará t.|Plzeň|A|<NULL>|<NULL>|<NULL>"_s,
                                     u"7002|Nová|Nová t.|Plzeň|A|M7002|Nová zastávka|0"_s,
                                     u"7003|Třetí|Třetí t.|pl|<NULL>|<NULL>|<NULL>|<NULL>"_s}))
        << "found by identifier; an unknown code kept only where none was stored; a point object made";
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM InfraDopravny WHERE nUzlu = 1"_s), QStringList{u"3"_s});
}

TEST_P(ExcelRailwaySheetsTest, DirectorateCodesGiveTheirSeatsExactly)
{
    // The match is case-sensitive: Br gives Brno, but BR is unknown and, like an empty cell,
    // leaves the stored Plzeň.
    const struct
    {
        const char* code;
        const char* stored;
    } cases[] = {
        {"Br", "Brno"},    {"Pe", "Pardubice"},      {"Ul", "Ústí nad Labem"}, {"Os", "Ostrava"}, {"Ph", "Praha"},
        {"Ol", "Olomouc"}, {"Hk", "Hradec Králové"}, {"Pl", "Plzeň"},          {"BR", "Plzeň"},   {"", "Plzeň"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        // Puts the seat back before each code; otherwise BR and the empty code would show the seat
        // left by an earlier case.
        Exec(u"UPDATE InfraDopravny SET KodOpr = 'Plzeň' WHERE nInfraDopravny = 40"_s);
        Import(Book(u"opr.xlsx"_s, u"ZelDopravny"_s, kPointsHeader,
                    {{"7001", "Stará", "Stará t.", "", QString::fromUtf8(c.code), "", ""}}));
        EXPECT_EQ(Rows(u"SELECT KodOpr FROM InfraDopravny WHERE nInfraDopravny = 40"_s),
                  QStringList{QString::fromUtf8(c.stored)});
    }
}

TEST_P(ExcelRailwaySheetsTest, LaterRowsAndTheOtherEndFindThePointsARowAdded)
{
    // Too long for a section identifier, so the row that carries it fails.
    const QString longIdent(256, u'x');
    const struct
    {
        const char* what;
        QList<QStringList> rows;
        QStringList sections;
        // Identifier and tariff name of the node's points, with the seeded 7001 among them.
        QStringList points;
    } cases[] = {
        {"both ends new in one row, found by a later row in other capitals",
         {{"Plzeň", "170", "U1", "1", "1200", "Nová t.", "7002", "Třetí t.", "7003"},
          {"Plzeň", "170", "U2", "2", "800", "TŘETÍ T.", "7003", "nová t.", "7002"}},
         {u"U1|170|<NULL>|1|1200|7002|7003"_s, u"U2|170|<NULL>|2|800|7003|7002"_s},
         {u"7001|Stará t."_s, u"7002|Nová t."_s, u"7003|Třetí t."_s}},
        {"one new point at both ends of a row",
         {{"Plzeň", "170", "U1", "1", "1200", "Nová t.", "7002", "NOVÁ T.", "7002"}},
         {u"U1|170|<NULL>|1|1200|7002|7002"_s},
         {u"7001|Stará t."_s, u"7002|Nová t."_s}},
        {"the other end names the new point by its identifier alone",
         {{"Plzeň", "170", "U1", "1", "1200", "Nová t.", "7002", "Jiná t.", "7002"}},
         {u"U1|170|<NULL>|1|1200|7002|7002"_s},
         {u"7001|Stará t."_s, u"7002|Nová t."_s}},
        {"a later row moves a section to the line and points earlier rows added",
         {{"Plzeň", "170", "U1", "1", "1200", "Stará t.", "7001", "Nová t.", "7002"},
          {"Plzeň", "171", "U2", "1", "500", "nová t.", "7002", "Třetí t.", "7003"},
          {"Plzeň", "171", "u1", "3", "700", "STARÁ T.", "7001", "Třetí t.", "7003"}},
         {u"u1|171|<NULL>|3|700|7001|7003"_s, u"U2|171|<NULL>|1|500|7002|7003"_s},
         {u"7001|Stará t."_s, u"7002|Nová t."_s, u"7003|Třetí t."_s}},
        {"the points of a failed row stay unknown to the next row",
         {{"Plzeň", "170", longIdent, "1", "1200", "Nová t.", "7002", "Třetí t.", "7003"},
          {"Plzeň", "170", "U2", "2", "800", "třetí t.", "7003", "NOVÁ T.", "7002"}},
         {u"U2|170|<NULL>|2|800|7003|7002"_s},
         {u"7001|Stará t."_s, u"7002|NOVÁ T."_s, u"7003|třetí t."_s}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Sections go first because they refer to both lines and points. Point 40 stays, as the
        // cases expect 7001 to exist.
        Exec(u"DELETE FROM InfraUseky"_s);
        Exec(u"DELETE FROM InfraTrate"_s);
        Exec(u"DELETE FROM InfraDopravny WHERE nInfraDopravny <> 40"_s);
        // Renewed for each case, so that answers used up by one import are there again for the
        // next.
        Product().m_messages.m_answers = {true, true, true};
        Import(Book(u"useky.xlsx"_s, u"ZelUseky"_s, kSectionsHeader, c.rows));
        // Compared in the order the database sorts identifiers; the fourth case expects u1 before
        // U2, so that order must ignore capitals.
        EXPECT_EQ(Sections(), c.sections);
        EXPECT_EQ(Rows(u"SELECT IdeDopravny, NazTarifni FROM InfraDopravny WHERE nUzlu = 1 ORDER BY IdeDopravny"_s),
                  c.points);
    }
}

// Gives the tests above their database parameters; TEST_P alone only defines them.
ZYR_INSTANTIATE_DATABASE_TESTS(ExcelRailwaySheetsTest);

} // namespace ZYR_UNITY_ID
} // namespace
