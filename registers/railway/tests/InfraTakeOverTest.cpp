/*
 * Runs CTrInterniQXRInfra against a database where node 2 is the source and node 1 the own node,
 * and compares the tables before and after. The fixture fills the source once per test, Run
 * executes one command and keeps its error text, and the reading helpers turn tables into lists of
 * lines that can be compared whole. Rows written by a run are told from the user's own by the mark
 * in w_osoins. The tests build on this: most start with a good run, then repeat it, undo it or try
 * a refused source on top of it.
 */
#include "product/core/testkit/RegisterRecordsetTest.h"
#include "registers/railway/infra/TrInterniQXRInfra.h"

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// Node B (2) holds two lines, a siding with an owner, four traffic points (one on a map object),
// three sections, two tracks, a ramp, a bridge with two spans, a tunnel and two car series. The own
// node has a line of the same identifier and name as B's first, and one line of its own.
class InfraTakeOverTest : public RegisterRecordsetTest
{
protected:
    static inline const QString kSourceGuid = u"G-UZEL-B"_s;

    // Set in the constructor because Google Test calls SetUp only after construction, so the base
    // SetUp already finds the flag.
    InfraTakeOverTest() { m_bProductContext = true; }

    void SetUp() override
    {
        RegisterRecordsetTest::SetUp();
        // A skip or a fatal failure in the base SetUp returns only from that function, so it has
        // to be asked for here before any SQL is sent.
        if (IsSkipped() || HasFatalFailure())
            return;
        // Rows are inserted before the rows that refer to them: points and lines before sections,
        // sections before tracks and bridges, bridges before their spans. No key number is shared
        // by two of these tables, so a key translated through the wrong table does not hit a row
        // by chance.
        for (const QString& sql : {
                 // The data takes both forms of each optional reference: U1 and U2 lie on a line
                 // and U3 on a siding, track 1 belongs to a point and track 2 to a section.
                 u"INSERT INTO Uzle (nUzlu, gUzlu, NazUzlu) VALUES (2, 'G-UZEL-B', 'Uzel B')"_s,
                 u"INSERT INTO Org (nOrg, gOrg, nUzlu, NazOrg, IdeOrg) VALUES (40, 'G-O-40', 2, 'Majitel', 'M')"_s,
                 u"INSERT INTO Shp (nShp, gShp, nUzlu, IdeShp, NazShp) VALUES (8, 'G-S-8', 2, 'S8', 'Stanice')"_s,
                 u"INSERT INTO InfraTrate (nInfraTrate, gInfraTrate, nUzlu, IdeTrate, NazTrate, TridaTrate) VALUES "
                 "(11, 'G-T-11', 2, 'T1', 'Trať 1', 'A'), (12, 'G-T-12', 2, 'T2', 'Trať 2', 'B'), "
                 "(13, 'G-T-13', 1, 'T1', 'Trať 1', 'X'), (14, 'G-T-14', 1, 'T9', 'Vlastní', 'C')"_s,
                 u"INSERT INTO InfraVlecky (nInfraVlecky, gInfraVlecky, nUzlu, IdeVlecky, NazVlecky, Pozn, nOrgMaj) "
                 "VALUES (21, 'G-V-21', 2, 'V1', 'Vlečka', 'pozn', 40)"_s,
                 u"INSERT INTO InfraDopravny (nInfraDopravny, gInfraDopravny, nUzlu, IdeDopravny, NazDopravny, nShp) "
                 "VALUES (31, 'G-D-31', 2, 'D1', 'Dopravna 1', 8), (32, 'G-D-32', 2, 'D2', 'Dopravna 2', NULL), "
                 "(33, 'G-D-33', 2, 'D3', 'Dopravna 3', NULL), (34, 'G-D-34', 2, 'D4', 'Dopravna 4', NULL)"_s,
                 u"INSERT INTO InfraUseky (nInfraUseku, gInfraUseku, nUzlu, IdeUseku, nInfraDopravnyZ, "
                 "nInfraDopravnyDo, nInfraTrate, nInfraVlecky, DelkaUseku) VALUES "
                 "(41, 'G-U-41', 2, 'U1', 31, 32, 11, NULL, 1200), (42, 'G-U-42', 2, 'U2', 32, 33, 12, NULL, 800), "
                 "(43, 'G-U-43', 2, 'U3', 33, 34, NULL, 21, 300)"_s,
                 u"INSERT INTO InfraKoleje (nInfraKoleje, gInfraKoleje, nUzlu, nInfraDopravny, nInfraUseku, PorKoleje, "
                 "DelkaUzitna) VALUES (51, 'G-K-51', 2, 31, NULL, '1', 450), (52, 'G-K-52', 2, NULL, 41, '2', 900)"_s,
                 u"INSERT INTO InfraRampy (nInfraRampy, gInfraRampy, nUzlu, nInfraDopravny, nInfraKoleje, PorRampy, "
                 "DelkaRampy) VALUES (61, 'G-R-61', 2, 31, 51, 1, 40)"_s,
                 u"INSERT INTO InfraMosty (nInfraMostu, gInfraMostu, nUzlu, nInfraUseku, IdeMostu, NazMostu, "
                 "DelkaMostu) VALUES (71, 'G-M-71', 2, 41, 'M1', 'Most \"Na Vrchu\"', 120)"_s,
                 u"INSERT INTO InfraMostyPole (nInfraMostyPole, gInfraMostyPole, nUzlu, nInfraMostu, PorPole, "
                 "DelkaPole) VALUES (81, 'G-P-81', 2, 71, 1, 60), (82, 'G-P-82', 2, 71, 2, 55)"_s,
                 u"INSERT INTO InfraTunely (nInfraTunelu, gInfraTunelu, nUzlu, nInfraUseku, IdeTunelu, NazTunelu) "
                 "VALUES (91, 'G-TU-91', 2, 42, 'TU1', 'Tunel')"_s,
                 u"INSERT INTO VlakyVozy (nVlakyVozu, gVlakyVozu, nUzlu, DruhVozu, IdeRadyVozu, NazRadyVozu, "
                 u"MnoNaprav) "
                 "VALUES (101, 'G-VV-101', 2, 1, '410', 'Plošinový', 4), (102, 'G-VV-102', 2, 2, '420', 'Krytý', 2)"_s,
             })
            Exec(sql);
    }

