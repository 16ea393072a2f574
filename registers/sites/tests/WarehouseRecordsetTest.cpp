/*
 * Runs CRsSklady against a test database in four ways: saving with its unique keys, listing with
 * computed texts, deleting with dependent rows, and merging an imported main picture. The saving
 * test goes through the Save helper of the fixture; the others seed rows with plain SQL, so that
 * the keys are known, and drive the recordset themselves.
 */
#include "framework/data/ZyrStrings.h"
#include "framework/data/recordset/ZyrRecordsetTransfer.h"
#include "framework/util/ZyrMessages.h"
#include "product/core/testkit/RegisterRecordsetTest.h"
#include "registers/sites/RsSklady.h"

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

class WarehouseRecordsetTest : public RegisterRecordsetTest
{
protected:
    // Returns whether the row was saved; the reason for a refusal is read from m_strError. With
    // nameKeyOnly a taken identifier is accepted, as the second Sklad C case shows.
    bool SaveWarehouse(const QString& name, const QString& ide, bool nameKeyOnly = false)
    {
        return Save<CRsSklady>([&](CRsSklady& s) {
            if (nameKeyOnly)
                s.SetNameKeyOnly();
            s.m_strNazSkladu = name;
            s.m_strIdeSkladu = ide;
        });
    }
};

TEST_P(WarehouseRecordsetTest, ANamedWarehouseIsNumberedAndUniqueByNameAndIdentifierWithinItsNode)
{
    // The rows run in order. The first two receive 001 and 002, and the unnamed one receives no
    // identifier. The second Sklad A fails on its name, and Sklad C on the identifier 001 that
    // Sklad A holds, until nameKeyOnly lets it through.
    const struct
    {
        const char* name;
        const char* ide;
        bool nameKeyOnly;
        bool saved;
    } cases[] = {
        {"Sklad A", "", false, true},  {"Sklad B", "", false, true},     {"", "", false, true},
        {"Sklad A", "", false, false}, {"Sklad C", "001", false, false}, {"Sklad C", "001", true, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SaveWarehouse(QString::fromUtf8(c.name), QString::fromUtf8(c.ide), c.nameKeyOnly), c.saved)
            << c.name << " " << c.ide;
        if (!c.saved) {
            // The message is a pattern with placeholders, so the part before its first percent
            // sign is what can be compared.
            EXPECT_TRUE(m_strError.contains(ZyrLoadString(kStrDuplicateRecord).section(u'%', 0, 0)));
        }
    }
    // From here on the row is saved for another node, where the name Sklad A is free and the
    // numbering starts at 001 again.
    Product().TestCore().TestParam().m_nOwnNode = kOtherNode;
    EXPECT_TRUE(SaveWarehouse(u"Sklad A"_s, QString())) << m_strError.toStdString();
    EXPECT_EQ(Rows(u"SELECT nUzlu, NazSkladu, IdeSkladu FROM Sklady ORDER BY nSkladu"_s),
              (QStringList{u"1|Sklad A|001"_s, u"1|Sklad B|002"_s, u"1|<NULL>|<NULL>"_s, u"1|Sklad C|001"_s,
                           u"2|Sklad A|001"_s}));
}

