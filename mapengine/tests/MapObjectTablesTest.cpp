/*
 * Checks the map object tables through their recordsets: columns and foreign keys, finding or
 * inserting an object from a register row, uniqueness, default values, and the position shown in
 * degrees. Rows are prepared with plain SQL or saved through a recordset, then read back as text.
 * CRsTestMisto plays the register that refers to map objects through its m_pShp lookup. It has to
 * be registered after the map tables and before a database is opened, which a constant initialized
 * at load time takes care of.
 */
#include "framework/data/ZyrStrings.h"
#include "framework/data/recordset/ZyrRecordsetClass.h"
#include "framework/data/system/RsBaseTransfer.h"
#include "framework/util/ZyrMemoTables.h"
#include "mapengine/MapEngineTables.h"
#include "mapengine/coordinates/SjtskConverter.h"
#include "mapengine/objects/RsShp.h"
#include "mapengine/objects/RsShpObj.h"
#include "mapengine/objects/RsShpObjData.h"
#include "mapengine/objects/RsShpSkup.h"
#include "mapengine/tests/TestPlace.h"
#include "product/core/QelTableRegistry.h"
#include "product/core/testkit/RegisterRecordsetTest.h"

#include <algorithm>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// The register that refers to the map objects is these tests' own: its table joins the database after the map
// objects it refers to, before any test opens it.
[[maybe_unused]] const bool kTestPlaceRegistered =
    (QelRegisterMapEngineTables(), QelRegisterTable(ZyrRecordsetClassOf<CRsTestMisto>()), true);

// SavePlace goes the way of a form, where the user types a map object's name and the save turns it
// into a key.
class MapObjectTablesTest : public RegisterRecordsetTest
{
protected:
    // Saves a register row whose form named its map object; the key of the map object it got.
    long SavePlace(const QString& place, long kind, const QString& name, const QString& identifier = QString())
    {
        CRsTestMisto rows(&ZyrDb());
        rows.Initialize();
        // The lookup is switched on and given its kind before Open, and its texts are filled in
        // only after AddNew has begun the new row.
        rows.m_pShp->SetUsed();
        rows.m_pShp->SetDefaultMapObjKind(kind);
        // The recordset is only used for adding, so it opens without loading rows.
        rows.SetEmptyFilter();
        EXPECT_TRUE(rows.Open());
        rows.AddNew();
        rows.m_strNazTestMisto = place;
        rows.m_pShp->m_strNazShp = name;
        rows.m_pShp->m_strIdeShp = identifier;
        EXPECT_TRUE(rows.Update());
        // Update has put the key of the found or inserted object here, or kPseudoNullLong when no
        // name was given.
        return rows.m_nShp;
    }
    QString ShpKeyOf(const QString& place)
    {
        // With no such place the result is an empty string, while a place without a map object
        // gives "<NULL>".
        return Rows(u"SELECT nShp FROM TestMisto WHERE NazTestMisto = '%1'"_s.arg(place)).value(0);
    }
    // Takes the message up to its first placeholder, since the text filled in there differs from
    // case to case.
    QString DuplicateText() const { return ZyrLoadString(kStrDuplicateRecord).section(u'%', 0, 0); }
};

