/*
 * Checks the lists that show what the comparison of the custodians' data with the reference data
 * found: the statistics by kind of difference, the lists of the single areas and the list by
 * custodian. The fixture writes a chain of rows, from a group over its kind to a difference, and
 * from there over a pair to the records of both sides. The tests walk that chain through the list
 * commands. COpenRecorder notes each opening with its template, filter and context, and the
 * message boxes tell what could not be opened. Opening a custodian's record moves the current
 * node, so the order of steps matters and some tests set the node again.
 */
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "product/entity/QelCommandRunners.h"
#include "product/entity/QelParamCreate.h"
#include "product/entity/testkit/EntityBaseTestSupport.h"
#include "product/entity/testkit/OpenRecorder.h"
#include "registers/resources/view/tests/ListColumn.h"
#include "stock/reserves/view/ZepoCheckList.h"
#include "stock/reserves/view/ZepoCheckTypeList.h"
#include "stock/view/StockModule.h"
#include "stock/view/StockTemplateIds.h"

#include <functional>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// The fixture and the cases share these texts, because a list finds the area to open by the exact
// name of the group.
const QString kStoresGroup = u"Sklady ochraňovatelů / Sklady referenční"_s;
const QString kStatesGroup = u"Stavy ochraňovatelů / Stavy ZEPO"_s;

