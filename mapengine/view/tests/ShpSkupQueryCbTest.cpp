#include "mapengine/view/objectfields/ShpSkupQueryCb.h"

#include "framework/data/system/RsUzle.h"
#include "product/entity/testkit/ComboMemberTest.h"

#include <gtest/gtest.h>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// Map-object groups of nodes 1 and 2.
class ShpSkupQueryCbTest : public ComboMemberTest
{
protected:
    std::vector<const char*> FixtureRows() const override
    {
        return {"INSERT INTO ShpSkup (nShpSkup, gShpSkup, NazShpSkup, nUzlu) VALUES (1, 'SS1', 'Řeky', 1), "
                "(2, 'SS2', 'Silnice', 2)"};
    }
};

// The search combo lists the groups of the node its scope control shows.
TEST_P(ShpSkupQueryCbTest, TheSearchComboNarrowsItsListToTheScopesNode)
{
    CZyrComboBox* byNode = ScopeOf<CRsUzle>(2);
    ExpectSearchItems(QS::NazShpSkupQuery, byNode, {u"Silnice"_s});
}

ZYR_INSTANTIATE_DATABASE_TESTS(ShpSkupQueryCbTest);

} // namespace ZYR_UNITY_ID
} // namespace