TEST_P(MapObjectTablesTest, ANewDatabaseHoldsTheMapObjectTablesWithTheirColumns)
{
    // Columns expected in every one of the four tables, in addition to their own.
    const QStringList base{u"nUzlu"_s,    u"w_del"_s,    u"w_upd"_s,   u"w_osoupd"_s,
                           u"w_osoins"_s, u"w_datupd"_s, u"w_datins"_s};
    const std::vector<std::pair<QString, QStringList>> tables{
        {u"Shp"_s,
         {u"nShp"_s, u"gShp"_s, u"nShpSkup"_s, u"KodTypuDat"_s, u"KodMapObj"_s, u"NazShp"_s, u"IdeShp"_s, u"Pozn"_s,
          u"JeXY"_s, u"Vyska"_s}},
        {u"ShpObj"_s, {u"nShpObj"_s, u"gShpObj"_s, u"nShp"_s, u"KodShpObj"_s}},
        {u"ShpObjData"_s,
         {u"nShpObjData"_s, u"gShpObjData"_s, u"KodSourData"_s, u"nShpObj"_s, u"Obj"_s, u"Poradi"_s, u"X"_s, u"Y"_s}},
        {u"ShpSkup"_s, {u"nShpSkup"_s, u"gShpSkup"_s, u"NazShpSkup"_s}},
    };
    for (const auto& [table, columns] : tables) {
        for (const QString& column : columns + base)
            EXPECT_TRUE(ZyrDb().ColumnExists(table, column)) << table.toStdString() << "." << column.toStdString();
    }
    // The lookups are the tables' foreign keys.
    for (const auto& [table, column, target] :
         {std::tuple{"ShpObj", "nShp", "Shp"}, std::tuple{"ShpObjData", "nShpObj", "ShpObj"},
          std::tuple{"Shp", "nShpSkup", "ShpSkup"}})
        EXPECT_EQ(Product().GetDatabase()->GetFkTargetTable(QString::fromUtf8(table), QString::fromUtf8(column)),
                  QString::fromUtf8(target));
    // Each row names parent 999, which does not exist, so a missing foreign key would show as an
    // insert that succeeds.
    for (const char* sql :
         {"INSERT INTO ShpObj (nShpObj, gShpObj, nShp) VALUES (1, 'G1', 999)",
          "INSERT INTO ShpObjData (nShpObjData, gShpObjData, nShpObj, X, Y) VALUES (1, 'G1', 999, 0.5, 0.5)",
          "INSERT INTO Shp (nShp, gShp, nShpSkup) VALUES (1, 'G1', 999)"})
        EXPECT_THROW(Exec(QString::fromUtf8(sql)), CDBException) << sql;
}

TEST_P(MapObjectTablesTest, ARegisterRowFindsOrInsertsItsMapObjectByNodeKindAndName)
{
    // Another node's identifiers do not count.
    Exec(
        u"INSERT INTO Shp (nShp, gShp, nUzlu, KodMapObj, NazShp, IdeShp) VALUES (50, 'G50', 2, 0, 'Zbrojnice', '0009')"_s);

    const long station = SavePlace(u"Stanice"_s, 0, u"Zbrojnice"_s);
    EXPECT_NE(station, 50) << "another node's object of the same name is not this node's";
    EXPECT_EQ(SavePlace(u"Sklad u stanice"_s, 0, u"Zbrojnice"_s), station) << "found by node, kind and name";
    const long tank = SavePlace(u"Nádrž"_s, 0, u"Vodojem"_s);
    // The name is taken by a point already, but under kind 2 it makes a new object.
    const long area = SavePlace(u"Areál"_s, 2, u"Zbrojnice"_s);
    const long named = SavePlace(u"Most"_s, 0, u"Most přes Labe"_s, u"M-7"_s);
    // An empty name means no map object: nothing is inserted and the reference stays null.
    const long none = SavePlace(u"Bez mapy"_s, 0, QString());
    EXPECT_EQ(none, kPseudoNullLong);
    EXPECT_EQ(ShpKeyOf(u"Bez mapy"_s), u"<NULL>"_s);
    EXPECT_EQ(ShpKeyOf(u"Sklad u stanice"_s), QString::number(station));

    // Identifiers count separately for each kind, so the area starts at 0001 again although the
    // points have reached 0002. An identifier entered by hand, M-7, is stored as it stands.
    EXPECT_EQ(Rows(u"SELECT nShp, nUzlu, KodMapObj, NazShp, IdeShp FROM Shp WHERE nUzlu = 1 ORDER BY nShp"_s),
              QStringList({u"%1|1|0|Zbrojnice|0001"_s.arg(station), u"%1|1|0|Vodojem|0002"_s.arg(tank),
                           u"%1|1|2|Zbrojnice|0001"_s.arg(area), u"%1|1|0|Most přes Labe|M-7"_s.arg(named)}));
    // The next identifier follows the highest one of the node and kind, "M-7" included.
    EXPECT_NE(SavePlace(u"Věž"_s, 0, u"Věž"_s), kPseudoNullLong);
    // The number at the end of M-7 is raised to 8 and padded to four digits, and the prefix is
    // kept.
    EXPECT_EQ(Rows(u"SELECT IdeShp FROM Shp WHERE NazShp = 'Věž'"_s), QStringList({u"M-0008"_s}));
}