// The kinds of differences under their groups, and the differences of the lists' areas.
class ZepoCheckListsTest : public EntityBaseTest
{
protected:
    void SetUp() override
    {
        EntityBaseTest::SetUp();
        // Assertions and skips in the base SetUp leave only that function, so the rows below need
        // this check of their own.
        if (IsSkipped() || HasFatalFailure())
            return;
        QelRegisterStockModule();
        Param().SetCurNode(m_nOwnNode);
        // A row without nTypuVys is a group and the others point at theirs: 9001 at 9000, 9003 at
        // 9002, 9005 at 9004. The name of 9004 is that of 9000 with a blank at the end, so kind
        // 9005 differs from 9001 just by that blank.
        Exec(u"INSERT INTO Typy (nTypu, gTypu, nUzlu, nTypuVys, NazTypu) VALUES "
             "(9000, 'G-T-9000', #, NULL, '"_s +
             kStoresGroup +
             u"'), (9001, 'G-T-9001', #, 9000, 'Chybí sklad'), "
             "(9002, 'G-T-9002', #, NULL, '"_s +
             kStatesGroup +
             u"'), (9003, 'G-T-9003', #, 9002, 'Jiné množství'), "
             "(9004, 'G-T-9004', #, NULL, 'Sklady ochraňovatelů / Sklady referenční '), "
             "(9005, 'G-T-9005', #, 9004, 'Chybí sklad')"_s);
        // The key and PorZepoKont differ on purpose, as with key 1 and number 7, so that a filter
        // built from the wrong one is noticed.
        Exec(u"INSERT INTO ZepoKont (nZepoKont, gZepoKont, nUzlu, PorZepoKont, nTypuKont) VALUES "
             "(1, 'G-K-1', #, 7, 9001), (2, 'G-K-2', #, 8, 9003), (3, 'G-K-3', #, 9, 9005)"_s);
        // Store pairs: one with both sides, one whose store GUID names nothing.
        Exec(u"INSERT INTO ZepoEvidSklady (nZepoEvidSkladu, gZepoEvidSkladu, nUzlu, IdeEvidSkladu) VALUES "
             "(20, 'G-E-20', #, 'S1')"_s);
        // The custodian's store lies on the other node, so it cannot go through Exec, which puts
        // in the own node.
        Db().ExecuteSQL(u"INSERT INTO EvidSklady (nEvidSkladu, gEvidSkladu, nUzlu, IdeEvidSkladu) VALUES "
                        "(30, 'G-ES-30', %1, 'S1')"_s.arg(m_nOtherNode));
        // Pair 10 leads to reference store 20 by key and to the custodian's store 30 by its GUID.
        // Pair 11 has no reference key and a GUID that no store row of this fixture carries.
        Exec(u"INSERT INTO ZepoEvidSkladySpar (nZepoEvidSkladuSpar, gZepoEvidSkladuSpar, nUzlu, gUzluSpar, "
             "nZepoEvidSkladu, gEvidSkladu) VALUES (10, 'G-P-10', #, '{cizi}', 20, 'G-ES-30'), "
             "(11, 'G-P-11', #, '{cizi}', NULL, 'G-NIC')"_s);
        // Account pairs: one with two register states and two stock items, one with neither.
        Exec(u"INSERT INTO ZepoStav (nZepoStav, gZepoStav, nUzlu, PorZepo) VALUES "
             "(40, 'G-S-40', #, 1), (41, 'G-S-41', #, 2)"_s);
        Exec(u"INSERT INTO ZepoUctStavSpar (nZepoUctStavSpar, gZepoUctStavSpar, nUzlu, gUzluSpar, CntZepo, CntZdroje, "
             "MnoUctZepo, MnoUctZdroje, CenCelkZepo, CenCelkZdroje) VALUES "
             "(50, 'G-U-50', #, '{cizi}', 2, 2, '12.5', '10', '125.00', '100.00'), "
             "(51, 'G-U-51', #, '{cizi}', 0, 0, NULL, NULL, NULL, NULL)"_s);
        // Account pair 50 gets its states 40 and 41 and two item GUIDs from rows 60 and 61. Row 62
        // belongs to pair 51 and holds neither side. The apostrophe in one GUID tests the quoting
        // of the filter.
        Exec(u"INSERT INTO ZepoStavSpar (nZepoStavSpar, gZepoStavSpar, nUzlu, nZepoUctStavSpar, nZepoStav, gAnZdroje) "
             "VALUES (60, 'G-SP-60', #, 50, 40, 'G-A'), (61, 'G-SP-61', #, 50, 41, 'G-O''Neil'), "
             "(62, 'G-SP-62', #, 51, NULL, NULL)"_s);
        // Kind 1: three store differences, one of a node the node table does not know; kind 2: two
        // account differences; kind 3, under a group name with a trailing blank: one store difference.
        Exec(u"INSERT INTO ZepoKontSpar (nZepoKontSpar, gZepoKontSpar, nUzlu, PorZepoKontSpar, gUzluSpar, nZepoKont, "
             "nZepoEvidSkladuSpar, nZepoUctStavSpar, KlicSpar) VALUES "
             "(100, 'G-KS-100', #, 1, '{cizi}', 1, 10, NULL, 'S1'), "
             "(101, 'G-KS-101', #, 2, '{cizi}', 1, 11, NULL, 'S2'), "
             "(102, 'G-KS-102', #, 3, '{nikdo}', 1, 10, NULL, 'S1'), "
             "(110, 'G-KS-110', #, 1, '{cizi}', 2, NULL, 50, 'Deka'), "
             "(111, 'G-KS-111', #, 2, '{cizi}', 2, NULL, 51, 'Stan'), "
             "(120, 'G-KS-120', #, 1, '{cizi}', 3, 10, NULL, 'S1')"_s);
    }
    // Replaces every # in the text, so the data written through it must not contain that sign. The
    // text is taken by value because replace changes it in place.
    void Exec(QString sql) { Db().ExecuteSQL(sql.replace(u'#', QString::number(m_nOwnNode))); }
    // Selects the row of the key; false when the list does not show it.
    static bool SelectKey(CZyrListView* list, long key)
    {
        for (int row = 0; row < list->GetRowCount(); ++row)
            if (list->GetRowKey(row) == key) {
                list->SelectRow(row);
                return true;
            }
        return false;
    }
    static QStringList Keys(CZyrListView* list)
    {
        QStringList keys;
        for (int row = 0; row < list->GetRowCount(); ++row)
            keys << QString::number(list->GetRowKey(row));
        // Sorted as text, so that comparisons do not depend on the order of the list. Text order
        // agrees with number order here because the keys compared have three digits each.
        keys.sort();
        return keys;
    }
};

