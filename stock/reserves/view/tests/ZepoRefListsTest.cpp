/*
 * Opens the lists of the reference register over rows inserted by each test and compares whole
 * columns as texts, from the top row down. SetUp only registers the stock module and sets the
 * current node; Exec fills in the own node for the rows. The last test also selects rows and sends
 * the two detail commands, and a COpenRecorder catches what they ask to open.
 */
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "product/entity/QelParamCreate.h"
#include "product/entity/testkit/EntityBaseTestSupport.h"
#include "product/entity/testkit/OpenRecorder.h"
#include "registers/resources/view/tests/ListColumn.h"
#include "stock/reserves/view/ZepoRefEvidSkladyList.h"
#include "stock/reserves/view/ZepoRefMatList.h"
#include "stock/reserves/view/ZepoRefUzlyProstrList.h"
#include "stock/view/StockModule.h"
#include "stock/view/StockTemplateIds.h"

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

class ZepoRefListsTest : public EntityBaseTest
{
protected:
    void SetUp() override
    {
        EntityBaseTest::SetUp();
        // Without this check a skipped or failed base SetUp would still go on to the steps below.
        if (IsSkipped() || HasFatalFailure())
            return;
        QelRegisterStockModule();
        Param().SetCurNode(m_nOwnNode);
    }
    // Takes the statement by value, since replace changes it in place; each # becomes the number
    // of the own node.
    void Exec(QString sql) { Db().ExecuteSQL(sql.replace(u'#', QString::number(m_nOwnNode))); }
};

TEST_P(ZepoRefListsTest, TheReferenceStoresListNewestIdentifiersFirstWithTheMarkAndTheCustodian)
{
    // The keys follow A10, C30, B20, so neither the order of insertion nor that of the keys gives
    // the expected C30, B20, A10. Store C30 has no gUzlu and shows an empty custodian, yet stays
    // in the list.
    Exec(u"INSERT INTO ZepoEvidSklady (nZepoEvidSkladu, gZepoEvidSkladu, nUzlu, IdeEvidSkladu, JeRucne, gUzlu) "
         "VALUES (1, 'G-E-1', #, 'A10', 'A', '{cizi}'), (2, 'G-E-2', #, 'C30', NULL, NULL), "
         "(3, 'G-E-3', #, 'B20', NULL, '{cizi}')"_s);
    auto* list = OpenView<CRsZepoEvidSklady>(new CZepoRefEvidSkladyList, kTplZepoRefEvidSkladyList);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(ListColumnTexts(list, "ZepoEvidSklady.IdeEvidSkladu"), (QStringList{u"C30"_s, u"B20"_s, u"A10"_s}));
    EXPECT_EQ(ListColumnTexts(list, "ZepoEvidSklady.JeRucne"), (QStringList{QString(), QString(), u"A"_s}));
    EXPECT_EQ(ListColumnTexts(list, "Uzle.NazUzlu"), (QStringList{QString(), u"Cizí uzel"_s, u"Cizí uzel"_s}));
    EXPECT_EQ(ListColumnHeads(list, {"ZepoEvidSklady.JeRucne", "Uzle.NazUzlu"}),
              (QStringList{u"Ručně? 55"_s, u"Název uzlu ochraňovatele 500"_s}));
}

// The coefficients, kept as plain texts, show as every decimal does, with the comma; where the register's text differs
// from the reference's, the material is flagged, however alike they show.
TEST_P(ZepoRefListsTest, TheMaterialsShowBothSidesAndWhereTheyDifferButTakeNoNewRow)
{
    Exec(u"INSERT INTO ZepoProstr (nZepoProstr, gZepoProstr, nUzlu, NazProstr, IdeMJ, KoefMJMan) VALUES "
         "(1, 'G-P-1', #, 'Deka', 'ks', '12.7000')"_s);
    // Material 10 differs from its means only in the name, and material 11 only in the coefficient
    // text, 12.7 against 12.7000. Each is therefore starred in one column and blank in the other,
    // although both coefficients show as 12,7.
    Exec(u"INSERT INTO ZepoMat (nZepoMat, gZepoMat, nUzlu, nZepoProstr, NazProstr, IdeMJ, KoefMJMan) VALUES "
         "(10, 'G-M-10', #, 1, 'A Deka', 'ks', '12.7000'), (11, 'G-M-11', #, 1, 'Deka', 'ks', '12.7')"_s);
    auto* list = OpenView<CRsZepoMat>(new CZepoRefMatList, kTplZepoRefMatList);
    ASSERT_NE(list, nullptr);
    EXPECT_FALSE(list->CanAddNew());
    EXPECT_EQ(ListColumnTexts(list, "varJeRozdilNaz"), (QStringList{u"*"_s, QString()}));
    EXPECT_EQ(ListColumnTexts(list, "varJeRozdilJiny"), (QStringList{QString(), u"*"_s}));
    EXPECT_EQ(ListColumnTexts(list, "ZepoProstr.IdeMJ"), (QStringList{u"ks"_s, u"ks"_s}));
    EXPECT_EQ(ListColumnTexts(list, "ZepoProstr.KoefMJMan"), (QStringList{u"12,7"_s, u"12,7"_s}));
    EXPECT_EQ(ListColumnTexts(list, "ZepoMat.KoefMJMan"), (QStringList{u"12,7"_s, u"12,7"_s}));
}

