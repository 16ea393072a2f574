/*
 * Drives a form that edits a person together with one row of a child table, and checks how a list
 * embedded in that form, the controls for its current row and the stored rows stay in step. The
 * form's PrepareRecordset wires two contact recordsets to the person: one feeds the list, the
 * other holds the row shown in the controls. Tests open the form through OpenForm, type or send
 * commands to the form or to the list, and then compare three views: the controls, the listed
 * cells and the table queried with SQL. A second, smaller form without a list repeats the refusal
 * check for a row identified by a lookup. Messages and answers go through the fixture's
 * Messages(), so a refused save shows as a recorded box.
 */
#include "framework/data/database/ZyrTableDdl.h"
#include "framework/data/recordset/ZyrUniqFilter.h"
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/ZyrUiStrings.h"
#include "framework/ui/controls/ZyrEdit.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/docview/ZyrDocument.h"
#include "framework/ui/docview/ZyrFrameWnd.h"
#include "framework/ui/forms/ZyrDataExchange.h"
#include "framework/ui/testkit/OpenInFrame.h"
#include "framework/ui/testkit/UserTyping.h"
#include "framework/ui/testkit/ZyrUiTestSupport.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTabWidget>
#include <functional>

namespace {
namespace ZYR_UNITY_ID {

constexpr int kCapKodSpoje = 9142; // caption ids are process-wide: one of its own
constexpr int kCapPrijmeni = 9141; // caption ids are process-wide: one of its own

// A person's contacts: the rows of the embedded list and the row the form edits.
class CRsFixKontakty : public CZyrDynCreate<CRsFixKontakty>
{
public:
    // Each column is bound to the address of a member, so a save or load works directly on the
    // fields below. SetUp also builds the table from this definition: a column added here appears
    // in the table without further SQL.
    explicit CRsFixKontakty(CZyrDatabase* pDatabase = nullptr) : CZyrDynCreate(pDatabase)
    {
        SetDefaultSQL(QStringLiteral("Spoje"));
        SetGenerateKey();
        AddKeyColumn(QStringLiteral("nSpoje"), &m_nSpoje);
        AddColumn(QStringLiteral("nOsoby"), &m_nOsoby);
        AddColumn(QStringLiteral("KodSpoje"), &m_strKodSpoje, 50);
        AddColumn(QStringLiteral("Poznamka"), &m_strPoznamka, 50);
    }
    // An untouched new row names no number and is not written.
    void DefineUniqueKey() override
    {
        // The owner and the number together identify a contact, so the number alone does not. The
        // tests below rely on this key for the refusal: a row with a note but an empty number is
        // rejected at the number's control.
        CZyrUniqFilter number(this);
        number.AddLong(&m_nOsoby, QStringLiteral("nOsoby"), true);
        number.AddText(&m_strKodSpoje, QStringLiteral("KodSpoje"), false, true);
        AddUniqueFilter(number);
    }

    long m_nSpoje = 0;
    // Key of the person who owns the contact. PrepareRecordset hands its address to AddSubRecord,
    // and a contact typed for a new person must end up with that person's generated key here.
    long m_nOsoby = 0;
    QString m_strKodSpoje;
    QString m_strPoznamka;
};

class CKontaktyList : public CZyrListView
{
public:
    using CZyrListView::CZyrListView;
    void DefineColumns() override { AddColumn("Spoje.KodSpoje", kCapKodSpoje, kColumnLeft, 150); }
};

// A person with his contacts on the second tab page: the list in place of control kList, the
// contact's number, which names the row, in the row control kKodSpoje, its note in kPoznamka.
class CKontaktyForm : public CZyrRecordView
{
public:
    static constexpr int kPrijmeni = 7001;
    static constexpr int kKodSpoje = 7011;
    static constexpr int kList = 7012;
    static constexpr int kPoznamka = 7013;

    CKontaktyForm() : CZyrRecordView(CFixtureForm::kTemplate, kPrijmeni)
    {
        // The prefix in a column name picks the recordset: "Prijmeni" is the person's own column,
        // "Spoje.KodSpoje" belongs to the contact row. The surname names no tab, while the contact
        // controls and the list share page 1. The required caption on the surname is what lets the
        // tests block a save by clearing that field.
        SetLayout({{.id = kPrijmeni,
                    .field = ZyrEditField,
                    .column = "Prijmeni",
                    .label = "Příjmení:",
                    .required = kCapPrijmeni},
                   {.id = kKodSpoje, .field = ZyrEditField, .column = "Spoje.KodSpoje", .label = "Spojení:", .tab = 1},
                   {.id = kPoznamka, .field = ZyrEditField, .column = "Spoje.Poznamka", .label = "Poznámka:", .tab = 1},
                   {.id = kList, .field = ZyrListPlaceField, .tab = 1}},
                  {}, {{.captionId = 0, .caption = "Osoba"}, {.captionId = 0, .caption = "Spojení"}});
    }

