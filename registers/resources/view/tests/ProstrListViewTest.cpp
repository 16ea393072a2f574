/*
 * Opens the item catalogue's list views against a seeded database and checks the rows, captions
 * and messages they show. SetUp writes one small catalogue per test. OpenList then opens a list
 * over it through the current node held in Param(), loads its rows and hands back the view, which
 * the tests read with Cells and Captions. State that a list depends on, such as the node's
 * designation, the edition or deleted rows, is changed before the list is opened. Expected texts
 * come straight from the seeded rows, so a change to SetUp shifts expectations in several tests.
 */
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/docview/ZyrParamCreate.h"
#include "framework/ui/testkit/OpenInFrame.h"
#include "product/core/ids/QelTemplateIds.h"
#include "product/core/testkit/ShellAppTestSupport.h"
#include "product/entity/testkit/EntityBaseTestSupport.h"
#include "product/entity/testkit/OpenRecorder.h"
#include "registers/resources/RsProstr.h"
#include "registers/resources/view/ResourcesTemplateIds.h"
#include "registers/resources/view/catalogue/ProstrList.h"
#include "registers/resources/view/tests/ResourcesListTestSupport.h"

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// The catalogue: two items named "Deka" in "ks" (one a set of a "Lano" without a unit), an item
// whose name has an apostrophe, and "Lano"; "Deka" 20 has two parameters and two further pictures.
class ProstrListViewTest : public EntityBaseTest
{
protected:
    void SetUp() override
    {
        EntityBaseTest::SetUp();
        // A return or a skip in the base SetUp does not leave this one, so the state is asked for
        // here; without the check the statements below would run after a failed or skipped setup.
        if (IsSkipped() || HasFatalFailure())
            return;
        const QString node = QString::number(m_nOwnNode);
        const QString type = QString::number(TypeKey(CRsProstr::kDefaultTypeGuid));
        // A database from before the rule was held keeps the two items of one name.
        for (const QString& sql : {
                 // Statements run in this order: units before the items that name them, items
                 // before their parameters, sets and pictures. Both placeholders are filled with
                 // replace, which leaves a statement without them, such as this one, unchanged.
                 u"DROP INDEX UX_Prostr_NazProstr"_s,
                 u"INSERT INTO MJ (nMJ, gMJ, nUzlu, IdeMJ, JeZruseno) VALUES (5, 'G-MJ-5', %1, 'ks', 'N')"_s,
                 u"INSERT INTO Prostr (nProstr, gProstr, nUzlu, NazProstr, nTypuProstr, nMJ, UzivKod, JeTpkv) VALUES "
                 "(20, 'G-P-20', %1, 'Deka', %2, 5, 'D1', 'N'), (21, 'G-P-21', %1, 'Deka', %2, 5, 'D2', 'A'), "
                 "(22, 'G-P-22', %1, 'Deka O''Neil', %2, 5, 'D3', 'N'), "
                 "(23, 'G-P-23', %1, 'Lano', %2, NULL, 'L1', 'N')"_s,
                 u"INSERT INTO ProstrPar (nProstrPar, gProstrPar, nUzlu, nProstr, nTypuPar, HodnParText) VALUES "
                 "(30, 'G-PP-30', %1, 20, %2, 'modrá'), (31, 'G-PP-31', %1, 20, %2, 'vlněná')"_s,
                 u"INSERT INTO ProstrSoupr (nProstrSoupr, gProstrSoupr, nUzlu, nProstrVys, nProstr, Mno) VALUES "
                 "(40, 'G-PS-40', %1, 21, 23, 2)"_s,
                 u"INSERT INTO Obr (nObr, gObr, nUzlu, NazObr, IdeObr) VALUES (50, 'G-O-50', %1, 'Balík', 'B1'), "
                 "(51, 'G-O-51', %1, 'Rozbalená', 'B2')"_s,
                 u"INSERT INTO ProstrObr (nProstrObr, gProstrObr, nUzlu, nProstr, nObr, PorProstrObr) VALUES "
                 "(60, 'G-PO-60', %1, 20, 50, 1), (61, 'G-PO-61', %1, 20, 51, 2)"_s,
             })
            Db().ExecuteSQL(QString(sql).replace(u"%1"_s, node).replace(u"%2"_s, type));
    }
    // The overview kinds differ just in the view class; recordset and template id stay the same.
    // The result is null when the view could not be opened, so callers assert on it before reading
    // cells. Loading the rows here lets a test compare the complete list and not just a first
    // portion.
    template <typename List = CProstrList> List* OpenList(const QString& filter = QString(), bool pick = false)
    {
        Param().SetCurNode(m_nOwnNode);
        auto* list = OpenInFrame<CRsProstr>(m_frames, new List, kTplProstrList, filter, pick);
        if (list)
            list->LoadAllRows();
        return list;
    }
    // Writes the designation to the node's row and then reloads the caches of Param(), so it has
    // to run before the list that should reflect it is opened.
    void SetDesignation(int designation)
    {
        Db().ExecuteSQL(u"UPDATE Uzle SET KodUrceniTpkv = %1 WHERE nUzlu = %2"_s.arg(designation).arg(m_nOwnNode));
        Param().LoadCaches();
    }
};

