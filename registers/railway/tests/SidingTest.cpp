/*
 * Checks the recordsets for sidings and the rows around them against a real database: what a
 * delete takes along or only detaches, how pictures and files are numbered, and which names and
 * numbers may repeat. Tests seed rows with plain SQL, act through a recordset and read the tables
 * back with Rows. New rows mostly go through Save, which leaves the new key in m_nKey and the
 * failure text in m_strError, so both must be read before the next save. Saved rows land in node
 * 1, and rows seeded in node 2 show where a rule ends.
 */
#include "framework/data/ZyrStrings.h"
#include "product/core/QelDbBase.h"
#include "product/core/testkit/RegisterRecordsetTest.h"
#include "registers/railway/infra/RsInfraTrate.h"
#include "registers/railway/infra/RsInfraTunely.h"
#include "registers/railway/infra/RsInfraUseky.h"
#include "registers/railway/infra/RsInfraVlecky.h"
#include "registers/railway/infra/RsInfraVleckyObr.h"
#include "registers/railway/infra/RsInfraVleckySoub.h"

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

class SidingTest : public RegisterRecordsetTest
{
protected:
    // Keeps the part of the message template before its first placeholder, so that it can be found
    // in a message with any values filled in.
    QString DuplicateText() const { return ZyrLoadString(kStrDuplicateRecord).section(u'%', 0, 0); }
    // The key fills every %1, so AddSiding(2, 1) inserts key 2 with GUID "G-V-2" and name "Vlečka
    // 2" in node 1. Different keys therefore never clash by name.
    void AddSiding(long key, long node)
    {
        Exec(u"INSERT INTO InfraVlecky (nInfraVlecky, gInfraVlecky, nUzlu, NazVlecky) VALUES (%1, 'G-V-%1', %2, "
             "'Vlečka %1')"_s.arg(key)
                 .arg(node));
    }
};

// The siding goes with its pictures, its files with their stored files and its description;
// its sections stay, detached and stamped, and the catalogue's picture stays.
TEST_P(SidingTest, DeletingASidingDetachesItsSectionsAndTakesItsOwnRows)
{
    // Siding 1 is the one deleted. Siding 2 has a section, a picture and a file of its own, so a
    // delete that reached too far would show. Both sidings use picture 5 of the catalogue.
    for (const QString& sql : {
             u"INSERT INTO Doc (nDoc, gDoc, nUzlu, NazDoc) VALUES (7, 'G-DOC-7', 1, 'Popis')"_s,
             u"INSERT INTO InfraVlecky (nInfraVlecky, gInfraVlecky, nUzlu, NazVlecky, nDocPopis) VALUES "
             "(1, 'G-V-1', 1, 'Vlečka', 7), (2, 'G-V-2', 1, 'Jiná', NULL)"_s,
             u"INSERT INTO InfraUseky (nInfraUseku, gInfraUseku, nUzlu, IdeUseku, nInfraVlecky) VALUES "
             "(1, 'G-U-1', 1, 'U1', 1), (2, 'G-U-2', 1, 'U2', 1), (3, 'G-U-3', 1, 'U3', 2)"_s,
             u"INSERT INTO Obr (nObr, gObr, nUzlu, IdeObr, NazObr) VALUES (5, 'G-O-5', 1, '005', 'Vrata')"_s,
             u"INSERT INTO InfraVleckyObr (nInfraVleckyObr, gInfraVleckyObr, nUzlu, nInfraVlecky, nObr, "
             "PorInfraVleckyObr) VALUES (1, 'G-VO-1', 1, 1, 5, 1), (2, 'G-VO-2', 1, 2, 5, 1)"_s,
             u"INSERT INTO Soub (nSoub, gSoub, nUzlu, NazSoub) VALUES (30, 'G-S-30', 1, 'Smlouva'), "
             "(31, 'G-S-31', 1, 'Jiná')"_s,
             u"INSERT INTO InfraVleckySoub (nInfraVleckySoub, gInfraVleckySoub, nUzlu, nInfraVlecky, nSoub, "
             "PorInfraVleckySoub, NazInfraVleckySoub) VALUES (1, 'G-VS-1', 1, 1, 30, 1, 'Smlouva'), "
             "(2, 'G-VS-2', 1, 2, 31, 1, 'Jiná')"_s,
         })
        Exec(sql);
    CRsInfraVlecky siding;
    siding.InitForDelete();
    siding.SetKeyFilter(1);
    // The delete applies to the current row, so the test stops here if siding 1 was not found.
    ASSERT_TRUE(siding.Open() && !siding.IsEOF());
    siding.Delete();

    EXPECT_EQ(Rows(u"SELECT nInfraVlecky FROM InfraVlecky"_s), QStringList{u"2"_s});
    // The last column tells whether the row was stamped. Sections 1 and 2 lose their siding and
    // get a change date; section 3 keeps siding 2 and stays unstamped, as it was inserted.
    EXPECT_EQ(Rows(u"SELECT nInfraUseku, nInfraVlecky, w_datupd IS NOT NULL FROM InfraUseky ORDER BY nInfraUseku"_s),
              (QStringList{u"1|<NULL>|1"_s, u"2|<NULL>|1"_s, u"3|2|0"_s}));
    EXPECT_EQ(Rows(u"SELECT nInfraVleckyObr FROM InfraVleckyObr"_s), QStringList{u"2"_s});
    EXPECT_EQ(Rows(u"SELECT nInfraVleckySoub FROM InfraVleckySoub"_s), QStringList{u"2"_s});
    // The stored file 30 goes together with its link row, while 31 still belongs to siding 2.
    EXPECT_EQ(Rows(u"SELECT nSoub FROM Soub"_s), QStringList{u"31"_s});
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM Doc WHERE nDoc = 7"_s), QStringList{u"0"_s});
    // Unlike a stored file, a picture is shared, so it must outlast the link row that named it.
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM Obr"_s), QStringList{u"1"_s});
}

