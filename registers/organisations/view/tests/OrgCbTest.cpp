#include "registers/organisations/view/addressbook/OrgCb.h"

#include "framework/platform/values/PseudoNull.h"
#include "product/entity/testkit/ComboMemberTest.h"
#include "registers/organisations/RsCinnosti.h"
#include "registers/organisations/RsOrg.h"
#include "registers/organisations/testkit/OrganisationComboRows.h"
#include "registers/organisations/view/addressbook/OrgQueryCb.h"

#include <gtest/gtest.h>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// The activities and organisations of kComboActivityRows and kComboOrgRows.
class OrgCbTest : public ComboMemberTest
{
protected:
    std::vector<const char*> FixtureRows() const override { return {kComboActivityRows, kComboOrgRows}; }
};

// The activity combo lists this node's activities and the shared ones; its condition takes those
// of the form's node and the shared ones whose name begins with the chosen one.
TEST_P(OrgCbTest, TheActivityComboListsItsNodesActivitiesAndSelectsByTheChosenName)
{
    ExpectMember({&QS::NazCinnosti,
                  RowOf<CRsCinnosti>,
                  u"NazCinnosti"_s,
                  QString(),
                  {u"Doprava O'Hara"_s, u"Zdravotnictví"_s},
                  u"Doprava O'Hara"_s,
                  u"Cinnosti"_s,
                  u"NazCinnosti"_s,
                  {u"Doprava O'Hara"_s}});
}

// On a search page the activity combo lists the activities of the organisations of the scope
// organisation's node, or of every organisation when it has none.
TEST_P(OrgCbTest, TheSearchComboListsTheActivitiesOfTheOrganisationsNode)
{
    CZyrComboBox* byOrg = ScopeOf<CRsOrg>(2);
    CZyrComboBox* byOrgWithoutNode = ScopeOf<CRsOrg>(kPseudoNullLong);
    ExpectSearchItems(QS::NazCinnostiQuery, byOrg, {u"Obchod"_s, u"Zdravotnictví"_s});
    ExpectSearchItems(QS::NazCinnostiQuery, byOrgWithoutNode, {u"Doprava O'Hara"_s, u"Obchod"_s, u"Zdravotnictví"_s});
}

ZYR_INSTANTIATE_DATABASE_TESTS(OrgCbTest);

} // namespace ZYR_UNITY_ID
} // namespace