TEST_P(MapObjectTablesTest, NameAndIdentifierAreUniqueWithinTheNodeAndKind)
{
    // Shares both name and identifier with the first case below, so that case passes only if nodes
    // are kept apart.
    Exec(u"INSERT INTO Shp (nShp, gShp, nUzlu, KodMapObj, NazShp, IdeShp) VALUES (50, 'G50', 2, 0, 'Řeka', '0001')"_s);
    const struct
    {
        long kind;
        QString name;
        QString identifier;
        bool saved;
    } cases[] = {
        {0, u"Řeka"_s, QString(), true},   // another node's name
        {0, u"Řeka"_s, QString(), false},  // the same name twice
        {0, u"ŘEKA"_s, QString(), false},  // names compare without regard to case
        {2, u"Řeka"_s, QString(), true},   // as an area
        {0, u"Potok"_s, u"0001"_s, false}, // the point's identifier again
        {2, u"Potok"_s, u"0002"_s, true},  // the areas have no 0002 yet
        {1, u"Potok"_s, u"0001"_s, true},  // segments count apart
    };
    // The cases build on each other: each saved row stays and decides whether a later one is a
    // duplicate, so their order must not change.
    for (const auto& c : cases) {
        // The identifier is left empty in some cases, and the save then assigns the next one.
        const bool saved = Save<CRsShp>([&](CRsShp& r) {
            r.m_nKodMapObj = c.kind;
            r.m_strNazShp = c.name;
            r.m_strIdeShp = c.identifier;
        });
        EXPECT_EQ(saved, c.saved) << c.kind << " " << c.name.toStdString();
        if (!c.saved) {
            // Being refused is not enough: the reason must be the duplicate, not some other
            // failure.
            EXPECT_TRUE(m_strError.contains(DuplicateText())) << m_strError.toStdString();
        }
    }
    // Four of the seven rows were saved, listed here in the order of saving.
    EXPECT_EQ(Rows(u"SELECT KodMapObj, NazShp, IdeShp FROM Shp WHERE nUzlu = 1 ORDER BY nShp"_s),
              QStringList({u"0|Řeka|0001"_s, u"2|Řeka|0001"_s, u"2|Potok|0002"_s, u"1|Potok|0001"_s}));

    // A kind left open takes no identifier.
    EXPECT_TRUE(Save<CRsShp>([](CRsShp& r) { r.m_strNazShp = u"Bez druhu"_s; }));
    EXPECT_EQ(Rows(u"SELECT KodMapObj, IdeShp FROM Shp WHERE NazShp = 'Bez druhu'"_s),
              QStringList({u"<NULL>|<NULL>"_s}));

    // Groups are unique by name within the node.
    EXPECT_TRUE(Save<CRsShpSkup>([](CRsShpSkup& r) { r.m_strNazShpSkup = u"Hasiči"_s; }));
    // The same name again within node 1 must be refused.
    EXPECT_FALSE(Save<CRsShpSkup>([](CRsShpSkup& r) { r.m_strNazShpSkup = u"Hasiči"_s; }));
    EXPECT_TRUE(m_strError.contains(DuplicateText())) << m_strError.toStdString();
}