    // Each call uses a new command, so nothing but the database carries over from one run to the
    // next.
    bool Run(const QString& guid)
    {
        CTrInterniQXRInfra command(guid);
        const bool done = command.Execute();
        // Copied before the command goes out of scope, and after a success too, so the text of an
        // earlier failure does not linger.
        m_strError = command.GetErrorText();
        return done;
    }

    // The own node's copies as they read through their translated keys: a key that was not
    // translated into a row of the own node shows as NULL.
    QStringList OwnCopies()
    {
        QStringList lines;
        for (const QString& sql : {
                 // The joins test nUzlu = 1 in their ON clause, not in WHERE, so a row with a
                 // wrong reference stays in the list. If the copy of U1 still held point 31, the
                 // join would find only node 2's row, reject it and print <NULL> in place of D1.
                 // Queries that can return several own rows are ordered, and "--" closes each
                 // result, so a row cannot pass for one of the next table.
                 u"SELECT IdeTrate, NazTrate, TridaTrate, w_osoins FROM InfraTrate WHERE nUzlu = 1 ORDER BY IdeTrate"_s,
                 u"SELECT IdeVlecky, Pozn, nOrgMaj, w_osoins FROM InfraVlecky WHERE nUzlu = 1"_s,
                 u"SELECT IdeDopravny, nShp, w_osoins FROM InfraDopravny WHERE nUzlu = 1 ORDER BY IdeDopravny"_s,
                 u"SELECT u.IdeUseku, u.DelkaUseku, z.IdeDopravny, d.IdeDopravny, t.IdeTrate, v.IdeVlecky, u.w_osoins "
                 "FROM InfraUseky u LEFT JOIN InfraDopravny z ON z.nInfraDopravny = u.nInfraDopravnyZ AND z.nUzlu = 1 "
                 "LEFT JOIN InfraDopravny d ON d.nInfraDopravny = u.nInfraDopravnyDo AND d.nUzlu = 1 "
                 "LEFT JOIN InfraTrate t ON t.nInfraTrate = u.nInfraTrate AND t.nUzlu = 1 "
                 "LEFT JOIN InfraVlecky v ON v.nInfraVlecky = u.nInfraVlecky AND v.nUzlu = 1 "
                 "WHERE u.nUzlu = 1 ORDER BY u.IdeUseku"_s,
                 u"SELECT k.PorKoleje, k.DelkaUzitna, d.IdeDopravny, u.IdeUseku, k.w_osoins FROM InfraKoleje k "
                 "LEFT JOIN InfraDopravny d ON d.nInfraDopravny = k.nInfraDopravny AND d.nUzlu = 1 "
                 "LEFT JOIN InfraUseky u ON u.nInfraUseku = k.nInfraUseku AND u.nUzlu = 1 "
                 "WHERE k.nUzlu = 1 ORDER BY k.PorKoleje"_s,
                 u"SELECT r.PorRampy, r.DelkaRampy, d.IdeDopravny, k.PorKoleje, r.w_osoins FROM InfraRampy r "
                 "LEFT JOIN InfraDopravny d ON d.nInfraDopravny = r.nInfraDopravny AND d.nUzlu = 1 "
                 "LEFT JOIN InfraKoleje k ON k.nInfraKoleje = r.nInfraKoleje AND k.nUzlu = 1 WHERE r.nUzlu = 1"_s,
                 u"SELECT m.IdeMostu, m.NazMostu, m.DelkaMostu, u.IdeUseku, m.w_osoins FROM InfraMosty m "
                 "LEFT JOIN InfraUseky u ON u.nInfraUseku = m.nInfraUseku AND u.nUzlu = 1 WHERE m.nUzlu = 1"_s,
                 u"SELECT p.PorPole, p.DelkaPole, m.IdeMostu, p.w_osoins FROM InfraMostyPole p "
                 "LEFT JOIN InfraMosty m ON m.nInfraMostu = p.nInfraMostu AND m.nUzlu = 1 "
                 "WHERE p.nUzlu = 1 ORDER BY p.PorPole"_s,
                 u"SELECT t.IdeTunelu, u.IdeUseku, t.w_osoins FROM InfraTunely t "
                 "LEFT JOIN InfraUseky u ON u.nInfraUseku = t.nInfraUseku AND u.nUzlu = 1 WHERE t.nUzlu = 1"_s,
                 u"SELECT IdeRadyVozu, DruhVozu, NazRadyVozu, MnoNaprav, w_osoins FROM VlakyVozy WHERE nUzlu = 1 "
                 "ORDER BY IdeRadyVozu"_s,
             })
            lines << Rows(sql) << u"--"_s;
        return lines;
    }