    bool PrepareRecordset(CZyrRecordset* pSet) override
    {
        // The cast is unchecked, so the form may only be opened with a CRsFixOsoby, as OpenForm
        // does.
        auto* person = static_cast<CRsFixOsoby*>(pSet);
        person->Initialize();
        auto* contacts = person->AddChild(QStringLiteral("nOsoby"), QString(),
                                          std::make_unique<CRsFixKontakty>(pSet->GetDatabase()));
        // A second recordset of the same type, separate from the one behind the list: it carries
        // the single row being edited, so a new row can be typed while the list still shows the
        // stored ones.
        auto row = std::make_unique<CRsFixKontakty>(pSet->GetDatabase());
        // Taken before the move below, because the unique_ptr is empty once it has been moved
        // from. The address stays valid, since only ownership passes on and the object itself
        // stays where it is.
        long* owner = &row->m_nOsoby;
        // kKodSpoje ties the row to the control that identifies it. The tests expect that control
        // to get the focus both when a new row starts and when a row without a number is refused.
        m_pRow = person->AddSubRecord(contacts, std::move(row), owner, kKodSpoje);
        m_pList = new CKontaktyList(contacts);
        AddDetailList(m_pList)->EmbedInForm(kList);
        return true;
    }

    // A form's own value in the row at every save, as forms fill columns of their rows from what they show.
    void DoDataExchange(CDataExchange* pDX) override
    {
        // The base class goes first because it moves the text of the controls into the row. Run
        // afterwards, it would overwrite the note set below with the content of kPoznamka.
        CZyrRecordView::DoDataExchange(pDX);
        if (pDX->m_bSaveAndValidate && !m_strOwnNote.isEmpty())
            m_pRow->m_strPoznamka = m_strOwnNote;
    }

    // Null until PrepareRecordset has run. It does not own the row, which was handed to the
    // person's recordset.
    CRsFixKontakty* m_pRow = nullptr;
    // Empty means that the form adds nothing at a save. A test sets it after opening the form to
    // imitate a value that does not come from the user's typing.
    QString m_strOwnNote;
    CKontaktyList* m_pList = nullptr;
};

class ZyrEmbeddedListTest : public UiDatabaseTest
{
protected:
    void SetUp() override
    {
        UiDatabaseTest::SetUp();
        // A skip or fatal failure in the base SetUp only leaves that function, so it has to be
        // checked here before the database is touched.
        if (IsSkipped() || HasFatalFailure())
            return;
        // SetUp runs for every test and every database, but a function-local static is initialised
        // once per process, so the captions are added a single time. The comma expression exists
        // only to give the initialiser a value.
        [[maybe_unused]] static const bool captions =
            (ZyrAddStrings({{kCapKodSpoje, QStringLiteral("Spojení")}, {kCapPrijmeni, QStringLiteral("Příjmení")}}),
             true);
        CreateFixture(2);
        const EZyrSqlDialect dialect = IsSqlite() ? EZyrSqlDialect::Sqlite : EZyrSqlDialect::PostgreSql;
        ZyrDb().ExecuteSQL(CreateTableStatement(CRsFixKontakty(&ZyrDb()), dialect));
        // Person 1 has two contacts and person 2 has one, which exposes a list or a save that
        // ignores the owner. Keys 1 to 3 are taken, so the tests find new rows with nSpoje > 3.
        // Poznamka is left out and therefore reads back as <NULL>.
        ZyrDb().ExecuteSQL(QStringLiteral(
            "INSERT INTO Spoje (nSpoje, nOsoby, KodSpoje) VALUES (1, 1, '111 222 333'), (2, 1, 'novak@kraj.cz'), "
            "(3, 2, '999 888 777')"));
    }