// Only kinds with differences are counted; Enter opens the area list of the kind's group, named
// exactly, and New runs the comparison.
TEST_P(ZepoCheckListsTest, TheStatisticsCountTheDifferencesOfEachKindAndOpenItsArea)
{
    // Takes away the differences of kinds 3 and 2 but leaves the kinds themselves. The single row
    // left is kind 1 with its differences 100, 101 and 102, hence the count of 3. Difference 102
    // counts although its node is unknown.
    Exec(u"DELETE FROM ZepoKontSpar WHERE nZepoKont = 3"_s);
    Exec(u"DELETE FROM ZepoKontSpar WHERE nZepoKont = 2"_s);
    COpenRecorder recorder;
    auto* list = OpenView<CRsZepoKont>(new CZepoCheckTypeList, kTplZepoCheckTypeList);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->GetRowCount(), 1);
    EXPECT_EQ(ListColumnTexts(list, "count(*)"), QStringList{u"3"_s});
    EXPECT_EQ(ListColumnTexts(list, "TypySkup.NazTypu"), QStringList{kStoresGroup});
    EXPECT_EQ(ListColumnTexts(list, "Typy.NazTypu"), QStringList{u"Chybí sklad"_s});
    EXPECT_EQ(ListColumnHeads(list, {"ZepoKont.PorZepoKont", "count(*)"}),
              (QStringList{u"Č. typu chyby 85"_s, u"Počet chyb 80"_s}));
    EXPECT_TRUE(list->CanAddNew());
    ZyrSendCommand(list, kCmdNew);
    ASSERT_EQ(recorder.m_opened.size(), 1);
    // The same 1610 is the command id that the next test hands to the runner of the comparison.
    EXPECT_EQ(recorder.m_opened[0].templateId, 1610);

    const struct
    {
        QString group;
        // 0 stands for a group that must open nothing.
        int opens;
    } cases[] = {{kStoresGroup, kTplZepoCheckEvidSkladyList},
                 {kStatesGroup, kTplZepoCheckUctStavList},
                 {u"Katalog ZEPO / Referenční katalog"_s, kTplZepoCheckMatList},
                 {u"Katalog ochraňovatelů / Referenční katalog"_s, kTplZepoCheckProstrList},
                 {kStoresGroup + u' ', 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.group.toStdString());
        // Kind 9001 stays under group 9000 in each round and just the group's name changes, so the
        // opened template depends on that name alone. The list is opened anew each time to read
        // it.
        Exec(u"UPDATE Typy SET NazTypu = '"_s + c.group + u"' WHERE nTypu = 9000"_s);
        recorder.m_opened.clear();
        auto* kinds = OpenView<CRsZepoKont>(new CZepoCheckTypeList, kTplZepoCheckTypeList);
        ASSERT_NE(kinds, nullptr);
        ASSERT_EQ(kinds->GetRowCount(), 1);
        kinds->SelectRow(0);
        ZyrSendCommand(kinds, kCmdDetail);
        if (c.opens == 0) {
            EXPECT_TRUE(recorder.m_opened.empty());
            continue;
        }
        ASSERT_EQ(recorder.m_opened.size(), 1);
        EXPECT_EQ(recorder.m_opened[0].templateId, c.opens);
        // The filter takes the kind's PorZepoKont 7, not its key 1.
        EXPECT_EQ(recorder.m_opened[0].Filter(), u"ZepoKont.PorZepoKont = 7"_s);
        // An area list stays open after a deletion, unlike the forms of a single record in the
        // store test below.
        EXPECT_FALSE(recorder.m_opened[0].request->m_bCloseAfterDelete);
    }
}