    // The GUIDs of the own node's marked rows: a row written anew has a GUID of its own, while
    // a key may be given again once the row that held it is gone.
    QStringList OwnGuids()
    {
        QStringList guids;
        // The GUID column is given beside its table because it does not always follow the table's
        // name, as with InfraUseky and gInfraUseku. After a good run the five tables give 2 + 4 +
        // 3 + 2 + 2 = 13 GUIDs; line T9 is left out, as its mark is NULL.
        for (const auto& [table, guid] : std::initializer_list<std::pair<QString, QString>>{
                 {u"InfraTrate"_s, u"gInfraTrate"_s},
                 {u"InfraDopravny"_s, u"gInfraDopravny"_s},
                 {u"InfraUseky"_s, u"gInfraUseku"_s},
                 {u"InfraMostyPole"_s, u"gInfraMostyPole"_s},
                 {u"VlakyVozy"_s, u"gVlakyVozu"_s},
             })
            guids << Rows(u"SELECT %2 FROM %1 WHERE nUzlu = 1 AND w_osoins = 'Transaction-1493'"_s.arg(table, guid));
        return guids;
    }

    // All columns of both nodes' rows in the ten tables, for checking that nothing changed.
    // Sorting by the first column keeps the comparison independent of the order in which the
    // database returns rows.
    QStringList Everything()
    {
        QStringList lines;
        for (const QString& table :
             {u"InfraTrate"_s, u"InfraVlecky"_s, u"InfraDopravny"_s, u"InfraUseky"_s, u"InfraKoleje"_s, u"InfraRampy"_s,
              u"InfraMosty"_s, u"InfraMostyPole"_s, u"InfraTunely"_s, u"VlakyVozy"_s})
            lines << Rows(u"SELECT * FROM %1 ORDER BY 1"_s.arg(table));
        return lines;
    }

