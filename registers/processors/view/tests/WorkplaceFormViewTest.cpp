/*
 * Runs the workplace form and its add variant against a database: related fields filled from a
 * returned row, the link to a managing workplace, contacts, the description text and the commands
 * that open other windows. Tests get a form from Open, act on it by commands, typing or
 * ExchangeSingleControl, and compare control texts, the messages in m_boxes and rows read back by
 * SQL. Requests for further windows are caught by COpenRecorder and checked by template id. Cases
 * in a loop share one database, so several loops first restore the rows they rely on.
 */
#include "codelists/RsOrp.h"
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/controls/ZyrEdit.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/docview/ZyrDocument.h"
#include "framework/ui/docview/ZyrFrameWnd.h"
#include "framework/ui/richtext/ZyrRichEditCtrl.h"
#include "framework/ui/testkit/FillsItsTabPage.h"
#include "framework/ui/testkit/UserTyping.h"
#include "mapengine/objects/RsShp.h"
#include "product/core/ids/QelControlIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "product/entity/testkit/EntityBaseTestSupport.h"
#include "product/entity/testkit/OpenRecorder.h"
#include "product/entity/testkit/ViewTestKit.h"
#include "registers/organisations/RsAdresy.h"
#include "registers/organisations/RsOrg.h"
#include "registers/organisations/RsSpoje.h"
#include "registers/sites/RsBudovy.h"
#include "registers/sites/view/PracovForm.h"
#include "registers/sites/view/SitesControlIds.h"
#include "registers/sites/view/SitesTemplateIds.h"
#include "registers/sites/view/SpojePracovList.h"

#include <QApplication>
#include <optional>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// Two workplaces of the own node, 1 'Velín' and 2 'Dílna', inserted without a building, map object
// or managing link; tests add what they need.
class WorkplaceFormViewTest : public EntityBaseTest
{
protected:
    void SetUp() override
    {
        EntityBaseTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        const QString node = QString::number(m_nOwnNode);
        Db().ExecuteSQL(u"INSERT INTO Org (nOrg, gOrg, nUzlu, NazOrg) VALUES (1, 'G-O-1', %1, 'Hasiči')"_s.arg(node));
        Db().ExecuteSQL(u"INSERT INTO Orp (nOrp, gOrp, NazOrp) VALUES (3, 'G-ORP-3', 'Kolín')"_s);
        Db().ExecuteSQL(u"INSERT INTO Adresy (nAdresy, gAdresy, nUzlu, Ulice, PSC, Misto, nOrp) VALUES "
                        "(7, 'G-A-7', %1, 'Polní 5', '28002', 'Kolín', 3)"_s.arg(node));
        Db().ExecuteSQL(u"INSERT INTO Shp (nShp, gShp, nUzlu, NazShp, IdeShp, JeXY) VALUES "
                        "(6, 'G-S-6', %1, 'Hasičárna', 'B-6', 'A')"_s.arg(node));
        // The building ties the earlier rows together, so it follows them: organisation 1, address
        // 7 (which refers to Orp 3) and map object 6.
        Db().ExecuteSQL(u"INSERT INTO Budovy (nBudovy, gBudovy, nUzlu, NazBudovy, nOrg, nAdresy, nShp) VALUES "
                        "(2, 'G-B-2', %1, 'Zbrojnice', 1, 7, 6)"_s.arg(node));
        Db().ExecuteSQL(u"INSERT INTO Pracov (nPracov, gPracov, nUzlu, NazPracov) VALUES (1, 'G-P-1', %1, 'Velín'), "
                        "(2, 'G-P-2', %1, 'Dílna')"_s.arg(node));
        // Created only after the early return, so a skipped test has no recorder; the reset in
        // TearDown does nothing on an empty optional.
        m_recorder.emplace();
    }
    void TearDown() override
    {
        // The recorder must go while the fixture it was installed over still stands, hence before
        // the base tear-down.
        m_recorder.reset();
        EntityBaseTest::TearDown();
    }

