/*
 * Opens the store and group forms and lists on a test database, drives them with commands and
 * typed text, and compares message texts, recorded openings and stored rows with expected values.
 * The fixture seeds store 10, group 20 and building 5 under the own node, and the tests count on
 * those keys. Messages gather in m_boxes.m_texts, so a test that provokes several steps clears it
 * between them. Tests that depend on the node's role call SetDesignation before opening views, and
 * tests that replace a command class put the previous runner back before their checks.
 */
#include "framework/data/ZyrStrings.h"
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/ZyrUiStrings.h"
#include "framework/ui/controls/ZyrComboBox.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/testkit/UserTyping.h"
#include "product/core/ids/QelControlIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "product/entity/QelCommandRunners.h"
#include "product/entity/QelEntityCaptions.h"
#include "product/entity/testkit/OpenRecorder.h"
#include "product/entity/testkit/RegisterViewTest.h"
#include "product/entity/testkit/ViewTestKit.h"
#include "stock/records/view/EvidInventSkupForm.h"
#include "stock/records/view/EvidInventSkupList.h"
#include "stock/records/view/EvidSkladyForm.h"
#include "stock/records/view/EvidSkladyList.h"
#include "stock/view/StockControlIds.h"
#include "stock/view/StockTemplateIds.h"

#include <QComboBox>
#include <QLineEdit>
#include <functional>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// A store and a group of the own node, and a building that a store may name.
class RecordStoreFormViewTest : public RegisterViewTest
{
protected:
    void SetUp() override
    {
        RegisterViewTest::SetUp();
        // A skip or fatal failure in the base SetUp returns from that function alone, so it is
        // checked here before the inserts use the database.
        if (IsSkipped() || HasFatalFailure())
            return;
        const QString node = QString::number(m_nOwnNode);
        // The store is seeded without nBudovy, so it starts with no building, and with SymZdroje
        // '1', which is why a store saved later is expected to get 2.
        Db().ExecuteSQL(
            u"INSERT INTO EvidSklady (nEvidSkladu, gEvidSkladu, nUzlu, IdeEvidSkladu, NazEvidSkladu, "
            "NazKraje, SymZdroje) VALUES (10, 'G-ES-10', %1, 'S1', 'Hlavní', 'Jihočeský', '1')"_s.arg(node));
        // Accounting code 10 is the one the form shows as "MAJ.31 - pozemky - p"; the merge
        // refusal quotes that text for this group.
        Db().ExecuteSQL(u"INSERT INTO EvidInventSkup (nEvidInventSkup, gEvidInventSkup, nUzlu, NazEvidInventSkup, "
                        "KodUctSkup) VALUES (20, 'G-IS-20', %1, 'Pozemky', 10)"_s.arg(node));
        Db().ExecuteSQL(
            u"INSERT INTO Budovy (nBudovy, gBudovy, nUzlu, NazBudovy) VALUES (5, 'G-B-5', %1, 'Hala')"_s.arg(node));
    }
    // Views left open hold the role they read: the new one is read with none open.
    void SetDesignation(int designation)
    {
        m_frames.clear();
        Db().ExecuteSQL(u"UPDATE Uzle SET KodUrceniTpkv = %1 WHERE nUzlu = %2"_s.arg(designation).arg(m_nOwnNode));
        // The UPDATE goes straight to the database, so the caches are reloaded before the node is
        // selected again; in the other order the node would be selected while the old role was
        // still cached.
        Param().LoadCaches();
        Param().SetCurNode(m_nOwnNode);
    }
    // Opens a form on the records that match the SQL condition in filter, with the own node
    // current. Callers assert on the returned pointer before using it.
    template <typename Rs, typename Form> Form* Open(int templateId, const QString& filter)
    {
        Param().SetCurNode(m_nOwnNode);
        return OpenInFrame<Rs>(m_frames, new Form, templateId, filter);
    }
    template <typename Rs, typename Form> Form* OpenNew(int templateId)
    {
        // The condition matches no record, so the form opens on an empty set. It may then already
        // be in the new state, and kCmdNew is sent only if it is not.
        Form* form = Open<Rs, Form>(templateId, u"1 = 0"_s);
        if (form && form->GetState() != CZyrRecordView::kNew)
            ZyrSendCommand(form, kCmdNew);
        // A form that opened but did not reach the new state also gives null, so the caller's one
        // assertion covers both failures.
        return form && form->GetState() == CZyrRecordView::kNew ? form : nullptr;
    }
    QString Boxes() const { return m_boxes.m_texts.join(u'|'); }
};

