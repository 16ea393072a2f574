/*
 * Checks the risk place recordset against a test database: the unique name, the composed row
 * texts, the join from a threat, the deletion and the keys gathered for a transfer. Tests that
 * need linked rows call InsertPlaces first, which writes them by plain SQL under fixed keys that
 * the expectations then quote.
 */
#include "framework/data/ZyrStrings.h"
#include "framework/data/recordset/ZyrRecordsetTransfer.h"
#include "framework/util/ZyrMemoTables.h"
#include "product/core/testkit/DeleteAsList.h"
#include "registers/sites/RsBudovy.h"
#include "risk/places/RsRizMista.h"
#include "risk/threats/RsOhrozeni.h"

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// Risk places of the own node 1 with their buildings, files and map shapes.
class RiskPlaceRecordsetTest : public WithDeleteAsList<RegisterRecordsetTest>
{
protected:
    bool SavePlace(const QString& name)
    {
        return Save<CRsRizMista>([&](CRsRizMista& place) { place.m_strNazRizMista = name; });
    }
    // The message is a template, so only the text before its first '%' is compared; what follows
    // depends on the filled-in values. That part must not be empty, since contains() is true for
    // an empty text.
    bool IsDuplicate() const { return m_strError.contains(ZyrLoadString(kStrDuplicateRecord).section(u'%', 0, 0)); }
    void InsertPlaces()
    {
        // Referenced rows come before the places that refer to them. Place 1 has a building, both
        // files, a description and two shapes; place 2 has a building whose address parts are all
        // NULL; place 3 has no links. Files, description and shapes use the separate keys 5 to 9,
        // so a mixed-up column shows in the results.
        for (const QString& sql : {
                 u"INSERT INTO Adresy (nAdresy, gAdresy, nUzlu, Misto, PSC, Ulice) VALUES "
                 "(1, 'G-A-1', 1, 'Brno', NULL, 'Husova 5'), (2, 'G-A-2', 1, NULL, NULL, NULL)"_s,
                 u"INSERT INTO Budovy (nBudovy, gBudovy, nUzlu, NazBudovy, nAdresy) VALUES "
                 "(1, 'G-B-1', 1, 'Škola', 1), (2, 'G-B-2', 1, 'Sklad', 2)"_s,
                 u"INSERT INTO Soub (nSoub, gSoub, nUzlu, NazSoub, ExtSoub) VALUES (5, 'G-S-5', 1, 'a', 'pdf'), "
                 "(6, 'G-S-6', 1, 'b', 'docx')"_s,
                 u"INSERT INTO Doc (nDoc, gDoc, nUzlu, NazDoc) VALUES (7, 'G-D-7', 1, 'Popis')"_s,
                 u"INSERT INTO Shp (nShp, gShp, nUzlu, KodMapObj, NazShp) VALUES (8, 'G-SHP-8', 1, 2, 'Plocha'), "
                 "(9, 'G-SHP-9', 1, 2, 'Bod')"_s,
                 u"INSERT INTO RizMista (nRizMista, gRizMista, nUzlu, NazRizMista, nBudovy, nSoubPdf, nSoubDoc, "
                 "nDocPopRizMista, nShp, nShpBod) VALUES (1, 'G-R-1', 1, 'Chemička', 1, 5, 6, 7, 8, 9), "
                 "(2, 'G-R-2', 1, 'Sklad', 2, NULL, NULL, NULL, NULL, NULL), "
                 "(3, 'G-R-3', 1, 'Pole', NULL, NULL, NULL, NULL, NULL, NULL)"_s,
             })
            Exec(sql);
    }
};

TEST_P(RiskPlaceRecordsetTest, ANameOccursOncePerNode)
{
    ASSERT_TRUE(SavePlace(u"Chemička"_s)) << m_strError.toStdString();
    // Differs from the saved name only in case, which must still count as the same name.
    EXPECT_FALSE(SavePlace(u"CHEMIČKA"_s));
    EXPECT_TRUE(IsDuplicate()) << m_strError.toStdString();
    // Changes the node that the next save writes for; the place already saved stays in the first
    // one.
    Product().TestCore().TestParam().m_nOwnNode = kOtherNode;
    EXPECT_TRUE(SavePlace(u"Chemička"_s)) << "another node: " << m_strError.toStdString();
}

