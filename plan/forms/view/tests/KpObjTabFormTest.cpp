/*
 * Drives the form of chapter kind 100 against a database and compares the rows it leaves in KpTab
 * and KpObj, read back as text. Two list templates, registered before any test body runs, are the
 * sources the form can switch between. Where a test edits, AddChapter makes the row, OpenOverview
 * shows it, UserTypes and ZyrSendCommand work it like a user, and Definitions or Column reads the
 * outcome. Message boxes are collected in m_boxes, so texts left by earlier steps are cleared
 * before the step whose messages are compared.
 */
#include "plan/forms/view/KpObjTabForm.h"

#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/ZyrUiStrings.h"
#include "framework/ui/controls/ZyrComboBox.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/testkit/UserTyping.h"
#include "plan/forms/view/tests/KpObjFormTestSupport.h"
#include "plan/overview/view/NazTabCb.h"
#include "plan/view/PlanControlIds.h"
#include "product/core/ids/QelControlIds.h"
#include "product/entity/QelTemplateRow.h"
#include "product/entity/fields/NazUzluGidCb.h"
#include "product/entity/testkit/EntityTestSupport.h"

#include <QTabWidget>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

using T = CKpObjTabForm;

// Two lists a general overview may take as its source.
constexpr int kTplNameTags = 9171;
constexpr int kTplOrganisations = 9172;
using R = EQelRegistration;
// Both rows name the same recordset and flag and differ in id and view, so a difference between
// the columns the two lists offer cannot come from the recordset name.
constexpr SQelTemplateRow kTemplates[] = {
    {.registration = R::ListTemplate,
     .id = kTplNameTags,
     .view = u"CKpDataJmenovkyList",
     .recordset = u"CRsKpData",
     .flag = 1},
    {.registration = R::ListTemplate,
     .id = kTplOrganisations,
     .view = u"CKpDataOrgList",
     .recordset = u"CRsKpData",
     .flag = 1},
};
// A title is what a user types into the kCtrlNazTab combo, while KodTab stores the id as text.
// Typing "Organizace kapitol přehledu" and saving therefore has to leave "9172" in the chapter.
constexpr SZyrStringRow kTitles[] = {{kTplNameTags, "Jmenovky kapitol přehledu"},
                                     {kTplOrganisations, "Organizace kapitol přehledu"}};
// The comma expression runs both registrations while the program's statics are initialised, so
// templates and titles are known before the first form opens. The bool exists only to carry that
// call and is read nowhere, hence maybe_unused.
[[maybe_unused]] const bool kRegistered = (QelRegisterTemplateRows(kTemplates, {}), ZyrAddStringTable(kTitles), true);

// The order of these ten columns is the order of the fields in the expected "a|b|c" rows below.
// Moving or adding a column here means rewriting those strings as well.
const QString kRowColumns =
    u"KodKpTab, PorCisKpTab, Sloupec, Sirka, Zarovnani, Vlastni, Podminka, Hodnota, Spojeni, Smer"_s;

class KpObjTabFormTest : public KpObjFormTest
{
protected:
    // Uses EXPECT and returns the form even when it is null, because a gtest ASSERT can only be
    // used in a function returning void. Each caller therefore has to assert on the result before
    // using it.
    CKpObjDeclForm* OpenOverview(long chapter)
    {
        CKpObjDeclForm* form = Open(chapter, 100);
        EXPECT_NE(form, nullptr);
        if (form) {
            EXPECT_EQ(form->GetTemplateId(), T::kDialog);
        }
        return form;
    }
    // Reads the chapter's definition rows of all three kinds in key order, so that a row added
    // later comes last. An empty list means that the chapter has no definitions.
    QStringList Definitions(long chapter)
    {
        return Rows(u"SELECT %1 FROM KpTab WHERE nKpObj = %2 ORDER BY nKpTab"_s.arg(kRowColumns).arg(chapter));
    }
    QString Errors() const { return m_boxes.m_texts.join(u'|'); }
};

// The chapter's source is the name tag list, so a column of the other list, "Název organizace",
// must be absent from all three combos. "Typ textu" tells the combos apart: it is offered for a
// shown column but not for a filter or a sort.
TEST_P(KpObjTabFormTest, TheFieldNameCombosOfferTheChosenListsColumnsByTheirPermissions)
{
    const long chapter = AddChapter(100, u"KodTab"_s, QString::number(kTplNameTags));
    CKpObjDeclForm* form = OpenOverview(chapter);
    ASSERT_NE(form, nullptr);
    const struct
    {
        int combo;
        bool kindOfText; // the line's kind is computed: shown, but neither filtered nor sorted by
    } cases[] = {{kCtrlColSloupec, true}, {kCtrlFilterSloupec, false}, {kCtrlSortSloupec, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.combo);
        const QStringList items = ComboItems(*dynamic_cast<QComboBox*>(form->GetControl(c.combo)));
        EXPECT_TRUE(items.contains(u"Uživ. text"_s));
        EXPECT_EQ(items.contains(u"Typ textu"_s), c.kindOfText);
        EXPECT_FALSE(items.contains(u"Název organizace"_s));
    }
}

