/*
 * Tests which rows and columns the warehouse lists show and what they hand over to the map,
 * against rows inserted with plain SQL. SetUp seeds the warehouses and then puts a recorder in
 * place, which catches the documents that the lists open. The tests set the context in Param() or
 * change the tables first, then open a list in a frame and compare its cells as texts joined with
 * '|'. The map test goes on from there: it selects rows, sends the command and reads the request
 * from the recorder.
 */
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/testkit/ListRows.h"
#include "framework/ui/testkit/OpenInFrame.h"
#include "product/core/RsDoc.h"
#include "product/core/ids/QelCommandIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "product/entity/QelShowInMapParam.h"
#include "product/entity/testkit/EntityBaseTestSupport.h"
#include "product/entity/testkit/OpenRecorder.h"
#include "registers/sites/RsSklady.h"
#include "registers/warehouses/view/SkladyList.h"
#include "registers/warehouses/view/SkladyQueryList.h"
#include "registers/warehouses/view/WarehousesTemplateIds.h"

#include <QItemSelectionModel>
#include <optional>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// The depot building (1) holds warehouses A and B, managed by the control room (1); warehouse C
// stands alone, D belongs to another node. A and C have map objects, only A's with coordinates.
class WarehouseListViewTest : public EntityBaseTest
{
protected:
    void SetUp() override
    {
        EntityBaseTest::SetUp();
        // A skip or fatal failure in the base SetUp only leaves that function, so without this
        // check the inserts below would run on a fixture that was not set up.
        if (IsSkipped() || HasFatalFailure())
            return;
        const QString node = QString::number(m_nOwnNode);
        Db().ExecuteSQL(u"INSERT INTO Shp (nShp, gShp, nUzlu, NazShp, JeXY) VALUES (5, 'G-M-5', %1, 'Bod A', 'A'), "
                        "(6, 'G-M-6', %1, 'Bod C', 'N')"_s.arg(node));
        Db().ExecuteSQL(
            u"INSERT INTO Budovy (nBudovy, gBudovy, nUzlu, NazBudovy) VALUES (1, 'G-B-1', %1, 'Depo')"_s.arg(node));
        Db().ExecuteSQL(
            u"INSERT INTO Pracov (nPracov, gPracov, nUzlu, NazPracov) VALUES (1, 'G-P-1', %1, 'Velín')"_s.arg(node));
        // A has both building 1 and workplace 1, B only the building and C only the workplace, so
        // each context picks a different pair. B lacks the free area and C both areas, which gives
        // the empty cells. D must not appear in the expected rows.
        Db().ExecuteSQL(u"INSERT INTO Sklady (nSkladu, gSkladu, nUzlu, NazSkladu, nBudovy, nPracov, nShp, Plocha, "
                        "PlochaVolna) VALUES (1, 'G-S-1', %1, 'Sklad A', 1, 1, 5, 500, 120), "
                        "(2, 'G-S-2', %1, 'Sklad B', 1, NULL, NULL, 300, NULL), "
                        "(3, 'G-S-3', %1, 'Sklad C', NULL, 1, 6, NULL, NULL), "
                        "(4, 'G-S-4', %2, 'Sklad D', NULL, NULL, NULL, NULL, NULL)"_s.arg(node)
                            .arg(m_nOtherNode));
        Param().SetCurNode(m_nOwnNode);
        m_recorder.emplace();
    }
    void TearDown() override
    {
        // The recorder sits over the fixture's document manager, so it goes first, while the base
        // fixture is still whole.
        m_recorder.reset();
        EntityBaseTest::TearDown();
    }
    template <typename List = CSkladyList> List* Open(int templateId = kTplSkladyList)
    {
        // Callers assert the returned pointer before using it and print the caught message box
        // texts when it is null.
        return OpenInFrame<CRsSklady>(m_frames, new List, templateId, QString());
    }
    // Counts the columns that have a name, are found at a position above 0 and are not hidden. A
    // column found at position 0 is left out, and the expected totals rely on that.
    static int VisibleColumns(CZyrListView* list)
    {
        const QStringList& names = list->GetColumnNames();
        return int(std::ranges::count_if(names, [list](const QString& name) {
            return !name.isEmpty() && list->FindColumn(name) > 0 && !list->IsColumnHidden(name);
        }));
    }

    // Installed over the fixture's document manager for the test.
    std::optional<COpenRecorder> m_recorder;
};

