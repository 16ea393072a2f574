/*
 * Tests the buildings register against a database, on two sides: what a save accepts and fills in,
 * and which texts a list computes. The first test saves through the recordset and reads the table
 * back with plain SQL, so numbering and uniqueness are seen as stored. The second inserts its rows
 * with SQL and reads them through the recordset, first as a fetched list and then as a single row.
 */
#include "framework/data/ZyrStrings.h"
#include "mapengine/objects/RsShp.h"
#include "product/core/testkit/RegisterRecordsetTest.h"
#include "registers/organisations/RsAdresy.h"
#include "registers/persons/RsOsoby.h"
#include "registers/sites/RsBudovy.h"

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

class BuildingRecordsetTest : public RegisterRecordsetTest
{
protected:
    // Without an identifier the row is left to be numbered by the save. The switch acts on this
    // one recordset only, so it has to be given again for each save.
    bool SaveBuilding(const QString& name, const QString& ide = QString(), bool identifierCheckOff = false)
    {
        return Save<CRsBudovy>([&](CRsBudovy& b) {
            if (identifierCheckOff)
                b.SkipIdeBudovyUniqueKey();
            b.m_strNazBudovy = name;
            b.m_strIdeBudovy = ide;
        });
    }
    // Key order lists the buildings in the order they were saved; a null column reads as <NULL>.
    QStringList Buildings(long node)
    {
        return Rows(u"SELECT NazBudovy, IdeBudovy FROM Budovy WHERE nUzlu = %1 ORDER BY nBudovy"_s.arg(node));
    }
};

TEST_P(BuildingRecordsetTest, ANamedBuildingIsNumberedAndUniqueByNameAndIdentifierWithinItsNode)
{
    // The message is compared only up to its first placeholder, as the text after it depends on
    // the refused row.
    const QString duplicate = ZyrLoadString(kStrDuplicateRecord).section(u'%', 0, 0);
    ASSERT_TRUE(SaveBuilding(u"Sklad"_s)) << m_strError.toStdString();
    ASSERT_TRUE(SaveBuilding(u"Garáže"_s)) << m_strError.toStdString();
    ASSERT_TRUE(SaveBuilding(QString())) << "a building without a name gets no identifier";
    EXPECT_EQ(Buildings(kOwnNode), (QStringList{u"Sklad|001"_s, u"Garáže|002"_s, u"<NULL>|<NULL>"_s}));

    EXPECT_FALSE(SaveBuilding(u"Sklad"_s)) << "the same name twice in a node";
    EXPECT_TRUE(m_strError.contains(duplicate)) << m_strError.toStdString();
    // The name is new here, so the refusal can come only from the identifier that "Sklad" holds.
    EXPECT_FALSE(SaveBuilding(u"Dílny"_s, u"001"_s)) << "the same identifier twice in a node";
    EXPECT_TRUE(m_strError.contains(duplicate)) << m_strError.toStdString();
    // This save really stores a second "001" in the node, and its name is what the next save runs
    // into.
    EXPECT_TRUE(SaveBuilding(u"Dílny"_s, u"001"_s, true)) << "the identifier need not be unique with the switch";
    // The identifier "009" is still free, which leaves the name as the sole cause.
    EXPECT_FALSE(SaveBuilding(u"Dílny"_s, u"009"_s, true)) << "the name stays unique with the switch";
    EXPECT_TRUE(m_strError.contains(duplicate)) << m_strError.toStdString();

    // Rows saved from here on belong to the other node, where both the name "Sklad" and the number
    // "001" are free again.
    Product().TestCore().TestParam().m_nOwnNode = kOtherNode;
    ASSERT_TRUE(SaveBuilding(u"Sklad"_s)) << m_strError.toStdString();
    EXPECT_EQ(Buildings(kOtherNode), QStringList{u"Sklad|001"_s});
}

