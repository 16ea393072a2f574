#include "app/QelMainTreeContent.h"
#include "app/ZyrClientDocManager.h"
#include "app/ZyrMultiDocTemplate.h"
#include "app/ZyrTemplateFrame.h"
#include "app/tests/AppTestSupport.h"
#include "framework/ui/testkit/FindChildOfClass.h"
#include "product/core/QelParam.h"
#include "product/core/QelTreeItemIds.h"
#include "stock/records/view/EvidInventSkupForm.h"
#include "stock/records/view/EvidInventSkupList.h"
#include "stock/records/view/EvidSkladyForm.h"
#include "stock/records/view/EvidSkladyList.h"

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// The record stores and the inventory groups as a user opens them: from their main-tree items.
class RecordStoreTreeTest : public AppDatabaseTest
{
protected:
    void SetUp() override
    {
        AppDatabaseTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_NE(Start(), nullptr);
    }
    CZyrClientDocManager& Manager() { return *dynamic_cast<CZyrClientDocManager*>(ZyrGetDocManager()); }
    // The template of the item, opened on the own node; its frame, null when none opened.
    CZyrTemplateFrame* OpenItem(long item, int expectedTemplate)
    {
        const int templateId = CQelMainTreeContent::GetItemTemplate(item);
        EXPECT_EQ(templateId, expectedTemplate);
        QelGetParam()->SetCurNode(QelGetParam()->GetOwnNode());
        if (!Manager().OpenTemplate(templateId, nullptr))
            return nullptr;
        m_nOpened = templateId;
        return Manager().FindTemplate(templateId)->FindOpenFrame();
    }
    void TearDown() override
    {
        if (!IsSkipped() && ZyrGetDocManager() && m_nOpened)
            delete Manager().FindTemplate(m_nOpened)->FindOpenFrame();
        AppDatabaseTest::TearDown();
    }

    int m_nOpened = 0;
};

TEST_P(RecordStoreTreeTest, TheStoresItemOpensTheStoreFormAboveItsList)
{
    CZyrTemplateFrame* frame = OpenItem(kItemEvidencniSklady, kTplEvidSkladyForm);
    ASSERT_NE(frame, nullptr);
    EXPECT_NE(FindChildOfClass<CEvidSkladyForm>(frame), nullptr);
    EXPECT_NE(FindChildOfClass<CEvidSkladyList>(frame), nullptr);
}

TEST_P(RecordStoreTreeTest, TheGroupsItemOpensTheGroupFormAboveItsList)
{
    CZyrTemplateFrame* frame = OpenItem(kItemInventurniSkupiny, kTplEvidInventSkupForm);
    ASSERT_NE(frame, nullptr);
    EXPECT_NE(FindChildOfClass<CEvidInventSkupForm>(frame), nullptr);
    EXPECT_NE(FindChildOfClass<CEvidInventSkupList>(frame), nullptr);
}

ZYR_INSTANTIATE_DATABASE_TESTS(RecordStoreTreeTest);

} // namespace ZYR_UNITY_ID
} // namespace