    QString m_strError;
};

// The lines OwnCopies must give after one run, in the order of its queries. Some values differ
// from the source on purpose: the siding's owner 40 and the map object 8 of D1 become NULL, and
// the bridge name loses its inner quotes. T1 shows class A from node 2 where the own line had X,
// while T9 has no mark because the run did not touch it.
const QStringList kCopied = {
    u"T1|Trať 1|A|Transaction-1493"_s,
    u"T2|Trať 2|B|Transaction-1493"_s,
    u"T9|Vlastní|C|<NULL>"_s,
    u"--"_s,
    u"V1|pozn|<NULL>|Transaction-1493"_s,
    u"--"_s,
    u"D1|<NULL>|Transaction-1493"_s,
    u"D2|<NULL>|Transaction-1493"_s,
    u"D3|<NULL>|Transaction-1493"_s,
    u"D4|<NULL>|Transaction-1493"_s,
    u"--"_s,
    u"U1|1200|D1|D2|T1|<NULL>|Transaction-1493"_s,
    u"U2|800|D2|D3|T2|<NULL>|Transaction-1493"_s,
    u"U3|300|D3|D4|<NULL>|V1|Transaction-1493"_s,
    u"--"_s,
    u"1|450|D1|<NULL>|Transaction-1493"_s,
    u"2|900|<NULL>|U1|Transaction-1493"_s,
    u"--"_s,
    u"1|40|D1|1|Transaction-1493"_s,
    u"--"_s,
    u"M1|Most Na Vrchu|120|U1|Transaction-1493"_s,
    u"--"_s,
    u"1|60|M1|Transaction-1493"_s,
    u"2|55|M1|Transaction-1493"_s,
    u"--"_s,
    u"TU1|U2|Transaction-1493"_s,
    u"--"_s,
    u"410|1|Plošinový|4|Transaction-1493"_s,
    u"420|2|Krytý|2|Transaction-1493"_s,
    u"--"_s,
};

// The user's line with B's unique key is taken over and marked; the own line stays as it is.
TEST_P(InfraTakeOverTest, CopiesTheSourceNodesRowsWithTranslatedKeysAndMarksThem)
{
    ASSERT_TRUE(Run(kSourceGuid)) << m_strError.toStdString();
    EXPECT_EQ(OwnCopies(), kCopied);
    // Key 13 belonged to the own line T1 before the run, so the source's T1 was merged into that
    // row and not added as a second one.
    EXPECT_EQ(Rows(u"SELECT nInfraTrate FROM InfraTrate WHERE nUzlu = 1 AND IdeTrate = 'T1'"_s), QStringList{u"13"_s});
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM InfraTrate WHERE nUzlu = 2"_s), QStringList{u"2"_s}) << "the source stays";
}