TEST_P(WarehouseRecordsetTest, ListTextsShowTheBuildingAddressTheKindAndWhetherAMainPictureIsSet)
{
    Exec(u"INSERT INTO Obr (nObr, gObr, nUzlu, NazObr) VALUES (7, 'G-O-7', 1, 'Vrata')"_s);
    Exec(u"INSERT INTO Adresy (nAdresy, gAdresy, nUzlu, Misto, PSC, Ulice) VALUES "
         "(20, 'G-A-20', 1, 'Praha', NULL, 'Dlouhá 5'), (21, 'G-A-21', 1, NULL, NULL, 'Krátká 1')"_s);
    Exec(u"INSERT INTO Budovy (nBudovy, gBudovy, nUzlu, NazBudovy, nAdresy) VALUES "
         "(1, 'G-B-1', 1, 'Hala', 20), (2, 'G-B-2', 1, 'Kůlna', 21)"_s);
    // The warehouses cover the gaps of the list: B has an address without a town and a kind, 3,
    // that gives no text; C has neither building nor kind; D has kind 0, which is a real kind and
    // not an empty one.
    Exec(u"INSERT INTO Sklady (nSkladu, gSkladu, nUzlu, NazSkladu, nBudovy, KodSkladu, nObr) VALUES "
         "(1, 'G-S-1', 1, 'Sklad A', 1, 2, 7), (2, 'G-S-2', 1, 'Sklad B', 2, 3, NULL), "
         "(3, 'G-S-3', 1, 'Sklad C', NULL, NULL, NULL), (4, 'G-S-4', 1, 'Sklad D', NULL, 0, NULL)"_s);
    CRsSklady warehouses;
    warehouses.Initialize();
    warehouses.SetWithBuildingAddress();
    warehouses.SetMultiFetch(10, u"NazSkladu,Adresy.Misto,Adresy.PSC,Adresy.Ulice,Sklady.KodSkladu,Sklady.nObr"_s);
    warehouses.SetSort(u"Sklady.nSkladu"_s);
    const QStringList texts{u"NazSkladu"_s, u"varBudovyAdresa"_s, u"varKodSkladu"_s, u"varJeObr"_s};
    EXPECT_EQ(ListRows(warehouses, texts),
              (QStringList{u"Sklad A|Praha, Dlouhá 5|Volná plocha nekrytá|A"_s, u"Sklad B|Krátká 1||"_s,
                           u"Sklad C|||"_s, u"Sklad D||Temperovaný vnitřní|"_s}));
}

TEST_P(WarehouseRecordsetTest, DeletingAWarehouseRemovesItsPictureRowsAndDescriptionNotWhatItRefersTo)
{
    Exec(u"INSERT INTO Doc (nDoc, gDoc, nUzlu) VALUES (5, 'G-DOC-5', 1)"_s);
    Exec(u"INSERT INTO Obr (nObr, gObr, nUzlu, NazObr) VALUES (7, 'G-O-7', 1, 'Vrata'), (8, 'G-O-8', 1, 'Rampa')"_s);
    Exec(u"INSERT INTO Shp (nShp, gShp, nUzlu, KodMapObj, NazShp) VALUES (3, 'G-M-3', 1, 0, 'Sklad A')"_s);
    Exec(u"INSERT INTO Budovy (nBudovy, gBudovy, nUzlu, NazBudovy) VALUES (1, 'G-B-1', 1, 'Hala')"_s);
    Exec(u"INSERT INTO Pracov (nPracov, gPracov, nUzlu, NazPracov) VALUES (2, 'G-P-2', 1, 'Výdej')"_s);
    Exec(u"INSERT INTO Sklady (nSkladu, gSkladu, nUzlu, NazSkladu, nBudovy, nPracov, nShp, nObr, nDocPopSkladu) "
         "VALUES (1, 'G-S-1', 1, 'Sklad A', 1, 2, 3, 7, 5), (2, 'G-S-2', 1, 'Sklad B', 1, 2, NULL, NULL, NULL)"_s);
    // Picture 8 hangs on both warehouses and picture 7 is also the main picture of warehouse 1, so
    // removing rows 10 and 11 must not reach the pictures or row 12.
    Exec(u"INSERT INTO SkladyObr (nSkladuObr, gSkladuObr, nUzlu, nSkladu, nObr, PorSkladuObr) VALUES "
         "(10, 'G-SO-10', 1, 1, 8, 1), (11, 'G-SO-11', 1, 1, 7, 2), (12, 'G-SO-12', 1, 2, 8, 1)"_s);
    CRsSklady warehouse;
    warehouse.InitializeWithoutLookups();
    warehouse.SetKeyFilter(1);
    ASSERT_TRUE(warehouse.Open() && !warehouse.IsEOF());
    warehouse.DeleteRecord();
    EXPECT_EQ(Rows(u"SELECT nSkladu FROM Sklady"_s), QStringList{u"2"_s});
    EXPECT_EQ(Rows(u"SELECT nSkladuObr FROM SkladyObr"_s), QStringList{u"12"_s});
    // The description document goes with its warehouse, unlike the pictures, map object, building
    // and workplace checked below.
    EXPECT_TRUE(Rows(u"SELECT nDoc FROM Doc WHERE nDoc = 5"_s).isEmpty());
    EXPECT_EQ(Rows(u"SELECT nObr FROM Obr ORDER BY nObr"_s), (QStringList{u"7"_s, u"8"_s}));
    EXPECT_EQ(Rows(u"SELECT nShp FROM Shp"_s), QStringList{u"3"_s});
    EXPECT_EQ(Rows(u"SELECT nBudovy FROM Budovy"_s), QStringList{u"1"_s});
    EXPECT_EQ(Rows(u"SELECT nPracov FROM Pracov"_s), QStringList{u"2"_s});
}

