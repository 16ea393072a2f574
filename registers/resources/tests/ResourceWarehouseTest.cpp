/*
 * Checks what saving a means resource does to the warehouse it names: a name already in Sklady is
 * reused with its columns untouched, an unknown name gets a new row. The case seeds one warehouse
 * by SQL, saves two resources through the recordset and reads both tables back.
 */
#include "product/core/testkit/RegisterRecordsetTest.h"
#include "registers/resources/RsAnZdroje.h"
#include "registers/sites/RsSklady.h"

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

class ResourceWarehouseTest : public RegisterRecordsetTest
{
protected:
    // A new means resource that names its warehouse, as the resource forms save it.
    void SaveResourceIn(const QString& warehouse)
    {
        CRsAnZdrojeProstr resource;
        resource.Initialize();
        // The lookup is marked used and initialised before Open; the name given to it after AddNew
        // is what Update turns into the resource's nSkladu.
        resource.m_pSklady->SetUsed();
        resource.m_pSklady->Initialize();
        resource.SetEmptyFilter();
        ASSERT_TRUE(resource.Open());
        resource.AddNew();
        resource.m_strNazAnZdroje = u"Stan "_s + warehouse;
        resource.m_pSklady->m_strNazSkladu = warehouse;
        ASSERT_TRUE(resource.Update());
    }
};

TEST_P(ResourceWarehouseTest, AWarehouseFirstNamedForAResourceHoldsResourcesAnExistingOneKeepsItsFlags)
{
    Exec(u"INSERT INTO Sklady (nSkladu, gSkladu, nUzlu, NazSkladu, IdeSkladu, JeZdroje) VALUES "
         "(1, 'G-S-1', 1, 'Sklad A', '001', 'N')"_s);
    SaveResourceIn(u"Sklad A"_s);
    SaveResourceIn(u"Sklad B"_s);
    // Sklad B gets 002, the next identifier after 001, and JeZdroje A, while Sklad A keeps its
    // seeded N.
    EXPECT_EQ(Rows(u"SELECT NazSkladu, IdeSkladu, JeZdroje, JeProstr FROM Sklady ORDER BY nSkladu"_s),
              (QStringList{u"Sklad A|001|N|<NULL>"_s, u"Sklad B|002|A|<NULL>"_s}));
    EXPECT_EQ(Rows(u"SELECT a.NazAnZdroje, s.NazSkladu FROM AnZdroje a JOIN Sklady s ON s.nSkladu = a.nSkladu "
                   "ORDER BY a.nAnZdroje"_s),
              (QStringList{u"Stan Sklad A|Sklad A"_s, u"Stan Sklad B|Sklad B"_s}));
}

ZYR_INSTANTIATE_DATABASE_TESTS(ResourceWarehouseTest);

} // namespace ZYR_UNITY_ID
} // namespace
