/*
 * Checks the lists that group means resources by catalogue item: which sum columns they show, what
 * they add up, and which filter a group row hands on when its detail is opened. SetUp inserts
 * units, a store, items and resources; OpenList sets node and kind in the context, opens the list
 * and loads its rows. The edition and the current store are read from shared state, so each test
 * sets them before it opens a list. COpenRecorder stands in as document manager and keeps the
 * filters of the requests instead of opening anything.
 */
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/docview/ZyrCommandTarget.h"
#include "framework/ui/testkit/OpenInFrame.h"
#include "product/core/ids/QelTemplateIds.h"
#include "product/core/testkit/ShellAppTestSupport.h"
#include "product/entity/testkit/EntityBaseTestSupport.h"
#include "registers/resources/RsAnZdroje.h"
#include "registers/resources/RsProstr.h"
#include "registers/resources/view/ResourcesTemplateIds.h"
#include "registers/resources/view/means/ZdrojeProstrList.h"
#include "registers/resources/view/tests/ListColumn.h"
#include "registers/resources/view/tests/RecordedOpens.h"

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

using L = CZdrojeProstrList;

// Three catalogue items: "Deka" in "ks" with two resources, "Kbelík O'Neil" in "ks", and an item
// without a name or unit; one "Deka" resource lies in the store 7.
class MeansSumListViewTest : public EntityBaseTest
{
protected:
    void SetUp() override
    {
        EntityBaseTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        const QString node = QString::number(m_nOwnNode);
        const QString type = QString::number(TypeKey(CRsProstr::kDefaultTypeGuid));
        Db().ExecuteSQL(
            u"INSERT INTO MJ (nMJ, gMJ, nUzlu, IdeMJ, JeZruseno) VALUES (5, 'G-MJ-5', %1, 'ks', 'N')"_s.arg(node));
        Db().ExecuteSQL(u"INSERT INTO Sklady (nSkladu, gSkladu, nUzlu, IdeSkladu, NazSkladu) VALUES "
                        "(7, 'G-SK-7', %1, 'S7', 'Sklad 7')"_s.arg(node));
        // The doubled quote is SQL's escape for the one in "O'Neil". Item 22 has neither name nor
        // unit, so its group row has to be matched with IS NULL.
        Db().ExecuteSQL(u"INSERT INTO Prostr (nProstr, gProstr, nUzlu, NazProstr, nTypuProstr, nMJ) VALUES "
                        "(20, 'G-P-20', %1, 'Deka', %2, 5), (21, 'G-P-21', %1, 'Kbelík O''Neil', %2, 5), "
                        "(22, 'G-P-22', %1, NULL, %2, NULL)"_s.arg(node, type));
        // The two "Deka" resources give the sums to expect: MnoUct 2 + 1 = 3 and CenUctCelk 100 +
        // 50 = 150. Only resource 10 has a store.
        Db().ExecuteSQL(
            u"INSERT INTO AnZdroje (nAnZdroje, gAnZdroje, nUzlu, KodTypu, IdeAnZdroje, NazAnZdroje, nProstr, "
            "nSkladu, MnoStav, MnoUct, CenUctCelk) VALUES (10, 'G-A-10', %1, 1, 'P1', 'Deky', 20, 7, 3, 2, 100), "
            "(11, 'G-A-11', %1, 1, 'P2', 'Deky 2', 20, NULL, 4, 1, 50), "
            "(12, 'G-A-12', %1, 1, 'P3', 'Kbelíky', 21, NULL, 1, 1, 10), "
            "(13, 'G-A-13', %1, 1, 'P4', 'Bez názvu', 22, NULL, 2, 2, 0)"_s.arg(node));
    }
    // Recordset and template are the same for every list class; the class and the kind make the
    // difference. Rows are loaded here so that GetRowCount and SelectRow work on the whole list. A
    // failed open is returned as null.
    template <typename List = CZdrojeProstrList> List* OpenList(long kind = 0)
    {
        Param().SetCurNode(m_nOwnNode);
        Param().SetOverviewKind(kind);
        auto* list = OpenInFrame<CRsAnZdrojeProstr>(m_frames, new List, kTplZdrojeProstrList, QString());
        if (list)
            list->LoadAllRows();
        return list;
    }
};