TEST_P(RiskPlaceRecordsetTest, ListRowsShowTheBuildingAddressAndTheFileMarks)
{
    InsertPlaces();
    for (const bool address : {true, false}) {
        SCOPED_TRACE(address);
        CRsRizMista places;
        places.Initialize();
        // Without the flag the address is joined all the same, but not composed.
        if (address)
            places.UseBuildingAddress();
        else
            places.m_pBudovy->JoinWithAddress();
        places.SetMultiFetch(10, u"NazRizMista,Adresy.Misto,Adresy.PSC,Adresy.Ulice,RizMista.nSoubPdf,"
                                 "RizMista.nSoubDoc"_s);
        places.SetSort(u"RizMista.nRizMista"_s);
        // The passes differ only in the first row. Its PSC is NULL and is left out with its
        // separator, giving "Brno, Husova 5". The second row has a building but an empty address,
        // so no stray commas may appear.
        const QStringList expected = address
                                         ? QStringList{u"Chemička|Brno, Husova 5|A|A"_s, u"Sklad|||"_s, u"Pole|||"_s}
                                         : QStringList{u"Chemička||A|A"_s, u"Sklad|||"_s, u"Pole|||"_s};
        EXPECT_EQ(ListRows(places, {u"NazRizMista"_s, u"varBudovyAdresa"_s, u"varJePdf"_s, u"varJeDoc"_s}), expected);
    }
}

TEST_P(RiskPlaceRecordsetTest, AThreatJoinsItsRiskPlace)
{
    InsertPlaces();
    Exec(u"INSERT INTO Ohrozeni (nOhrozeni, gOhrozeni, nUzlu, NazOhrozeni, nRizMista) VALUES "
         "(1, 'G-T-1', 1, 'Únik', 2), (2, 'G-T-2', 1, 'Požár', NULL)"_s);
    CRsOhrozeni threats;
    threats.Initialize();
    // Marks the lookup as part of the query; NazRizMista in the fetch list comes from this join.
    threats.m_pRizMista->SetUsed();
    threats.SetMultiFetch(10, u"NazOhrozeni,NazRizMista"_s);
    threats.SetSort(u"Ohrozeni.nOhrozeni"_s);
    // The threat without a place must still be listed, with an empty place name, so the join may
    // not drop rows.
    EXPECT_EQ(ListRows(threats, {u"NazOhrozeni"_s, u"NazRizMista"_s}), (QStringList{u"Únik|Sklad"_s, u"Požár|"_s}));
}

TEST_P(RiskPlaceRecordsetTest, ADeletedPlaceTakesItsFilesAndDescriptionAndIsLogged)
{
    InsertPlaces();
    EXPECT_EQ(DeleteAsList<CRsRizMista>(1, {}), u"no exception"_s);
    EXPECT_EQ(Rows(u"SELECT nRizMista FROM RizMista ORDER BY nRizMista"_s), (QStringList{u"2"_s, u"3"_s}));
    // Both files in the table belong to place 1, so nothing may be left.
    EXPECT_TRUE(Rows(u"SELECT nSoub FROM Soub"_s).isEmpty());
    EXPECT_TRUE(Rows(u"SELECT nDoc FROM Doc WHERE nDoc = 7"_s).isEmpty());
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM Budovy"_s).value(0), u"2"_s) << "the buildings stay";
    // The list is compared whole: a missing entry fails the test, and so does an extra one, such
    // as for the building.
    EXPECT_EQ(Rows(u"SELECT gDel FROM ZyrDel ORDER BY gDel"_s),
              (QStringList{u"G-D-7"_s, u"G-R-1"_s, u"G-S-5"_s, u"G-S-6"_s}));
}

TEST_P(RiskPlaceRecordsetTest, TheKeyMemoOfAPlaceHoldsItsMapAreaAndPoint)
{
    InsertPlaces();
    CRsRizMista place;
    CZyrMemoTables memo;
    place.GetTransfer().FillPkInMemo(1, memo, -1);
    // Key 8 is the place's nShp and key 9 its nShpBod, so both references must have been followed.
    for (const long shape : {8L, 9L})
        EXPECT_TRUE(memo.Contains(u"Shp"_s, shape)) << shape;
    EXPECT_TRUE(memo.Contains(u"RizMista"_s, 1));
    // Only the place asked for may be gathered, not its neighbours in the table.
    EXPECT_FALSE(memo.Contains(u"RizMista"_s, 2));
}

ZYR_INSTANTIATE_DATABASE_TESTS(RiskPlaceRecordsetTest);

} // namespace ZYR_UNITY_ID
} // namespace