// On the application's connection the delete is the user's and needs the right; a command on a
// connection of its own deletes the siding with its dependants all the same.
TEST_P(SidingTest, AnotherConnectionDeletesASidingWithoutTheUsersRight)
{
    // The same number is denied to the user and required by the recordsets below. Its value does
    // not matter as long as both sides agree.
    constexpr long kSidingRight = 77;
    Product().m_nDeniedRight = kSidingRight;
    AddSiding(1, kOwnNode);
    Exec(u"INSERT INTO InfraUseky (nInfraUseku, gInfraUseku, nUzlu, IdeUseku, nInfraVlecky) VALUES "
         "(1, 'G-U-1', 1, 'U1', 1)"_s);
    {
        // The block ends this recordset before the second connection works on the same siding.
        CRsInfraVlecky siding;
        siding.SetRight(kSidingRight, -1);
        siding.InitForDelete();
        siding.SetKeyFilter(1);
        ASSERT_TRUE(siding.Open() && !siding.IsEOF());
        EXPECT_THROW(siding.Delete(), CDBException);
    }
    // The right must be checked before anything is removed, so the refused delete leaves the
    // siding in place.
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM InfraVlecky"_s), QStringList{u"1"_s});

    // Declared outside the block below because the recordset there holds a pointer to it, and the
    // connection must outlive the recordset.
    CQelDbBase other;
    ASSERT_TRUE(other.OpenEx(ConnectString()));
    {
        CRsInfraVlecky siding(&other);
        // The denied right is set here too, so the connection is the only thing that differs from
        // the refused attempt.
        siding.SetRight(kSidingRight, -1);
        siding.InitForDelete();
        siding.SetKeyFilter(1);
        ASSERT_TRUE(siding.Open() && !siding.IsEOF());
        siding.Delete();
    }
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM InfraVlecky"_s), QStringList{u"0"_s});
    // The section is detached on this path as well, so skipping the right does not skip the work
    // on dependent rows.
    EXPECT_EQ(Rows(u"SELECT nInfraVlecky FROM InfraUseky"_s), QStringList{u"<NULL>"_s});
}