// A store difference opens the reference store, or the custodian's store in the custodian's
// context; what is missing is told and opens nothing.
// The comparison started by the statistics list's New replaces the own node's result, and the list shows the new
// statistics without being read again by hand; No leaves the list as it was.
TEST_P(ZepoCheckListsTest, TheComparisonStartedFromTheStatisticsReloadsThem)
{
    // Leaves one kind with differences, so the list starts with a single row and a reload that
    // finds three kinds is plain to see.
    Exec(u"DELETE FROM ZepoKontSpar WHERE nZepoKont <> 1"_s);
    auto* list = OpenView<CRsZepoKont>(new CZepoCheckTypeList, kTplZepoCheckTypeList);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->GetRowCount(), 1);
    const CQelCommandRunner runner = QelFindCommandRunner(u"CTrZepoCheck"_s);
    ASSERT_TRUE(runner);
    const CQelRoutedCommand command{1610, CQelRoutedCommand::Standard, u"Provést kontrolu dat na Zepo",
                                    u"CTrZepoCheck"};
    CQelParamCreate request;
    // The caller view is the test's only link between the run and the open list; through it the
    // list can be read again without a command from the test.
    request.m_pCallerView = list;
    // No comes first because Yes replaces the rows that the check for No relies on.
    for (const bool yes : {false, true}) {
        SCOPED_TRACE(yes ? "Yes" : "No");
        Product().m_messages.m_answers = {yes};
        // The runner returns the answer given: false when the comparison was declined, true when
        // it ran.
        EXPECT_EQ(runner(command, &request), yes) << Product().m_messages.Texts().join(u'\n').toStdString();
        // Counts the kinds that have differences straight from the table, so the list is measured
        // against the database and not just against a fixed number.
        const QStringList kinds =
            Rows(u"SELECT COUNT(DISTINCT nZepoKont) FROM ZepoKontSpar WHERE nUzlu = "_s + QString::number(m_nOwnNode));
        EXPECT_EQ(QString::number(list->GetRowCount()), kinds.value(0));
        // The fixture's one kind gives way to the three the run found.
        EXPECT_EQ(list->GetRowCount(), yes ? 3 : 1);
        // The kind rows are replaced as well as the differences: the fixture's row for 9001
        // survives No and is gone after Yes.
        EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM ZepoKont WHERE nTypuKont = 9001"_s), QStringList{yes ? u"0"_s : u"1"_s});
    }
}

// Row 100 has both sides and opens two forms, while rows 101 and 102 lack something and open none.
// The first half leaves the custodian's node current, so the second half begins by setting the own
// node.
TEST_P(ZepoCheckListsTest, AStoreDifferenceOpensTheReferenceStoreAndTheCustodiansStore)
{
    COpenRecorder recorder;
    auto* list = OpenView<CRsZepoKontSpar>(new CZepoCheckEvidSkladyList, kTplZepoCheckEvidSkladyList);
    ASSERT_NE(list, nullptr);
    EXPECT_FALSE(list->CanAddNew());
    // These are the four differences that carry a store pair. Rows 102, with its unknown node, and
    // 120, under the group with the blank, belong here too.
    EXPECT_EQ(Keys(list), (QStringList{u"100"_s, u"101"_s, u"102"_s, u"120"_s}));

    ASSERT_TRUE(SelectKey(list, 100));
    ZyrSendCommand(list, kCmdDetail);
    ZyrSendCommand(list, CBaseList::kCmdOpenSecondDetail);
    ASSERT_EQ(recorder.m_opened.size(), 2);
    EXPECT_EQ(recorder.m_opened[0].templateId, kTplZepoRefEvidSkladyForm);
    EXPECT_EQ(recorder.m_opened[0].Filter(), u"ZepoEvidSklady.nZepoEvidSkladu = 20"_s);
    EXPECT_TRUE(recorder.m_opened[0].request->m_bCloseAfterDelete);
    EXPECT_EQ(recorder.m_opened[1].templateId, kTplEvidSkladyForm);
    // The pair holds just the GUID 'G-ES-30'; the filter has the key 30 of the store that the GUID
    // leads to.
    EXPECT_EQ(recorder.m_opened[1].Filter(), u"EvidSklady.nEvidSkladu = 30"_s);
    const auto* request = recorder.m_opened[1].RequestAs<CQelParamCreate>();
    ASSERT_NE(request, nullptr);
    EXPECT_TRUE(request->m_bSearchResult && request->m_bCloseAfterDelete);
    // The recorder's context shows the node at the moment of opening, so the switch must have come
    // before it.
    EXPECT_EQ(recorder.m_opened[1].context.CurNode, m_nOtherNode);
    EXPECT_TRUE(m_boxes.m_texts.isEmpty()) << m_boxes.m_texts.join(u'|').toStdString();

    // Without this the final check of the node would compare against the one left by the opening
    // above.
    Param().SetCurNode(m_nOwnNode);
    recorder.m_opened.clear();
    ASSERT_TRUE(SelectKey(list, 101));
    ZyrSendCommand(list, kCmdDetail);
    ZyrSendCommand(list, CBaseList::kCmdOpenSecondDetail);
    // Row 102 uses the same complete pair as row 100, so its unknown node '{nikdo}' is the one
    // thing that stops it.
    ASSERT_TRUE(SelectKey(list, 102));
    ZyrSendCommand(list, CBaseList::kCmdOpenSecondDetail);
    EXPECT_TRUE(recorder.m_opened.empty());
    EXPECT_EQ(m_boxes.m_texts,
              (QStringList{u"Referenční údaj nebyl nalezen !"_s, u"Kontrolovaný údaj nebyl nalezen !"_s,
                           u"Nebyl nalezen uzel v kontrolovaném údaji !"_s}));
    EXPECT_EQ(Param().GetCurNode(), m_nOwnNode);
}