TEST_P(MeansSumListViewTest, TheSumColumnsFollowTheKindAndTheEdition)
{
    const QString quantities = u"Mno akt.|Mno akt. pož.|Cena akt.|Mno k dod.|Mno dod. pož.|Mno dod. sml.|Mno nezaj.|"
                               "Mno účetní|Cena účetní|Rozdíl mno|Rozdíl cen"_s;
    // The edition has to be in place before the list opens, as the expected columns depend on it:
    // two sums under "TPKV", eleven under the edition with an empty name.
    m_shell.m_pEdition = std::make_unique<CTestProductVersion>(u"TPKV"_s);
    auto* tpkv = OpenList<CZdrojeProstrSumnpList>();
    ASSERT_TRUE(tpkv) << m_boxes.m_texts.join(u'|').toStdString();
    EXPECT_EQ(tpkv->GetColumnCaptions(),
              (QStringList{u"Název prostředku"_s, u"MJ"_s, u"Mno účetní"_s, u"Cena účetní"_s}));
    // One row per name and unit, the sums over its resources.
    EXPECT_EQ(ListColumnTexts(tpkv, "NazProstr"), (QStringList{QString(), u"Deka"_s, u"Kbelík O'Neil"_s}));
    // Index 1 is "Deka", because the group without a name sorts first.
    EXPECT_EQ(ListColumnTexts(tpkv, "sum(MnoUct)").at(1).toDouble(), 3.0);
    // The sum of the prices is an amount in crowns: its hellers show, with the edition's decimal comma.
    EXPECT_EQ(ListColumnTexts(tpkv, "sum(CenUctCelk)").at(1), u"150,00"_s);

    m_shell.m_pEdition = std::make_unique<CTestProductVersion>(QString());
    auto* byName = OpenList<CZdrojeProstrSumnpList>();
    auto* byMark = OpenList<CZdrojeProstrSumurList>();
    // This layout is chosen by the kind on the default list class, while the two above have
    // classes of their own.
    auto* byNomen = OpenList(L::kOverviewSumNomen);
    ASSERT_TRUE(byName && byMark && byNomen) << m_boxes.m_texts.join(u'|').toStdString();
    // The first two captions are skipped, leaving just the sums to compare.
    EXPECT_EQ(byName->GetColumnCaptions().mid(2).join(u'|'), quantities);
    EXPECT_EQ(byMark->GetColumnCaptions().mid(2).join(u'|'), quantities);
    EXPECT_EQ(byName->GetColumnWidthByName(u"sum(MnoUct)"_s), 85);
    EXPECT_EQ(byMark->GetColumnWidthByName(u"sum(MnoUct)"_s), 65);
    EXPECT_EQ(byNomen->GetColumnCaptions(),
              (QStringList{u"Ident. nomen."_s, u"Název nomenklatury"_s, u"MJ"_s, u"Mno účetní"_s, u"Cena účetní"_s}));
    EXPECT_EQ(byNomen->GetColumnWidthByName(u"MJ.IdeMJ"_s), 50);
    EXPECT_EQ(byNomen->GetColumnWidthByName(u"sum(CenUctCelk)"_s), 110);
}

// Three detail commands are sent and their filters compared: a group within store 7, then the
// nameless group and the quoted name without a store.
TEST_P(MeansSumListViewTest, AGroupRowOpensItsAccountingItemsWithTheListFilterAndTheUnit)
{
    // The previous document manager comes back when the recorder goes out of scope, also when an
    // assertion ends the test early.
    COpenRecorder recorder;
    Param().SetCurSklad(7);
    auto* ofStore = OpenList<CZdrojeProstrSumnpList>();
    ASSERT_TRUE(ofStore) << m_boxes.m_texts.join(u'|').toStdString();
    // Only resource 10 lies in store 7, so the store leaves a single group, "Deka".
    ASSERT_EQ(ofStore->GetRowCount(), 1);
    ofStore->SelectRow(0);
    ASSERT_TRUE(ofStore->CanOpenDetail());
    ZyrSendCommand(ofStore, kCmdDetail);

    // Zero takes the store out of the context, and the later filters carry the node condition
    // alone.
    Param().SetCurSklad(0);
    auto* all = OpenList<CZdrojeProstrSumnpList>();
    ASSERT_TRUE(all);
    for (const int row : {0, 2}) {
        all->SelectRow(row);
        ZyrSendCommand(all, kCmdDetail);
    }
    // The count is asserted first because the lines below index into the recorded entries.
    ASSERT_EQ(Filters(recorder).size(), 3);
    EXPECT_EQ(recorder.m_opened[0].templateId, kTplEvidUctList);
    // The list's filter, its node condition included, goes in parentheses.
    const QString node = u"(AnZdroje.nUzlu=%1 OR AnZdroje.nUzlu IS NULL)"_s.arg(m_nOwnNode);
    // The filter with a store already has an outer pair of parentheses, hence two pairs here. The
    // wrapping matters because AND binds tighter than OR in SQL: an OR left bare in the list's
    // filter would escape the name and unit conditions.
    EXPECT_EQ(Filters(recorder)[0],
              u"NazProstr = 'Deka' AND ((%1 AND Sklady.nSkladu=7)) AND MJ.IdeMJ = 'ks'"_s.arg(node));
    EXPECT_EQ(Filters(recorder)[1], u"NazProstr IS NULL AND (%1) AND MJ.IdeMJ IS NULL"_s.arg(node));
    // The quote in the name must be doubled again in the filter, or the SQL text would end at "O".
    EXPECT_EQ(Filters(recorder)[2], u"NazProstr = 'Kbelík O''Neil' AND (%1) AND MJ.IdeMJ = 'ks'"_s.arg(node));
}

ZYR_INSTANTIATE_DATABASE_TESTS(MeansSumListViewTest);

} // namespace ZYR_UNITY_ID
} // namespace
