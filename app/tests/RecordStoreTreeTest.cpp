#include "app/QelMainTreeContent.h"
#include "app/ZyrClientDocManager.h"
#include "app/ZyrMultiDocTemplate.h"
#include "app/ZyrTemplateFrame.h"
#include "app/tests/AppTestSupport.h"
#include "framework/ui/testkit/FindChildOfClass.h"
#include "product/core/QelClientVersion.h"
#include "product/core/QelParam.h"
#include "product/core/QelShellApp.h"
#include "product/core/QelTreeItemIds.h"
#include "stock/records/view/EvidInventSkupForm.h"
#include "stock/records/view/EvidInventSkupList.h"
#include "stock/records/view/EvidSkladyForm.h"
#include "stock/records/view/EvidSkladyList.h"
#include "stock/records/view/EvidUctList.h"
#include "stock/view/StockTemplateIds.h"

#include <QTreeWidgetItem>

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

TEST_P(RecordStoreTreeTest, AKindsItemListsTheYearsOfTheNodesDocumentsNewestFirst)
{
    const long own = QelGetParam()->GetOwnNode();
    Exec(u"INSERT INTO Uzle (nUzlu, gUzlu, NazUzlu) VALUES (%1, 'G-UZ-OTHER', 'Cizí uzel')"_s.arg(own + 1));
    // Receipts of 2024, 2026 and 2024; an issue of 2025; another node's receipt of 2023.
    Exec(u"INSERT INTO EvidDokl (nEvidDokl, gEvidDokl, nUzlu, KodEvidDokl, IdeEvidDokl, DatEvidDokl) VALUES "
         "(500, 'G-ED-500', %1, 0, '001', '2024-03-01 00:00:00'), (501, 'G-ED-501', %1, 0, '002', "
         "'2026-01-15 00:00:00'), (502, 'G-ED-502', %1, 0, '003', '2024-11-30 00:00:00'), "
         "(503, 'G-ED-503', %1, 1, '001', '2025-05-05 00:00:00'), (504, 'G-ED-504', %2, 0, '001', "
         "'2023-02-02 00:00:00')"_s.arg(own)
             .arg(own + 1));
    const auto years = [own](long kindItem) {
        CQelMainTreeContent content(*QelGetShellApp()->GetAppVersion());
        QTreeWidgetItem root;
        QTreeWidgetItem* kind = QelAddTreeItem(&root, u"Doklady"_s, kTreeRegister, kindItem);
        content.AddStockYearItems(kind, QString::number(own));
        QStringList texts;
        for (int i = 0; i < kind->childCount(); ++i)
            texts << kind->child(i)->text(0);
        return texts;
    };
    EXPECT_EQ(years(kItemPrijmy), QStringList({u"2026"_s, u"2024"_s}));
    EXPECT_EQ(years(kItemVydeje), QStringList({u"2025"_s}));
    EXPECT_EQ(years(kItemPrevody), QStringList());
}

// The accounting items' tree items open the list of their node kind, which leaves out the cards
// that nothing is accounted on.
TEST_P(RecordStoreTreeTest, TheAccountingItemsItemsOpenTheirListsWithoutEmptyCards)
{
    const QString own = QString::number(QelGetParam()->GetOwnNode());
    Db().ExecuteSQL(
        u"INSERT INTO AnZdroje (nAnZdroje, gAnZdroje, nUzlu, KodTypu, IdeAnZdroje, NazAnZdroje, MnoUct) "
        "VALUES (30, 'G-A-30', %1, 1, 'R1', 'Deky', 3), (31, 'G-A-31', %1, 1, 'R0', 'Stany', 0)"_s.arg(own));
    for (const auto& [item, templateId] :
         {std::pair{kItemUcetniPolozky, kTplEvidUctList}, std::pair{kItemUcetniPolozkyQmt, kTplEvidUctQmtList}}) {
        SCOPED_TRACE(item);
        if (m_nOpened)
            delete Manager().FindTemplate(m_nOpened)->FindOpenFrame();
        m_nOpened = 0;
        QelGetParam()->SetFromTreeItem({{0, item, u"Účetní položky"_s}});
        CZyrTemplateFrame* frame = OpenItem(item, templateId);
        ASSERT_NE(frame, nullptr);
        auto* list = FindChildOfClass<CEvidUctList>(frame);
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(dynamic_cast<CEvidUctQmtList*>(list) != nullptr, templateId == kTplEvidUctQmtList);
        list->LoadAllRows();
        ASSERT_EQ(list->GetRowCount(), 1);
        EXPECT_EQ(list->GetCellText(0, list->FindColumn(u"IdeAnZdroje"_s)), u"R1"_s);
    }
}

ZYR_INSTANTIATE_DATABASE_TESTS(RecordStoreTreeTest);

} // namespace ZYR_UNITY_ID
} // namespace