TEST_P(MapObjectTablesTest, AVertexNeedsBothCoordinatesAndStartsAtPartAndOrderZero)
{
    // The object and its shape must exist first, because the vertex refers to them.
    Exec(u"INSERT INTO Shp (nShp, gShp, nUzlu, KodMapObj, NazShp) VALUES (1, 'G1', 1, 0, 'Bod')"_s);
    Exec(u"INSERT INTO ShpObj (nShpObj, gShpObj, nUzlu, nShp, KodShpObj) VALUES (1, 'GO1', 1, 1, 3)"_s);
    const auto vertex = [this](double x, double y) {
        return Save<CRsShpObjData>([&](CRsShpObjData& r) {
            r.m_nShpObj = 1;
            r.m_dX = x;
            r.m_dY = y;
        });
    };
    // Both calls leave out one coordinate, and their outcome is judged by the row count that
    // follows.
    vertex(-742895.5, kPseudoNullDouble);
    vertex(kPseudoNullDouble, -1043085.5);
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM ShpObjData"_s), QStringList({u"0"_s})) << "neither is written";
    EXPECT_TRUE(vertex(-742895.5, -1043085.5));
    // Part, order and KodSourData were not set, and each is stored as 0.
    EXPECT_EQ(Rows(u"SELECT Obj, Poradi, KodSourData, X, Y FROM ShpObjData"_s),
              QStringList({u"0|0|0|-742895.5|-1043085.5"_s}));

    // A shape row without a kind is a point.
    EXPECT_TRUE(Save<CRsShpObj>([](CRsShpObj& r) { r.m_nShp = 1; }));
    // m_nKey holds the key of the row saved last.
    EXPECT_EQ(Rows(u"SELECT KodShpObj FROM ShpObj WHERE nShpObj = %1"_s.arg(m_nKey)), QStringList({u"3"_s}));
}