// One form and one chapter go through all the rounds, so every save is checked together with the
// rows stored before it. A save that rewrote, renumbered or lost an earlier row would fail in a
// later round.
TEST_P(KpObjTabFormTest, TheAddedRowsAreSavedWithTheChapterAndNumberedPerKind)
{
    const long chapter = AddChapter(100, u"KodTab"_s, QString::number(kTplNameTags));
    CKpObjDeclForm* form = OpenOverview(chapter);
    ASSERT_NE(form, nullptr);
    const struct
    {
        const char* name;
        int command;
        std::vector<std::pair<int, QString>> typed;
        QString row;
    } cases[] = {
        // The width and alignment come from the list's column: 200 pixels left, 50 pixels centred.
        {"first column",
         kCmdAddCol,
         {{kCtrlColSloupec, u"Uživ. text"_s}},
         u"0|1|UzivText|30|0|<NULL>|<NULL>|<NULL>|<NULL>|<NULL>"_s},
        {"second column",
         kCmdAddCol,
         {{kCtrlColSloupec, u"Pořadí"_s}, {kCtrlColVlastni, u"Č."_s}},
         u"0|2|PorCisKpData|7|1|Č.|<NULL>|<NULL>|<NULL>|<NULL>"_s},
        {"filter",
         kCmdAddFilter,
         {{kCtrlFilterSloupec, u"Uživ. text"_s},
          {kCtrlFilterPodminka, u"> "_s},
          {kCtrlFilterHodnota, u"B"_s},
          {kCtrlFilterSpojeni, u"Nebo"_s}},
         u"1|1|UzivText|<NULL>|<NULL>|<NULL>|4|B|1|<NULL>"_s},
        {"sort",
         kCmdAddSort,
         {{kCtrlSortSloupec, u"Pořadí"_s}, {kCtrlSortSmer, u"Sestupně"_s}},
         u"2|1|PorCisKpData|<NULL>|<NULL>|<NULL>|<NULL>|<NULL>|<NULL>|1"_s},
        {"explicit alignment",
         kCmdAddCol,
         {{kCtrlColSloupec, u"Pořadí"_s}, {kCtrlColZarovnani, u"Vlevo"_s}},
         u"0|3|PorCisKpData|7|0|<NULL>|<NULL>|<NULL>|<NULL>|<NULL>"_s},
    };
    QStringList expected;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // No begin-edit command is sent first. After the first round the form is back in browse
        // state, so the add command itself has to make the form ready for typing.
        ASSERT_TRUE(ZyrSendCommand(form, c.command));
        for (const auto& [id, text] : c.typed)
            UserTypes(form, id, text);
        ASSERT_TRUE(ZyrSendCommand(form, kCmdSave)) << Errors().toStdString();
        EXPECT_EQ(form->GetState(), CZyrRecordView::kBrowse) << Errors().toStdString();
        // The first field of a row is its kind and the second its number within that kind. The
        // columns get 0|1, 0|2 and 0|3, the third of them even though a filter (1|1) and a sort
        // (2|1) were saved in between.
        expected << c.row;
        EXPECT_EQ(Definitions(chapter), expected);
    }
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM KpTab WHERE nKpObj <> %1"_s.arg(chapter)), QStringList{u"0"_s});
}