    // Form chooses the class to create, and templateId has to be given to match it, as with
    // CPracovFormAdd and kTplPracovFormAdd. The result is null when the view does not open.
    template <typename Form> CPracovForm* Open(const QString& filter, int templateId = kTplPracovForm)
    {
        // Set on every call because commands may move the current node; kShpVice, for one, leaves
        // the map object's node current.
        Param().SetCurNode(m_nOwnNode);
        auto* form = new Form;
        auto& frame = m_frames.emplace_back(std::make_unique<CZyrFrameWnd>(CZyrFrameWnd::kFormFrame));
        CZyrParamCreate request;
        request.m_strFilter = filter;
        CZyrDocument* document = frame->AdoptDocument(std::make_unique<CZyrDocument>(request, templateId));
        if (!document->OpenFormView(form, frame.get(), std::make_unique<CRsPracov>()))
            return nullptr;
        frame->resize(frame->sizeHint());
        frame->show();
        QApplication::processEvents();
        if (const QString folder = qEnvironmentVariable("QELZYR_GRAB_DIR"); !folder.isEmpty())
            frame->grab().save(folder + u"/%1.png"_s.arg(templateId));
        return form;
    }
    static QString Text(CPracovForm* form, int id)
    {
        // "?" stands for a control that is missing or is no CZyrEdit, so it cannot be mistaken for
        // an empty field.
        auto* edit = dynamic_cast<CZyrEdit*>(form->GetControl(id));
        return edit ? edit->GetText() : u"?"_s;
    }
    // The contact numbers the embedded list shows, sorted.
    static QStringList ListedContacts(CPracovForm* form)
    {
        CSpojePracovList* list = form->GetContactsList();
        QStringList codes;
        // Loading comes before counting, so that the loop covers the whole list and not just the
        // rows fetched so far.
        list->LoadAllRows();
        for (int row = 0; row < list->GetRowCount(); ++row)
            codes << list->GetCellText(row, list->FindColumn(u"KodSpoje"_s));
        // Sorting frees the expected lists from the order in which the list shows its rows.
        codes.sort();
        return codes;
    }

    // Installed over the fixture's document manager for the test.
    std::optional<COpenRecorder> m_recorder;
};

// The building comes picked by "...", or as the row saved in the form that "O budově více" opened.
TEST_P(WorkplaceFormViewTest, APickedBuildingBringsItsAddressProcessorAndMapObject)
{
    for (const int road : {kPickBudovy, kBudovaVice}) {
        SCOPED_TRACE(road);
        // The first pass saves 2|6 into this row; clearing both columns makes the second pass
        // prove its own road.
        Db().ExecuteSQL(u"UPDATE Pracov SET nBudovy = NULL, nShp = NULL WHERE nPracov = 1"_s);
        CPracovForm* form = Open<CPracovForm>(u"Pracov.nPracov = 1"_s);
        ASSERT_TRUE(form);
        ASSERT_TRUE(ZyrSendCommand(form, kCmdBeginEdit));
        // The building list as the picker shows it.
        CRsBudovy picked;
        picked.Initialize();
        // The joined recordsets are marked as used before Open, so that the building's row brings
        // its organisation, its address and the address's Orp row, whose values the form must
        // show.
        picked.m_pOrg->SetUsed();
        picked.m_pAdresy->SetUsed();
        picked.m_pAdresy->Initialize();
        picked.m_pAdresy->m_pOrp->SetUsed();
        picked.SetKeyFilter(2);
        ASSERT_TRUE(picked.Open());
        auto* workplace = static_cast<CRsPracov*>(form->GetRecordset());
        // The road's control id tells the form where the row was returned to, and the workplace's
        // own building recordset goes along as the one to fill.
        form->ExchangeSingleControl(road, &picked, false, workplace->m_pBudovy);
        // The texts are compared before the save, so they come from the returned row: building 2
        // leads to address 7, organisation 1 and map object 6. The two "Kolín" values have
        // different sources, the address's Misto and the Orp row's name.
        EXPECT_EQ(Text(form, kNazBudovy), u"Zbrojnice"_s);
        EXPECT_EQ(Text(form, kUlice), u"Polní 5"_s);
        EXPECT_EQ(Text(form, kMisto), u"Kolín"_s);
        EXPECT_EQ(Text(form, kNazOrp), u"Kolín"_s);
        EXPECT_EQ(Text(form, kNazOrgZpr), u"Hasiči"_s);
        EXPECT_EQ(Text(form, kNazShp), u"Hasičárna"_s);
        EXPECT_EQ(Text(form, kIdeShp), u"B-6"_s);
        ZyrSendCommand(form, kCmdSave);
        // The test returned only a building, yet the workplace is also saved with map object 6,
        // which it took over from that building.
        EXPECT_EQ(Rows(u"SELECT nBudovy, nShp FROM Pracov WHERE nPracov = 1"_s), QStringList{u"2|6"_s})
            << m_boxes.m_texts.join(u'|').toStdString();
        // The building keeps its processor and address.
        EXPECT_EQ(Rows(u"SELECT nOrg, nAdresy FROM Budovy WHERE nBudovy = 2"_s), QStringList{u"1|7"_s});
    }
}

