#include "registers/warehouses/view/EvidSkladyQueryCb.h"

#include "framework/data/system/RsUzle.h"
#include "product/entity/testkit/ComboMemberTest.h"
#include "registers/organisations/RsOrg.h"
#include "registers/warehouses/view/NazEvidInventSkupQueryCb.h"

#include <gtest/gtest.h>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// Record stores of node 1, of node 2 and a shared one, of their own departments and kinds of
// supplies, and inventory groups of nodes 1 and 2.
class EvidSkladyQueryCbTest : public ComboMemberTest
{
protected:
    std::vector<const char*> FixtureRows() const override
    {
        return {
            "INSERT INTO Rezorty (nRezortu, gRezortu, IdeRezortu, NazRezortu, JeZruseno, nUzlu) VALUES "
            "(1, 'RZ1', 'MV', 'Vnitro', 'N', 1), (2, 'RZ2', 'O''B', 'Obrana', 'N', NULL), "
            "(4, 'RZ4', 'MF', 'Finance', 'N', 2)",
            "INSERT INTO DruhZasob (nDruhZasob, gDruhZasob, IdeDruhZasob, JeZruseno, nUzlu) VALUES "
            "(1, 'D1', 'QMT', 'N', 1), (3, 'D3', 'HMR', 'N', 2)",
            "INSERT INTO EvidSklady (nEvidSkladu, gEvidSkladu, IdeEvidSkladu, nDruhZasob, nRezortu, nUzlu) VALUES "
            "(1, 'E1', 'Sklad 1', 1, 1, 1), (2, 'E2', 'Sklad O''2', 3, 2, NULL), (3, 'E3', 'Sklad 3', 3, 4, 2)",
            "INSERT INTO EvidInventSkup (nEvidInventSkup, gEvidInventSkup, NazEvidInventSkup, KodUctSkup, nUzlu) "
            "VALUES (1, 'I1', 'Skupina O''1', 1, 1), (2, 'I2', 'Skupina 2', 2, 2)",
        };
    }
};

// A search combo lists the values used by the record stores of the node its scope control shows;
// the stores themselves take no organisation as their scope.
TEST_P(EvidSkladyQueryCbTest, SearchCombosNarrowTheirListsToTheScopesNode)
{
    CZyrComboBox* byNode = ScopeOf<CRsUzle>(2);
    CZyrComboBox* byOrg = ScopeOf<CRsOrg>(2);
    ExpectSearchItems(QS::IdeRezortuQuery, byNode, {u"MF"_s});
    ExpectSearchItems(QS::IdeDruhZasobQuery, byNode, {u"HMR"_s});
    ExpectSearchItems(QS::IdeEvidSkladuQuery, byOrg, {u"Sklad 1"_s, u"Sklad 3"_s, u"Sklad O'2"_s});
    ExpectSearchItems(QS::NazEvidInventSkupQuery, byNode, {u"Skupina 2"_s});
}

ZYR_INSTANTIATE_DATABASE_TESTS(EvidSkladyQueryCbTest);

TEST(IdeRezortuQueryCbTest, TheDepartmentsCollectTheLatestChoiceFirstAndEachOnce)
{
    QString collected;
    for (const QString& chosen : {u"A"_s, u"B"_s, u"A"_s, u"AB"_s, u"B"_s})
        collected = CIdeRezortuQueryCb::CollectChoice(collected, chosen);
    EXPECT_EQ(collected, u"B;AB;A"_s);
}

} // namespace ZYR_UNITY_ID
} // namespace
