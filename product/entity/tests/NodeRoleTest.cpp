#include "product/entity/NodeRole.h"

#include "framework/platform/values/PseudoNull.h"
#include "product/core/QelClientVersion.h"
#include "product/core/ids/QelTemplateIds.h"
#include "product/entity/testkit/EntityBaseTestSupport.h"

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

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
    const Case cases[] = {
        // The TPKV variants exist only in the TPKV edition.
        {"TPKV", 0, kTplZdrojeProstrForm, kTplZdrojeProstrPzForm},
        {"TPKV", 1, kTplZdrojeProstrFormAdd, kTplZdrojeProstrPzFormAdd},
        {"", 0, kTplZdrojeProstrForm, kTplZdrojeProstrForm},
        {"", 1, kTplZdrojeProstrFormAdd, kTplZdrojeProstrFormAdd},
        {"TPKV", 0, kTplEvidDoklPolPriList, kTplEvidDoklPolPriList},
        {"", 2, kTplZdrojeProstrForm, kTplZdrojeProstrQmtForm},
        {"TPKV", 3, kTplZdrojeProstrList, kTplZdrojeProstrListQmt},
        {"", 3, kTplEvidDoklPolPriList, kTplEvidDoklPolPriQmtList},
        {"", 2, kTplEvidDoklPolVydList, kTplEvidDoklPolVydQmtList},
        {"", 2, kTplEvidDoklPriForm, kTplEvidDoklPriQmtForm},
        {"", 2, kTplEvidDoklVydForm, kTplEvidDoklVydQmtForm},
        {"", 2, kTplEvidDoklPriList, kTplEvidDoklPriQmtList},
        {"", 2, kTplEvidDoklVydList, kTplEvidDoklVydQmtList},
        {"", 2, kTplEvidSkladyForm, kTplEvidSkladyQmtForm},
        {"", 2, kTplEvidUctForm, kTplEvidUctQmtForm},
        {"", 2, kTplEvidUctList, kTplEvidUctQmtList},
        {"", 4, kTplZdrojeProstrForm, kTplZdrojeProstrZukaForm},
        {"", 5, kTplZdrojeProstrFormAdd, kTplZdrojeProstrZukaFormAdd},
        {"", 5, kTplZdrojeProstrList, kTplZdrojeProstrListZuka},
        {"", 4, kTplEvidDoklPolPriList, kTplEvidZukaNasklPolList},
        {"", 4, kTplEvidDoklPolVydList, kTplEvidZukaVysklPolList},
        {"", 4, kTplEvidDoklPriForm, kTplEvidZukaNasklForm},
        {"", 4, kTplEvidDoklVydForm, kTplEvidZukaVysklForm},
        {"", 4, kTplEvidDoklPriList, kTplEvidZukaNasklList},
        {"", 4, kTplEvidDoklVydList, kTplEvidZukaVysklList},
        // No ZUKA variant: the requested view serves.
        {"", 5, kTplEvidSkladyForm, kTplEvidSkladyForm},
        {"", 4, kTplEvidUctForm, kTplEvidUctForm},
        {"", 4, kTplEvidUctList, kTplEvidUctList},
        {"", 2, 1700, 1700},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.edition << " " << c.designation << " " << c.requested);
        m_shell.m_pEdition = std::make_unique<CQelClientVersion>(QString::fromLatin1(c.edition));
        Db().ExecuteSQL(u"UPDATE Uzle SET KodUrceniTpkv = %1 WHERE nUzlu = %2"_s.arg(c.designation).arg(m_nOtherNode));
        Param().LoadCaches();
        EXPECT_EQ(CNodeRole(Param(), m_nOtherNode).MapTemplate(c.requested), c.opened);
    }
}

TEST_P(NodeRoleTest, AnUnknownNodeHasNoRoleAndNodeZeroIsTheOwnNode)
{
    Db().ExecuteSQL(u"UPDATE Uzle SET KodUrceniTpkv = 3 WHERE nUzlu = %1"_s.arg(m_nOwnNode));
    Param().LoadCaches();
    const CNodeRole own(Param(), 0);
    EXPECT_EQ(own.m_nDesignation, 3);
    EXPECT_TRUE(own.m_bQmtNode);
    EXPECT_TRUE(own.m_bGoverningNode);
    const CNodeRole unknown(Param(), m_nOtherNode + 100);
    EXPECT_EQ(unknown.m_nDesignation, kPseudoNullLong);
    EXPECT_FALSE(unknown.m_bTpkvNode || unknown.m_bQmtNode || unknown.m_bZukaNode || unknown.m_bGoverningNode);
    EXPECT_EQ(unknown.MapTemplate(kTplZdrojeProstrForm), kTplZdrojeProstrForm);
}

ZYR_INSTANTIATE_DATABASE_TESTS(NodeRoleTest);

} // namespace ZYR_UNITY_ID
} // namespace
