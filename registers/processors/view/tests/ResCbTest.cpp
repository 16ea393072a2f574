#include "registers/processors/view/ResCb.h"

#include "framework/data/ZyrUser.h"
#include "product/entity/testkit/ComboMemberTest.h"
#include "registers/organisations/RsOrg.h"
#include "registers/organisations/testkit/OrganisationComboRows.h"
#include "registers/organisations/view/addressbook/OrgCb.h"
#include "registers/processors/RsRes.h"
#include "registers/processors/testkit/ProcessorComboRows.h"

#include <QWidget>
#include <gtest/gtest.h>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// The organisations, processors and solvers of kComboOrgRows, kComboProcessorRows and kComboSolverRows.
class ResCbTest : public ComboMemberTest
{
protected:
    std::vector<const char*> FixtureRows() const override
    {
        return {kComboActivityRows, kComboOrgRows, kComboProcessorRows, kComboSolverRows};
    }
};

// The solvers' organisations list only the rows of the form's node, without the shared ones; the
// condition takes the organisations whose name begins with the chosen one.
TEST_P(ResCbTest, SolverOrganisationsListTheFormsNodeAndSelectByTheChosenName)
{
    for (const SQelComboSpec* spec : {&QS::NazOrgRes, &QS::NazOrgResRight})
        ExpectMember({spec,
                      RowOf<CRsOrg>,
                      u"NazOrg"_s,
                      u"Název organizace řešitele"_s,
                      {u"Policie Brno"_s},
                      u"Policie Brno"_s,
                      u"Org"_s,
                      u"NazOrg"_s,
                      {u"Policie Brno"_s}});
}

// The solver combo lists the solvers of the record's organisation, or of the organisation chosen
// beside it.
TEST_P(ResCbTest, TheSolverComboFollowsTheRecordsOrChosenOrganisation)
{
    QWidget form;
    auto solver = Opened<CRsRes>(u"Res.nRes = 2"_s);
    CNazResCb solvers(QS::NazRes);
    QString text;
    ASSERT_TRUE(solvers.Bind(&form, kCombo, &text, solver.get()));
    EXPECT_EQ(ComboItems(solvers), QStringList({u"Štáb Brno"_s}));

    CNazOrgCb org(QS::NazOrg);
    CRsOrg orgRow;
    orgRow.m_nUzlu = 1;
    QString orgText;
    ASSERT_TRUE(org.Bind(&form, kCombo + 1, &orgText, &orgRow));
    org.setEditText(u"Hasiči O'Brien"_s);
    CNazResCb chosen(QS::NazRes);
    chosen.m_pOrgCombo = &org;
    ASSERT_TRUE(chosen.Bind(&form, kCombo + 2, &text, solver.get()));
    EXPECT_EQ(ComboItems(chosen), QStringList({u"Jednotka"_s}));
}

// A user bound to one solver keeps the one listed value and is refused any other.
TEST_P(ResCbTest, RightsLimitedCombosRefuseAnotherValue)
{
    ExpectOnlyAllowed(QS::NazOrgResRight, CZyrUser::kSolver, 1, u"Krajský úřad"_s,
                      u"Přístupová práva neumožňují zapsat jinou organizaci řešitele než ve výběru!"_s);
    ExpectOnlyAllowed(QS::NazResRight, CZyrUser::kSolver, 1, u"Štáb O'Neill"_s,
                      u"Přístupová práva neumožňují zapsat jiného řešitele než ve výběru!"_s);
}

ZYR_INSTANTIATE_DATABASE_TESTS(ResCbTest);

} // namespace ZYR_UNITY_ID
} // namespace
