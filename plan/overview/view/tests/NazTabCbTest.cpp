/*
 * Checks the overview-name combo and the three column combos against definition rows in a test
 * database. Five template rows registered at start-up feed the combos, and SetUp inserts two
 * chapters of one document. Where a test needs another source or column, it changes KodTab or
 * Sloupec by SQL before opening the recordset that the combos are bound to. Choose drives a change
 * of source, with recorders in place of the three definition lists and a preset answer for the
 * message box.
 */
#include "plan/overview/view/NazTabCb.h"

#include "framework/ui/ZyrUiStrings.h"
#include "plan/RsKpObj.h"
#include "plan/overview/RsKpTab.h"
#include "plan/overview/view/KpTabList.h"
#include "plan/overview/view/TabFieldNameCb.h"
#include "product/entity/QelTemplateRow.h"
#include "product/entity/testkit/CommandRecorder.h"
#include "product/entity/testkit/EntityBaseTestSupport.h"

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

constexpr int kCombo = 9340;
using R = EQelRegistration;
// 9142 lacks the flag, so its title must be missing from the combo. 9141 and 9144 share one title,
// which shows how a repeated name maps to an id, and 9145 supplies the columns for the caption
// tests.
constexpr SQelTemplateRow kTemplates[] = {
    {.registration = R::ListTemplate, .id = 9141, .view = u"CKpDataOrgList", .recordset = u"CRsKpData", .flag = 1},
    {.registration = R::ListTemplate, .id = 9142, .view = u"CKpDataPracovList", .recordset = u"CRsKpData"},
    {.registration = R::ListTemplate, .id = 9143, .view = u"CKpDataBudovyList", .recordset = u"CRsKpData", .flag = 1},
    {.registration = R::ListTemplate, .id = 9144, .view = u"CKpDataOrgList", .recordset = u"CRsKpData", .flag = 1},
    {.registration = R::ListTemplate, .id = 9145, .view = u"CKpDataJmenovkyList", .recordset = u"CRsKpData", .flag = 1},
};
constexpr SZyrStringRow kTitles[] = {{9141, "Organizace kapitol"},
                                     {9142, "Pracoviště kapitol"},
                                     {9143, "Budovy kapitol"},
                                     {9144, "Organizace kapitol"},
                                     {9145, "Jmenovky kapitol"}};
// The comma expression runs both registrations during static initialisation, before a test can ask
// for templates; the constant itself is never read.
[[maybe_unused]] const bool kRegistered = (QelRegisterTemplateRows(kTemplates, {}), ZyrAddStringTable(kTitles), true);

// Includes the title of the unflagged 9142, so the filter in the first test would let it through
// if the combo offered it.
const QStringList kOurs = {u"Organizace kapitol"_s, u"Pracoviště kapitol"_s, u"Budovy kapitol"_s};

// Chapter 20 of document 7, an overview of the list 9141 with three definition rows; chapter 21 without any.
class NazTabCbTest : public EntityBaseTest
{
protected:
    void SetUp() override
    {
        EntityBaseTest::SetUp();
        // A skip or fatal failure in the base SetUp returns only from that function, so the state
        // is checked before the database is used.
        if (IsSkipped() || HasFatalFailure())
            return;
        const QString node = QString::number(m_nOwnNode);
        Db().ExecuteSQL(u"INSERT INTO Kp (nKp, gKp, NazKp, nUzlu) VALUES (7, 'k7', 'Krizový plán', %1)"_s.arg(node));
        Db().ExecuteSQL(u"INSERT INTO KpObj (nKpObj, gKpObj, NazKpObj, nKp, KodTab, nUzlu) VALUES "
                        "(20, 'g20', 'Přehled', 7, 9141, %1), (21, 'g21', 'Prázdný', 7, 9141, %1)"_s.arg(node));
        Db().ExecuteSQL(u"INSERT INTO KpTab (nKpTab, gKpTab, nUzlu, nKpObj, KodKpTab, Sloupec) VALUES "
                        "(1, 'kt1', %1, 20, 0, 'NazOrg'), (2, 'kt2', %1, 20, 1, 'NazOrg'), "
                        "(3, 'kt3', %1, 20, 2, 'NazOrg')"_s.arg(node));
    }
    // Chooses the list of the name for the chapter, as the user does in the chapter form.
    bool Choose(long chapterKey, const QString& name)
    {
        CRsKpObj chapter;
        chapter.SetKeyFilter(chapterKey);
        EXPECT_TRUE(chapter.Open());
        CNazTabCb combo(&m_form);
        // Each catalogue list gets its own new recorder, so a command sent to it can be read back
        // after the combo is gone.
        for (QWidget** list :
             {&combo.GetCatalogue().m_pColList, &combo.GetCatalogue().m_pFilterList, &combo.GetCatalogue().m_pSortList})
            *list = &m_lists.emplace_back();
        EXPECT_TRUE(combo.Bind(&m_form, kCombo, &chapter.m_nKodTab, &chapter));
        combo.setCurrentIndex(combo.findText(name));
        return combo.Validate();
    }
    QStringList Commands()
    {
        QStringList commands;
        for (const CCommandRecorder& list : m_lists)
            commands << list.m_commands;
        return commands;
    }