// Pictures and files of a siding are numbered within the siding and the node: gaps are not
// filled, a typed order stays, and another node's rows of the siding do not count.
TEST_P(SidingTest, ANewPictureOrFileTakesTheNextOrderOfItsSidingInTheNode)
{
    AddSiding(1, 1);
    AddSiding(2, 1);
    Exec(u"INSERT INTO Obr (nObr, gObr, nUzlu, IdeObr, NazObr) VALUES (5, 'G-O-5', 1, '005', 'A'), "
         "(6, 'G-O-6', 1, '006', 'B'), (7, 'G-O-7', 1, '007', 'C'), (8, 'G-O-8', 1, '008', 'D')"_s);
    // Saves a picture and returns its stored order as text. An order of 0 leaves the field
    // untouched, so that the save has to number the row itself. The order is read back by m_nKey,
    // the key of the row just saved, and value(0) gives an empty string if there is no such row.
    const auto picture = [this](long siding, long picture, long order) {
        EXPECT_TRUE(Save<CRsInfraVleckyObr>([&](CRsInfraVleckyObr& r) {
            r.m_nInfraVlecky = siding;
            r.m_nObr = picture;
            if (order)
                r.m_nPorInfraVleckyObr = order;
        })) << m_strError.toStdString();
        return Rows(u"SELECT PorInfraVleckyObr FROM InfraVleckyObr WHERE nInfraVleckyObr = %1"_s.arg(m_nKey)).value(0);
    };
    // The same for files, which are told apart by name instead of by picture. No stored file is
    // needed for the numbering.
    const auto file = [this](long siding, const QString& name, long order) {
        EXPECT_TRUE(Save<CRsInfraVleckySoub>([&](CRsInfraVleckySoub& r) {
            r.m_nInfraVlecky = siding;
            r.m_strNazInfraVleckySoub = name;
            if (order)
                r.m_nPorInfraVleckySoub = order;
        })) << m_strError.toStdString();
        return Rows(u"SELECT PorInfraVleckySoub FROM InfraVleckySoub WHERE nInfraVleckySoub = %1"_s.arg(m_nKey))
            .value(0);
    };
    // Another node's rows of siding 1 with high orders.
    Exec(u"INSERT INTO InfraVleckyObr (nInfraVleckyObr, gInfraVleckyObr, nUzlu, nInfraVlecky, nObr, "
         "PorInfraVleckyObr) VALUES (90, 'G-VO-90', 2, 1, 8, 40)"_s);
    Exec(u"INSERT INTO InfraVleckySoub (nInfraVleckySoub, gInfraVleckySoub, nUzlu, nInfraVlecky, "
         "PorInfraVleckySoub, NazInfraVleckySoub) VALUES (90, 'G-VS-90', 2, 1, 40, 'Cizí')"_s);

    // The next order is the highest one in the siding and node plus one. Siding 1 starts at 1 and
    // not at 41, because the 40 belongs to node 2; the typed 3 is kept, and the next row gets 4
    // instead of filling the gap at 2. Siding 2 starts again at 1.
    EXPECT_EQ(picture(1, 5, 0), u"1"_s);
    EXPECT_EQ(picture(1, 6, 3), u"3"_s);
    EXPECT_EQ(picture(1, 7, 0), u"4"_s);
    EXPECT_EQ(picture(2, 5, 0), u"1"_s);
    EXPECT_EQ(file(1, u"První"_s, 0), u"1"_s);
    EXPECT_EQ(file(1, u"Třetí"_s, 3), u"3"_s);
    EXPECT_EQ(file(1, u"Čtvrtý"_s, 0), u"4"_s);
    EXPECT_EQ(file(2, u"První"_s, 0), u"1"_s);

    // A picture once per siding; a file name once per siding.
    EXPECT_FALSE(Save<CRsInfraVleckyObr>([](CRsInfraVleckyObr& r) {
        // Picture 5 was added to siding 1 by the first call above. It was also accepted in siding
        // 2, so only the pair of siding and picture must be unique.
        r.m_nInfraVlecky = 1;
        r.m_nObr = 5;
    }));
    EXPECT_TRUE(m_strError.contains(DuplicateText())) << m_strError.toStdString();
    EXPECT_FALSE(Save<CRsInfraVleckySoub>([](CRsInfraVleckySoub& r) {
        r.m_nInfraVlecky = 1;
        // Differs from the saved "První" only in its capital, which the check ignores, accented
        // letters included.
        r.m_strNazInfraVleckySoub = u"první"_s;
    }));
    EXPECT_TRUE(m_strError.contains(DuplicateText())) << m_strError.toStdString();
}