TEST_P(ProstrListViewTest, EachOverviewKindListsItsRowsWithItsColumns)
{
    auto* basic = OpenList();
    ASSERT_TRUE(basic) << m_boxes.m_texts.join(u'|').toStdString();
    // The rows are compared unsorted, so this also fixes the order by name. Item 23 has a NULL
    // unit and must still appear, with nothing after the bar.
    EXPECT_EQ(Cells(*basic, {"Prostr.NazProstr", "MJ.IdeMJ"}),
              (QStringList{u"Deka|ks"_s, u"Deka|ks"_s, u"Deka O'Neil|ks"_s, u"Lano|"_s}));
    const QString state = u"Zrušeno|Je TPKV|Obr.?"_s;
    const QString nd = u"Kód CND|Název CND|Odpovědnost za CND|Kód CZ-CPA|Název CZ-CPA"_s;
    const QString codes = u"SKP|JKPOV|Ident. nomen.|Název nomenklatury|MJ Man|Koef.Man|Celá Man.?|MJ Pom|Koef.Pom|"
                          "Celá Pom.?"_s;
    const QString tail = u"Uživ.kód|Uživ.rozliš.|Voz./zájm.?|Datum aktualizace|Osoba aktualizace"_s;
    EXPECT_EQ(Captions(*basic).join(u'|'),
              u"Typ prostředku|Název prostředku|MJ|"_s + state + u'|' + nd + u'|' + codes + u'|' + tail);

    auto* parameters = OpenList<CProstrKodParList>();
    ASSERT_TRUE(parameters) << m_boxes.m_texts.join(u'|').toStdString();
    // Item 20 has two parameters and yields two rows; the other three items have none and keep one
    // row with an empty value, five rows in total. Sorting before the comparison leaves the order
    // of the rows open.
    QStringList parameterRows = Cells(*parameters, {"Prostr.UzivKod", "varHodnPar"});
    parameterRows.sort();
    EXPECT_EQ(parameterRows, (QStringList{u"D1|modrá"_s, u"D1|vlněná"_s, u"D2|"_s, u"D3|"_s, u"L1|"_s}));
    EXPECT_EQ(Captions(*parameters).mid(3, 3), (QStringList{u"Parametr"_s, u"Hodnota"_s, u"Poznámka"_s}));

    auto* sets = OpenList<CProstrKodSouprList>();
    ASSERT_TRUE(sets) << m_boxes.m_texts.join(u'|').toStdString();
    EXPECT_EQ(Captions(*sets).join(u'|'),
              u"Typ prostředku|Název prostředku|MJ|Název prvku soupravy|Množství|MJ soupr.|Je prvek TPKV|Je TPKV"_s)
        << "a set has neither the classification nor the user and audit columns";
    // Set 21 ("Deka") holds item 23 ("Lano") twice, which gives "Deka|Lano|2". Just the presence
    // of that row is checked, not what the list shows for items that are no sets.
    const QStringList setRows = Cells(*sets, {"Prostr.NazProstr", "ProstrNiz.NazProstr", "ProstrSoupr.Mno"});
    EXPECT_TRUE(setRows.contains(u"Deka|Lano|2"_s)) << setRows.join(u'/').toStdString();

    auto* pictures = OpenList<CProstrKodObrList>();
    ASSERT_TRUE(pictures) << m_boxes.m_texts.join(u'|').toStdString();
    // D1 comes twice because item 20 is linked to pictures 50 and 51. Items without a further
    // picture keep a single row.
    QStringList pictureRows = Cells(*pictures, {"Prostr.UzivKod"});
    pictureRows.sort();
    EXPECT_EQ(pictureRows, (QStringList{u"D1"_s, u"D1"_s, u"D2"_s, u"D3"_s, u"L1"_s})) << "a row per further picture";

    auto* names = OpenList<CProstrKodKatList>();
    ASSERT_TRUE(names) << m_boxes.m_texts.join(u'|').toStdString();
    EXPECT_EQ(Captions(*names), (QStringList{u"Název prostředku"_s, u"MJ"_s}));
    // Four items make three rows: 20 and 21 share "Deka" and "ks" and fall together, while "Lano"
    // without a unit forms a row of its own.
    EXPECT_EQ(Cells(*names, {"Prostr.NazProstr", "MJ.IdeMJ"}),
              (QStringList{u"Deka|ks"_s, u"Deka O'Neil|ks"_s, u"Lano|"_s}))
        << "one row per distinct name and unit";
}