TEST_P(WorkplaceFormViewTest, TheManagingWorkplaceIsSavedAsAHierarchyLinkAndShownAgain)
{
    CPracovForm* form = Open<CPracovForm>(u"Pracov.nPracov = 2"_s);
    ASSERT_TRUE(form);
    ASSERT_TRUE(ZyrSendCommand(form, kCmdBeginEdit));
    dynamic_cast<CZyrEdit*>(form->GetControl(kNazPracovVys))->setText(u"Velín"_s);
    ZyrSendCommand(form, kCmdSave);
    // A link is a PracovStru row of the workplace and its managing one: "Velín" is workplace 1, so
    // entering it on workplace 2 gives 2|1.
    EXPECT_EQ(Rows(u"SELECT nPracov, nPracovVys FROM PracovStru"_s), QStringList{u"2|1"_s})
        << m_boxes.m_texts.join(u'|').toStdString();

    // A second form has to read the name from the stored link, not from text left in the first
    // form's control.
    CPracovForm* again = Open<CPracovForm>(u"Pracov.nPracov = 2"_s);
    ASSERT_TRUE(again);
    EXPECT_EQ(Text(again, kNazPracovVys), u"Velín"_s);

    // Emptied, the link goes.
    ASSERT_TRUE(ZyrSendCommand(again, kCmdBeginEdit));
    dynamic_cast<CZyrEdit*>(again->GetControl(kNazPracovVys))->setText(QString());
    ZyrSendCommand(again, kCmdSave);
    // The empty result means that the link row is deleted, not kept with an empty managing key.
    EXPECT_EQ(Rows(u"SELECT nPracov FROM PracovStru"_s), QStringList{});
}

// A managing workplace typed by a name of no workplace is refused by the field's name, and the stored link stays; a
// typed name of a workplace links it.
TEST_P(WorkplaceFormViewTest, ATypedManagingWorkplaceOfNoWorkplaceIsRefusedAndTheLinkKept)
{
    Db().ExecuteSQL(
        u"INSERT INTO PracovStru (nPracovStru, gPracovStru, nPracov, nPracovVys) VALUES (1, 'G-PS-1', 2, 1)"_s);
    // An empty told means the save is accepted. "Sklad" names no workplace in this test, and
    // "Dílna" is the edited workplace itself; both get the same refusal, and the link 2|1 stays.
    const struct
    {
        QString typed;
        QStringList told;
        QStringList links;
    } cases[] = {
        {u"Sklad"_s,
         {u"Řídící pracoviště s hodnotou \"Sklad\" není uveden v číselníku,\nzadejte tuto hodnotu do číselníku nebo "
          "číselník aktualizujte !"_s},
         {u"2|1"_s}},
        {u"Dílna"_s,
         {u"Řídící pracoviště s hodnotou \"Dílna\" není uveden v číselníku,\nzadejte tuto hodnotu do číselníku nebo "
          "číselník aktualizujte !"_s},
         {u"2|1"_s}},
        {u"Velín"_s, {}, {u"2|1"_s}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.typed.toStdString());
        CPracovForm* form = Open<CPracovForm>(u"Pracov.nPracov = 2"_s);
        ASSERT_TRUE(form);
        auto* field = dynamic_cast<CZyrEdit*>(form->GetControl(kNazPracovVys));
        field->setFocus();
        // Selecting everything lets the typed keys replace the stored name. No kCmdBeginEdit is
        // sent: typing starts the edit, and a refused save is expected to stay in it.
        field->selectAll();
        TypeKeys(field, test.typed);
        m_boxes.m_texts.clear();
        ZyrSendCommand(form, kCmdSave);
        EXPECT_EQ(m_boxes.m_texts, test.told);
        EXPECT_EQ(form->GetState(), test.told.isEmpty() ? CZyrRecordView::kBrowse : CZyrRecordView::kEdit);
        EXPECT_EQ(Rows(u"SELECT nPracov, nPracovVys FROM PracovStru"_s), test.links);
        ZyrSendCommand(form, kCmdCancelEdit);
    }
}