// The list that saves a new row in place shows the same rows afterwards: the numbering leaves
// the list's filter as it was.
TEST_P(SidingTest, TheListKeepsItsRowsAfterANewRowIsNumbered)
{
    AddSiding(1, 1);
    AddSiding(2, 1);
    Exec(u"INSERT INTO InfraVleckySoub (nInfraVleckySoub, gInfraVleckySoub, nUzlu, nInfraVlecky, nSoub, "
         "PorInfraVleckySoub, NazInfraVleckySoub) VALUES (1, 'G-VS-1', 1, 2, NULL, 1, 'Jiná')"_s);
    CRsInfraVleckySoub files;
    files.Initialize();
    // The list shows siding 2 only, while the row added below goes to siding 1. Numbering that row
    // needs the rows of a siding outside this filter.
    files.SetBaseFilter(u"nInfraVlecky = 2"_s);
    ASSERT_TRUE(files.Open());
    files.AddNew();
    files.m_nInfraVlecky = 1;
    files.m_strNazInfraVleckySoub = u"Nová"_s;
    ASSERT_TRUE(files.Update());
    // A filter left over from the numbering would show here, before the list is read again.
    EXPECT_EQ(files.GetBaseFilter(), u"nInfraVlecky = 2"_s);
    // Reads the rows again under the filter. "Nová" belongs to siding 1 and must not appear; if
    // the filter had moved to siding 1, it would replace "Jiná".
    ASSERT_TRUE(files.Requery());
    QStringList names;
    for (; !files.IsEOF(); files.MoveNext())
        names << files.m_strNazInfraVleckySoub;
    EXPECT_EQ(names, QStringList{u"Jiná"_s});
}

// The file mark says whether a stored file is attached.
TEST_P(SidingTest, TheFileMarkShowsAStoredFile)
{
    AddSiding(1, 1);
    Exec(u"INSERT INTO Soub (nSoub, gSoub, nUzlu, NazSoub) VALUES (30, 'G-S-30', 1, 'Smlouva')"_s);
    Exec(u"INSERT INTO InfraVleckySoub (nInfraVleckySoub, gInfraVleckySoub, nUzlu, nInfraVlecky, nSoub, "
         "PorInfraVleckySoub, NazInfraVleckySoub) VALUES (1, 'G-VS-1', 1, 1, 30, 1, 'Se souborem'), "
         "(2, 'G-VS-2', 1, 1, NULL, 2, 'Bez souboru')"_s);
    CRsInfraVleckySoub files;
    files.Initialize();
    // varJeSoub is worked out from nSoub and is no column itself, so nSoub has to be among the
    // fetched columns.
    files.SetMultiFetch(10, u"InfraVleckySoub.NazInfraVleckySoub, InfraVleckySoub.nSoub"_s);
    files.SetOrderBy(u"InfraVleckySoub.PorInfraVleckySoub"_s);
    // The attached file 30 gives the mark "A", a NULL gives empty text.
    EXPECT_EQ(ListRows(files, {u"NazInfraVleckySoub"_s, u"varJeSoub"_s}),
              (QStringList{u"Se souborem|A"_s, u"Bez souboru|"_s}));
}