TEST_P(KpObjTabFormTest, AFilledRowWithARequiredFieldEmptyIsRefusedNamingTheField)
{
    // The order of the typed pairs matters. Choosing a column also fills in its width and
    // alignment, so the first two cases pick the column first and then empty the one field they
    // are about. The other way round the choice would fill it again.
    const struct
    {
        const char* name;
        int command;
        std::vector<std::pair<int, QString>> typed;
        QString message;
    } cases[] = {
        {"column without width",
         kCmdAddCol,
         {{kCtrlColSloupec, u"Uživ. text"_s}, {kCtrlColSirka, QString()}},
         u"Pole \"Šířka [mm]\" není vyplněné !"_s},
        {"column without alignment",
         kCmdAddCol,
         {{kCtrlColSloupec, u"Uživ. text"_s}, {kCtrlColZarovnani, QString()}},
         u"Pole \"Zarovnání\" není vyplněné !"_s},
        {"heading only", kCmdAddCol, {{kCtrlColVlastni, u"Jméno"_s}}, u"Pole \"Název sloupce\" není vyplněné !"_s},
        {"filter without value",
         kCmdAddFilter,
         {{kCtrlFilterSloupec, u"Uživ. text"_s}, {kCtrlFilterPodminka, u"= zcela"_s}},
         u"Pole \"Hodnota filtru\" není vyplněné !"_s},
        {"filter without condition",
         kCmdAddFilter,
         {{kCtrlFilterSloupec, u"Uživ. text"_s}, {kCtrlFilterHodnota, u"A"_s}},
         u"Pole \"Operátor filtru\" není vyplněné !"_s},
        {"sort without column",
         kCmdAddSort,
         {{kCtrlSortSmer, u"Vzestupně"_s}},
         u"Pole \"Název sloupce\" není vyplněné !"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m_frames.clear();
        // Each case gets its own chapter and form, because the refused save leaves the form in its
        // edit state with the bad row still in it.
        const long chapter = AddChapter(100, u"KodTab"_s, QString::number(kTplNameTags));
        CKpObjDeclForm* form = OpenOverview(chapter);
        ASSERT_NE(form, nullptr);
        ASSERT_TRUE(ZyrSendCommand(form, c.command));
        for (const auto& [id, text] : c.typed)
            UserTypes(form, id, text);
        // Cleared after the typing so that the list compared below holds just what the save
        // reported, which must be exactly one message.
        m_boxes.m_texts.clear();
        // The result of the command is not asserted. The refusal is judged by its effects: the
        // message, a form that has not gone back to browsing, and no row in KpTab.
        ZyrSendCommand(form, kCmdSave);
        EXPECT_EQ(m_boxes.m_texts, QStringList{c.message});
        EXPECT_NE(form->GetState(), CZyrRecordView::kBrowse);
        EXPECT_TRUE(Definitions(chapter).isEmpty());
    }
}

// The message boxes must stay empty although a new row of each kind was opened, which separates an
// untouched row from the partly filled ones that are refused. The chapter's own change is still
// saved, so the empty rows do not hold it back.
TEST_P(KpObjTabFormTest, AnEmptyNewRowIsNeitherCheckedNorWrittenAndTheNodeComboStoresAGuidOrTheStar)
{
    const long chapter = AddChapter(100, u"KodTab"_s, QString::number(kTplNameTags));
    CKpObjDeclForm* form = OpenOverview(chapter);
    ASSERT_NE(form, nullptr);
    // The node combo shows a text but stores something else: the text for all nodes becomes "*",
    // and the node "Cizí uzel" becomes its guid "{cizi}". The second round also shows that a
    // stored star can be replaced.
    const struct
    {
        QString node;
        QString stored;
    } cases[] = {{CNazUzluGidCb::kAllNodesText, u"*"_s}, {u"Cizí uzel"_s, u"{cizi}"_s}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored.toStdString());
        for (const int command : {kCmdAddCol, kCmdAddFilter, kCmdAddSort})
            ASSERT_TRUE(ZyrSendCommand(form, command));
        UserTypes(form, kGidUzlu, c.node);
        m_boxes.m_texts.clear();
        ASSERT_TRUE(ZyrSendCommand(form, kCmdSave));
        EXPECT_TRUE(m_boxes.m_texts.isEmpty()) << Errors().toStdString();
        EXPECT_EQ(Column(chapter, u"GidUzlu"_s), c.stored);
        EXPECT_TRUE(Definitions(chapter).isEmpty());
    }
}

