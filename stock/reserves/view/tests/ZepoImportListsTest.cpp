/*
 * Checks the two Zepo import lists, states and materials, and above all the filter a row passes to
 * the view opened by its detail command. SetUp inserts reference means, materials, a store and
 * states, some with null links. DetailFilters opens a list, sends the detail command row by row
 * and returns the recorded filters. The tests compare these with exact SQL text and read the
 * columns of the list they created.
 */
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "product/entity/QelParamCreate.h"
#include "product/entity/testkit/EntityBaseTestSupport.h"
#include "product/entity/testkit/OpenRecorder.h"
#include "registers/resources/view/tests/ListColumn.h"
#include "stock/reserves/view/ZepoImportMatList.h"
#include "stock/reserves/view/ZepoImportStavyList.h"
#include "stock/view/StockModule.h"
#include "stock/view/StockTemplateIds.h"

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// Four states in the sheet's order: group 1 ("u") of "Deka" in store S1, group 0 of "Stan O'Neil",
// no group, and group 1 of a material without reference means.
class ZepoImportListsTest : public EntityBaseTest
{
protected:
    void SetUp() override
    {
        EntityBaseTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        QelRegisterStockModule();
        // Rows come before those that refer to them, ending with ZepoStav, which names materials
        // 10 to 12 and store state 30. The states are written as 43, 40, 42, 41, so the expected
        // order 1 to 4 cannot come from the order of insertion. The loop variable is a copy
        // because replace changes it.
        for (QString sql : {
                 u"INSERT INTO ZepoProstr (nZepoProstr, gZepoProstr, nUzlu, NazProstr) VALUES "
                 "(1, 'G-P-1', #, 'Deka'), (2, 'G-P-2', #, 'Stan O''Neil')"_s,
                 u"INSERT INTO ZepoMat (nZepoMat, gZepoMat, nUzlu, nZepoProstr, NazProstr, IdeMJ, CenIndex) VALUES "
                 "(10, 'G-M-10', #, 1, 'DEKA', 'ks', 3), (11, 'G-M-11', #, 2, 'Stan', 'ks', NULL), "
                 "(12, 'G-M-12', #, NULL, 'Bez', 'kg', 0)"_s,
                 u"INSERT INTO ZepoEvidSklady (nZepoEvidSkladu, gZepoEvidSkladu, nUzlu, IdeEvidSkladu, IdeRezortu) "
                 "VALUES (20, 'G-E-20', #, 'S1', 'R1')"_s,
                 u"INSERT INTO ZepoStavSklady (nZepoStavSkladu, gZepoStavSkladu, nUzlu, nZepoEvidSkladu) VALUES "
                 "(30, 'G-SS-30', #, 20)"_s,
                 u"INSERT INTO ZepoStav (nZepoStav, gZepoStav, nUzlu, PorZepo, nZepoMat, nZepoStavSkladu, MnoUct, "
                 "CenJedn, KodUctSkup) VALUES (43, 'G-S-43', #, 4, 12, 30, '1', '2', 1), "
                 "(40, 'G-S-40', #, 1, 10, 30, '12.50', '3.1', 1), (42, 'G-S-42', #, 3, 10, NULL, '1', '1', NULL), "
                 "(41, 'G-S-41', #, 2, 11, 30, '2', '5', 0)"_s,
             })
            Db().ExecuteSQL(sql.replace(u'#', QString::number(m_nOwnNode)));
        Param().SetCurNode(m_nOwnNode);
    }
    // The filter each row of the list hands to its detail, in the list's order.
    template <typename Rs, typename List> QStringList DetailFilters(List* list, int templateId, int detailId)
    {
        COpenRecorder recorder;
        list = OpenView<Rs>(list, templateId);
        EXPECT_NE(list, nullptr);
        // EXPECT_NE does not leave the function, so the null case returns here; the empty result
        // then also fails the caller's comparison.
        if (!list)
            return {};
        EXPECT_FALSE(list->CanDelete());
        EXPECT_FALSE(list->CanAddNew());
        // One command per row, so the returned filters match the rows by position, and a row that
        // opened nothing would make the result too short.
        for (int row = 0; row < list->GetRowCount(); ++row) {
            list->SelectRow(row);
            ZyrSendCommand(list, kCmdDetail);
        }
        QStringList filters;
        for (const auto& opened : recorder.m_opened) {
            EXPECT_EQ(opened.templateId, detailId);
            const auto* request = opened.RequestAs<CQelParamCreate>();
            EXPECT_TRUE(request && request->m_bSearchResult) << "all nodes";
            filters << opened.Filter();
        }
        return filters;
    }
};