TEST_P(WarehouseListViewTest, TheListShowsTheContextBuildingsOrWorkplacesWarehousesWithTheirOccupiedArea)
{
    // The last cell is the difference computed by the query: 500 - 120 = 380 for A. B has no free
    // area, so its difference is NULL and the cell stays empty instead of showing 300.
    const struct
    {
        long building;
        long workplace;
        QStringList rows;
    } cases[] = {
        {0, 0, {u"Sklad A|500|120|380"_s, u"Sklad B|300||"_s, u"Sklad C|||"_s}},
        {1, 0, {u"Sklad A|500|120|380"_s, u"Sklad B|300||"_s}},
        {0, 1, {u"Sklad A|500|120|380"_s, u"Sklad C|||"_s}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.building * 10 + c.workplace);
        // The first setter narrows by Sklady.nBudovy, the second by Sklady.nPracov. Both are set
        // in each round, with 0 for no restriction, so the value of the previous case does not
        // carry over.
        Param().SetCurBudovyPopis(c.building);
        Param().SetCurBudovy(c.workplace);
        CSkladyList* list = Open();
        ASSERT_TRUE(list) << m_boxes.m_texts.join(u'|').toStdString();
        EXPECT_EQ(ListRowTexts(list, {u"NazSkladu"_s, u"Sklady.Plocha"_s, u"Sklady.PlochaVolna"_s,
                                      u"Sklady.Plocha - Sklady.PlochaVolna"_s}),
                  c.rows);
    }
}

TEST_P(WarehouseListViewTest, ALogisticsNodeShowsNeitherProcessorNorStoreFlagsNorMapObject)
{
    // Designation 0 gives the full 23 columns, while 4 and 5 both drop nine of them, leaving 14.
    for (const auto& [designation, columns] : {std::pair{0, 23}, std::pair{4, 14}, std::pair{5, 14}}) {
        SCOPED_TRACE(designation);
        Db().ExecuteSQL(u"UPDATE Uzle SET KodUrceniTpkv = %1 WHERE nUzlu = %2"_s.arg(designation).arg(m_nOwnNode));
        // The designation was changed directly in the table, so the cached node data has to be
        // read again before the list is opened.
        Param().LoadCaches();
        CSkladyList* list = Open();
        ASSERT_TRUE(list) << m_boxes.m_texts.join(u'|').toStdString();
        EXPECT_EQ(VisibleColumns(list), columns);
        EXPECT_EQ(list->FindColumn(u"JeNebLatky"_s) > 0, designation == 0);
    }
}

TEST_P(WarehouseListViewTest, TheFullColumnSetShowsTheDescriptionsTextAndTheMainPictureAsAPictureColumn)
{
    CRsDoc doc;
    ASSERT_TRUE(doc.Open());
    doc.AddNew();
    // The escape \'fd is the letter ý in code page 1250, so the expected cell text "Suchý sklad"
    // also proves that the RTF is decoded and its markup removed.
    doc.m_DataDoc.SetData(QByteArrayLiteral("{\\rtf1\\ansi\\ansicpg1250 Such\\'fd sklad\\par}"));
    ASSERT_TRUE(doc.Update());
    // The new document is found as the one with the highest nDoc. It goes to A and the picture
    // below to B, so the two columns are filled on different rows and C has neither.
    Db().ExecuteSQL(u"UPDATE Sklady SET nDocPopSkladu = (SELECT MAX(nDoc) FROM Doc) WHERE nSkladu = 1"_s);
    Db().ExecuteSQL(u"INSERT INTO Obr (nObr, gObr, NazObr) VALUES (9, 'G-O-9', 'Vrata')"_s);
    Db().ExecuteSQL(u"UPDATE Sklady SET nObr = 9 WHERE nSkladu = 2"_s);
    for (const bool full : {false, true}) {
        SCOPED_TRACE(full ? "full" : "window");
        Param().SetCurNode(m_nOwnNode);
        auto* list = new CSkladyList;
        // The flag has to be set before the list is opened, which is why this test does not use
        // Open(): that helper creates the list and opens it in one step.
        list->SetExtraColumnsFlag(full);
        ASSERT_TRUE(OpenInFrame<CRsSklady>(m_frames, list, kTplSkladyList, QString()));
        EXPECT_EQ(list->FindColumn(u"nDocPopSkladu"_s) > 0, full);
        EXPECT_EQ(list->FindColumn(u"Sklady.nObr"_s) > 0, full);
        if (!full)
            continue;
        EXPECT_EQ(ListRowTexts(list, {u"NazSkladu"_s, u"nDocPopSkladu"_s, u"Sklady.nObr"_s}),
                  (QStringList{u"Sklad A|Suchý sklad|"_s, u"Sklad B||9"_s, u"Sklad C||"_s}));
        // The cell texts alone would not tell a picture column from a plain number, since B's
        // reads just "9", so the column declarations are checked as well.
        EXPECT_TRUE(list->FindDeclaration(u"nDocPopSkladu"_s)->IsDocumentText());
        EXPECT_TRUE(list->FindDeclaration(u"Sklady.nObr"_s)->IsPicture());
    }
}