// A stored managing link that the user leaves alone stays through every save of the window, whatever the field's
// name finds now (the workplace managing itself, renamed; the managing one renamed by another user since the form
// opened), and the field shows what is stored, as the window opened again does.
TEST_P(WorkplaceFormViewTest, AManagingLinkTheUserLeavesStaysThroughEverySaveOfTheWindow)
{
    // The two entries of shown are the managing names expected after the first and the second
    // save. Where workplace 2 manages itself, the field must follow each new name; where another
    // user renames workplace 1, it must turn from "Velín" to "Velín 2".
    const struct
    {
        const char* name;
        long managing;
        QString otherWriter;
        QStringList shown;
    } cases[] = {
        {"the workplace itself, renamed", 2, {}, {u"Dílna východ"_s, u"Dílna západ"_s}},
        {"another, renamed by another user",
         1,
         u"UPDATE Pracov SET NazPracov = 'Velín 2' WHERE nPracov = 1"_s,
         {u"Velín 2"_s, u"Velín 2"_s}},
        {"another, as stored", 1, {}, {u"Velín"_s, u"Velín"_s}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        Db().ExecuteSQL(u"DELETE FROM PracovStru"_s);
        // Undoes the rename by the other writer, since the last case expects "Velín" again. The
        // name of workplace 2 needs no reset, as each save types over it.
        Db().ExecuteSQL(u"UPDATE Pracov SET NazPracov = 'Velín' WHERE nPracov = 1"_s);
        // The link is written by SQL because the form refuses a workplace as its own manager,
        // which the first case needs as stored data.
        Db().ExecuteSQL(u"INSERT INTO PracovStru (nPracovStru, gPracovStru, nUzlu, nPracov, nPracovVys) VALUES "
                        "(1, 'G-PS-1', %1, 2, %2)"_s.arg(m_nOwnNode)
                            .arg(test.managing));
        const QStringList link{u"2|%1"_s.arg(test.managing)};
        CPracovForm* form = Open<CPracovForm>(u"Pracov.nPracov = 2"_s);
        ASSERT_TRUE(form);
        ASSERT_FALSE(Text(form, kNazPracovVys).isEmpty());
        // This has to follow Open: the form has already read "Velín", a name that no workplace
        // bears after the update, so looking it up again at the save would find nothing.
        if (!test.otherWriter.isEmpty())
            Db().ExecuteSQL(test.otherWriter);
        auto* name = dynamic_cast<CZyrEdit*>(form->GetControl(kNazPracov));
        // The second save starts from what the first left in the same window, so it fails if the
        // first save left the link's field or key out of step with the database.
        for (int save = 0; save < 2; ++save) {
            SCOPED_TRACE(save);
            name->setFocus();
            name->selectAll();
            TypeKeys(name, save == 0 ? u"Dílna východ"_s : u"Dílna západ"_s);
            m_boxes.m_texts.clear();
            ZyrSendCommand(form, kCmdSave);
            ASSERT_EQ(form->GetState(), CZyrRecordView::kBrowse) << m_boxes.m_texts.join(u'|').toStdString();
            EXPECT_EQ(Rows(u"SELECT nPracov, nPracovVys FROM PracovStru"_s), link);
            EXPECT_EQ(Text(form, kNazPracovVys), test.shown[save]);
        }
        CPracovForm* again = Open<CPracovForm>(u"Pracov.nPracov = 2"_s);
        ASSERT_TRUE(again);
        EXPECT_EQ(Text(again, kNazPracovVys), test.shown.back());
        ZyrSendCommand(form, kCmdCancelEdit);
    }
}

// The managing workplace is the lookup of the workplace's hierarchy link, saved in one unit with the workplace: a
// name typed links the workplace of it, emptied the link goes, left alone nothing of the link is written, and a name
// of no other workplace of the node is refused with nothing written.
TEST_P(WorkplaceFormViewTest, TheManagingLinkIsSavedWithTheWorkplaceOnlyWhereTheUserChangedIt)
{
    // An old change time planted in the stored link. The query below gives 'kept' while the row
    // still holds it and 'new' otherwise, so a needless rewrite shows even when the managing key
    // stays the same.
    const QString stamp = u"2020-01-02 03:04:05"_s;
    const QString refused = u"Řídící pracoviště s hodnotou \"%1\" není uveden v číselníku,\nzadejte tuto hodnotu do "
                            "číselníku nebo číselník aktualizujte !"_s;
    // In typed, nullopt and an empty string differ: the first leaves the field untouched and
    // expects 2|1|kept, the second empties it and expects no link row.
    const struct
    {
        const char* name;
        long stored;                  // the managing workplace of the stored link; 0 for none
        std::optional<QString> typed; // none: the field left alone
        QStringList told;
        QStringList links; // the workplace, its managing one, and whether the link's change time is as stored
    } cases[] = {
        {"typed on a workplace without one", 0, u"Velín"_s, {}, {u"2|1|new"_s}},
        {"changed", 1, u"Sklad"_s, {}, {u"2|3|new"_s}},
        {"emptied", 1, QString(), {}, {}},
        {"emptied on a workplace without one", 0, QString(), {}, {}},
        {"left alone", 1, std::nullopt, {}, {u"2|1|kept"_s}},
        {"left alone without one", 0, std::nullopt, {}, {}},
        {"the workplace itself", 1, u"Dílna"_s, {refused.arg(u"Dílna"_s)}, {u"2|1|kept"_s}},
        {"a name of no workplace", 1, u"Kotelna"_s, {refused.arg(u"Kotelna"_s)}, {u"2|1|kept"_s}},
        {"a name of no workplace, without one", 0, u"Kotelna"_s, {refused.arg(u"Kotelna"_s)}, {}},
    };
    // A third workplace gives the "changed" case another valid manager, so its link goes from 2|1
    // to 2|3.
    Db().ExecuteSQL(
        u"INSERT INTO Pracov (nPracov, gPracov, nUzlu, NazPracov) VALUES (3, 'G-P-3', %1, 'Sklad')"_s.arg(m_nOwnNode));
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        Db().ExecuteSQL(u"DELETE FROM PracovStru"_s);
        // Accepted cases save "Dílna východ"; restoring the name lets every case start from
        // "Dílna", which the check after a refused save relies on.
        Db().ExecuteSQL(u"UPDATE Pracov SET NazPracov = 'Dílna' WHERE nPracov = 2"_s);
        if (test.stored)
            Db().ExecuteSQL(u"INSERT INTO PracovStru (nPracovStru, gPracovStru, nUzlu, nPracov, nPracovVys, w_del, "
                            "w_upd, w_datupd) VALUES (1, 'G-PS-1', %1, 2, %2, 'A', 'A', '%3')"_s.arg(m_nOwnNode)
                                .arg(test.stored)
                                .arg(stamp));
        CPracovForm* form = Open<CPracovForm>(u"Pracov.nPracov = 2"_s);
        ASSERT_TRUE(form);
        EXPECT_EQ(Text(form, kNazPracovVys), test.stored ? u"Velín"_s : QString());
        // The workplace's own name is changed too: a refused save keeps it as stored.
        UserTypes(form, kNazPracov, u"Dílna východ"_s);
        if (test.typed)
            UserTypes(form, kNazPracovVys, *test.typed);
        m_boxes.m_texts.clear();
        ZyrSendCommand(form, kCmdSave);
        EXPECT_EQ(m_boxes.m_texts, test.told);
        // The name shows whether the save was one unit: if the managing workplace is refused, the
        // valid new name must not be written either.
        EXPECT_EQ(Rows(u"SELECT NazPracov FROM Pracov WHERE nPracov = 2"_s),
                  QStringList{test.told.isEmpty() ? u"Dílna východ"_s : u"Dílna"_s});
        EXPECT_EQ(Rows(u"SELECT nPracov, nPracovVys, CASE WHEN w_datupd = '%1' THEN 'kept' ELSE 'new' END "
                       "FROM PracovStru"_s.arg(stamp)),
                  test.links);
        // Only an accepted save is compared with a reopened form, because after a refusal the
        // field still holds the rejected text.
        if (test.told.isEmpty()) {
            CPracovForm* again = Open<CPracovForm>(u"Pracov.nPracov = 2"_s);
            ASSERT_TRUE(again);
            EXPECT_EQ(Text(again, kNazPracovVys), Text(form, kNazPracovVys));
        }
        ZyrSendCommand(form, kCmdCancelEdit);
    }
}