// Lines, sidings and tunnels take a name and a number once per node; sections a non-empty
// number.
TEST_P(SidingTest, NamesAndNumbersAreTakenOncePerNode)
{
    Exec(u"INSERT INTO InfraTrate (nInfraTrate, gInfraTrate, nUzlu, IdeTrate, NazTrate) VALUES "
         "(1, 'G-T-1', 1, '010', 'Praha - Kolín'), (2, 'G-T-2', 2, '020', 'Jinde')"_s);
    Exec(u"INSERT INTO InfraVlecky (nInfraVlecky, gInfraVlecky, nUzlu, NazVlecky, IdeVlecky) VALUES "
         "(1, 'G-V-1', 1, 'Cukrovar', 'V1')"_s);
    Exec(u"INSERT INTO InfraTunely (nInfraTunelu, gInfraTunelu, nUzlu, NazTunelu, IdeTunelu) VALUES "
         "(1, 'G-TU-1', 1, 'Vinohradský', 'T1')"_s);
    // Section 2 already has no number in node 1, so the case that saves another one without a
    // number shows that missing numbers do not clash.
    Exec(u"INSERT INTO InfraUseky (nInfraUseku, gInfraUseku, nUzlu, IdeUseku) VALUES (1, 'G-U-1', 1, 'U1'), "
         "(2, 'G-U-2', 1, NULL), (3, 'G-U-3', 2, 'U9')"_s);
    // This helper and the three after it save a new row and return whether it was accepted, so
    // that all four kinds of row fit into one list of cases.
    const auto line = [this](const QString& number, const QString& name) {
        return Save<CRsInfraTrate>([&](CRsInfraTrate& r) {
            r.m_strIdeTrate = number;
            r.m_strNazTrate = name;
        });
    };
    const auto siding = [this](const QString& number, const QString& name) {
        return Save<CRsInfraVlecky>([&](CRsInfraVlecky& r) {
            r.m_strIdeVlecky = number;
            r.m_strNazVlecky = name;
        });
    };
    const auto tunnel = [this](const QString& number, const QString& name) {
        return Save<CRsInfraTunely>([&](CRsInfraTunely& r) {
            r.m_strIdeTunelu = number;
            r.m_strNazTunelu = name;
        });
    };
    const auto section = [this](const QString& number) {
        return Save<CRsInfraUseky>([&](CRsInfraUseky& r) { r.m_strIdeUseku = number; });
    };
    // The saves are stored as functions and run only in the loop, so m_strError belongs to the
    // case being checked. A refused line, siding or tunnel repeats one taken value beside a free
    // one, which shows that name and number are checked separately. "V2" and "Pila" are each
    // refused beside a taken value and then accepted together.
    const struct
    {
        const char* what;
        std::function<bool()> save;
        bool saved;
    } cases[] = {
        {"line with the number", [&] { return line(u"010"_s, u"Nová"_s); }, false},
        {"line with the name", [&] { return line(u"011"_s, u"PRAHA - KOLÍN"_s); }, false},
        {"line of another node's number", [&] { return line(u"020"_s, u"Jinde"_s); }, true},
        {"siding with the name", [&] { return siding(u"V2"_s, u"cukrovar"_s); }, false},
        {"siding with the number", [&] { return siding(u"V1"_s, u"Pila"_s); }, false},
        {"another siding", [&] { return siding(u"V2"_s, u"Pila"_s); }, true},
        {"tunnel with the name", [&] { return tunnel(u"T2"_s, u"Vinohradský"_s); }, false},
        {"tunnel with the number", [&] { return tunnel(u"T1"_s, u"Žižkovský"_s); }, false},
        {"another tunnel", [&] { return tunnel(QString(), u"Žižkovský"_s); }, true},
        {"section with the number", [&] { return section(u"U1"_s); }, false},
        {"section without a number", [&] { return section(QString()); }, true},
        {"section of another node's number", [&] { return section(u"U9"_s); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.save(), c.saved) << m_strError.toStdString();
        // A false result alone could come from any failure; the text confirms that it was a
        // duplicate.
        if (!c.saved) {
            EXPECT_TRUE(m_strError.contains(DuplicateText())) << m_strError.toStdString();
        }
    }
}

// A section cleared as a lookup loses its number and its end points, not its line, siding and
// map object.
TEST_P(SidingTest, ASectionClearedAsALookupKeepsItsLineSidingAndMapObject)
{
    // Nothing is opened or read: the test works on the fields in memory only. Each field gets a
    // different number, so that a mix-up between them would show.
    CRsInfraUseky section;
    section.m_strIdeUseku = u"U1"_s;
    section.m_nInfraDopravnyZ = 3;
    section.m_nInfraDopravnyDo = 4;
    section.m_nInfraTrate = 5;
    section.m_nInfraVlecky = 6;
    section.m_nShp = 7;
    section.ClearLookupText();
    EXPECT_EQ(section.m_strIdeUseku, QString());
    // A cleared key becomes the marker for no value, not 0, which would look like a real number.
    EXPECT_EQ(section.m_nInfraDopravnyZ, kPseudoNullLong);
    EXPECT_EQ(section.m_nInfraDopravnyDo, kPseudoNullLong);
    EXPECT_EQ(section.m_nInfraTrate, 5);
    EXPECT_EQ(section.m_nInfraVlecky, 6);
    EXPECT_EQ(section.m_nShp, 7);
    // Its end points are two lookups of their own, joined under two names.
    EXPECT_NE(section.m_pDopravnyZ.get(), section.m_pDopravnyDo.get());
}

// Makes the tests above run for the configured databases; a parameterised test without this is
// never executed.
ZYR_INSTANTIATE_DATABASE_TESTS(SidingTest);

} // namespace ZYR_UNITY_ID
} // namespace