TEST_P(WarehouseListViewTest, AWarehouseWithSeveralSuppliesIsListedOnceAmongThoseWithSupplies)
{
    const QString node = QString::number(m_nOwnNode);
    Db().ExecuteSQL(u"INSERT INTO Prostr (nProstr, gProstr, nUzlu, NazProstr) VALUES (1, 'G-PR-1', %1, 'Deka'), "
                    "(2, 'G-PR-2', %1, 'Stan'), (3, 'G-PR-3', %1, 'Lopata')"_s.arg(node));
    // Three supplies lie in A and one in C. A plain join would list A three times under the second
    // condition, and the empty condition must still keep B, which has no supplies.
    Db().ExecuteSQL(u"INSERT INTO Zasoby (nZasoby, gZasoby, nUzlu, nProstr, nSkladu, MnoZasoby) VALUES "
                    "(1, 'G-Z-1', %1, 1, 1, '5'), (2, 'G-Z-2', %1, 2, 1, '6'), (3, 'G-Z-3', %1, 3, 1, '7'), "
                    "(4, 'G-Z-4', %1, 1, 3, '8')"_s.arg(node));
    // The search page's condition names the supplies' columns.
    const struct
    {
        const char* condition;
        QStringList rows;
    } cases[] = {
        {"", {u"Sklad A"_s, u"Sklad B"_s, u"Sklad C"_s}},
        {"Zasoby.nZasoby IS NOT NULL", {u"Sklad A"_s, u"Sklad C"_s}},
        {"Prostr.NazProstr = 'Stan'", {u"Sklad A"_s}},
    };
    // Declared outside the loop because the map command after it goes to the list opened last.
    CSkladyQueryZasobyList* list = nullptr;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.condition);
        list = OpenInFrame<CRsSklady>(m_frames, new CSkladyQueryZasobyList, kTplSkladyQueryZasobyList,
                                      QString::fromUtf8(c.condition));
        ASSERT_TRUE(list) << m_boxes.m_texts.join(u'|').toStdString();
        EXPECT_EQ(ListRowTexts(list, {u"NazSkladu"_s}), c.rows);
    }
    // The query lists leave the map to the warehouses list.
    ZyrSendCommand(list, kCmdShowInMap);
    EXPECT_TRUE(m_recorder->m_opened.empty());
}

TEST_P(WarehouseListViewTest, ShowInMapHandsOverTheCurrentWarehouseOrTheMapObjectsOfTheSelectedOnes)
{
    // Gives C's map object coordinates too, so that the case with several warehouses can expect
    // both 5 and 6.
    Db().ExecuteSQL(u"UPDATE Shp SET JeXY = 'A' WHERE nShp = 6"_s);
    CSkladyList* list = Open();
    ASSERT_TRUE(list) << m_boxes.m_texts.join(u'|').toStdString();
    // The row numbers are collected by name below, so all rows must be loaded before they are
    // counted.
    list->LoadAllRows();
    std::map<QString, int> rowOf;
    for (int row = 0; row < list->GetRowCount(); ++row)
        rowOf[list->GetCellText(row, list->FindColumn(u"NazSkladu"_s))] = row;
    QItemSelectionModel* selection = list->selectionModel();
    // The first name clears the old selection and becomes the current row, the others are only
    // added to it. The names must exist in rowOf, because operator[] would enter a missing one as
    // row 0 and select the wrong warehouse.
    const auto select = [&](const QStringList& names) {
        for (const QString& name : names) {
            const QModelIndex index = list->model()->index(rowOf[name], 0);
            if (name == names.front())
                selection->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
            else
                selection->select(index, QItemSelectionModel::Select | QItemSelectionModel::Rows);
        }
    };
    // B alone has no map object and ends in a message. A alone is passed as a filter on its key 5
    // with no key list. All three together give a filter with a bare '%' and the keys 5 and 6, B
    // adding nothing.
    const struct
    {
        QStringList selected;
        const char* message;
        const char* filter;
        std::vector<long> mapObjects;
    } cases[] = {
        {{u"Sklad B"_s}, "U skladu nebyl zadán název mapového objektu!", nullptr, {}},
        {{u"Sklad A"_s}, nullptr, "Sklady.nShp = 5", {}},
        {{u"Sklad A"_s, u"Sklad B"_s, u"Sklad C"_s}, nullptr, "Sklady.nShp = %", {5, 6}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.selected.join(u',').toStdString());
        // Both records pile up across cases, so they are emptied before the command is sent.
        m_recorder->m_opened.clear();
        m_boxes.m_texts.clear();
        select(c.selected);
        ZyrSendCommand(list, kCmdShowInMap);
        if (c.message) {
            EXPECT_EQ(m_boxes.m_texts, QStringList{QString::fromUtf8(c.message)});
            EXPECT_TRUE(m_recorder->m_opened.empty());
            continue;
        }
        // Exactly one opening is expected, and it must be there before Last() is read.
        ASSERT_EQ(m_recorder->TemplateIds(), std::vector{kCmdShowDataInMap});
        const COpenRecorder::SOpened& opened = m_recorder->Last();
        EXPECT_EQ(opened.Filter(), QString::fromUtf8(c.filter));
        const auto* several = opened.RequestAs<CQelShowInMapParam>();
        ASSERT_NE(several, nullptr);
        // A request without a key list counts as an empty one here, which is what the single
        // warehouse expects.
        EXPECT_EQ(several->m_keys.value_or(std::vector<long>{}), c.mapObjects);
        EXPECT_EQ(opened.context.MapObjKind, 2);
    }
}

ZYR_INSTANTIATE_DATABASE_TESTS(WarehouseListViewTest);

} // namespace ZYR_UNITY_ID
} // namespace