    QWidget m_form;
    // A std::list keeps its elements in place as it grows, which the pointers handed to the
    // catalogue need.
    std::list<CCommandRecorder> m_lists;
};

TEST_P(NazTabCbTest, TheOverviewNamesAreTheFlaggedListsInTheirOrder)
{
    Db().ExecuteSQL(u"UPDATE KpObj SET KodTab = 9143"_s);
    CRsKpObj chapter;
    chapter.SetKeyFilter(20);
    ASSERT_TRUE(chapter.Open());
    CNazTabCb combo(&m_form);
    ASSERT_TRUE(combo.Bind(&m_form, kCombo, &chapter.m_nKodTab, &chapter));
    // Other registered templates may also be in the combo, so only the titles of this test are
    // compared.
    QStringList ours;
    for (int item = 0; item < combo.count(); ++item) {
        if (kOurs.contains(combo.itemText(item)))
            ours << u"%1=%2"_s.arg(combo.itemText(item)).arg(combo.itemData(item).toLongLong());
    }
    // Two lists of one name both stand for the later one.
    EXPECT_EQ(ours,
              (QStringList{u"Organizace kapitol=9144"_s, u"Budovy kapitol=9143"_s, u"Organizace kapitol=9144"_s}));
    EXPECT_EQ(combo.GetValueText(), u"Budovy kapitol"_s);
    EXPECT_EQ(combo.GetCaptionId(), 4969);
}

TEST_P(NazTabCbTest, AnotherSourceIsTakenOnlyOnceThePreviousDefinitionsAreDeleted)
{
    m_boxes.m_answer = EZyrAnswer::No;
    EXPECT_FALSE(Choose(20, u"Budovy kapitol"_s));
    EXPECT_EQ(m_boxes.m_texts, QStringList{CNazTabCb::kQuestion});
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM KpTab"_s), QStringList{u"3"_s});
    EXPECT_TRUE(Commands().isEmpty());

    m_boxes.m_texts.clear();
    m_boxes.m_answer = EZyrAnswer::Yes;
    EXPECT_TRUE(Choose(20, u"Budovy kapitol"_s));
    EXPECT_EQ(m_boxes.m_texts, QStringList{CNazTabCb::kQuestion});
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM KpTab"_s), QStringList{u"0"_s});
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM ZyrDel WHERE NazTabulky = 'KpTab'"_s), QStringList{u"3"_s});
    // The two attempts add six recorders, but the refused one must have sent nothing, so three
    // commands are expected in total.
    EXPECT_EQ(Commands(), (QStringList{u"20406:0"_s, u"20406:0"_s, u"20406:0"_s}));

    m_boxes.m_texts.clear();
    // Chapter 21 never had definition rows, so the change of source passes with no question,
    // although the preset answer is still Yes.
    EXPECT_TRUE(Choose(21, u"Budovy kapitol"_s));
    EXPECT_TRUE(m_boxes.m_texts.isEmpty()) << "a chapter without definitions asks nothing";
}

