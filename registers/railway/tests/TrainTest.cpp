/*
 * Covers the train record itself: which values may not repeat within a node, how a train lists
 * with and without a map object, and how a database with the earlier column names is brought up to
 * date. The first two tests work on the tables prepared by the fixture. The last one drops the
 * train table, builds the earlier form by hand and lets a second program object open the same
 * database before it saves through the record again.
 */
#include "framework/data/ZyrStrings.h"
#include "mapengine/objects/RsShp.h"
#include "product/core/QelDbBase.h"
#include "product/core/testkit/RegisterRecordsetTest.h"
#include "registers/railway/vlaky/RsVlaky.h"

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

class TrainTest : public RegisterRecordsetTest
{
protected:
    // Gives the part of the duplicate message before its first percent sign, which stays the same
    // whatever values are filled in.
    QString DuplicateText() const { return ZyrLoadString(kStrDuplicateRecord).section(u'%', 0, 0); }
};

// Within a node an identifier, an assigned number and a name (in any capitals) are each taken
// once; another node may repeat them.
TEST_P(TrainTest, ASecondTrainOfTheNodeWithTheSameIdentifierNumberOrNameIsRefused)
{
    Exec(u"INSERT INTO Vlaky (nVlaku, gVlaku, nUzlu, IdeVlaku, IdePridVlaku, NazVlaku) VALUES "
         "(1, 'G-V-1', 1, 'K1', '5001', 'Evakuace Kolín'), (2, 'G-V-2', 2, 'K9', '9009', 'Jinde')"_s);
    // Each refused case repeats one value of train 1 and has new ones for the other two, so the
    // refusal can be put down to that value. Identifiers are compared without regard to capitals
    // too: 'k1' collides with 'K1'.
    const struct
    {
        const char* what;
        QString identifier;
        QString number;
        QString name;
        bool saved;
    } cases[] = {
        {"same identifier", u"K1"_s, u"6001"_s, u"Jiný"_s, false},
        {"same identifier in other capitals", u"k1"_s, u"6002"_s, u"Jiný 2"_s, false},
        {"same assigned number, other name", u"K2"_s, u"5001"_s, u"Jiný 3"_s, false},
        {"same name", u"K3"_s, u"6003"_s, u"Evakuace Kolín"_s, false},
        {"same name in capitals", u"K4"_s, u"6004"_s, u"EVAKUACE KOLÍN"_s, false},
        {"all new", u"K5"_s, u"6005"_s, u"Nový"_s, true},
        {"values of another node", u"K9"_s, u"9009"_s, u"Jinde"_s, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const bool saved = Save<CRsVlaky>([&](CRsVlaky& r) {
            r.m_strIdeVlaku = c.identifier;
            r.m_strIdePridVlaku = c.number;
            r.m_strNazVlaku = c.name;
        });
        EXPECT_EQ(saved, c.saved) << m_strError.toStdString();
        if (!c.saved) {
            EXPECT_TRUE(m_strError.contains(DuplicateText())) << m_strError.toStdString();
            EXPECT_TRUE(m_strError.contains(u"Vlaky"_s)) << m_strError.toStdString();
        }
    }
    // One train of node 1 was inserted and two cases were accepted, hence 3; the train of node 2
    // is not counted.
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM Vlaky WHERE nUzlu = 1"_s), QStringList{u"3"_s});
}

// A train keeps its departure date and request flag; one without a map object lists empty map
// columns, one with it the object's identifier and name.
TEST_P(TrainTest, TheMapObjectOfATrainIsOuterJoined)
{
    Exec(u"INSERT INTO Shp (nShp, gShp, nUzlu, IdeShp, NazShp) VALUES (7, 'G-S-7', 1, 'B7', 'Nádraží')"_s);
    const CZyrDateTime departure(2026, 3, 14, 8, 30, 0);
    ASSERT_TRUE(Save<CRsVlaky>([&](CRsVlaky& r) {
        r.m_strNazVlaku = u"A bez bodu"_s;
        r.m_datDatOdjVychBod = departure;
        r.m_strJePozadovan = u"A"_s;
    })) << m_strError.toStdString();
    ASSERT_TRUE(Save<CRsVlaky>([](CRsVlaky& r) {
        r.m_strNazVlaku = u"B s bodem"_s;
        r.m_nShp = 7;
    })) << m_strError.toStdString();
    CRsVlaky trains;
    trains.Initialize();
    // The map object is a lookup that has to be marked as used and initialized before its columns
    // are named in the fetch list.
    trains.m_pShp->SetUsed();
    trains.m_pShp->Initialize();
    trains.SetMultiFetch(10, u"Vlaky.NazVlaku, Shp.IdeShp, Shp.NazShp, Vlaky.JePozadovan"_s);
    trains.SetOrderBy(u"Vlaky.NazVlaku"_s);
    // The first train has no map object and must still appear, with both map columns empty; an
    // inner join would drop it. The request flag A was set on that train alone, so the second line
    // ends with an empty value.
    EXPECT_EQ(ListRows(trains, {u"NazVlaku"_s, u"IdeShp"_s, u"NazShp"_s, u"JePozadovan"_s}),
              (QStringList{u"A bez bodu|||A"_s, u"B s bodem|B7|Nádraží|"_s}));
    // Just the first train was given a departure, so a count of 1 shows both that the date was
    // stored and that an unset one stays NULL.
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM Vlaky WHERE DatOdjVychBod IS NOT NULL"_s), QStringList{u"1"_s});
}

// A database made while the train table was named after its table opens with the key and GUID
// renamed, its rows kept, and the columns added since.
TEST_P(TrainTest, AnEarlierTrainTableOpensWithItsRowsKept)
{
    // PostgreSQL refuses to drop a table that foreign keys of other tables refer to unless CASCADE
    // is given, which removes those constraints along with it.
    Exec(ZyrDb().Kind() == DbmsKind::PostgreSql ? u"DROP TABLE Vlaky CASCADE"_s : u"DROP TABLE Vlaky"_s);
    Exec(u"CREATE TABLE Vlaky (nVlaky integer NOT NULL PRIMARY KEY, gVlaky varchar(36), nUzlu integer, "
         "IdeVlaku varchar(255), NazVlaku varchar(255), Pozn varchar(255))"_s);
    // The insert names no columns, so its values must follow the order of the CREATE TABLE above.
    Exec(u"INSERT INTO Vlaky VALUES (3, 'G-V-3', 1, 'K3', 'Starý', 'poznámka')"_s);
    CQelDbBase program;
    ASSERT_TRUE(program.OpenEx(ConnectString()));
    // The checks below need the database opened and this call finished, because they already use
    // the new names nVlaku and gVlaku.
    ASSERT_TRUE(program.CreateMissingTables()) << Product().m_messages.Texts().join(u'\n').toStdString();

    // The old values must turn up under the new names: key 3 from nVlaky and G-V-3 from gVlaky.
    // IdePridVlaku and nShp were not in the old table, so they are NULL for the kept row.
    EXPECT_EQ(Rows(u"SELECT nVlaku, gVlaku, IdeVlaku, NazVlaku, Pozn, IdePridVlaku, nShp FROM Vlaky"_s),
              QStringList{u"3|G-V-3|K3|Starý|poznámka|<NULL>|<NULL>"_s});
    ASSERT_TRUE(Save<CRsVlaky>([](CRsVlaky& r) {
        r.m_strNazVlaku = u"Nový"_s;
        r.m_strIdePridVlaku = u"7001"_s;
    })) << m_strError.toStdString();
    // The kept row still owns key 3, so a new train must be given another one. Saving it also
    // shows that the added column IdePridVlaku can be written.
    EXPECT_NE(m_nKey, 3);
    EXPECT_EQ(Rows(u"SELECT IdePridVlaku FROM Vlaky WHERE NazVlaku = 'Nový'"_s), QStringList{u"7001"_s});
}

ZYR_INSTANTIATE_DATABASE_TESTS(TrainTest);

} // namespace ZYR_UNITY_ID
} // namespace
