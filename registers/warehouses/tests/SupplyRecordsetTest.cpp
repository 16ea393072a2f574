/*
 * Checks the unique key of a supply and the warehouse that saving one by name creates. SaveSupply
 * varies only the item and the warehouse name, with processor and quantity fixed, so the outcome
 * of a save depends on those two and on the supplies saved before it.
 */
#include "product/core/testkit/RegisterRecordsetTest.h"
#include "registers/sites/testkit/SaveNamingWarehouse.h"
#include "registers/warehouses/RsZasoby.h"

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// Warehouse "Sklad B" of the own node, which holds neither means nor substances.
class SupplyRecordsetTest : public RegisterRecordsetTest
{
protected:
    void SetUp() override
    {
        RegisterRecordsetTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        Exec(u"INSERT INTO Sklady (nSkladu, gSkladu, nUzlu, NazSkladu, IdeSkladu, JeNebLatky, JeProstr) VALUES "
             "(1, 'G-S-1', 1, 'Sklad B', '001', 'N', 'N')"_s);
    }
    // Returns whether the save succeeded. Processor 30 must already exist, which is why the test
    // inserts it first.
    bool SaveSupply(long nProstr, const QString& warehouse)
    {
        return SaveNamingWarehouse<CRsZasoby>(warehouse, [&](CRsZasoby& s) {
            s.m_nZpr = 30;
            s.m_nProstr = nProstr;
            s.m_strMnoZasoby = u"10"_s;
        });
    }
};

TEST_P(SupplyRecordsetTest, ASupplyIsUniquePerMeansProcessorAndWarehouseAnEmptyWarehouseCounting)
{
    Exec(u"INSERT INTO Zpr (nZpr, gZpr, nUzlu, NazZpr) VALUES (30, 'G-ZPR-30', 1, 'Odbor')"_s);
    Exec(u"INSERT INTO Prostr (nProstr, gProstr, nUzlu, NazProstr) VALUES (20, 'G-P-20', 1, 'Deka'), "
         "(21, 'G-P-21', 1, 'Stan')"_s);
    // The order matters: each refused case repeats the one just before it. The last case shows
    // that another item may also be without a warehouse.
    const struct
    {
        long means;
        const char* warehouse;
        bool saved;
    } cases[] = {
        {20, "", true}, {20, "", false}, {20, "Sklad C", true}, {20, "Sklad C", false}, {21, "", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SaveSupply(c.means, QString::fromUtf8(c.warehouse)), c.saved) << c.means << " " << c.warehouse;
    // "Sklad C" did not exist and was created by the save, with JeProstr set because that is the
    // flag a supply names in GetSkladyStoreFlag. The refused second save added no other warehouse,
    // and "Sklad B" keeps its flags.
    EXPECT_EQ(Rows(u"SELECT NazSkladu, JeProstr, JeNebLatky FROM Sklady ORDER BY nSkladu"_s),
              (QStringList{u"Sklad B|N|N"_s, u"Sklad C|A|<NULL>"_s}));
    // Three supplies remain from five attempts. The left join keeps those without a warehouse in
    // the result.
    EXPECT_EQ(Rows(u"SELECT z.nProstr, s.NazSkladu FROM Zasoby z LEFT JOIN Sklady s ON s.nSkladu = z.nSkladu "
                   "ORDER BY z.nZasoby"_s),
              (QStringList{u"20|<NULL>"_s, u"20|Sklad C"_s, u"21|<NULL>"_s}));
}

ZYR_INSTANTIATE_DATABASE_TESTS(SupplyRecordsetTest);

} // namespace ZYR_UNITY_ID
} // namespace