// A second run removes the first one's rows and writes the same set as new rows.
TEST_P(InfraTakeOverTest, ASecondRunWritesTheSameRowsAnew)
{
    ASSERT_TRUE(Run(kSourceGuid)) << m_strError.toStdString();
    const QStringList copies = OwnCopies();
    const QStringList first = OwnGuids();
    ASSERT_TRUE(Run(kSourceGuid)) << m_strError.toStdString();
    // The copies can be equal although the rows are new, because OwnCopies shows identifiers in
    // place of key numbers.
    EXPECT_EQ(OwnCopies(), copies);
    const QStringList second = OwnGuids();
    // Without the size check an empty second list would pass the loop below, which would then have
    // nothing to compare.
    EXPECT_EQ(second.size(), first.size());
    for (const QString& key : second)
        EXPECT_FALSE(first.contains(key)) << key.toStdString();
}

// An empty GUID only removes what an earlier run wrote; the user's own line stays.
TEST_P(InfraTakeOverTest, AnEmptyGuidRemovesOnlyTheMarkedRows)
{
    ASSERT_TRUE(Run(kSourceGuid)) << m_strError.toStdString();
    ASSERT_TRUE(Run(QString())) << m_strError.toStdString();
    QStringList remaining;
    // The arg call replaces both places of %1, so each count comes back labelled with its table.
    for (const QString& table :
         {u"InfraTrate"_s, u"InfraVlecky"_s, u"InfraDopravny"_s, u"InfraUseky"_s, u"InfraKoleje"_s, u"InfraRampy"_s,
          u"InfraMosty"_s, u"InfraMostyPole"_s, u"InfraTunely"_s, u"VlakyVozy"_s})
        remaining << Rows(u"SELECT '%1', COUNT(*) FROM %1 WHERE nUzlu = 1"_s.arg(table));
    EXPECT_EQ(remaining, (QStringList{u"InfraTrate|1"_s, u"InfraVlecky|0"_s, u"InfraDopravny|0"_s, u"InfraUseky|0"_s,
                                      u"InfraKoleje|0"_s, u"InfraRampy|0"_s, u"InfraMosty|0"_s, u"InfraMostyPole|0"_s,
                                      u"InfraTunely|0"_s, u"VlakyVozy|0"_s}));
    // The own line T1 is gone too: the first run merged the source's T1 into it and marked it, so
    // it counts as a written row. Only the unmarked T9 is left.
    EXPECT_EQ(Rows(u"SELECT IdeTrate FROM InfraTrate WHERE nUzlu = 1"_s), QStringList{u"T9"_s});
}

// A refused source fails the run with its text and leaves every row as it was, the earlier copy too.
TEST_P(InfraTakeOverTest, AnUnknownOrOwnSourceNodeFailsAndChangesNothing)
{
    // A good run comes first so that there are marked rows to lose: a command that removed them
    // before checking its source would be caught by the comparison with this state.
    ASSERT_TRUE(Run(kSourceGuid)) << m_strError.toStdString();
    const QStringList before = Everything();
    // Read from the table, as the own node's row is not among those this fixture inserts.
    const QString ownGuid = Rows(u"SELECT gUzlu FROM Uzle WHERE nUzlu = 1"_s).value(0);
    // The third GUID contains quotes. Pasted unchanged into an SQL text it would make the
    // condition true for every node, so the expected message shows that it was looked up as one
    // plain value and not found.
    const struct
    {
        QString guid;
        QString error;
    } cases[] = {
        {ownGuid, u"Zdrojový a cílový uzel je shodný !"_s},
        {u"G-NIKDE"_s, u"Nepodařilo se najít zdrojový uzel pro GID = 'G-NIKDE' !"_s},
        {u"G' OR '1'='1"_s, u"Nepodařilo se najít zdrojový uzel pro GID = 'G' OR '1'='1' !"_s},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(Run(c.guid)) << c.guid.toStdString();
        EXPECT_TRUE(m_strError.contains(c.error)) << m_strError.toStdString();
        // Compared after each case with the same first state, so a change is reported at the case
        // that made it.
        EXPECT_EQ(Everything(), before) << c.guid.toStdString();
    }
}

ZYR_INSTANTIATE_DATABASE_TESTS(InfraTakeOverTest);

} // namespace ZYR_UNITY_ID
} // namespace