// Only a picker of the whole catalogue of a node that has none says where the catalogue is filled.
TEST_P(ProstrListViewTest, APickerOfAnEmptyCatalogueNamesWhereItIsFilled)
{
    const QString hint = u"Nebyl nalezen žádný věcný prostředek v katalogu uzlu!\n\nVyplňte katalog \"Katalog věcných "
                         "prostředků\" (Datová základna uzlu - Katalogy - Katalog věcných prostředků)."_s;
    // The cases that need items stand first, because the deletion made for an empty case is not
    // undone before the next one. A filter without a match must stay silent even in a picker,
    // since the catalogue itself still has items.
    const struct
    {
        const char* name;
        bool empty;
        bool pick;
        QString filter;
        QStringList shown;
    } cases[] = {
        {"picker of items", false, true, {}, {}},
        {"typed text without a match", false, true, u"Prostr.NazProstr = 'Stan'"_s, {}},
        {"list of no items", true, false, {}, {}},
        {"picker of no items", true, true, {}, {hint}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.empty) {
            // Tables that refer to items are emptied before Prostr itself.
            for (const char* table : {"ProstrObr", "ProstrSoupr", "ProstrPar", "Prostr"})
                Db().ExecuteSQL(u"DELETE FROM %1"_s.arg(QLatin1String(table)));
        }
        // Texts from the previous case are dropped, so the comparison covers just the boxes of
        // this opening. An empty list must still open.
        m_boxes.m_texts.clear();
        ASSERT_TRUE(OpenList(c.filter, c.pick));
        EXPECT_EQ(m_boxes.m_texts, c.shown);
    }
}

TEST_P(ProstrListViewTest, TheClassificationBlockComesFirstOnAQmtNodeAndSuklOnlyOnATpkvNode)
{
    SetDesignation(2);
    auto* qmt = OpenList();
    ASSERT_TRUE(qmt);
    const QStringList captions = Captions(*qmt);
    EXPECT_LT(captions.indexOf(u"SKP"_s), captions.indexOf(u"Zrušeno"_s));
    // Index 3 is the first place after type, name and unit. This check also proves that SKP is
    // present, which the comparison above cannot do, as indexOf gives -1 for a missing caption.
    EXPECT_EQ(captions.mid(3, 2), (QStringList{u"SKP"_s, u"JKPOV"_s}));
    EXPECT_FALSE(captions.contains(u"Je SÚKL?"_s));

    // The edition is replaced before SetDesignation reloads the caches, and both precede the
    // opening of the second list.
    m_shell.m_pEdition = std::make_unique<CTestProductVersion>(u"TPKV"_s);
    SetDesignation(0);
    auto* tpkv = OpenList();
    ASSERT_TRUE(tpkv);
    const QStringList tpkvCaptions = Captions(*tpkv);
    EXPECT_EQ(tpkvCaptions.indexOf(u"Je SÚKL?"_s), tpkvCaptions.indexOf(u"Voz./zájm.?"_s) + 1);
    EXPECT_GT(tpkvCaptions.indexOf(u"SKP"_s), tpkvCaptions.indexOf(u"Zrušeno"_s));
}

TEST_P(ProstrListViewTest, ANamesRowOpensTheItemsOfItsNameAndUnit)
{
    auto* names = OpenList<CProstrKodKatList>();
    ASSERT_TRUE(names) << m_boxes.m_texts.join(u'|').toStdString();
    // Rows are numbered in the order of the names list. Row 0 must bring both "Deka" items but not
    // "Deka O'Neil", row 1 needs a filter that copes with the apostrophe, and row 2 one that
    // matches a missing unit.
    const struct
    {
        int row;
        QStringList items;
    } cases[] = {
        {0, {u"D1"_s, u"D2"_s}},
        {1, {u"D3"_s}},
        {2, {u"L1"_s}},
    };
    for (const auto& c : cases) {
        // A new recorder per row makes the expected count of one opening apply to that row alone.
        COpenRecorder recorder;
        names->SelectRow(c.row);
        ASSERT_TRUE(names->CanOpenDetail()) << c.row;
        ZyrSendCommand(names, kCmdDetail);
        ASSERT_EQ(recorder.m_opened.size(), 1);
        EXPECT_EQ(recorder.Last().templateId, kTplProstrList);
        // The recorded filter is run in a real list, so the test judges which items it selects and
        // not how its text is written.
        auto* items = OpenList(recorder.Last().Filter());
        ASSERT_TRUE(items) << recorder.Last().Filter().toStdString();
        EXPECT_EQ(Cells(*items, {"Prostr.UzivKod"}), c.items) << recorder.Last().Filter().toStdString();
    }
}

ZYR_INSTANTIATE_DATABASE_TESTS(ProstrListViewTest);

} // namespace ZYR_UNITY_ID
} // namespace