TEST_P(MapObjectTablesTest, ThePointListShowsTheFirstVertexOfEachObjectInWgs84)
{
    CSjtskConverter converter;
    // Converting known degrees the other way only guards the order of magnitude and the axes,
    // hence the wide tolerance of 1000.
    const SSjtskPoint prague = converter.Wgs84ToSjtsk({50.0875, 14.4213, 0.0});
    // The converter takes positive values with the larger one first, while the table stores them
    // negated and swapped: X -742895.25 and Y -1043085.5 become the arguments 1043085.5 and
    // 742895.25.
    const QString pragueText = converter.SjtskToWgs84(1043085.5, 742895.25).Format();
    ASSERT_TRUE(pragueText.startsWith(u"N50° 05' 1"_s)) << pragueText.toStdString();
    ASSERT_NEAR(prague.X, 1043085.5, 1000.0);
    // Three situations: object 1 has two vertices in the plane system, object 2 has no shape at
    // all, and object 3 has KodSourData 1, whose X and Y are degrees already, latitude first.
    for (const char* sql : {
             "INSERT INTO Shp (nShp, gShp, nUzlu, KodMapObj, NazShp) VALUES (1, 'G1', 1, 0, 'A Praha')",
             "INSERT INTO Shp (nShp, gShp, nUzlu, KodMapObj, NazShp) VALUES (2, 'G2', 1, 0, 'B bez souřadnic')",
             "INSERT INTO Shp (nShp, gShp, nUzlu, KodMapObj, NazShp) VALUES (3, 'G3', 1, 0, 'C ve stupních')",
             "INSERT INTO ShpObj (nShpObj, gShpObj, nUzlu, nShp, KodShpObj) VALUES (1, 'GO1', 1, 1, 3)",
             "INSERT INTO ShpObj (nShpObj, gShpObj, nUzlu, nShp, KodShpObj) VALUES (3, 'GO3', 1, 3, 3)",
             // The first vertex in Poradi order, whatever order the rows were written in.
             "INSERT INTO ShpObjData (nShpObjData, gShpObjData, nUzlu, nShpObj, KodSourData, Obj, Poradi, X, Y) "
             "VALUES (1, 'GD1', 1, 1, 0, 0, 1, -700000.5, -1000000.5)",
             "INSERT INTO ShpObjData (nShpObjData, gShpObjData, nUzlu, nShpObj, KodSourData, Obj, Poradi, X, Y) "
             "VALUES (2, 'GD2', 1, 1, 0, 0, 0, -742895.25, -1043085.5)",
             "INSERT INTO ShpObjData (nShpObjData, gShpObjData, nUzlu, nShpObj, KodSourData, Obj, Poradi, X, Y) "
             "VALUES (3, 'GD3', 1, 3, 1, 0, 0, 50.5, 15.25)",
         })
        Exec(QString::fromUtf8(sql));

    // Both ways of reading must show the same texts, since a bulk fetch steps through its rows
    // with MoveNextRow and a plain one with MoveNext.
    for (const bool bulk : {true, false}) {
        CRsShp list(&ZyrDb());
        list.Initialize();
        // Asks for the coordinates before Open; varX, varY and varGps are read from the list
        // below.
        list.LoadCoordinates();
        // The names start with A, B and C, so the sort fixes the order of the expected rows.
        list.SetSort(u"NazShp"_s);
        if (bulk)
            list.SetMultiFetch(10, u"Shp.NazShp"_s);
        ASSERT_TRUE(list.Open());
        QStringList rows;
        for (; !list.IsEOF(); bulk ? list.MoveNextRow() : list.MoveNext())
            rows << QStringList{list.GetFieldTextByName(u"varX"_s, true), list.GetFieldTextByName(u"varY"_s, true),
                                list.GetFieldTextByName(u"varGps"_s)}
                        .join(u'|');
        // An object without vertices still gets its row, with three empty texts. For the degrees,
        // 50.5 becomes 50° 30' and 15.25 becomes 15° 15'.
        EXPECT_EQ(rows, QStringList({u"-742895.25|-1043085.5|"_s + pragueText, u"||"_s,
                                     u"50.5|15.25|N50° 30' 00,0\" E15° 15' 00,0\""_s}))
            << (bulk ? "bulk" : "row by row");
    }

    // A register's list shows the position of its row's object through its lookup.
    Exec(u"INSERT INTO TestMisto (nTestMisto, gTestMisto, nUzlu, NazTestMisto, nShp) VALUES (1, 'GT1', 1, 'M', 3)"_s);
    CRsTestMisto places(&ZyrDb());
    places.Initialize();
    places.m_pShp->SetUsed();
    places.m_pShp->LoadCoordinates();
    // The key nShp has to be among the fetched columns, because the position is looked up by it.
    places.SetMultiFetch(10, u"TestMisto.NazTestMisto, TestMisto.nShp"_s);
    ASSERT_TRUE(places.Open());
    ASSERT_FALSE(places.IsEOF());
    // The lookup does not follow the row by itself here: it is told the key taken from the current
    // row.
    places.m_pShp->ShowFirstVertex(CZyrRecordset::TextToLong(places.GetFieldTextByName(u"TestMisto.nShp"_s, true)));
    EXPECT_EQ(places.m_pShp->m_varGps, u"N50° 30' 00,0\" E15° 15' 00,0\""_s);
    // A null key has to wipe the previous position, or a row without a map object would show that
    // of the row before.
    places.m_pShp->ShowFirstVertex(kPseudoNullLong);
    EXPECT_TRUE(places.m_pShp->m_varGps.isEmpty());

    // The vertex's own columns: kinds by name, the position and its degrees.
    CRsShpObjData vertices(&ZyrDb());
    vertices.InitializeWithObject();
    vertices.SetFilter(u"ShpObjData.nShpObjData = 3"_s);
    ASSERT_TRUE(vertices.Open());
    ASSERT_FALSE(vertices.IsEOF());
    // Two different codes share one name: shape kind 3 and map object kind 0 are both "Bod".
    EXPECT_EQ(vertices.m_varKodShpObj, u"Bod"_s);
    EXPECT_EQ(vertices.m_varKodMapObj, u"Bod"_s);
    EXPECT_EQ(vertices.m_varGps, u"N50° 30' 00,0\" E15° 15' 00,0\""_s);
    // The degrees come split into parts as well as in decimal form, and both must agree on 50.5.
    EXPECT_EQ(vertices.m_latitude.Degrees, 50);
    EXPECT_EQ(vertices.m_latitude.Minutes, 30);
    EXPECT_EQ(vertices.m_longitude.Minutes, 15);
    EXPECT_DOUBLE_EQ(vertices.m_point.Latitude, 50.5);
}