// A new workplace is linked to the managing one typed with it, and the saved form shows it; so is the next one the
// same add window starts with New.
TEST_P(WorkplaceFormViewTest, ANewWorkplaceIsSavedWithItsManagingLink)
{
    // No stored workplace has a NULL key, so the filter matches nothing and the add form stands in
    // the new state, as asserted in the loop.
    CPracovForm* form = Open<CPracovFormAdd>(u"Pracov.nPracov IS NULL"_s, kTplPracovFormAdd);
    ASSERT_TRUE(form);
    QStringList links;
    for (const QString& name : {u"Sklad"_s, u"Kotelna"_s}) {
        SCOPED_TRACE(name.toStdString());
        // The first workplace uses the new record the window opened with; only the second one has
        // to ask for another.
        if (name != u"Sklad"_s)
            ZyrSendCommand(form, kCmdNew);
        ASSERT_EQ(form->GetState(), CZyrRecordView::kNew);
        UserTypes(form, kNazPracov, name);
        UserTypes(form, kNazPracovVys, u"Velín"_s);
        m_boxes.m_texts.clear();
        ZyrSendCommand(form, kCmdSave);
        EXPECT_EQ(m_boxes.m_texts, QStringList{});
        links << name + u"|1"_s;
        // The expected list grows by one entry a pass, ending as "Sklad|1", "Kotelna|1". Ordering
        // by key matches this as long as the later workplace gets the higher key.
        EXPECT_EQ(Rows(u"SELECT p.NazPracov, s.nPracovVys FROM PracovStru s JOIN Pracov p ON p.nPracov = s.nPracov "
                       "ORDER BY p.nPracov"_s),
                  links);
        EXPECT_EQ(Text(form, kNazPracovVys), u"Velín"_s);
    }
}