TEST_P(BuildingRecordsetTest, ListTextsShowTheAddressTheCompetentPersonSurnameFirstAndTheMapPosition)
{
    // Each address lacks some parts, so the expected texts show that missing ones leave no stray
    // separators.
    Exec(u"INSERT INTO Adresy (nAdresy, gAdresy, nUzlu, Misto, PSC, Ulice) VALUES "
         "(20, 'G-A-20', 1, 'Praha', NULL, 'Dlouhá 5'), (21, 'G-A-21', 1, NULL, '11000', NULL)"_s);
    Exec(u"INSERT INTO Osoby (nOsoby, gOsoby, nUzlu, TitulPred, Jmeno, Prijmeni, TitulZa) VALUES "
         "(30, 'G-P-30', 1, NULL, 'Jan', 'Novák', NULL), (31, 'G-P-31', 1, 'Ing.', 'Eva', 'Malá', 'CSc.')"_s);
    // The first building's point has vertices (in degrees, so shown as stored), the second's none.
    Exec(u"INSERT INTO Shp (nShp, gShp, nUzlu, KodMapObj, NazShp) VALUES (1, 'G-S-1', 1, 0, 'Sklad'), "
         "(2, 'G-S-2', 1, 0, 'Garáže')"_s);
    Exec(u"INSERT INTO ShpObj (nShpObj, gShpObj, nUzlu, nShp, KodShpObj) VALUES (1, 'G-SO-1', 1, 1, 3)"_s);
    // The vertex with the higher Poradi is inserted first. The expected position is that of Poradi
    // 0, so it follows the stored order and not the key: 50.5 gives N50° 30' and 15.25 gives E15°
    // 15'.
    Exec(u"INSERT INTO ShpObjData (nShpObjData, gShpObjData, nUzlu, nShpObj, KodSourData, Obj, Poradi, X, Y) "
         "VALUES (1, 'G-SD-1', 1, 1, 1, 0, 1, 49.5, 16.5), (2, 'G-SD-2', 1, 1, 1, 0, 0, 50.5, 15.25)"_s);
    // The third building has no address, person or map object; it must still be listed, with three
    // empty texts.
    Exec(u"INSERT INTO Budovy (nBudovy, gBudovy, nUzlu, NazBudovy, nAdresy, nOsoby, nShp) VALUES "
         "(1, 'G-B-1', 1, 'Sklad', 20, 30, 1), (2, 'G-B-2', 1, 'Garáže', 21, 31, 2), "
         "(3, 'G-B-3', 1, 'Dílny', NULL, NULL, NULL)"_s);

    const QString gps = u"N50° 30' 00,0\" E15° 15' 00,0\""_s;
    CRsBudovy buildings;
    buildings.Initialize();
    buildings.m_pAdresy->SetUsed();
    buildings.m_pOsoby->SetUsed();
    buildings.m_pShp->SetUsed();
    buildings.SetAddressText(true);
    buildings.LoadCoordinates();
    buildings.SetMultiFetch(
        10, u"NazBudovy,Adresy.Misto,Adresy.PSC,Adresy.Ulice,TitulPred,Jmeno,Prijmeni,TitulZa,Shp.nShp"_s);
    buildings.SetSort(u"Budovy.nBudovy"_s);
    const QStringList texts{u"NazBudovy"_s, u"varAdresyFull"_s, u"varOsobyFullPrijmeni"_s, u"varGps"_s};
    EXPECT_EQ(ListRows(buildings, texts), (QStringList{u"Sklad|Praha, Dlouhá 5|Novák Jan|"_s + gps,
                                                       u"Garáže|11000|Ing. Malá Eva, CSc.|"_s, u"Dílny|||"_s}));

    // Row by row the position comes from the row's own map object key.
    CRsBudovy one;
    one.Initialize();
    one.LoadCoordinates();
    // No lookup is marked as used for this recordset, unlike for the list above.
    one.SetKeyFilter(1);
    ASSERT_TRUE(one.Open());
    ASSERT_FALSE(one.IsEOF());
    EXPECT_EQ(one.m_varGps, gps);
}

ZYR_INSTANTIATE_DATABASE_TESTS(BuildingRecordsetTest);

} // namespace ZYR_UNITY_ID
} // namespace
