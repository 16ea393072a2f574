/*
 * Checks how a node's designation, stored in KodUrceniTpkv, and the program's edition decide which
 * template opens in place of the requested one. The tests write the designation straight into
 * Uzle, reload the parameter caches and then build a CNodeRole, in that order.
 */
#include "app/entity/NodeRole.h"

#include "app/core/QelClientVersion.h"
#include "app/entity/testkit/EntityBaseTestSupport.h"
#include "framework/platform/PseudoNull.h"

using namespace Qt::StringLiterals;

namespace {

class NodeRoleTest : public EntityBaseTest
{
};

TEST_P(NodeRoleTest, StockTemplatesSwitchToTheVariantOfTheNodesRole)
{
    struct Case
    {
        const char* edition;
        long designation;
        int requested;
        int opened;
    };
    // Designations 2 and 3 share one set of variants, 4 and 5 another: 1513 opens 1681 for 2 and
    // 1785 for 4. With 0 or 1 the edition decides, so 1513 opens 1827 under TPKV and stays 1513
    // without it.
    const Case cases[] = {
        // The TPKV variants exist only in the TPKV edition.
        {"TPKV", 0, 1513, 1827},
        {"TPKV", 1, 1514, 1828},
        {"", 0, 1513, 1513},
        {"", 1, 1514, 1514},
        {"TPKV", 0, 1054, 1054},
        {"", 2, 1513, 1681},
        {"TPKV", 3, 1515, 1683},
        {"", 3, 1054, 1665},
        {"", 2, 1056, 1669},
        {"", 2, 1060, 1667},
        {"", 2, 1062, 1671},
        {"", 2, 1768, 1769},
        {"", 2, 1770, 1771},
        {"", 2, 1071, 1684},
        {"", 2, 1073, 1660},
        {"", 2, 1075, 1662},
        {"", 4, 1513, 1785},
        {"", 5, 1514, 1786},
        {"", 5, 1515, 1787},
        {"", 4, 1054, 1705},
        {"", 4, 1056, 1707},
        {"", 4, 1060, 1699},
        {"", 4, 1062, 1703},
        {"", 4, 1768, 1697},
        {"", 4, 1770, 1701},
        // No ZUKA variant: the requested view serves.
        {"", 5, 1071, 1071},
        {"", 4, 1073, 1073},
        {"", 4, 1075, 1075},
        {"", 2, 1700, 1700},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.edition << " " << c.designation << " " << c.requested);
        m_shell.m_pEdition = std::make_unique<CQelClientVersion>(QString::fromLatin1(c.edition));
        Db().ExecuteSQL(u"UPDATE Uzle SET KodUrceniTpkv = %1 WHERE nUzlu = %2"_s.arg(c.designation).arg(m_nOtherNode));
        // The UPDATE goes past the caches, so they are loaded again before the role is asked for.
        Param().LoadCaches();
        EXPECT_EQ(CNodeRole(Param(), m_nOtherNode).MapTemplate(c.requested), c.opened);
    }
}

TEST_P(NodeRoleTest, AnUnknownNodeHasNoRoleAndNodeZeroIsTheOwnNode)
{
    Db().ExecuteSQL(u"UPDATE Uzle SET KodUrceniTpkv = 3 WHERE nUzlu = %1"_s.arg(m_nOwnNode));
    Param().LoadCaches();
    // Node number 0 must find the designation 3 just written to the own node's row.
    const CNodeRole own(Param(), 0);
    EXPECT_EQ(own.m_nDesignation, 3);
    EXPECT_TRUE(own.m_bQmtNode);
    EXPECT_TRUE(own.m_bGoverningNode);
    // The number lies beyond the nodes in use, so no row answers: the designation is the
    // pseudo-null, not 0, and templates stay as requested.
    const CNodeRole unknown(Param(), m_nOtherNode + 100);
    EXPECT_EQ(unknown.m_nDesignation, kPseudoNullLong);
    EXPECT_FALSE(unknown.m_bTpkvNode || unknown.m_bQmtNode || unknown.m_bZukaNode || unknown.m_bGoverningNode);
    EXPECT_EQ(unknown.MapTemplate(1513), 1513);
}

ZYR_INSTANTIATE_DATABASE_TESTS(NodeRoleTest);

} // namespace
