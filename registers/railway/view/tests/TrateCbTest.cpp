#include "registers/railway/view/infra/TrateCb.h"

#include "framework/platform/values/PseudoNull.h"
#include "product/entity/testkit/ComboMemberTest.h"
#include "registers/organisations/RsOrg.h"
#include "registers/railway/infra/RsInfraTrate.h"

#include <gtest/gtest.h>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// Lines of node 1, of node 2 and a shared one; line 250 of node 1 and 2500 of node 2.
class TrateCbTest : public ComboMemberTest
{
protected:
    std::vector<const char*> FixtureRows() const override
    {
        return {"INSERT INTO InfraTrate (nInfraTrate, gInfraTrate, IdeTrate, nUzlu) VALUES (1, 'T1', '250', 1), "
                "(2, 'T2', '240', 2), (3, 'T3', '001', NULL), (4, 'T4', '2500', 2)"};
    }
};

// The line combo lists this node's lines and the shared ones; its condition takes the lines of
// the form's node and the shared ones whose number begins with the chosen one.
TEST_P(TrateCbTest, TheLineComboListsItsNodesLinesAndSelectsByTheChosenNumber)
{
    ExpectMember({&QS::IdeTrate,
                  RowOf<CRsInfraTrate>,
                  u"IdeTrate"_s,
                  QString(),
                  {QString(), u"001"_s, u"250"_s},
                  u"250"_s,
                  u"InfraTrate"_s,
                  u"IdeTrate"_s,
                  {u"2500"_s}});
}

// On a search page the line combo lists the lines of the organisation's node, or every line when
// the organisation has none.
TEST_P(TrateCbTest, TheSearchComboNarrowsItsListToTheOrganisationsNode)
{
    CZyrComboBox* byOrg = ScopeOf<CRsOrg>(2);
    CZyrComboBox* byOrgWithoutNode = ScopeOf<CRsOrg>(kPseudoNullLong);
    ExpectSearchItems(QS::IdeTrate, byOrg, {u"240"_s, u"2500"_s});
    ExpectSearchItems(QS::IdeTrate, byOrgWithoutNode, {u"001"_s, u"240"_s, u"250"_s, u"2500"_s});
}

ZYR_INSTANTIATE_DATABASE_TESTS(TrateCbTest);

} // namespace ZYR_UNITY_ID
} // namespace