// Each road that returns a workplace to the form returns it into the field that opened it: the managing workplace's
// "..." picker and its "O řídícím pracovišti více" form into the managing workplace, saved as the link; the name
// field's own pick list into the name. A workplace returned as its own manager is refused, and the stored link stays.
TEST_P(WorkplaceFormViewTest, EachReturnedWorkplaceGoesIntoTheFieldThatAskedForIt)
{
    const QString refused = u"Řídící pracoviště s hodnotou \"Dílna\" není uveden v číselníku,\nzadejte tuto hodnotu do "
                            "číselníku nebo číselník aktualizujte !"_s;
    // Workplace 3 is accepted as manager and saved as 2|3, while workplace 2 is refused as its own
    // manager and "Velín" stays. An empty links means that the case does not save, as with the
    // name field's list, which changes only the name.
    const struct
    {
        const char* name;
        int road; // the button pressed, or the name field whose own list opens
        int opened;
        long returned;
        QString shownName;
        QString shownManaging;
        QStringList told;
        QStringList links;
    } cases[] = {
        {"picked by the managing workplace's button",
         kPickPracovVys,
         kTplPracovList,
         3,
         u"Dílna"_s,
         u"Sklad"_s,
         {},
         {u"2|3"_s}},
        {"the workplace itself picked",
         kPickPracovVys,
         kTplPracovList,
         2,
         u"Dílna"_s,
         u"Velín"_s,
         {refused},
         {u"2|1"_s}},
        {"returned by the managing workplace's form",
         kPracovVice,
         kTplPracovForm,
         3,
         u"Dílna"_s,
         u"Sklad"_s,
         {},
         {u"2|3"_s}},
        {"the workplace itself returned by that form",
         kPracovVice,
         kTplPracovForm,
         2,
         u"Dílna"_s,
         u"Velín"_s,
         {refused},
         {u"2|1"_s}},
        {"picked by the name field's own list", kNazPracov, kTplPracovList, 3, u"Sklad"_s, u"Velín"_s, {}, {}},
    };
    Db().ExecuteSQL(
        u"INSERT INTO Pracov (nPracov, gPracov, nUzlu, NazPracov) VALUES (3, 'G-P-3', %1, 'Sklad')"_s.arg(m_nOwnNode));
    Db().ExecuteSQL(u"INSERT INTO PracovStru (nPracovStru, gPracovStru, nUzlu, nPracov, nPracovVys) VALUES "
                    "(1, 'G-PS-1', %1, 2, 1)"_s.arg(m_nOwnNode));
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        // Earlier cases may have saved manager 3; each one has to start from workplace 1, "Velín".
        Db().ExecuteSQL(u"UPDATE PracovStru SET nPracovVys = 1"_s);
        CPracovForm* form = Open<CPracovForm>(u"Pracov.nPracov = 2"_s);
        ASSERT_TRUE(form);
        m_boxes.m_texts.clear();
        m_recorder->m_opened.clear();
        // The opened window answers with the row, to the control the request names, as a picker's double click or
        // the linked form's use of its row does.
        m_recorder->m_onOpen = [&](int, CZyrParamCreate* request) {
            CRsPracov returned;
            returned.Initialize();
            returned.SetKeyFilter(test.returned);
            if (!returned.Open() || returned.IsEOF())
                return false;
            // The target comes from the request, not from the case, so a form that asked with the
            // wrong control id would fill the wrong field. A master recordset is passed along only
            // for a pick; a linked form returns its row with null.
            form->ExchangeSingleControl(request->m_nCallerControlId, &returned, false,
                                        request->m_bPick ? request->m_pMasterRecordset : nullptr);
            return true;
        };
        // The name field's list is requested by a lookup command sent to the control itself, while
        // the buttons are commands to the form under their own ids.
        ZyrSendCommand(test.road == kNazPracov ? form->GetControl(kNazPracov) : form,
                       test.road == kNazPracov ? kCmdLookup : test.road);
        // The handler holds references to this pass's form and case, so it is removed before they
        // go out of scope.
        m_recorder->m_onOpen = nullptr;
        EXPECT_EQ(m_recorder->TemplateIds(), std::vector<int>{test.opened});
        // Compared before any save: the refusal has to come when the workplace is returned, not
        // later.
        EXPECT_EQ(m_boxes.m_texts, test.told);
        EXPECT_EQ(Text(form, kNazPracov), test.shownName);
        EXPECT_EQ(Text(form, kNazPracovVys), test.shownManaging);
        if (!test.links.isEmpty()) {
            ZyrSendCommand(form, kCmdSave);
            EXPECT_EQ(Rows(u"SELECT nPracov, nPracovVys FROM PracovStru"_s), test.links)
                << m_boxes.m_texts.join(u'|').toStdString();
        }
        ZyrSendCommand(form, kCmdCancelEdit);
    }
}