    // The form of the persons of the filter in a form frame of its own.
    CKontaktyForm* OpenForm(const QString& filter)
    {
        auto* frame = new CZyrFrameWnd(CZyrFrameWnd::kFormFrame);
        // The filter decides which person the form opens on. One that matches nobody opens the
        // form in state kNew, which ANewPersonGetsHisFirstContactWithHisKey uses.
        CZyrParamCreate request;
        request.m_strFilter = filter;
        CZyrDocument* document = frame->AdoptDocument(std::make_unique<CZyrDocument>(request, 0));
        auto* form = new CKontaktyForm;
        auto person = std::make_unique<CRsFixOsoby>(&ZyrDb());
        frame->resize(640, 480);
        frame->show();
        // EXPECT rather than ASSERT, because a fatal assertion returns without a value and cannot
        // be used in a function that returns a pointer.
        EXPECT_TRUE(document->OpenFormView(form, frame, std::move(person)));
        // Checks of QApplication::focusWidget() need an active window, and the activation takes
        // effect only once events are processed.
        frame->activateWindow();
        QApplication::processEvents();
        return form;
    }

    // Gives null when the id belongs to no control or to one that is not a line edit.
    static QLineEdit* Edit(CKontaktyForm* form, int nId) { return dynamic_cast<QLineEdit*>(form->GetControl(nId)); }

    // A press and release of the left button at the start of the row.
    static void ClickRow(CKontaktyForm* form, int nRow)
    {
        // Pending layout work has to finish first, or the row positions read below could be out of
        // date.
        QApplication::processEvents();
        QWidget* viewport = form->m_pList->viewport();
        // The position is relative to the viewport, which is why the events go there and not to
        // the list itself. With rows 24 pixels high and no scrolling, row 1 starts at 24 and is
        // hit at y = 24 + 12 = 36.
        const QPoint point(10, form->m_pList->rowViewportPosition(nRow) + form->m_pList->rowHeight(nRow) / 2);
        for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent event(type, point, viewport->mapToGlobal(point), Qt::LeftButton, Qt::LeftButton,
                              Qt::NoModifier);
            QApplication::sendEvent(viewport, &event);
        }
        QApplication::processEvents();
    }

    // Reads the cells the list displays, not the table, so a list that was not refreshed after a
    // save is noticed. The number is read at column index 1.
    static QStringList ListedNumbers(CKontaktyForm* form)
    {
        QStringList numbers;
        for (int row = 0; row < form->m_pList->GetRowCount(); ++row)
            numbers << form->m_pList->GetCellText(row, 1);
        return numbers;
    }
};

TEST_P(ZyrEmbeddedListTest, TheListStandsInItsPlaceAndItsRowIsInTheRowControls)
{
    CKontaktyForm* form = OpenForm(QStringLiteral("Osoby.nOsoby = 1"));
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->GetControl(CKontaktyForm::kList), form->m_pList);
    EXPECT_TRUE(form->GetTabs()->widget(1)->isAncestorOf(form->m_pList));
    EXPECT_EQ(ListedNumbers(form), QStringList({"111 222 333", "novak@kraj.cz"}));
    // The first contact is current as soon as the form opens, without any selection by the user,
    // and the row controls already show it.
    EXPECT_EQ(form->m_pList->GetCurrentRow(), 0);
    EXPECT_EQ(Edit(form, CKontaktyForm::kKodSpoje)->text(), "111 222 333");

    form->m_pList->SelectRow(1);
    QApplication::processEvents();
    EXPECT_EQ(Edit(form, CKontaktyForm::kKodSpoje)->text(), "novak@kraj.cz");

    // The row controls edit the chosen row; saving the form writes it.
    form->GetTabs()->setCurrentIndex(1);
    QLineEdit* number = Edit(form, CKontaktyForm::kKodSpoje);
    number->setFocus();
    // With the old text selected, the typing replaces it instead of adding to it.
    number->selectAll();
    TypeInto(number, "jan.novak@kraj.cz");
    EXPECT_EQ(form->GetState(), CZyrRecordView::kEdit);
    EXPECT_TRUE(ZyrSendCommand(form, kCmdSave));
    EXPECT_EQ(form->GetState(), CZyrRecordView::kBrowse);
    // Row 2 is updated under its own key. A save that inserted a new row or wrote to the first one
    // would show up here.
    EXPECT_EQ(Rows("SELECT nSpoje, nOsoby, KodSpoje FROM Spoje ORDER BY nSpoje"),
              QStringList({"1|1|111 222 333", "2|1|jan.novak@kraj.cz", "3|2|999 888 777"}));
    EXPECT_EQ(ListedNumbers(form), QStringList({"111 222 333", "jan.novak@kraj.cz"}));
    EXPECT_EQ(form->m_pList->GetCurrentRow(), 1) << "the saved row stays current";
    EXPECT_EQ(Edit(form, CKontaktyForm::kKodSpoje)->text(), "jan.novak@kraj.cz");
}

