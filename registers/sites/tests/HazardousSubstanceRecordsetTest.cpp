/*
 * Tests the substances and their storages against a database. Storages are saved as a form does
 * it, with the warehouse given by name, so one save can also create a warehouse. The tables are
 * then read with SQL to see which warehouse each row took and which flags it carries. A last test
 * checks how a list shows the quantity.
 */
#include "codelists/RsMJ.h"
#include "framework/data/ZyrStrings.h"
#include "framework/platform/values/PseudoNull.h"
#include "product/core/testkit/RegisterRecordsetTest.h"
#include "registers/sites/RsNebLatky.h"
#include "registers/sites/RsSklady.h"
#include "registers/sites/RsUlozeniNL.h"
#include "registers/sites/testkit/SaveNamingWarehouse.h"

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

class HazardousSubstanceRecordsetTest : public RegisterRecordsetTest
{
protected:
    void SetUp() override
    {
        RegisterRecordsetTest::SetUp();
        // A skip or fatal failure in the base set-up returns only from that function, so without
        // this check the inserts below would still run.
        if (IsSkipped() || HasFatalFailure())
            return;
        Exec(u"INSERT INTO NebLatky (nNebLatky, gNebLatky, nUzlu, NazNebLatky) VALUES "
             "(1, 'G-NL-1', 1, 'Chlor'), (2, 'G-NL-2', 1, 'Amoniak')"_s);
        Exec(u"INSERT INTO MJ (nMJ, gMJ, nUzlu, IdeMJ) VALUES (1, 'G-MJ-1', 1, 't')"_s);
        // Both flags start as 'N', so a later change to this existing warehouse would show.
        Exec(u"INSERT INTO Sklady (nSkladu, gSkladu, nUzlu, NazSkladu, IdeSkladu, JeNebLatky, JeProstr) VALUES "
             "(1, 'G-S-1', 1, 'Sklad B', '001', 'N', 'N')"_s);
    }
    // Unit and quantity are the same in every call; only warehouse and substance can make a row a
    // duplicate.
    bool SaveStorage(const QString& warehouse, long nNebLatky)
    {
        return SaveNamingWarehouse<CRsUlozeniNL>(warehouse, [&](CRsUlozeniNL& s) {
            s.m_nNebLatky = nNebLatky;
            s.m_nMJ = 1;
            s.m_strMnoUlozeniNL = u"2.5"_s;
        });
    }
};

TEST_P(HazardousSubstanceRecordsetTest, ASubstanceNeedsOnlyANameUniqueWithinItsNode)
{
    const struct
    {
        long node;
        const char* name;
        // The cases build on each other and must keep their order: "BENZEN" is refused because
        // "Benzen" is already stored and case does not count, while node 2 has no such name yet.
        bool saved;
    } cases[] = {{1, "Benzen", true}, {1, "Benzen", false}, {1, "BENZEN", false}, {2, "Benzen", true}};
    for (const auto& c : cases) {
        Product().TestCore().TestParam().m_nOwnNode = c.node;
        EXPECT_EQ(Save<CRsNebLatky>([&](CRsNebLatky& s) { s.m_strNazNebLatky = QString::fromUtf8(c.name); }), c.saved)
            << c.node << " " << c.name;
    }
    // Keys 1 and 2 are the substances of the set-up and are left out.
    EXPECT_EQ(
        Rows(u"SELECT nUzlu, NazNebLatky, KodUN, IdeTridy FROM NebLatky WHERE nNebLatky > 2 ORDER BY nNebLatky"_s),
        (QStringList{u"1|Benzen|<NULL>|<NULL>"_s, u"2|Benzen|<NULL>|<NULL>"_s}));
}

TEST_P(HazardousSubstanceRecordsetTest, AStorageNamesItsWarehouseWhichANewOneHoldsSubstancesAndIsUniquePerSubstance)
{
    // The first case creates "Sklad A", the second finds it and is refused as a duplicate, the
    // third stores another substance there, and the fourth finds the "Sklad B" of the set-up.
    const struct
    {
        const char* warehouse;
        long substance;
        bool saved;
    } cases[] = {
        {"Sklad A", 1, true},
        {"Sklad A", 1, false},
        {"Sklad A", 2, true},
        {"Sklad B", 1, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SaveStorage(QString::fromUtf8(c.warehouse), c.substance), c.saved)
            << c.warehouse << " " << c.substance;
    // One "Sklad A" despite three saves naming it, numbered after "001". Only the flag of this
    // register is set on it, and "Sklad B" keeps its 'N'.
    EXPECT_EQ(Rows(u"SELECT NazSkladu, IdeSkladu, JeNebLatky, JeProstr FROM Sklady ORDER BY nSkladu"_s),
              (QStringList{u"Sklad B|001|N|N"_s, u"Sklad A|002|A|<NULL>"_s}));
    EXPECT_EQ(Rows(u"SELECT s.NazSkladu, n.NazNebLatky FROM UlozeniNL u JOIN Sklady s ON s.nSkladu = u.nSkladu "
                   "JOIN NebLatky n ON n.nNebLatky = u.nNebLatky ORDER BY u.nUlozeniNL"_s),
              (QStringList{u"Sklad A|Chlor"_s, u"Sklad A|Amoniak"_s, u"Sklad B|Chlor"_s}));
}

TEST_P(HazardousSubstanceRecordsetTest, AStoredQuantityIsShownWithoutTrailingZeros)
{
    Exec(u"INSERT INTO UlozeniNL (nUlozeniNL, gUlozeniNL, nUzlu, nSkladu, nNebLatky, MnoUlozeniNL, nMJ) VALUES "
         "(1, 'G-U-1', 1, 1, 1, 2.500, 1), (2, 'G-U-2', 1, 1, 2, 40, 1)"_s);
    // The constructor already marks the three lookups as used, so their columns can be fetched
    // without further set-up.
    CRsUlozeniNL storages;
    storages.SetMultiFetch(10, u"NazNebLatky,MnoUlozeniNL,IdeMJ,NazSkladu"_s);
    storages.SetSort(u"UlozeniNL.nUlozeniNL"_s);
    // The stored 2.500 appears as "2,5", with a decimal comma, and 40 keeps its own zero.
    EXPECT_EQ(ListRows(storages, {u"NazNebLatky"_s, u"MnoUlozeniNL"_s, u"IdeMJ"_s, u"NazSkladu"_s}),
              (QStringList{u"Chlor|2,5|t|Sklad B"_s, u"Amoniak|40|t|Sklad B"_s}));
}

ZYR_INSTANTIATE_DATABASE_TESTS(HazardousSubstanceRecordsetTest);

} // namespace ZYR_UNITY_ID
} // namespace