TEST_P(WorkplaceFormViewTest, TheListsWaitForTheSavedWorkplace)
{
    // The new workplace has not been saved yet, so none of the five list commands may open a
    // window.
    CPracovForm* form = Open<CPracovFormAdd>(u"Pracov.nPracov IS NULL"_s, kTplPracovFormAdd);
    ASSERT_TRUE(form);
    ASSERT_EQ(form->GetState(), CZyrRecordView::kNew);
    for (const int list : {kZdrojeSil, kZdrojeSluzeb, kPodrizenaPracoviste, kSeznamSkladu, kSeznamPracujicich})
        ZyrSendCommand(form, list);
    EXPECT_TRUE(m_recorder->m_opened.empty());

    CPracovForm* stored = Open<CPracovForm>(u"Pracov.nPracov = 1"_s);
    ASSERT_TRUE(stored);
    ZyrSendCommand(stored, kPodrizenaPracoviste);
    EXPECT_EQ(m_recorder->TemplateIds(), std::vector<int>{kTplPracovList});
    // The only stored building has key 2, so this 1 is not its key; it equals the key of the
    // workplace the list was opened from.
    EXPECT_EQ(Param().GetCurBudovy(), 1);
}

TEST_P(WorkplaceFormViewTest, TheContactsPageListsTheWorkplacesContactsAndATypedOneIsSavedWithItsKey)
{
    // The key of the phone type is looked up by its guid, so the test depends on no fixed number.
    const long phone = TypeKey(CRsSpoje::kTelefonGuid);
    // The contact of workplace 2 is there to be left out: the form of workplace 1 must list
    // 224111222 alone.
    Db().ExecuteSQL(u"INSERT INTO Spoje (nSpoje, gSpoje, nUzlu, nPracov, nTypuSpoje, KodSpoje) VALUES "
                    "(10, 'G-K-10', %1, 1, %2, '224111222'), (11, 'G-K-11', %1, 2, %2, '224999999')"_s.arg(m_nOwnNode)
                        .arg(phone));
    CPracovForm* form = Open<CPracovForm>(u"Pracov.nPracov = 1"_s);
    ASSERT_TRUE(form);
    EXPECT_EQ(form->GetTabs()->tabText(0), u"Spojení na pracoviště"_s);
    EXPECT_EQ(form->GetTabs()->tabText(1), u"Popis pracoviště"_s);
    EXPECT_EQ(ListedContacts(form), QStringList{u"224111222"_s});
    EXPECT_EQ(Text(form, kKodSpoje), u"224111222"_s);
    EXPECT_EQ(form->GetContactsList()->FindColumn(u"JeAdresyTrv"_s), -1) << "a person's flag";

    // Nové spojení starts a new contact in the row controls; the save writes it with the workplace's key.
    ASSERT_TRUE(ZyrSendCommand(form, kNoveSpojeni));
    EXPECT_EQ(Text(form, kKodSpoje), QString());
    ::Type(*form, kKodSpoje, u"224111333"_s);
    ::Type(*form, kPorCisSpoje, u"2"_s);
    ZyrSendCommand(form, kCmdSave);
    EXPECT_EQ(form->GetState(), CZyrRecordView::kBrowse) << m_boxes.m_texts.join(u'|').toStdString();
    // Only a number and an order were typed, yet the new contact is expected with the phone type
    // and the key of workplace 1.
    EXPECT_EQ(Rows(u"SELECT KodSpoje, PorCisSpoje, nTypuSpoje FROM Spoje WHERE nPracov = 1 ORDER BY KodSpoje"_s),
              (QStringList{u"224111222|<NULL>|%1"_s.arg(phone), u"224111333|2|%1"_s.arg(phone)}));
    EXPECT_EQ(ListedContacts(form), (QStringList{u"224111222"_s, u"224111333"_s}));

    // A second save writes nothing new.
    ASSERT_TRUE(ZyrSendCommand(form, kCmdBeginEdit));
    ::Type(*form, kPoznPracov, u"Nonstop"_s);
    ZyrSendCommand(form, kCmdSave);
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM Spoje WHERE nPracov = 1"_s), QStringList{u"2"_s});
    // The total counts contacts 10 and 11 and the new one; it would also reveal a contact saved
    // without the workplace's key, which the count above cannot see.
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM Spoje"_s), QStringList{u"3"_s});
}

