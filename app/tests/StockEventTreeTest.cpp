#include "app/QelMainTreeContent.h"
#include "app/ZyrClientDocManager.h"
#include "app/ZyrMultiDocTemplate.h"
#include "app/ZyrTemplateFrame.h"
#include "app/tests/AppTestSupport.h"
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/testkit/FindChildOfClass.h"
#include "product/core/QelParam.h"
#include "stock/records/view/EvidUdalForm.h"
#include "stock/records/view/EvidUdalList.h"
#include "stock/view/StockTemplateIds.h"
#include "stock/view/StockTreeItemIds.h"

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// The stock events as a user opens them: from their main-tree item.
class StockEventTreeTest : public AppStartedTest
{
protected:
};

// The item opens the list of the events, and New in the list opens the form of a new event.
TEST_P(StockEventTreeTest, TheItemOpensTheEventsListAndItsNewTheNewEventsForm)
{
    const int templateId = CQelMainTreeContent::GetItemTemplate(kItemKrizoveSituace);
    ASSERT_EQ(templateId, kTplEvidUdalList);
    QelGetParam()->SetCurNode(QelGetParam()->GetOwnNode());
    ASSERT_TRUE(Manager().OpenTemplate(templateId, nullptr));
    CZyrTemplateFrame* frame = Manager().FindTemplate(templateId)->FindOpenFrame();
    ASSERT_NE(frame, nullptr);
    auto* list = FindChildOfClass<CEvidUdalList>(frame);
    ASSERT_NE(list, nullptr);
    ZyrSendCommand(list, kCmdNew);
    CZyrTemplateFrame* added = Manager().FindTemplate(kTplEvidUdalFormAdd)->FindOpenFrame();
    ASSERT_NE(added, nullptr);
    auto* form = FindChildOfClass<CEvidUdalFormAdd>(added);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->GetState(), CZyrRecordView::kNew);
}

ZYR_INSTANTIATE_DATABASE_TESTS(StockEventTreeTest);

} // namespace ZYR_UNITY_ID
} // namespace