// An account difference opens the register states of its pair, and the custodian's stock items by
// their GUIDs, over all nodes; a pair without them is told.
TEST_P(ZepoCheckListsTest, AnAccountDifferenceOpensItsRegisterStatesAndTheCustodiansItems)
{
    COpenRecorder recorder;
    auto* list = OpenView<CRsZepoKontSpar>(new CZepoCheckUctStavList, kTplZepoCheckUctStavList);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(Keys(list), (QStringList{u"110"_s, u"111"_s}));
    ASSERT_TRUE(SelectKey(list, 110));
    // The quantity kept as text shows as a number.
    EXPECT_EQ(list->GetSelectedColumnValue(u"ZepoUctStavSpar.MnoUctZepo"_s), u"12,5"_s);
    EXPECT_EQ(list->GetSelectedColumnValue(u"ZepoUctStavSpar.CntZepo"_s), u"2"_s);
    ZyrSendCommand(list, kCmdDetail);
    ZyrSendCommand(list, CBaseList::kCmdOpenSecondDetail);
    ASSERT_EQ(recorder.m_opened.size(), 2);
    EXPECT_EQ(recorder.m_opened[0].templateId, kTplZepoImportStavyList);
    // One condition for each state of pair 50, taken from rows 60 and 61 and joined by OR.
    EXPECT_EQ(recorder.m_opened[0].Filter(), u"ZepoStav.nZepoStav = 40 OR ZepoStav.nZepoStav = 41"_s);
    EXPECT_FALSE(recorder.m_opened[0].request->m_bCloseAfterDelete);
    EXPECT_EQ(recorder.m_opened[1].templateId, kTplEvidUctList);
    // The filter is made from the GUIDs in the pair's rows, and the apostrophe is doubled so that
    // it stays inside the literal. This fixture writes no AnZdroje rows, so the filter does not
    // depend on finding them here.
    EXPECT_EQ(recorder.m_opened[1].Filter(), u"AnZdroje.gAnZdroje = 'G-A' OR AnZdroje.gAnZdroje = 'G-O''Neil'"_s);
    const auto* request = recorder.m_opened[1].RequestAs<CQelParamCreate>();
    ASSERT_NE(request, nullptr);
    EXPECT_TRUE(request->m_bSearchResult);
    EXPECT_FALSE(request->m_bCloseAfterDelete);

    recorder.m_opened.clear();
    // Pair 51 has a single row with both sides empty, so each command gives its own message.
    ASSERT_TRUE(SelectKey(list, 111));
    ZyrSendCommand(list, kCmdDetail);
    ZyrSendCommand(list, CBaseList::kCmdOpenSecondDetail);
    EXPECT_TRUE(recorder.m_opened.empty());
    EXPECT_EQ(m_boxes.m_texts,
              (QStringList{u"Referenční údaj nebyl nalezen !"_s, u"Kontrolovaný údaj nebyl nalezen !"_s}));
}