// Three pairs: both sides, no custodian means, and no reference means.
TEST_P(ZepoRefListsTest, ACustodiansPairOpensItsReferenceMeansOrTheCustodiansOwnMeansInItsContext)
{
    Exec(u"INSERT INTO ZepoProstr (nZepoProstr, gZepoProstr, nUzlu, NazProstr) VALUES "
         "(1, 'G-P-1', #, 'Kbelík O''Neil')"_s);
    // This means belongs to the other node, so the number goes in through arg instead of Exec,
    // which would put in the own node.
    Db().ExecuteSQL(u"INSERT INTO Prostr (nProstr, gProstr, nUzlu, NazProstr) VALUES "
                    "(5, 'G-PR-5', %1, 'Kýbl O''Neil')"_s.arg(m_nOtherNode));
    Exec(u"INSERT INTO ZepoProstrSpar (nZepoProstrSpar, gZepoProstrSpar, nUzlu, gUzluSpar, NazProstr, "
         "nZepoProstr, gProstr) VALUES (20, 'G-S-20', #, '{cizi}', 'a', 1, 'G-PR-5'), "
         "(21, 'G-S-21', #, '{cizi}', 'b', 1, NULL), (22, 'G-S-22', #, '{cizi}', 'c', NULL, 'G-PR-5')"_s);
    COpenRecorder recorder;
    auto* list = OpenView<CRsZepoProstrSpar>(new CZepoRefUzlyProstrList, kTplZepoRefUzlyProstrList);
    ASSERT_NE(list, nullptr);
    EXPECT_FALSE(list->CanDelete());
    EXPECT_FALSE(list->CanAddNew());
    ASSERT_EQ(list->GetRowCount(), 3);
    // The list shows the name with a single apostrophe; the filters checked further down carry it
    // doubled, as an SQL literal needs.
    EXPECT_EQ(ListColumnTexts(list, "Prostr.NazProstr"), (QStringList{u"Kýbl O'Neil"_s, QString(), u"Kýbl O'Neil"_s}));

    // Rows 0, 1 and 2 are the pairs a, b and c. Pair b lacks gProstr and so has no second detail;
    // pair c lacks nZepoProstr and so has no first one.
    list->SelectRow(1);
    EXPECT_FALSE(list->CanOpenSecondDetail()) << "no custodian means";
    list->SelectRow(2);
    EXPECT_FALSE(list->CanOpenDetail()) << "no reference means";
    // The command is sent although the detail is not available, to check that it opens nothing.
    ZyrSendCommand(list, kCmdDetail);
    EXPECT_TRUE(recorder.m_opened.empty());

    list->SelectRow(0);
    ASSERT_TRUE(list->CanOpenDetail());
    ZyrSendCommand(list, kCmdDetail);
    ASSERT_TRUE(list->CanOpenSecondDetail());
    ZyrSendCommand(list, CBaseList::kCmdOpenSecondDetail);
    // The entries are read by index below: the reference means was opened first, the custodian's
    // own second.
    ASSERT_EQ(recorder.m_opened.size(), 2);
    EXPECT_EQ(recorder.m_opened[0].templateId, kTplZepoRefProstrForm);
    EXPECT_EQ(recorder.m_opened[0].Filter(), u"ZepoProstr.NazProstr = 'Kbelík O''Neil'"_s);
    EXPECT_EQ(recorder.m_opened[1].templateId, kTplProstrForm);
    EXPECT_EQ(recorder.m_opened[1].Filter(), u"Prostr.NazProstr = 'Kýbl O''Neil'"_s);
    const auto* request = recorder.m_opened[1].RequestAs<CQelParamCreate>();
    EXPECT_TRUE(request && request->m_bSearchResult);
    // Opening the custodian's own means has moved the current node from the own node, set in
    // SetUp, to the node that owns the means.
    EXPECT_EQ(Param().GetCurNode(), m_nOtherNode);
}

ZYR_INSTANTIATE_DATABASE_TESTS(ZepoRefListsTest);

} // namespace ZYR_UNITY_ID
} // namespace