TEST_P(NazTabCbTest, TheColumnCombosFollowTheOverviewsListAndAColumnChoiceSetsItsAlignmentAndWidth)
{
    // Runs before chapter.Open, so the opened row already carries 9145 and the column combos
    // follow that list.
    Db().ExecuteSQL(u"UPDATE KpObj SET KodTab = 9145"_s);
    CRsKpObj chapter;
    chapter.SetKeyFilter(20);
    ASSERT_TRUE(chapter.Open());
    CNazTabCb nazTab(&m_form);
    ASSERT_TRUE(nazTab.Bind(&m_form, kCombo, &chapter.m_nKodTab, &chapter));
    CRsKpTabCol row;
    row.Initialize();
    row.SetKeyFilter(1);
    ASSERT_TRUE(row.Open());
    CTabFieldNameColCb columns(&m_form);
    CTabFieldNameFilterCb filters(&m_form);
    CTabFieldNameSortCb sorts(&m_form);
    QStringList offered[3];
    int index = 0;
    for (CTabFieldNameCb* combo : std::initializer_list<CTabFieldNameCb*>{&columns, &filters, &sorts}) {
        // The name combo must be known before Bind, since the items are read straight after it and
        // come from the list that combo names.
        combo->SetNazTab(&nazTab);
        ASSERT_TRUE(combo->Bind(&m_form, kCombo + 1 + index, &row.m_strSloupec, &row));
        offered[index++] = ComboItems(*combo);
    }
    const QStringList stored = {u"Pořadí"_s, u"Uživ. text"_s, u"Datum aktualizace"_s, u"Osoba aktualizace"_s};
    // The nameplate line's kind is computed by the list: shown, but neither filtered nor sorted by.
    EXPECT_TRUE(offered[0].contains(u"Typ textu"_s));
    for (const QStringList& items : {offered[1], offered[2]}) {
        EXPECT_FALSE(items.contains(u"Typ textu"_s));
        for (const QString& caption : stored)
            EXPECT_TRUE(items.contains(caption)) << caption.toStdString();
    }
    EXPECT_EQ(columns.ValueToText(u"PorCisKpData"_s), u"Pořadí"_s);
    // The list has no column Heslo, so the caption is empty; with no list at all the text would
    // come back unchanged.
    EXPECT_EQ(columns.ValueToText(u"Heslo"_s), QString());
    EXPECT_EQ(columns.TextToValue(u"Uživ. text"_s), u"UzivText"_s);

    const struct
    {
        QString caption;
        long alignment;
        long width;
    } cases[] = {
        {u"Pořadí"_s, 1, 7},      // centred, 50 pixels
        {u"Uživ. text"_s, 0, 30}, // left, 200 pixels
    };
    // The expected widths are cut, not rounded: 200 pixels / 6.5 is 30.77 and is stored as 30.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption.toStdString());
        columns.setCurrentIndex(columns.findText(c.caption));
        EXPECT_TRUE(columns.Validate());
        EXPECT_EQ(row.m_nZarovnani, c.alignment);
        EXPECT_EQ(row.m_nSirka, c.width);
    }
    EXPECT_EQ(columns.GetSelectedFieldName(), u"UzivText"_s);
}

TEST_P(NazTabCbTest, ADefinitionRowNamesItsColumnByTheSourceListsCaption)
{
    Db().ExecuteSQL(u"UPDATE KpObj SET KodTab = 9145 WHERE nKpObj = 20"_s);
    // No template has the id 9999, so chapter 21 has no source list.
    Db().ExecuteSQL(u"UPDATE KpObj SET KodTab = 9999 WHERE nKpObj = 21"_s);
    Db().ExecuteSQL(u"UPDATE KpTab SET Sloupec = 'UzivText' WHERE nKpTab = 1"_s);
    Db().ExecuteSQL(u"UPDATE KpTab SET Sloupec = 'Heslo' WHERE nKpTab = 2"_s);
    // Row 3 stores the same column as row 1, so the chapter alone makes their captions differ.
    Db().ExecuteSQL(u"UPDATE KpTab SET Sloupec = 'UzivText', nKpObj = 21 WHERE nKpTab = 3"_s);
    CRsKpTab rows;
    rows.Initialize();
    rows.SetMultiFetch(10, u"Sloupec, KpTab.nKpObj"_s);
    // Ordered by key, so the captions line up with rows 1, 2 and 3 below.
    rows.SetSort(u"KpTab.nKpTab"_s);
    ASSERT_TRUE(rows.Open());
    QStringList captions;
    for (; !rows.IsEOF(); rows.MoveNextRow())
        captions << rows.GetFieldTextByName(u"varSloupec"_s);
    // The list's caption; none for a column the list lacks; the stored text when no list has the template id.
    EXPECT_EQ(captions, (QStringList{u"Uživ. text"_s, QString(), u"UzivText"_s}));

    // The filter list must take its own kind of row and refuse the column kind, though both kinds
    // are stored in KpTab.
    CKpTabFilterList filters;
    CRsKpTabCol columns;
    EXPECT_FALSE(filters.AcceptRecordset(&columns));
    CRsKpTabFilter filterRows;
    EXPECT_TRUE(filters.AcceptRecordset(&filterRows));
}

ZYR_INSTANTIATE_DATABASE_TESTS(NazTabCbTest);

} // namespace ZYR_UNITY_ID
} // namespace