TEST_P(ZyrEmbeddedListTest, NewInTheListStartsARowThatIsSavedWithTheForm)
{
    CKontaktyForm* form = OpenForm(QStringLiteral("Osoby.nOsoby = 1"));
    ASSERT_NE(form, nullptr);
    // The receiver decides what is new: sent to the list, the command starts a contact of the
    // shown person and the state becomes kPasted. Sent to the form, it starts a new person with
    // state kNew.
    EXPECT_TRUE(ZyrSendCommand(form->m_pList, kCmdNew));
    EXPECT_EQ(form->GetState(), CZyrRecordView::kPasted);
    QLineEdit* number = Edit(form, CKontaktyForm::kKodSpoje);
    EXPECT_EQ(number->text(), "");
    EXPECT_EQ(form->GetTabs()->currentIndex(), 1) << "the page of the row controls is shown";
    EXPECT_EQ(QApplication::focusWidget(), number);
    EXPECT_EQ(form->m_pList->GetCurrentRow(), -1) << "no listed row is the one being typed";

    TypeInto(number, "602 111 222");
    EXPECT_TRUE(ZyrSendCommand(form, kCmdSave));
    EXPECT_EQ(form->GetState(), CZyrRecordView::kBrowse);
    EXPECT_EQ(Rows("SELECT nOsoby, KodSpoje FROM Spoje WHERE nSpoje > 3"), QStringList({"1|602 111 222"}));
    EXPECT_EQ(ListedNumbers(form), QStringList({"111 222 333", "novak@kraj.cz", "602 111 222"}));
    EXPECT_EQ(form->m_pList->GetCurrentRow(), 2);
    EXPECT_EQ(number->text(), "602 111 222");

    // A new row left empty is not written.
    EXPECT_TRUE(ZyrSendCommand(form->m_pList, kCmdNew));
    // The surname is changed so that the form has something to save; the untouched contact row
    // must still be left out.
    Edit(form, CKontaktyForm::kPrijmeni)->setFocus();
    TypeInto(Edit(form, CKontaktyForm::kPrijmeni), "X");
    EXPECT_TRUE(ZyrSendCommand(form, kCmdSave));
    // The contact saved above is expected to hold key 4, the first one after the three inserted
    // rows, so anything beyond 4 would come from the empty row.
    EXPECT_EQ(Rows("SELECT nSpoje, KodSpoje FROM Spoje WHERE nSpoje > 4"), QStringList());
}

TEST_P(ZyrEmbeddedListTest, ChoosingAnotherRowSavesTheRowBeingTypedFirst)
{
    // A click and a move of the current row (the arrow keys) choose a row alike.
    const struct
    {
        const char* how;
        std::function<void(CKontaktyForm*, int)> choose;
        // The numbers differ because the first pass leaves its contact stored, and the query below
        // must find exactly one row for each way.
        const char* typed;
    } ways[] = {
        {"click", ClickRow, "602 111 222"},
        {"current row", [](CKontaktyForm* form, int nRow) { form->m_pList->SelectRow(nRow); }, "603 333 444"},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.how);
        CKontaktyForm* form = OpenForm(QStringLiteral("Osoby.nOsoby = 1"));
        ASSERT_NE(form, nullptr);
        ASSERT_TRUE(ZyrSendCommand(form->m_pList, kCmdNew));
        TypeInto(Edit(form, CKontaktyForm::kKodSpoje), way.typed);
        // The choice lands on row 1 while a new row is still unsaved. The typed row must be stored
        // first, and the refresh of the list that follows must not lose the chosen position.
        way.choose(form, 1);
        EXPECT_EQ(form->GetState(), CZyrRecordView::kBrowse);
        EXPECT_EQ(Rows(QStringLiteral("SELECT nOsoby FROM Spoje WHERE KodSpoje = '%1'").arg(way.typed)),
                  QStringList({"1"}));
        EXPECT_TRUE(ListedNumbers(form).contains(way.typed));
        EXPECT_EQ(form->m_pList->GetCurrentRow(), 1);
        EXPECT_EQ(Edit(form, CKontaktyForm::kKodSpoje)->text(), "novak@kraj.cz");
    }

    // A form that cannot be saved keeps the typed row in the controls and the list where it was.
    CKontaktyForm* form = OpenForm(QStringLiteral("Osoby.nOsoby = 2"));
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(ZyrSendCommand(form->m_pList, kCmdNew));
    QLineEdit* surname = Edit(form, CKontaktyForm::kPrijmeni);
    const QString name = surname->text();
    // Clearing the required surname makes each attempt to save fail.
    surname->clear();
    TypeInto(Edit(form, CKontaktyForm::kKodSpoje), "604 555 666");
    // Both ways try to leave the typed row, and each is refused with one message, hence the two
    // boxes expected next.
    for (const auto& way : ways)
        way.choose(form, 0);
    ASSERT_EQ(Messages().m_boxes.size(), 2u);
    EXPECT_EQ(Messages().m_boxes.back().text, "Pole \"Příjmení\" není vyplněné !");
    EXPECT_EQ(form->GetState(), CZyrRecordView::kPasted);
    // The list goes back to having no current row, the state that kCmdNew left it in. The
    // selection is checked separately, as a click could leave a row highlighted even though it is
    // not current.
    EXPECT_EQ(form->m_pList->GetCurrentRow(), -1);
    EXPECT_TRUE(form->m_pList->selectionModel()->selectedRows().isEmpty());
    EXPECT_EQ(Edit(form, CKontaktyForm::kKodSpoje)->text(), "604 555 666");
    TypeInto(surname, name);
    EXPECT_TRUE(ZyrSendCommand(form, kCmdSave));
    EXPECT_EQ(Rows("SELECT nOsoby FROM Spoje WHERE KodSpoje = '604 555 666'"), QStringList({"2"}));
}