// The list by custodian leaves out nodes it does not know and takes each row to its group's area;
// a group name with a trailing blank opens nothing.
TEST_P(ZepoCheckListsTest, TheListByCustodianTakesEachRowToTheAreaOfItsGroup)
{
    COpenRecorder recorder;
    auto* list = OpenView<CRsZepoKontSpar>(new CZepoCheckUzlyList, kTplZepoCheckUzlyList);
    ASSERT_NE(list, nullptr);
    // Row 102 is missing, because its node '{nikdo}' is not in the node table; the store list
    // above does show it.
    EXPECT_EQ(Keys(list), (QStringList{u"100"_s, u"101"_s, u"110"_s, u"111"_s, u"120"_s}));
    const struct
    {
        long key;
        int reference;
        int checked;
    } cases[] = {{100, kTplZepoRefEvidSkladyForm, kTplEvidSkladyForm},
                 {110, kTplZepoImportStavyList, kTplEvidUctList},
                 {120, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        recorder.m_opened.clear();
        ASSERT_TRUE(SelectKey(list, c.key));
        ZyrSendCommand(list, kCmdDetail);
        ZyrSendCommand(list, CBaseList::kCmdOpenSecondDetail);
        const std::vector<int> expected = c.reference ? std::vector<int>{c.reference, c.checked} : std::vector<int>{};
        EXPECT_EQ(recorder.TemplateIds(), expected);
    }
    // Row 120 opens nothing and must also say nothing, unlike a pair with a missing side.
    EXPECT_TRUE(m_boxes.m_texts.isEmpty()) << m_boxes.m_texts.join(u'|').toStdString();
}

// A catalogue difference opens the reference means, and the register material or, in the
// custodian's context, the custodian's means found by a GUID with an apostrophe.
TEST_P(ZepoCheckListsTest, ACatalogueDifferenceOpensTheReferenceMeansAndTheCheckedOne)
{
    // The fixture has no catalogue groups, so two are added, each with one kind.
    Exec(u"INSERT INTO Typy (nTypu, gTypu, nUzlu, nTypuVys, NazTypu) VALUES "
         "(9006, 'G-T-9006', #, NULL, 'Katalog ZEPO / Referenční katalog'), "
         "(9007, 'G-T-9007', #, 9006, 'Jiná jednotka'), "
         "(9008, 'G-T-9008', #, NULL, 'Katalog ochraňovatelů / Referenční katalog'), "
         "(9009, 'G-T-9009', #, 9008, 'Jiný název')"_s);
    Exec(u"INSERT INTO ZepoKont (nZepoKont, gZepoKont, nUzlu, PorZepoKont, nTypuKont) VALUES "
         "(4, 'G-K-4', #, 10, 9007), (5, 'G-K-5', #, 11, 9009)"_s);
    Exec(u"INSERT INTO ZepoProstr (nZepoProstr, gZepoProstr, nUzlu, NazProstr) VALUES (70, 'G-ZP-70', #, 'Deka')"_s);
    Exec(u"INSERT INTO ZepoMat (nZepoMat, gZepoMat, nUzlu, nZepoProstr, NazProstr) VALUES "
         "(71, 'G-ZM-71', #, 70, 'Deka')"_s);
    // The custodian's means lies on the other node and is reached from pair 81 by its GUID, whose
    // apostrophe has to survive the lookup.
    Db().ExecuteSQL(u"INSERT INTO Prostr (nProstr, gProstr, nUzlu, NazProstr) VALUES "
                    "(72, 'G-O''Neil', %1, 'Deka')"_s.arg(m_nOtherNode));
    Exec(u"INSERT INTO ZepoMatSpar (nZepoMatSpar, gZepoMatSpar, nUzlu, nZepoMat, nZepoProstr) VALUES "
         "(80, 'G-MS-80', #, 71, 70)"_s);
    Exec(u"INSERT INTO ZepoProstrSpar (nZepoProstrSpar, gZepoProstrSpar, nUzlu, gUzluSpar, nZepoProstr, gProstr) "
         "VALUES (81, 'G-PS-81', #, '{cizi}', 70, 'G-O''Neil')"_s);
    // Difference 130 leads through pair 80 to register material 71 and has no custodian; 131 leads
    // through pair 81 to the custodian's means. Both pairs name reference means 70, so one
    // expected reference filter serves the two cases.
    Exec(u"INSERT INTO ZepoKontSpar (nZepoKontSpar, gZepoKontSpar, nUzlu, PorZepoKontSpar, gUzluSpar, nZepoKont, "
         "nZepoMatSpar, nZepoProstrSpar) VALUES (130, 'G-KS-130', #, 1, NULL, 4, 80, NULL), "
         "(131, 'G-KS-131', #, 1, '{cizi}', 5, NULL, 81)"_s);
    const struct
    {
        const char* name;
        std::function<CZepoCheckList*()> make;
        int templateId;
        long key;
        QString checkedFilter;
        int checked;
        // A flag, not a key: 0 expects the own node to stay current, 1 the other node.
        long node;
    } cases[] = {
        {"register", [] { return new CZepoCheckMatList; }, kTplZepoCheckMatList, 130, u"ZepoMat.nZepoMat = 71"_s,
         kTplZepoRefMatForm, 0},
        {"means", [] { return new CZepoCheckProstrList; }, kTplZepoCheckProstrList, 131, u"Prostr.nProstr = 72"_s,
         kTplProstrForm, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Set in each round, so that a node left by an earlier case cannot decide the result of
        // the next.
        Param().SetCurNode(m_nOwnNode);
        COpenRecorder recorder;
        auto* list = OpenView<CRsZepoKontSpar>(c.make(), c.templateId);
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(Keys(list), QStringList{QString::number(c.key)});
        ASSERT_TRUE(SelectKey(list, c.key));
        ZyrSendCommand(list, kCmdDetail);
        ZyrSendCommand(list, CBaseList::kCmdOpenSecondDetail);
        ASSERT_EQ(recorder.m_opened.size(), 2);
        EXPECT_EQ(recorder.m_opened[0].templateId, kTplZepoRefProstrForm);
        EXPECT_EQ(recorder.m_opened[0].Filter(), u"ZepoProstr.nZepoProstr = 70"_s);
        EXPECT_EQ(recorder.m_opened[1].templateId, c.checked);
        // For the means case this is key 72, though the pair knows it just by GUID.
        EXPECT_EQ(recorder.m_opened[1].Filter(), c.checkedFilter);
        EXPECT_EQ(recorder.m_opened[1].context.CurNode, c.node ? m_nOtherNode : m_nOwnNode);
    }
    EXPECT_TRUE(m_boxes.m_texts.isEmpty()) << m_boxes.m_texts.join(u'|').toStdString();
}

// Each list places the custodian, the group and the account counts where its area reads them; the
// register catalogue has no custodian.
TEST_P(ZepoCheckListsTest, EachDifferenceListPlacesTheColumnsOfItsArea)
{
    const struct
    {
        const char* name;
        std::function<CZepoCheckList*()> make;
        int templateId;
        // -1 stands for a column the list does not have. The register list lacks the custodian, so
        // its later columns move up by one against the store list: the group from 9 to 8 and the
        // key from 5 to 4.
        std::vector<int> positions; // custodian, group, count of register states, key
    } cases[] = {
        {"stores", [] { return new CZepoCheckEvidSkladyList; }, kTplZepoCheckEvidSkladyList, {1, 9, -1, 5}},
        {"register", [] { return new CZepoCheckMatList; }, kTplZepoCheckMatList, {-1, 8, -1, 4}},
        {"means", [] { return new CZepoCheckProstrList; }, kTplZepoCheckProstrList, {1, 9, -1, 5}},
        {"states", [] { return new CZepoCheckUctStavList; }, kTplZepoCheckUctStavList, {1, 15, 9, 5}},
        {"custodians", [] { return new CZepoCheckUzlyList; }, kTplZepoCheckUzlyList, {1, 2, 10, 6}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* list = OpenView<CRsZepoKontSpar>(c.make(), c.templateId);
        ASSERT_NE(list, nullptr);
        std::vector<int> positions;
        // The names must keep the order of the positions in the cases, since the two vectors are
        // compared place by place.
        for (const char* column :
             {"Uzle.NazUzlu", "TypySkup.NazTypu", "ZepoUctStavSpar.CntZepo", "ZepoKontSpar.KlicSpar"})
            positions.push_back(list->FindColumn(QLatin1String(column)));
        EXPECT_EQ(positions, c.positions);
        EXPECT_FALSE(list->CanAddNew());
    }
}

ZYR_INSTANTIATE_DATABASE_TESTS(ZepoCheckListsTest);

} // namespace ZYR_UNITY_ID
} // namespace
