#include "framework/data/ZyrUser.h"
#include "framework/ui/ZyrUiStrings.h"
#include "plan/view/ChainCb.h"
#include "product/entity/testkit/ComboMemberTest.h"
#include "registers/organisations/testkit/OrganisationComboRows.h"
#include "registers/processors/testkit/ProcessorComboRows.h"

#include <QWidget>
#include <gtest/gtest.h>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// The organisations and processors of kComboOrgRows and kComboProcessorRows and the plan
// documents of processors 1 and 2.
class ChainMemberCbTest : public ComboMemberTest
{
protected:
    std::vector<const char*> FixtureRows() const override
    {
        return {kComboActivityRows, kComboOrgRows, kComboProcessorRows,
                "INSERT INTO Kp (nKp, gKp, nZpr, NazKp, IdeVerKp, nUzlu) VALUES (1, 'K1', 1, 'Plán O''Neill', '1', 1), "
                "(2, 'K2', 1, 'Plán O''Neill', '2', 1), (3, 'K3', 1, 'Havarijní plán', '1', 1), "
                "(4, 'K4', 2, 'Plán sekce', '1', 1)"};
    }
};

// The processors' organisations list this node's and the shared ones (the inventories' those of
// every node); the condition keeps to the rows of the form's node and the shared ones.
TEST_P(ChainMemberCbTest, OrganisationMembersListTheirRowsAndSelectByTheChosenName)
{
    const std::vector<SComboMemberCase> cases = {
        {&QS::NazOrgZpr,
         RowOf<CRsOrg>,
         u"NazOrg"_s,
         u"Název organizace zpracovatele"_s,
         {u"Hasiči O'Brien"_s, u"Krajský úřad"_s},
         u"Hasiči O'Brien"_s,
         u"Org"_s,
         u"NazOrg"_s,
         {u"Hasiči O'Brien"_s}},
        // This node's organisation is not one of the form's node.
        {&QS::NazOrgZprRight,
         RowOf<CRsOrg>,
         u"NazOrg"_s,
         u"Název organizace zpracovatele"_s,
         {u"Hasiči O'Brien"_s, u"Krajský úřad"_s},
         u"Krajský úřad"_s,
         u"Org"_s,
         u"NazOrg"_s,
         {}},
        {&QS::NazOrgInvent,
         RowOf<CRsOrg>,
         u"NazOrg"_s,
         u"Název organizace zpracovatele"_s,
         {u"Hasiči O'Brien"_s, u"Krajský úřad"_s, u"Policie Brno"_s},
         u"Policie Brno"_s,
         u"Org"_s,
         u"NazOrg"_s,
         {u"Policie Brno"_s}},
    };
    for (const SComboMemberCase& c : cases)
        ExpectMember(c);
}

// The processor combo lists the processors of the record's organisation, the plan combos the
// documents of the record's processor; bound to no record of theirs they list every document.
TEST_P(ChainMemberCbTest, ChainCombosFollowTheRecordsOrganisationAndProcessor)
{
    QWidget form;
    auto processor = Opened<CRsZpr>(u"Zpr.nZpr = 1"_s);
    CNazZprCb processors(QS::NazZpr);
    QString text;
    ASSERT_TRUE(processors.Bind(&form, kCombo, &text, processor.get()));
    EXPECT_EQ(ComboItems(processors), QStringList({u"Sekce krizová"_s, u"Odbor O'Neill"_s}));
    EXPECT_EQ(ZyrUiString(processors.GetCaptionId()), u"Název zpracovatele"_s);

    auto plan = Opened<CRsKp>(u"Kp.nKp = 1"_s);
    CNazKpCb plans(QS::NazKp);
    ASSERT_TRUE(plans.Bind(&form, kCombo + 3, &text, plan.get()));
    EXPECT_EQ(ComboItems(plans), QStringList({u"Havarijní plán"_s, u"Plán O'Neill"_s}));
    CIdeVerKpCb versions(QS::IdeVerKp);
    ASSERT_TRUE(versions.Bind(&form, kCombo + 4, &text, plan.get()));
    EXPECT_EQ(ComboItems(versions), QStringList({u"1"_s, u"2"_s}));
    EXPECT_EQ(ZyrUiString(versions.GetCaptionId()), u"Verze dokumentu"_s);

    CNazKpCb unbound(QS::NazKp);
    ASSERT_TRUE(unbound.Bind(&form, kCombo + 5, &text, nullptr));
    EXPECT_EQ(ComboItems(unbound), QStringList({u"Havarijní plán"_s, u"Plán O'Neill"_s, u"Plán sekce"_s}));
}

// A user bound to one processor keeps the one listed value and is refused any other.
TEST_P(ChainMemberCbTest, RightsLimitedCombosRefuseAnotherValue)
{
    ExpectOnlyAllowed(QS::NazOrgZprRight, CZyrUser::kProcessor, 4, u"Hasiči O'Brien"_s,
                      u"Přístupová práva neumožňují zapsat jinou organizaci zpracovatele než ve výběru!"_s);
    ExpectOnlyAllowed(QS::NazZprRight, CZyrUser::kProcessor, 4, u"Útvar"_s,
                      u"Přístupová práva neumožňují zapsat jiného zpracovatele než ve výběru!"_s);
}

ZYR_INSTANTIATE_DATABASE_TESTS(ChainMemberCbTest);

} // namespace ZYR_UNITY_ID
} // namespace