TEST_P(ZyrEmbeddedListTest, ANewPersonGetsHisFirstContactWithHisKey)
{
    CKontaktyForm* form = OpenForm(QStringLiteral("Osoby.Prijmeni = 'Marková'"));
    ASSERT_NE(form, nullptr);
    ASSERT_EQ(form->GetState(), CZyrRecordView::kNew);
    EXPECT_EQ(form->m_pList->GetRowCount(), 0);
    TypeInto(Edit(form, CKontaktyForm::kPrijmeni), "Marková");
    // No kCmdNew is sent to the list: on a new person the row controls can be typed into right
    // away.
    TypeInto(Edit(form, CKontaktyForm::kKodSpoje), "777 000 111");
    EXPECT_TRUE(ZyrSendCommand(form, kCmdSave));
    // The person's key is generated during the save, so it is read back and compared with the
    // owner of the contact. If the key is 3, the expected row is "3|777 000 111".
    const QStringList key = Rows("SELECT nOsoby FROM Osoby WHERE Prijmeni = 'Marková'");
    ASSERT_EQ(key.size(), 1);
    EXPECT_EQ(Rows("SELECT nOsoby, KodSpoje FROM Spoje WHERE nSpoje > 3"), QStringList({key[0] + "|777 000 111"}));
    EXPECT_EQ(ListedNumbers(form), QStringList({"777 000 111"}));
}

TEST_P(ZyrEmbeddedListTest, NewOnAShownPersonListsNoneOfHisContactsAndSavesOnlyTheTypedOne)
{
    CKontaktyForm* form = OpenForm(QStringLiteral("Osoby.nOsoby = 1"));
    ASSERT_NE(form, nullptr);
    ASSERT_EQ(ListedNumbers(form), QStringList({"111 222 333", "novak@kraj.cz"}));
    // Sent to the form and not to the list, so the whole person is replaced by a new one,
    // including the contacts listed so far.
    EXPECT_TRUE(ZyrSendCommand(form, kCmdNew));
    ASSERT_EQ(form->GetState(), CZyrRecordView::kNew);
    EXPECT_EQ(ListedNumbers(form), QStringList()) << "the shown person's contacts stay listed";
    EXPECT_EQ(Edit(form, CKontaktyForm::kKodSpoje)->text(), "");
    TypeInto(Edit(form, CKontaktyForm::kPrijmeni), "Marková");
    TypeInto(Edit(form, CKontaktyForm::kKodSpoje), "777 000 111");
    EXPECT_TRUE(ZyrSendCommand(form, kCmdSave));
    const QStringList key = Rows("SELECT nOsoby FROM Osoby WHERE Prijmeni = 'Marková'");
    ASSERT_EQ(key.size(), 1);
    // The previous person's contacts must keep their owner and content; none may move over to the
    // new person.
    EXPECT_EQ(Rows("SELECT nSpoje, nOsoby, KodSpoje FROM Spoje WHERE nSpoje <= 3 ORDER BY nSpoje"),
              QStringList({"1|1|111 222 333", "2|1|novak@kraj.cz", "3|2|999 888 777"}));
    EXPECT_EQ(Rows("SELECT nOsoby, KodSpoje FROM Spoje WHERE nSpoje > 3"), QStringList({key[0] + "|777 000 111"}));
    EXPECT_EQ(ListedNumbers(form), QStringList({"777 000 111"}));
}