// The buttons open the lists of the saved store or group, in the variant of the node's role, with
// the store or group in the context; a new record opens nothing.
TEST_P(RecordStoreFormViewTest, TheButtonsOpenTheListsOfTheSavedStoreOrGroup)
{
    using Scope = std::function<long(const CQelParam::CContext&)>;
    // A Scope picks the context field to compare with the key: the store for the first two cases,
    // the group for the third.
    const Scope store = [](const CQelParam::CContext& c) { return c.CurEvidSklad; };
    const Scope group = [](const CQelParam::CContext& c) { return c.CurInventSkup; };
    const struct
    {
        const char* title;
        int designation;
        // Returns the common base class, so one loop can drive three form classes; saved chooses
        // between the seeded record and a new one.
        std::function<CZyrRecordView*(bool saved)> open;
        Scope scope;
        long key;
        // Expected lists in the order the buttons are pressed below: accounting items, receipts,
        // issues, transfers. The QMT case has three entries for four commands, since its transfers
        // command opens nothing.
        std::vector<int> templates;
    } cases[] = {
        {"store",
         1,
         [this](bool saved) -> CZyrRecordView* {
             return saved ? Open<CRsEvidSklady, CEvidSkladyForm>(kTplEvidSkladyForm, u"EvidSklady.nEvidSkladu = 10"_s)
                          : OpenNew<CRsEvidSklady, CEvidSkladyForm>(kTplEvidSkladyForm);
         },
         store,
         10,
         {kTplEvidUctList, kTplEvidDoklPolPriList, kTplEvidDoklPolVydList, kTplEvidDoklPolPodList}},
        {"QMT store",
         2,
         [this](bool saved) -> CZyrRecordView* {
             return saved ? Open<CRsEvidSklady, CEvidSkladyQmtForm>(kTplEvidSkladyQmtForm,
                                                                    u"EvidSklady.nEvidSkladu = 10"_s)
                          : OpenNew<CRsEvidSklady, CEvidSkladyQmtForm>(kTplEvidSkladyQmtForm);
         },
         store,
         10,
         {kTplEvidUctQmtList, kTplEvidDoklPolPriQmtList, kTplEvidDoklPolVydQmtList}},
        {"group",
         1,
         [this](bool saved) -> CZyrRecordView* {
             return saved ? Open<CRsEvidInventSkup, CEvidInventSkupForm>(kTplEvidInventSkupForm,
                                                                         u"EvidInventSkup.nEvidInventSkup = 20"_s)
                          : OpenNew<CRsEvidInventSkup, CEvidInventSkupForm>(kTplEvidInventSkupForm);
         },
         group,
         20,
         {kTplEvidUctList, kTplEvidDoklPolPriList, kTplEvidDoklPolVydList, kTplEvidDoklPolPodList}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        SetDesignation(c.designation);
        for (const bool saved : {false, true}) {
            // A fresh recorder for each pass keeps the openings of one form out of the next check.
            COpenRecorder recorder;
            CZyrRecordView* form = c.open(saved);
            ASSERT_TRUE(form) << Boxes().toStdString();
            // A control that does not exist and one that is hidden both count as no transfers
            // button. isHidden reads the widget's own flag, whereas isVisible would also depend on
            // its parents being shown.
            const QWidget* transfers = form->GetControl(kPrevody);
            EXPECT_EQ(transfers && !transfers->isHidden(), c.designation != 2);
            // The commands go to the form itself, so kPrevody is sent on the QMT form too, where
            // no button offers it.
            for (const int button : {kUcetniPolozky, kPrijmy, kVydeje, kPrevody})
                ZyrSendCommand(form, button);
            if (!saved) {
                EXPECT_TRUE(recorder.m_opened.empty()) << "a record not saved has no lists";
                continue;
            }
            EXPECT_EQ(recorder.TemplateIds(), c.templates);
            // The context is checked as recorded at each opening, not as it stands after the last
            // button.
            for (const auto& opened : recorder.m_opened)
                EXPECT_EQ(c.scope(opened.context), c.key) << opened.templateId;
        }
    }
}

// A QMT node lists the stores by their region; other nodes by their name and building.
TEST_P(RecordStoreFormViewTest, TheListShowsTheRegionOnAQmtNodeAndTheNameAndBuildingElsewhere)
{
    for (const int designation : {1, 2}) {
        SCOPED_TRACE(designation);
        SetDesignation(designation);
        auto* list = OpenInFrame<CRsEvidSklady>(m_frames, new CEvidSkladyList, kTplEvidSkladyList, QString());
        ASSERT_TRUE(list) << Boxes().toStdString();
        list->LoadAllRows();
        const bool qmt = designation == 2;
        // FindColumn gives a negative index for a column the list does not have, so the same call
        // checks presence and absence.
        EXPECT_EQ(list->FindColumn(u"NazKraje"_s) >= 0, qmt);
        for (const QString& column : {u"NazEvidSkladu"_s, u"NazBudovy"_s, u"JeArchiv"_s})
            EXPECT_EQ(list->FindColumn(column) >= 0, !qmt) << column.toStdString();
        // These two columns are expected in both variants; the seeded store gives the single row
        // "S1|1".
        EXPECT_EQ(Cells(*list, {u"IdeEvidSkladu"_s, u"varSymZdroje"_s}), QStringList{u"S1|1"_s});
    }
}

// A store needs its identifier, and names only a building of the code list.
TEST_P(RecordStoreFormViewTest, AStoreNeedsItsIdentifierAndABuildingOfTheCodeList)
{
    auto* form = OpenNew<CRsEvidSklady, CEvidSkladyForm>(kTplEvidSkladyForm);
    ASSERT_TRUE(form) << Boxes().toStdString();
    ZyrSendCommand(form, kCmdSave);
    EXPECT_EQ(m_boxes.m_texts, QStringList{u"Pole \"Ident. evid. skladu\" není vyplněné !"_s});
    m_boxes.m_texts.clear();
    // No building is named so, and the refusal is expected on commit, before any save is sent.
    TypeAndCommit(*form, kNazBudovy, u"Kůlna"_s);
    ASSERT_FALSE(m_boxes.m_texts.isEmpty());
    // The loaded text has a placeholder, so only the part before its first % is compared; the
    // inserted values follow it.
    EXPECT_TRUE(m_boxes.m_texts.front().startsWith(ZyrLoadString(kStrNotInCodeList).section(u'%', 0, 0)))
        << Boxes().toStdString();
    m_boxes.m_texts.clear();
    TypeAndCommit(*form, kNazBudovy, u"Hala"_s);
    TypeAndCommit(*form, kEvidSklad, u"S2"_s);
    ZyrSendCommand(form, kCmdSave);
    EXPECT_TRUE(m_boxes.m_texts.isEmpty()) << Boxes().toStdString();
    // One new row proves that the first, refused save stored nothing. S2 is linked to building 5
    // through the name "Hala", and its symbol 2 was never typed. The extra parentheses keep the
    // macro from splitting the list at its comma.
    EXPECT_EQ(Rows(u"SELECT IdeEvidSkladu, nBudovy, SymZdroje FROM EvidSklady ORDER BY nEvidSkladu"_s),
              (QStringList{u"S1|<NULL>|1"_s, u"S2|5|2"_s}));
}

// A standard name selects its accounting group, whose symbol the saved group takes; a new group
// starts unclassified and takes none.
TEST_P(RecordStoreFormViewTest, AStandardGroupNameSelectsItsAccountingGroupAndItsSymbol)
{
    const struct
    {
        const char* name;
        const char* accounting;
        // Expected stored row as name|accounting code|symbol: the first name gives code 10 and
        // symbol P, the second keeps code 0 and a null symbol.
        const char* row;
    } cases[] = {
        {"10. Pozemky - p", "MAJ.31 - pozemky - p", "10. Pozemky - p|10|P"},
        {"Sklad náhradních dílů", "Nezařazeno", "Sklad náhradních dílů|0|<NULL>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* form = OpenNew<CRsEvidInventSkup, CEvidInventSkupForm>(kTplEvidInventSkupForm);
        ASSERT_TRUE(form) << Boxes().toStdString();
        auto* groups = dynamic_cast<CZyrComboBox*>(form->GetControl(kKodUctSkup));
        ASSERT_TRUE(groups);
        // This starting text is also the expected result of the second case, so there the typed
        // name must leave the selection alone.
        EXPECT_EQ(groups->currentText(), u"Nezařazeno"_s);
        // Typed into the combo's line, as a person types.
        auto* names = qobject_cast<QComboBox*>(form->GetControl(kInventSkup));
        ASSERT_TRUE(names && names->lineEdit());
        names->setEditText(QString::fromUtf8(c.name));
        // Qt does not emit textEdited when text is set from code, so the signal is emitted by
        // hand; without it, handlers of user edits would not run.
        emit names->lineEdit()->textEdited(names->currentText());
        ZyrSendCommand(names, kCmdCommit);
        EXPECT_EQ(groups->currentText(), QString::fromUtf8(c.accounting));
        ZyrSendCommand(form, kCmdSave);
        EXPECT_TRUE(m_boxes.m_texts.isEmpty()) << Boxes().toStdString();
        // Selected by name, because the seeded group and the group saved by the previous case are
        // in the table as well.
        EXPECT_EQ(Rows(u"SELECT NazEvidInventSkup, KodUctSkup, SymZdroje FROM EvidInventSkup WHERE NazEvidInventSkup = "
                       "'%1'"_s.arg(QString::fromUtf8(c.name))),
                  QStringList{QString::fromUtf8(c.row)});
    }
}

// The button runs the merge of the form's group: a group alone in its accounting group is refused by the merge
// itself, and nothing changes.
TEST_P(RecordStoreFormViewTest, TheMergeRunsForTheFormsGroup)
{
    auto* form =
        Open<CRsEvidInventSkup, CEvidInventSkupForm>(kTplEvidInventSkupForm, u"EvidInventSkup.nEvidInventSkup = 20"_s);
    ASSERT_TRUE(form) << Boxes().toStdString();
    ZyrSendCommand(form, kSloucitSkupinu);
    // Group 20 is the only group here, so no other has code 10 and the merge finds no partner. The
    // command class is not replaced in this test, so the text comes from the real merge.
    EXPECT_EQ(m_boxes.m_texts, QStringList{u"Pro sloučení inventurní skupiny:\n'Pozemky'\nnebyla nalezena jiná inv. "
                                           "skupin s účetní skupinou:\n'MAJ.31 - pozemky - p'.\n\nSloučení inv. "
                                           "skupiny proto nelze použít!"_s});
    EXPECT_EQ(Rows(u"SELECT nEvidInventSkup FROM EvidInventSkup"_s), QStringList{u"20"_s});
}

// The merge runs the command object of its class for the group: only its success says so, a refusal says nothing more.
// A merge that succeeds has deleted the group, as the form waits to see before it reloads.
TEST_P(RecordStoreFormViewTest, AMergeThatTheCommandCarriesOutIsReported)
{
    auto* form =
        Open<CRsEvidInventSkup, CEvidInventSkupForm>(kTplEvidInventSkupForm, u"EvidInventSkup.nEvidInventSkup = 20"_s);
    ASSERT_TRUE(form) << Boxes().toStdString();
    // The refused pass has to come first: the merged one deletes group 20, and the form would have
    // nothing left to merge.
    for (const bool merged : {false, true}) {
        SCOPED_TRACE(merged ? "merged" : "refused");
        // Zero is no group's key, so the check for 20 below also fails if the runner is never
        // called.
        long group = 0;
        // The runner captures locals by reference, so it must be replaced again before the
        // iteration ends. Nothing in between may return early, such as a failing ASSERT.
        const CQelCommandRunner previous =
            QelReplaceCommandClass(u"CTrWizChangeEvidInventSkup"_s, [&](const CQelRoutedCommand&, CZyrParamCreate*) {
                // Read while the command runs, which shows that the form put its group into the
                // context beforehand.
                group = Param().GetContext().CurInventSkup;
                if (merged)
                    Db().ExecuteSQL(u"DELETE FROM EvidInventSkup WHERE nEvidInventSkup = 20"_s);
                return merged;
            });
        m_boxes.m_texts.clear();
        ZyrSendCommand(form, kSloucitSkupinu);
        QelReplaceCommandClass(u"CTrWizChangeEvidInventSkup"_s, previous);
        EXPECT_EQ(group, 20);
        EXPECT_EQ(m_boxes.m_texts, merged ? QStringList{u"Inventurní skupina byla sloučena!"_s} : QStringList());
        EXPECT_EQ(Rows(u"SELECT nEvidInventSkup FROM EvidInventSkup"_s), merged ? QStringList() : QStringList{u"20"_s});
    }
}

// After a merge the group list beside the form no longer shows the merged group, and the form shows a group that is
// still there.
TEST_P(RecordStoreFormViewTest, AMergedGroupLeavesTheListBesideTheForm)
{
    // Group 21 is the one that remains after the merge, for both the list and the form to show.
    Db().ExecuteSQL(u"INSERT INTO EvidInventSkup (nEvidInventSkup, gEvidInventSkup, nUzlu, NazEvidInventSkup, "
                    "KodUctSkup) VALUES (21, 'G-IS-21', %1, 'Budovy', 10)"_s.arg(m_nOwnNode));
    Param().SetCurNode(m_nOwnNode);
    auto& frame = m_frames.emplace_back(std::make_unique<CZyrFrameWnd>(CZyrFrameWnd::kFormListFrame));
    CZyrParamCreate request;
    // The frame takes ownership of the document and hands back a plain pointer, valid while the
    // frame stays in m_frames.
    CZyrDocument* document = frame->AdoptDocument(std::make_unique<CZyrDocument>(request, kTplEvidInventSkupForm));
    auto* list = new CEvidInventSkupList;
    auto* form = new CEvidInventSkupForm;
    frame->resize(900, 700);
    frame->show();
    ASSERT_TRUE(document->OpenListView(list, frame.get(), std::make_unique<CRsEvidInventSkup>(&ZyrDb())));
    // List and form have separate recordsets, so the deleted group has to disappear from both; the
    // two final checks cover one each.
    ASSERT_TRUE(document->OpenFormView(form, frame.get(), std::make_unique<CRsEvidInventSkup>(&ZyrDb()), true));
    list->LoadAllRows();
    // Reads the rows the list holds at the moment of the call, sorted so that the result does not
    // depend on the list's own order.
    const auto names = [&] {
        QStringList shown;
        for (int row = 0; row < list->GetRowCount(); ++row)
            shown << list->GetCellText(row, list->FindColumn(u"NazEvidInventSkup"_s));
        shown.sort();
        return shown;
    };
    ASSERT_EQ(names(), (QStringList{u"Budovy"_s, u"Pozemky"_s}));
    list->SelectRow(list->FindRowByKey(20));
    // The form must stand on group 20 before the merge, because the runner below deletes that key
    // whatever the form shows.
    list->SyncFormWithRow();
    ASSERT_EQ(Text(form, kInventSkup), u"Pozemky"_s);
    const CQelCommandRunner previous =
        QelReplaceCommandClass(u"CTrWizChangeEvidInventSkup"_s, [&](const CQelRoutedCommand&, CZyrParamCreate*) {
            Db().ExecuteSQL(u"DELETE FROM EvidInventSkup WHERE nEvidInventSkup = 20"_s);
            return true;
        });
    ZyrSendCommand(form, kSloucitSkupinu);
    QelReplaceCommandClass(u"CTrWizChangeEvidInventSkup"_s, previous);
    // The test does not reload the list itself, so the merge command must have refreshed it.
    EXPECT_EQ(names(), QStringList{u"Budovy"_s});
    EXPECT_EQ(Text(form, kInventSkup), u"Budovy"_s);
}

// A building abbreviation typed into a stored store: the abbreviation of a building links that
// building and shows its name; one of no building is refused by the field's label before the save, since a store
// never adds or changes a building, and the store keeps the building it had.
TEST_P(RecordStoreFormViewTest, ATypedBuildingAbbreviationOfNoBuildingIsRefusedAndOfABuildingLinksIt)
{
    // Building 6 is the only one with an abbreviation; building 5 keeps a null one, so "SK" can
    // match one building and "XZ" none.
    Db().ExecuteSQL(u"INSERT INTO Budovy (nBudovy, gBudovy, nUzlu, NazBudovy, ZkrBudovy) VALUES "
                    "(6, 'G-B-6', %1, 'Sklad', 'SK')"_s.arg(m_nOwnNode));
    const QString notInList =
        u" není uveden v číselníku,\nzadejte tuto hodnotu do číselníku nebo číselník aktualizujte !"_s;
    const struct
    {
        const char* name;
        // SQL text put into the UPDATE below, hence NULL here but "<NULL>" in stored, which is the
        // way Rows prints it.
        QString building; // the store's building before
        // The last case types "sk" and still expects building 6, whose abbreviation is "SK":
        // letter case does not matter.
        QString typed;
        // An empty list also means that the typing and the save are expected to succeed.
        QStringList told;
        QString stored; // the store's building after
        QString shownName;
    } cases[] = {
        {"no building, none of the abbreviation",
         u"NULL"_s,
         u"XZ"_s,
         {u"Zkr.budovy s hodnotou \"XZ\""_s + notInList},
         u"<NULL>"_s,
         QString()},
        {"a building, none of the abbreviation",
         u"5"_s,
         u"XZ"_s,
         {u"Zkr.budovy s hodnotou \"XZ\""_s + notInList},
         u"5"_s,
         u"Hala"_s},
        {"no building, the abbreviation of one", u"NULL"_s, u"SK"_s, {}, u"6"_s, u"Sklad"_s},
        {"a building, the abbreviation of another", u"5"_s, u"sk"_s, {}, u"6"_s, u"Sklad"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Sets the starting building before the form reads the record, which also undoes what the
        // previous case stored.
        Db().ExecuteSQL(u"UPDATE EvidSklady SET nBudovy = %1"_s.arg(c.building));
        auto* form = Open<CRsEvidSklady, CEvidSkladyForm>(kTplEvidSkladyForm, u"EvidSklady.nEvidSkladu = 10"_s);
        ASSERT_TRUE(form) << Boxes().toStdString();
        EXPECT_EQ(UserTypesAndSaves(form, kZkrBudovy, c.typed, m_boxes.m_texts), c.told.isEmpty());
        EXPECT_EQ(m_boxes.m_texts, c.told);
        EXPECT_EQ(Rows(u"SELECT nBudovy FROM EvidSklady WHERE nEvidSkladu = 10"_s), QStringList{c.stored});
        // Both buildings must be unchanged after every case: "sk" does not overwrite "SK", and
        // "XZ" neither adds a row nor becomes the abbreviation of Hala.
        EXPECT_EQ(Rows(u"SELECT nBudovy, NazBudovy, ZkrBudovy FROM Budovy ORDER BY nBudovy"_s),
                  (QStringList{u"5|Hala|<NULL>"_s, u"6|Sklad|SK"_s}));
        if (c.told.isEmpty()) {
            EXPECT_EQ(ZyrGetWindowText(form->GetControl(kNazBudovy)), c.shownName);
        }
        // After a refusal, cancelling drops the typed text and the name of the stored building, if
        // there is one, must show again. After a successful save it must leave the new name in
        // place.
        ZyrSendCommand(form, kCmdCancelEdit);
        EXPECT_EQ(ZyrGetWindowText(form->GetControl(kNazBudovy)), c.shownName);
    }
}

// Tests written with TEST_P run only once their suite is instantiated, so this line is what makes
// the tests above run.
ZYR_INSTANTIATE_DATABASE_TESTS(RecordStoreFormViewTest);

} // namespace ZYR_UNITY_ID
} // namespace
