/*
 * Checks which rights and which node an entity form takes from the record it shows and from the
 * context it is opened with. The tests fill the shared Param() context before OpenForm, since the
 * opening form reads node, processor and solver there and leaves them zero. Afterwards they look
 * at the command state, at the rights on the recordset, or at the ids that a recorder receives
 * from OpenDocument.
 */
#include "app/tests/EntityBaseTestSupport.h"
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/ZyrCommandIds.h"
#include "framework/ui/ZyrParamCreate.h"

using namespace Qt::StringLiterals;

namespace {

class BaseFormTest : public EntityBaseTest
{
};

TEST_P(BaseFormTest, AFormChangesOnlyRowsOfTheOwnNodeAndFollowsTheNodeOfTheRecord)
{
    // The own row first, then the other node's row.
    Param().SetCurNode(m_nOwnNode);
    CZkouskyForm* form = OpenForm(u"nZkousky IN (1, 2)"_s);
    ASSERT_EQ(form->GetCurrentKey(), 1);
    EXPECT_TRUE(form->IsCommandEnabled(kCmdBeginEdit));
    EXPECT_TRUE(form->IsCommandEnabled(kCmdDelete));
    EXPECT_TRUE(form->IsCommandEnabled(kCmdNew));

    // Moving to row 2 switches the form's node as well, so all three commands go off although the
    // form was opened from the own node.
    ASSERT_TRUE(ZyrSendCommand(form, kCmdRecordNext));
    ASSERT_EQ(form->GetCurrentKey(), 2);
    EXPECT_EQ(form->GetCurNode(), m_nOtherNode);
    EXPECT_FALSE(form->IsCommandEnabled(kCmdBeginEdit));
    EXPECT_FALSE(form->IsCommandEnabled(kCmdDelete));
    EXPECT_FALSE(form->IsCommandEnabled(kCmdNew));

    ASSERT_TRUE(ZyrSendCommand(form, kCmdRecordPrev));
    EXPECT_EQ(form->GetCurNode(), m_nOwnNode);
    EXPECT_TRUE(form->IsCommandEnabled(kCmdBeginEdit));
}

TEST_P(BaseFormTest, AFormOpenedOnAnotherNodesRowIsReadOnlyWhateverNodeTheOpenerGave)
{
    // Row 2 belongs to the other node, so neither the own node nor zero from the opener may unlock
    // a command.
    for (long node : {m_nOwnNode, m_nOtherNode, 0L}) {
        SCOPED_TRACE(node);
        Param().SetCurNode(node);
        CZkouskyForm* form = OpenForm(u"nZkousky = 2"_s);
        ASSERT_EQ(form->GetCurrentKey(), 2);
        EXPECT_FALSE(form->IsCommandEnabled(kCmdBeginEdit));
        EXPECT_FALSE(form->IsCommandEnabled(kCmdDelete));
        EXPECT_FALSE(form->IsCommandEnabled(kCmdNew));
    }
}

TEST_P(BaseFormTest, TheFormKeepsItsSnapshotAndTheBindingOfItsProcessorOrSolver)
{
    struct Case
    {
        long processor;
        long solver;
        long rightCode;
        long rightRecord;
    };
    // A solver wins over a processor: 5/8 gives code 12 and record 8, while 5/0 gives 11 and 5.
    // With neither, the code is 9 and the record -1.
    const Case cases[] = {{0, 0, 9, -1}, {5, 0, 11, 5}, {5, 8, 12, 8}, {0, 8, 12, 8}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.processor << "/" << c.solver);
        Param().SetCurNode(m_nOwnNode);
        Param().SetCurZpr(c.processor);
        Param().SetCurRes(c.solver);
        CZkouskyForm* form = OpenForm(u"nZkousky = 1"_s);
        EXPECT_EQ(form->RightCode(), c.rightCode);
        EXPECT_EQ(form->RightRecord(), c.rightRecord);
        EXPECT_EQ(form->GetRecordset()->GetRightCode(), c.rightCode);
        EXPECT_EQ(form->GetRecordset()->GetRightRecord(), c.rightRecord);
        // The initial update emptied the context for the next view.
        EXPECT_EQ(Param().GetCurZpr(), 0);
        EXPECT_EQ(Param().GetCurRes(), 0);
        EXPECT_EQ(Param().GetCurNode(), 0);
    }
}

TEST_P(BaseFormTest, APendingNodeServesOneOpenAndTheVariantFollowsTheFormsNodeRole)
{
    CNodeRecorder recorder;
    CZyrDocManager* previous = ZyrGetDocManager();
    ZyrSetDocManager(&recorder);
    Param().SetCurNode(m_nOtherNode);
    CZkouskyForm* form = OpenForm(u"nZkousky = 2"_s);
    // The first open uses this node up and the second falls back to the form's own. The variant
    // ignores it: 1513 becomes 1681 both times, and 1700 stays.
    form->m_nNextNode = m_nOwnNode;
    form->OpenDocument(1513, nullptr);
    form->OpenDocument(1513, nullptr);
    form->OpenDocument(1700, nullptr);
    ZyrSetDocManager(previous);
    // The other node has designation 2: a QMT node.
    const std::vector<std::pair<int, long>> expected = {{1681, m_nOwnNode}, {1681, m_nOtherNode}, {1700, m_nOtherNode}};
    EXPECT_EQ(recorder.m_opened, expected);
}

ZYR_INSTANTIATE_DATABASE_TESTS(BaseFormTest);

} // namespace