// Three steps build on each other: the change is declined, then accepted on the same chapter and
// form, and finally made on a chapter that has no definitions and so needs no question.
TEST_P(KpObjTabFormTest, AnotherOverviewIsTakenOnlyOnceThePreviousDefinitionsAreDeleted)
{
    const long defined = AddChapter(100, u"KodTab"_s, QString::number(kTplNameTags));
    // The definitions are inserted directly, one of kind 0 and one of kind 2, so the question has
    // to cover sorts as well as columns. The first arg fills both places of %1 and the second both
    // places of %2.
    Exec(u"INSERT INTO KpTab (nKpTab, gKpTab, nUzlu, nKpObj, KodKpTab, PorCisKpTab, Sloupec) VALUES "
         "(1, 'kt1', %1, %2, 0, 1, 'UzivText'), (2, 'kt2', %1, %2, 2, 1, 'PorCisKpData')"_s.arg(m_nOwnNode)
             .arg(defined));
    CKpObjDeclForm* form = OpenOverview(defined);
    ASSERT_NE(form, nullptr);
    const QString newTitle = u"Organizace kapitol přehledu"_s;

    // The answer has to be set before the typing, since the question comes up while the new title
    // is being entered and not at the save.
    m_boxes.m_answer = EZyrAnswer::No;
    UserTypes(form, kCtrlNazTab, newTitle);
    EXPECT_EQ(m_boxes.m_texts, QStringList{CNazTabCb::kQuestion});
    ZyrSendCommand(form, kCmdCancelEdit);
    EXPECT_EQ(Column(defined, u"KodTab"_s), QString::number(kTplNameTags));
    EXPECT_EQ(Definitions(defined).size(), 2);

    m_boxes.m_texts.clear();
    m_boxes.m_answer = EZyrAnswer::Yes;
    UserTypes(form, kCtrlNazTab, newTitle);
    EXPECT_EQ(m_boxes.m_texts, QStringList{CNazTabCb::kQuestion});
    // Checked before the save command: accepting the question deletes the definitions at once.
    // Both deleted rows must also be recorded in ZyrDel, one entry for each.
    EXPECT_TRUE(Definitions(defined).isEmpty());
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM ZyrDel WHERE NazTabulky = 'KpTab'"_s), QStringList{u"2"_s});
    // The field-name combos now offer the new list's columns.
    const QStringList items = ComboItems(*dynamic_cast<QComboBox*>(form->GetControl(kCtrlColSloupec)));
    EXPECT_TRUE(items.contains(u"Název organizace"_s)) << items.join(u',').toStdString();
    ASSERT_TRUE(ZyrSendCommand(form, kCmdSave)) << Errors().toStdString();
    EXPECT_EQ(Column(defined, u"KodTab"_s), QString::number(kTplOrganisations));

    m_frames.clear();
    m_boxes.m_texts.clear();
    const long empty = AddChapter(100, u"KodTab"_s, QString::number(kTplNameTags));
    form = OpenOverview(empty);
    ASSERT_NE(form, nullptr);
    UserTypes(form, kCtrlNazTab, newTitle);
    ASSERT_TRUE(ZyrSendCommand(form, kCmdSave));
    EXPECT_TRUE(m_boxes.m_texts.isEmpty()) << "a chapter without definitions asks nothing";
    EXPECT_EQ(Column(empty, u"KodTab"_s), QString::number(kTplOrganisations));
}

TEST_P(KpObjTabFormTest, EachTabPageHoldsOnlyItsOwnControls)
{
    const long chapter = AddChapter(100, u"KodTab"_s, QString::number(kTplNameTags));
    CKpObjDeclForm* form = OpenOverview(chapter);
    ASSERT_NE(form, nullptr);
    auto* tabs = dynamic_cast<QTabWidget*>(form->GetControl(kCtrlTabs));
    ASSERT_NE(tabs, nullptr);
    // The position in this table is the index of the tab page and of its caption in the list
    // below, so a page moved in the form has to move in both.
    const std::vector<std::vector<int>> pages = {
        {kCtrlColSloupec, kCtrlColSirka, kCtrlColZarovnani, kCtrlColPorCis, kCtrlColVlastni, kCmdAddCol, kCtrlColList},
        {kCtrlFilterSloupec, kCtrlFilterPodminka, kCtrlFilterHodnota, kCtrlFilterSpojeni, kCtrlFilterPorCis,
         kCmdAddFilter, kCtrlFilterList},
        {kCtrlSortSloupec, kCtrlSortSmer, kCtrlSortPorCis, kCmdAddSort, kCtrlSortList},
        {8696, 8698, 8699, 8701, 9181},
    };
    const QStringList captions = {u"Sloupce"_s, u"Výběr"_s, u"Pořadí"_s, u"Zobrazení"_s};
    ASSERT_EQ(tabs->count(), int(pages.size()));
    for (int page = 0; page < tabs->count(); ++page) {
        SCOPED_TRACE(page);
        EXPECT_EQ(tabs->tabText(page), captions[page]);
        for (const int id : pages[size_t(page)]) {
            QWidget* control = form->GetControl(id);
            ASSERT_NE(control, nullptr) << id;
            EXPECT_TRUE(tabs->widget(page)->isAncestorOf(control)) << id;
        }
        // The page is made current and the pending events are processed before the grab, so that
        // the picture shows this page laid out and not the previous one.
        tabs->setCurrentIndex(page);
        QApplication::processEvents();
        Grab(form, u"CKpObjTabForm-%1"_s.arg(page + 1));
    }
    // The source list is chosen outside the pages, so it stays in view whichever page is current.
    EXPECT_FALSE(tabs->isAncestorOf(form->GetControl(kCtrlNazTab)));
}

// The TEST_P bodies above are only patterns. This line supplies the parameters they run with, so
// it has to name the fixture they use.
ZYR_INSTANTIATE_DATABASE_TESTS(KpObjTabFormTest);

} // namespace ZYR_UNITY_ID
} // namespace