TEST_P(WarehouseRecordsetTest, AnImportedMainPictureIsTakenOnlyByAWarehouseWithoutOne)
{
    Exec(u"INSERT INTO Obr (nObr, gObr, nUzlu, NazObr) VALUES (7, 'G-O-7', 1, 'Vrata'), (8, 'G-O-8', 1, 'Rampa')"_s);
    Exec(u"INSERT INTO Sklady (nSkladu, gSkladu, nUzlu, NazSkladu, nObr) VALUES "
         "(1, 'G-S-1', 1, 'Sklad A', NULL), (2, 'G-S-2', 1, 'Sklad B', 7)"_s);
    // nObrX merely resembles the picture column; its value 9 must be ignored and the 8 of nObr
    // taken.
    const CZyrColumnValues imported{{.name = u"NazSkladu"_s, .value = u"Sklad A"_s},
                                    {.name = u"nObrX"_s, .value = u"9"_s},
                                    {.name = u"nObr"_s, .value = u"8"_s}};
    const struct
    {
        long key;
        bool merged;
        // Expected lines in order: a merge writes an empty line before its message, and a refused
        // one writes nothing.
        QStringList protocol;
    } cases[] = {
        {1, true, {QString(), u"Pro sklad 'Sklad A' byl přidán hlavní obrázek."_s}},
        {2, false, {}},
    };
    for (const auto& c : cases) {
        CRsSklady warehouse;
        warehouse.InitializeWithoutLookups();
        warehouse.SetKeyFilter(c.key);
        ASSERT_TRUE(warehouse.Open() && !warehouse.IsEOF());
        ASSERT_TRUE(warehouse.GetTransfer().CanReadValues());
        // The edit is opened before ReadValues works on the row. If nothing was merged it is
        // cancelled, and warehouse 2 keeps picture 7.
        warehouse.Edit();
        CZyrMessages protocol;
        EXPECT_EQ(warehouse.GetTransfer().ReadValues(imported, protocol), c.merged) << c.key;
        if (c.merged)
            EXPECT_TRUE(warehouse.Update());
        else
            warehouse.CancelUpdate();
        QStringList texts;
        for (qsizetype i = 0; i < protocol.GetSize(); ++i)
            texts << protocol[i].m_strText;
        EXPECT_EQ(texts, c.protocol) << c.key;
    }
    EXPECT_EQ(Rows(u"SELECT nSkladu, nObr FROM Sklady ORDER BY nSkladu"_s), (QStringList{u"1|8"_s, u"2|7"_s}));
}

ZYR_INSTANTIATE_DATABASE_TESTS(WarehouseRecordsetTest);

} // namespace ZYR_UNITY_ID
} // namespace