TEST_P(WorkplaceFormViewTest, TheDescriptionPageKeepsItsTextInADocumentOfTheWorkplace)
{
    CPracovForm* form = Open<CPracovForm>(u"Pracov.nPracov = 2"_s);
    ASSERT_TRUE(form);
    auto* text = dynamic_cast<CZyrRichEditCtrl*>(form->GetControl(kPopisPracov));
    ASSERT_TRUE(text);
    EXPECT_TRUE(text->toPlainText().isEmpty());
    // The contacts' page sizes the tabs.
    EXPECT_TRUE(FillsItsTabPage(form, kPopisPracov));
    ASSERT_TRUE(ZyrSendCommand(form, kCmdBeginEdit));
    text->setPlainText(u"Dílna s jeřábem"_s);
    ZyrSendCommand(form, kCmdSave);
    // The inner join returns a workplace only if its nDocPopPracov points to an existing Doc row,
    // so this proves both the document and the reference to it.
    EXPECT_EQ(Rows(u"SELECT p.nPracov FROM Pracov p JOIN Doc d ON d.nDoc = p.nDocPopPracov"_s), QStringList{u"2"_s})
        << m_boxes.m_texts.join(u'|').toStdString();
    CPracovForm* again = Open<CPracovForm>(u"Pracov.nPracov = 2"_s);
    ASSERT_TRUE(again);
    EXPECT_EQ(dynamic_cast<CZyrRichEditCtrl*>(again->GetControl(kPopisPracov))->toPlainText(), u"Dílna s jeřábem"_s);
}

TEST_P(WorkplaceFormViewTest, TheRiskPlacesAndTheMapObjectOpenOnlyForAWorkplaceWithAMapObject)
{
    // The map object belongs to another node, whose view shows it.
    Db().ExecuteSQL(u"UPDATE Pracov SET nShp = 6 WHERE nPracov = 1"_s);
    // With the map object on the other node, the node check at the end can pass only if the
    // command moves the current node away from the own one that Open sets.
    Db().ExecuteSQL(u"UPDATE Shp SET nUzlu = %1 WHERE nShp = 6"_s.arg(m_nOtherNode));
    // Workplace 2 has no map object, so both commands open nothing. Workplace 1 has object 6 and
    // opens the list first, then the object's form.
    const struct
    {
        long workplace;
        std::vector<int> opened;
    } cases[] = {
        {2, {}},
        {1, {kTplRizMistaList, kTplShpForm}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.workplace);
        m_recorder->m_opened.clear();
        // Reset before each case, so that the 6 expected below must come from this form's command.
        Param().SetMapObjId(0);
        CPracovForm* form = Open<CPracovForm>(u"Pracov.nPracov = %1"_s.arg(c.workplace));
        ASSERT_TRUE(form);
        ZyrSendCommand(form, kRizikovaMista);
        if (!c.opened.empty()) {
            EXPECT_EQ(Param().GetMapObjId(), 6);
        }
        ZyrSendCommand(form, kShpVice);
        EXPECT_EQ(m_recorder->TemplateIds(), c.opened);
        if (!c.opened.empty()) {
            EXPECT_EQ(Param().GetCurNode(), m_nOtherNode);
        }
    }
}

ZYR_INSTANTIATE_DATABASE_TESTS(WorkplaceFormViewTest);

} // namespace ZYR_UNITY_ID
} // namespace