TEST_P(ZyrEmbeddedListTest, ARowTypedIntoWithoutItsNumberIsRefusedByTheNumber)
{
    // Each case renames the person and types into a new row, or into the stored row 3 with its number emptied.
    const struct
    {
        const char* name;
        bool stored;
        // Null leaves the control alone, while an empty string clears it. The test on the pointer
        // below keeps the two apart.
        const char* number;
        const char* note;
        const char* ownNote;
        bool saved;
        // The contacts of person 2 expected after the first save attempt, before the number is
        // supplied in the refused cases.
        QStringList rows;
    } cases[] = {
        {"the note alone", false, nullptr, "volat večer", nullptr, false, {"3|2|999 888 777|<NULL>"}},
        {"nothing typed into the row", false, nullptr, nullptr, nullptr, true, {"3|2|999 888 777|<NULL>"}},
        {"the form's own note, nothing typed",
         false,
         nullptr,
         nullptr,
         "z formuláře",
         true,
         {"3|2|999 888 777|<NULL>"}},
        {"the number and the note",
         false,
         "602 111 222",
         "volat večer",
         nullptr,
         true,
         {"3|2|999 888 777|<NULL>", "4|2|602 111 222|volat večer"}},
        {"a stored row's number emptied, its note typed",
         true,
         "",
         "volat večer",
         nullptr,
         false,
         {"3|2|999 888 777|<NULL>"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one database, so each starts from the same rows, surname and empty
        // message list. A refused case ends by storing a contact, yet "the number and the note"
        // expects key 4 again, so generated keys have to start over once the later rows are
        // deleted.
        ZyrDb().ExecuteSQL(QStringLiteral("DELETE FROM Spoje WHERE nSpoje > 3"));
        ZyrDb().ExecuteSQL(QStringLiteral("UPDATE Osoby SET Prijmeni = 'Dvořák' WHERE nOsoby = 2"));
        Messages().m_boxes.clear();
        CKontaktyForm* form = OpenForm(QStringLiteral("Osoby.nOsoby = 2"));
        ASSERT_NE(form, nullptr);
        // DoDataExchange puts this note into the row at the save, but the user typed nothing into
        // it. Such a row still counts as untouched, so it is neither written nor refused.
        form->m_strOwnNote = c.ownNote ? QString::fromUtf8(c.ownNote) : QString();
        // In the stored case nothing is sent, because contact 3 is the only one of person 2 and is
        // already in the row controls.
        if (!c.stored) {
            ASSERT_TRUE(ZyrSendCommand(form->m_pList, kCmdNew));
        }
        // The surname is a valid change in every case. If the contact is refused, the surname must
        // stay unwritten too, which proves that the person and the contact are saved together or
        // not at all.
        UserTypes(form, CKontaktyForm::kPrijmeni, "Dvořáková");
        form->GetTabs()->setCurrentIndex(1);
        if (c.number)
            UserTypes(form, CKontaktyForm::kKodSpoje, QString::fromUtf8(c.number));
        if (c.note)
            UserTypes(form, CKontaktyForm::kPoznamka, QString::fromUtf8(c.note));
        // The command reports true even in the cases where the save is refused. Whether anything
        // was saved is judged by the state, the messages and the table.
        EXPECT_TRUE(ZyrSendCommand(form, kCmdSave));
        const QStringList rows = Rows("SELECT nSpoje, nOsoby, KodSpoje, Poznamka FROM Spoje WHERE nOsoby = 2 "
                                      "ORDER BY nSpoje");
        EXPECT_EQ(rows, c.rows);
        EXPECT_EQ(Rows("SELECT Prijmeni FROM Osoby WHERE nOsoby = 2"), QStringList({c.saved ? "Dvořáková" : "Dvořák"}))
            << "a refused save writes nothing";
        if (c.saved) {
            EXPECT_EQ(form->GetState(), CZyrRecordView::kBrowse);
            EXPECT_TRUE(Messages().m_boxes.empty());
            continue;
        }
        EXPECT_NE(form->GetState(), CZyrRecordView::kBrowse);
        EXPECT_EQ(Messages().m_boxes.size(), 1u);
        EXPECT_EQ(Messages().m_boxes.empty() ? QString() : Messages().m_boxes[0].text,
                  "Pole \"Spojení\" není vyplněné !");
        EXPECT_EQ(QApplication::focusWidget(), Edit(form, CKontaktyForm::kKodSpoje));
        // The number typed, the save goes through with what was typed.
        UserTypes(form, CKontaktyForm::kKodSpoje, "603 000 111");
        EXPECT_TRUE(ZyrSendCommand(form, kCmdSave));
        EXPECT_EQ(form->GetState(), CZyrRecordView::kBrowse);
        EXPECT_EQ(Rows("SELECT Prijmeni FROM Osoby WHERE nOsoby = 2"), QStringList({"Dvořáková"}));
        // The note is fixed here because both refused cases type the same one. A new refused case
        // with another note would need its own expectation.
        EXPECT_EQ(Rows("SELECT KodSpoje, Poznamka FROM Spoje WHERE nOsoby = 2 AND KodSpoje = '603 000 111'"),
                  QStringList({"603 000 111|volat večer"}));
    }
}

// An organisation found by its name.
class CRsFixOrgByName : public CZyrDynCreate<CRsFixOrgByName, CRsFixOrg>
{
public:
    using CZyrDynCreate::CZyrDynCreate;
    // Replaces the key definition of CRsFixOrg without calling it, so the name typed in the form
    // is what finds the organisation.
    void DefineUniqueKey() override
    {
        CZyrUniqFilter name(this);
        name.AddText(&m_strNazOrg, QStringLiteral("NazOrg"));
        AddUniqueFilter(name);
    }
};

// A person's memberships: each row names its organisation, a lookup found by its name, and may hold a note.
class CRsFixClenstvi : public CZyrDynCreate<CRsFixClenstvi>
{
public:
    explicit CRsFixClenstvi(CZyrDatabase* pDatabase = nullptr) : CZyrDynCreate(pDatabase)
    {
        SetDefaultSQL(QStringLiteral("Clenstvi"));
        SetGenerateKey();
        AddKeyColumn(QStringLiteral("nClenstvi"), &m_nClenstvi);
        AddColumn(QStringLiteral("nOsoby"), &m_nOsoby);
        AddColumn(QStringLiteral("nOrg"), &m_nOrg);
        AddColumn(QStringLiteral("Poznamka"), &m_strPoznamka, 50);
        // The lookup fills m_nOrg with the key of the organisation it finds. The source name set
        // below is the prefix the form uses in "OrgClena.NazOrg", so the two have to be changed
        // together.
        m_pOrg = AddLookup(&m_nOrg, QStringLiteral("nOrg"), std::make_unique<CRsFixOrgByName>(pDatabase));
        m_pOrg->SetLookupPolicy(EZyrLookupPolicy::Find);
        // Apart from the person's own organisation.
        m_pOrg->SetSourceName(QStringLiteral("OrgClena"));
    }
    void DefineUniqueKey() override
    {
        CZyrUniqFilter membership(this);
        membership.AddLong(&m_nOsoby, QStringLiteral("nOsoby"), true);
        // The key holds the organisation's number while the user types its name. An empty lookup
        // therefore leaves the membership unidentified, and the refusal has to be traced back to
        // the name's control.
        membership.AddLong(&m_nOrg, QStringLiteral("nOrg"));
        AddUniqueFilter(membership);
    }

    long m_nClenstvi = 0;
    long m_nOsoby = 0;
    long m_nOrg = 0;
    QString m_strPoznamka;
    // Points to the lookup that AddLookup took over. It is set in the constructor, so
    // PrepareRecordset can use it before the row is handed on.
    CRsFixOrgByName* m_pOrg;
};

// A person with the row of a membership: the organisation by its name, which identifies the row, and the note.
class CClenstviForm : public CZyrRecordView
{
public:
    static constexpr int kPrijmeni = 7021;
    static constexpr int kNazOrg = 7022;
    static constexpr int kPoznamka = 7023;

    CClenstviForm() : CZyrRecordView(CFixtureForm::kTemplate, kPrijmeni)
    {
        SetLayout({{.id = kPrijmeni, .field = ZyrEditField, .column = "Prijmeni", .label = "Příjmení:"},
                   {.id = kNazOrg, .field = ZyrEditField, .column = "OrgClena.NazOrg", .label = "Členem organizace:"},
                   {.id = kPoznamka, .field = ZyrEditField, .column = "Clenstvi.Poznamka", .label = "Poznámka:"}});
    }

    bool PrepareRecordset(CZyrRecordset* pSet) override
    {
        auto* person = static_cast<CRsFixOsoby*>(pSet);
        person->Initialize();
        auto* memberships = person->AddChild(QStringLiteral("nOsoby"), QString(),
                                             std::make_unique<CRsFixClenstvi>(pSet->GetDatabase()));
        auto row = std::make_unique<CRsFixClenstvi>(pSet->GetDatabase());
        // Done while row still owns the membership; after the move into AddSubRecord it could no
        // longer be reached through this variable.
        row->m_pOrg->SetUsed();
        long* owner = &row->m_nOsoby;
        // The row is identified by kNazOrg, a control bound to the lookup's column and not to one
        // of the membership's own. No list is attached here: the recordset of memberships serves
        // only as the parent of the edited row.
        person->AddSubRecord(memberships, std::move(row), owner, kNazOrg);
        return true;
    }
};

// A row's lookup is named as the form labels its field: a note typed without the organisation that identifies the
// row is refused by the organisation's field, not saved without a word.
TEST_P(ZyrEmbeddedListTest, ARowTypedIntoWithoutItsLookupIsRefusedByTheLookupsField)
{
    // Created here and not in SetUp because no other test in the fixture uses this table.
    ZyrDb().ExecuteSQL(CreateTableStatement(CRsFixClenstvi(&ZyrDb()),
                                            IsSqlite() ? EZyrSqlDialect::Sqlite : EZyrSqlDialect::PostgreSql));
    // Holds the frames for the length of the test, so the form has to be used before this vector
    // goes out of scope.
    std::vector<std::unique_ptr<CZyrFrameWnd>> frames;
    auto* form = OpenInFrame<CRsFixOsoby>(frames, new CClenstviForm, 0, QStringLiteral("Osoby.nOsoby = 2"));
    ASSERT_NE(form, nullptr);
    Messages().m_boxes.clear();
    UserTypes(form, CClenstviForm::kPoznamka, "od roku 2020");
    ZyrSendCommand(form, kCmdSave);
    EXPECT_NE(form->GetState(), CZyrRecordView::kBrowse);
    // Indexing an empty vector is undefined, so a missing message is compared as an empty string
    // and fails as a normal expectation.
    EXPECT_EQ(Messages().m_boxes.empty() ? QString() : Messages().m_boxes[0].text,
              "Pole \"Členem organizace\" není vyplněné !");
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM Clenstvi"), QStringList({"0"}));
    Messages().m_boxes.clear();
    UserTypes(form, CClenstviForm::kNazOrg, "Krajský úřad");
    ZyrSendCommand(form, kCmdSave);
    EXPECT_EQ(form->GetState(), CZyrRecordView::kBrowse)
        << (Messages().m_boxes.empty() ? QString() : Messages().m_boxes[0].text).toStdString();
    // The stored 1 is the key found for the typed name, and the note from the refused attempt is
    // saved along with it.
    EXPECT_EQ(Rows("SELECT nOsoby, nOrg, Poznamka FROM Clenstvi"), QStringList({"2|1|od roku 2020"}));
}

TEST_P(ZyrEmbeddedListTest, DeletingARowOfTheListPutsTheNextOneIntoTheRowControls)
{
    CKontaktyForm* form = OpenForm(QStringLiteral("Osoby.nOsoby = 1"));
    ASSERT_NE(form, nullptr);
    // The answer is queued before the command, since the confirmation is asked while the command
    // runs.
    Messages().m_answers = {EZyrAnswer::Yes};
    EXPECT_TRUE(ZyrSendCommand(form->m_pList, kCmdDelete));
    // The first row is current after opening, so contact 1 is the one deleted. The list then holds
    // a single row, which moves up and fills the row controls without being selected.
    EXPECT_EQ(Rows("SELECT nSpoje FROM Spoje ORDER BY nSpoje"), QStringList({"2", "3"}));
    EXPECT_EQ(ListedNumbers(form), QStringList({"novak@kraj.cz"}));
    EXPECT_EQ(Edit(form, CKontaktyForm::kKodSpoje)->text(), "novak@kraj.cz");
}

// TEST_P only defines the tests; they run through this instantiation, with the database as the
// parameter.
ZYR_INSTANTIATE_DATABASE_TESTS(ZyrEmbeddedListTest);

} // namespace ZYR_UNITY_ID
} // namespace