TEST_P(MapObjectTablesTest, ClearedLookupsEmptyTheirTextsAndTheKeyMemoFollowsTheShapes)
{
    CRsShp object(&ZyrDb());
    object.m_strNazShp = u"Zbrojnice"_s;
    object.m_strIdeShp = u"0001"_s;
    object.m_strPozn = u"kept"_s;
    // Clears the texts that identify the object, name and identifier, and leaves its other fields
    // alone.
    object.ClearLookupText();
    EXPECT_TRUE(object.m_strNazShp.isEmpty());
    EXPECT_TRUE(object.m_strIdeShp.isEmpty());
    EXPECT_EQ(object.m_strPozn, u"kept"_s);
    CRsShpSkup group(&ZyrDb());
    group.m_strNazShpSkup = u"Hasiči"_s;
    group.ClearLookupText();
    EXPECT_TRUE(group.m_strNazShpSkup.isEmpty());
    // The transfer treats groups as shared but not the map objects themselves.
    EXPECT_TRUE(object.GetTransfer().IsSharedTable(u"ShpSkup"_s));
    EXPECT_FALSE(object.GetTransfer().IsSharedTable(u"Shp"_s));

    // Object 1 has shapes 1 and 2, of which only the first has vertices, 10 and 11. Vertex 12
    // hangs on shape 3 of object 2 and must not turn up when object 1 is collected.
    for (const char* sql :
         {"INSERT INTO Shp (nShp, gShp) VALUES (1, 'G1')", "INSERT INTO Shp (nShp, gShp) VALUES (2, 'G2')",
          "INSERT INTO ShpObj (nShpObj, gShpObj, nShp) VALUES (1, 'GO1', 1)",
          "INSERT INTO ShpObj (nShpObj, gShpObj, nShp) VALUES (2, 'GO2', 1)",
          "INSERT INTO ShpObj (nShpObj, gShpObj, nShp) VALUES (3, 'GO3', 2)",
          "INSERT INTO ShpObjData (nShpObjData, gShpObjData, nShpObj, X, Y) VALUES (10, 'GD10', 1, 1.5, 1.5)",
          "INSERT INTO ShpObjData (nShpObjData, gShpObjData, nShpObj, X, Y) VALUES (11, 'GD11', 1, 1.5, 1.5)",
          "INSERT INTO ShpObjData (nShpObjData, gShpObjData, nShpObj, X, Y) VALUES (12, 'GD12', 3, 1.5, 1.5)"})
        Exec(QString::fromUtf8(sql));
    CZyrMemoTables memo;
    // The framework finds the shape tables in the product's table registry.
    CRsTestMisto place(Product().GetDatabase());
    // Sorted before comparing, so the test does not depend on the order in which the memo returns
    // its keys.
    const auto shapeData = [&memo] {
        QList<long> keys = memo.GetRecords(u"ShpObjData"_s).GetKeys();
        std::sort(keys.begin(), keys.end());
        return keys;
    };
    CRsBaseTransfer::FillShapesInMemo(place.GetDatabase(), 1, memo);
    EXPECT_EQ(shapeData(), QList<long>({10, 11}));
    // A null key adds nothing, and it does not clear what an earlier call collected.
    CRsBaseTransfer::FillShapesInMemo(place.GetDatabase(), kPseudoNullLong, memo);
    EXPECT_EQ(shapeData(), QList<long>({10, 11}));
}

// Runs the tests above for the databases the macro supplies as parameters.
ZYR_INSTANTIATE_DATABASE_TESTS(MapObjectTablesTest);

} // namespace ZYR_UNITY_ID
} // namespace
