#include "framework/ui/ZyrUiStrings.h"
#include "framework/ui/forms/ZyrRecordView.h"
#include "product/entity/QelNodeScope.h"
#include "product/entity/testkit/EntityBaseTestSupport.h"
#include "stock/view/StockCb.h"

#include <algorithm>
#include <vector>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

constexpr int kBranchCb = 9304;

// A form that shows the rows of a node; none (0) means this installation's.
class CNodeForm : public CZyrRecordView, public CQelNodeScope
{
public:
    long GetCurNode() const override { return m_nNode; }
    long m_nNode = 0;
};

// Units of an organisation of this node, of one of another node and of a shared one: branches and
// plain units below the roots, and a root marked as a branch.
class NazOrgStruktPobCbTest : public EntityBaseTest
{
protected:
    void SetUp() override
    {
        EntityBaseTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        Db().ExecuteSQL(
            u"INSERT INTO Org (nOrg, gOrg, NazOrg, nUzlu) VALUES (1, 'O1', 'Krajský úřad', %1), "
            "(2, 'O2', 'Krajské ředitelství policie', %2), (3, 'O3', 'Hasiči O''Brien', NULL)"_s.arg(m_nOwnNode)
                .arg(m_nOtherNode));
        Db().ExecuteSQL(u"INSERT INTO OrgStrukt (nOrgStrukt, gOrgStrukt, nOrg, nOrgStruktVys, NazOrgStrukt, JePobocka, "
                        "nUzlu) VALUES (1, 'S1', 1, NULL, 'Úřad', 'A', %1), (2, 'S2', 1, 1, 'Odbor krizového řízení', "
                        "'N', %1), (3, 'S3', 1, 2, 'Pobočka Kolín', 'A', %1), (4, 'S4', 3, 5, 'Oddělení O''Neill', "
                        "'A', NULL), (5, 'S5', 3, NULL, 'Sbor', 'N', NULL), (6, 'S6', 2, 7, 'Pobočka Brno', 'A', %2), "
                        "(7, 'S7', 2, NULL, 'Ředitelství', 'N', %2)"_s.arg(m_nOwnNode)
                            .arg(m_nOtherNode));
    }
};

// The branch combo lists the branches of the form's node and the shared ones, never a root unit
// nor a unit that is no branch.
TEST_P(NazOrgStruktPobCbTest, ListsTheBranchesOfTheFormsNodeAndTheSharedOnes)
{
    const struct
    {
        bool otherNode;
        QStringList branches;
    } cases[] = {
        {false, {u"Oddělení O'Neill"_s, u"Pobočka Kolín"_s}},
        {true, {u"Oddělení O'Neill"_s, u"Pobočka Brno"_s}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.otherNode);
        CNodeForm form;
        form.m_nNode = c.otherNode ? m_nOtherNode : 0;
        CNazOrgStruktPobCb branches(QS::NazOrgStruktPob);
        QString branch;
        ASSERT_TRUE(branches.Bind(&form, kBranchCb, &branch, nullptr));
        EXPECT_EQ(branches.GetColumnName(), u"NazOrgStrukt2"_s);
        EXPECT_EQ(ZyrUiString(branches.GetCaptionId()), u"Pobočka"_s);
        QStringList items = ComboItems(branches);
        items.removeAll(QString());
        std::sort(items.begin(), items.end());
        EXPECT_EQ(items, c.branches);
    }
}

ZYR_INSTANTIATE_DATABASE_TESTS(NazOrgStruktPobCbTest);

} // namespace ZYR_UNITY_ID
} // namespace