TEST_P(ZepoImportListsTest, TheStatesListInSheetOrderAndOpenTheAccountingItemsOfTheirGroupStoreMeansAndIndex)
{
    auto* list = new CZepoImportStavyList;
    const QStringList filters = DetailFilters<CRsZepoStav>(list, kTplZepoImportStavyList, kTplEvidUctList);
    // Takes three captions in a row starting at "Poř.", so a column moved or put between them
    // fails the comparison.
    EXPECT_EQ(list->GetColumnCaptions().mid(list->GetColumnCaptions().indexOf(u"Poř."_s), 3),
              (QStringList{u"Poř."_s, u"Účetní skupina Zepo"_s, u"Ident. evid. skladu Zepo"_s}));
    EXPECT_EQ(ListColumnTexts(list, "ZepoStav.PorZepo"), (QStringList{u"1"_s, u"2"_s, u"3"_s, u"4"_s}));
    EXPECT_EQ(ListColumnTexts(list, "varKodUctSkup"), (QStringList{u"u"_s, u"-"_s, QString(), u"u"_s}));
    // The name comes from the reference means, not from the material: state 1 shows "Deka" where
    // material 10 itself says 'DEKA'. State 4 has a material without reference means and keeps its
    // row with an empty cell.
    EXPECT_EQ(ListColumnTexts(list, "ZepoProstr.NazProstr"),
              (QStringList{u"Deka"_s, u"Stan O'Neil"_s, u"Deka"_s, QString()}));
    // Null is treated in two ways. State 3 has no group and gets no group condition at all, while
    // its missing store becomes IS NULL; likewise a null CenIndex gives IS NULL but 0 gives "= 0".
    // The text is compared exactly, including the blank after IS NULL and the doubled quote in
    // O''Neil.
    EXPECT_EQ(filters, (QStringList{u"EvidInventSkup.KodUctSkup = 1 AND EvidSklady.IdeEvidSkladu = 'S1' AND "
                                    "Prostr.NazProstr = 'Deka' AND AnZdroje.CenIndex = 3"_s,
                                    u"EvidInventSkup.KodUctSkup = 0 AND EvidSklady.IdeEvidSkladu = 'S1' AND "
                                    "Prostr.NazProstr = 'Stan O''Neil' AND AnZdroje.CenIndex IS NULL "_s,
                                    u"EvidSklady.IdeEvidSkladu IS NULL  AND Prostr.NazProstr = 'Deka' AND "
                                    "AnZdroje.CenIndex = 3"_s,
                                    u"EvidInventSkup.KodUctSkup = 1 AND EvidSklady.IdeEvidSkladu = 'S1' AND "
                                    "Prostr.NazProstr IS NULL  AND AnZdroje.CenIndex = 0"_s}));
    if (qEnvironmentVariableIsSet("ZYR_SCREENSHOTS"))
        list->window()->grab().save(qEnvironmentVariable("ZYR_SCREENSHOTS") + u"/ZepoImportStavyList.png"_s);
}

TEST_P(ZepoImportListsTest, TheMaterialsOpenTheCatalogueOfTheirReferenceMeans)
{
    auto* list = new CZepoImportMatList;
    const QStringList filters = DetailFilters<CRsZepoMat>(list, kTplZepoImportMatList, kTplProstrList);
    // Ordered by the material's own name, not by key: the rows are 12, 10 and 11.
    EXPECT_EQ(ListColumnTexts(list, "ZepoMat.NazProstr"), (QStringList{u"Bez"_s, u"DEKA"_s, u"Stan"_s}));
    // The filter takes the reference name, so "DEKA" searches for 'Deka' and "Stan" for 'Stan
    // O''Neil'. Material 12 has no reference means and asks for IS NULL instead of its own name
    // 'Bez'.
    EXPECT_EQ(filters, (QStringList{u"Prostr.NazProstr IS NULL "_s, u"Prostr.NazProstr = 'Deka'"_s,
                                    u"Prostr.NazProstr = 'Stan O''Neil'"_s}));
}

ZYR_INSTANTIATE_DATABASE_TESTS(ZepoImportListsTest);

} // namespace ZYR_UNITY_ID
} // namespace
