/*
 * Deletes an organisation unit the way a list does, answering yes, and checks that the contracts
 * naming it stay but lose the reference. The rows are seeded by SQL from the organisation down to
 * the contracts and read back afterwards.
 */
#include "app/core/testkit/DeleteAsList.h"
#include "registers/organisations/RsOrgStrukt.h"

using namespace Qt::StringLiterals;

namespace {

// A unit's delete reaches the needs, service states and resources of this register and the contracts below it.
class UnitDeleteTest : public WithDeleteAsList<RegisterRecordsetTest>
{
};

TEST_P(UnitDeleteTest, ADeletedUnitAsksAndOnYesLeavesTheContractsThatNameItWithoutIt)
{
    Exec(u"INSERT INTO Org (nOrg, gOrg, nUzlu, NazOrg) VALUES (10, 'G-O-10', 1, 'Alfa')"_s);
    Exec(u"INSERT INTO OrgStrukt (nOrgStrukt, gOrgStrukt, nUzlu, nOrg, NazOrgStrukt, WbsOrgStrukt) VALUES "
         "(20, 'G-U-20', 1, 10, 'Sklad', 'G-U-20')"_s);
    // Each contract names unit 20 in a different column, so clearing just one of the two columns
    // would fail the last check.
    Exec(u"INSERT INTO Smlouvy (nSmlouvy, gSmlouvy, nUzlu, IdeSmlouvy, nOrgStruktPosk, nOrgStruktPrij) VALUES "
         "(1, 'G-C-1', 1, '001', 20, NULL), (2, 'G-C-2', 1, '002', NULL, 20)"_s);
    EXPECT_EQ(DeleteAsList<CRsOrgStrukt>(20, {true}), u"no exception"_s);
    EXPECT_FALSE(Question().isEmpty());
    EXPECT_TRUE(Rows(u"SELECT nOrgStrukt FROM OrgStrukt"_s).isEmpty());
    EXPECT_EQ(Rows(u"SELECT IdeSmlouvy, nOrgStruktPosk, nOrgStruktPrij FROM Smlouvy ORDER BY nSmlouvy"_s),
              (QStringList{u"001|<NULL>|<NULL>"_s, u"002|<NULL>|<NULL>"_s}));
}

ZYR_INSTANTIATE_DATABASE_TESTS(UnitDeleteTest);

} // namespace
