/*
 * Exercises multi-line text edits, a line edit and a rich text edit on a record form against a
 * real database table. The fixture creates the table from the recordset's own column list and
 * inserts one row with key 1, and every test opens a form filtered to that row. Text travels from
 * a control into the form's recordset on commit or save, and from there into the table. Tests that
 * save read the column back with SQL, apart from what the screen shows. Refused input is seen
 * through the message boxes the test kit collects.
 */
#include "framework/ui/controls/ZyrEditTxt.h"

#include "framework/data/database/ZyrTableDdl.h"
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/platform/db/LongBinary.h"
#include "framework/platform/values/Cp1250.h"
#include "framework/ui/ZyrUiStrings.h"
#include "framework/ui/controls/ZyrEdit.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/docview/ZyrDocument.h"
#include "framework/ui/docview/ZyrFrameWnd.h"
#include "framework/ui/richtext/ZyrRichEditCtrl.h"
#include "framework/ui/testkit/ZyrUiTestSupport.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>

namespace {
namespace ZYR_UNITY_ID {

// Registered in SetUp as "Text poznámky". The messages expected below name the field "Text"
// instead, which is its layout label without the colon.
constexpr int kCapTextPoz = 9121;

// Notes with a long plain text and a formatted text.
class CRsPoznamky : public CZyrDynCreate<CRsPoznamky>
{
public:
    explicit CRsPoznamky(CZyrDatabase* pDatabase = nullptr) : CZyrDynCreate(pDatabase)
    {
        SetDefaultSQL(QStringLiteral("Poznamky"));
        SetGenerateKey();
        // Each column is bound to the address of a member, and the tests ask about a field by that
        // same address, as in IsFieldNull(&set->m_TextPoz).
        AddKeyColumn(QStringLiteral("nPoznamky"), &m_nPoznamky);
        // The length is part of a test: a paste of 60 characters into the name is refused and one
        // of exactly 50 is taken.
        AddColumn(QStringLiteral("NazPoz"), &m_strNazPoz, 50);
        AddColumn(QStringLiteral("TextPoz"), &m_TextPoz);
        AddColumn(QStringLiteral("RtfPoz"), &m_RtfPoz);
        // A plain text column shown in a multi-line edit. Its length of 40 is what the typing and
        // pasting checks run into.
        AddColumn(QStringLiteral("PopisPoz"), &m_strPopisPoz, 40);
    }
    long m_nPoznamky = 0;
    QString m_strNazPoz;
    CLongBinary m_TextPoz;
    CLongBinary m_RtfPoz;
    QString m_strPopisPoz;
};

class CNoteForm : public CZyrRecordView
{
public:
    static constexpr int kNazev = 7121;
    static constexpr int kText = 7122;
    static constexpr int kRtf = 7123;
    static constexpr int kPopis = 7124;

    // The texts follow the name as the link says.
    explicit CNoteForm(EZyrControlLink textLink = EZyrControlLink::None) : CZyrRecordView(0, kNazev)
    {
        // Controls find their data by column name, so these names must match the ones CRsPoznamky
        // registers. Both texts follow the name edit, but only the link passed in decides whether
        // a change of the name clears them.
        SetLayout({
            {.id = kNazev, .field = ZyrEditField, .column = "NazPoz", .label = "Název:"},
            {.id = kText,
             .field = ZyrLongTextField,
             .column = "TextPoz",
             .label = "Text:",
             .follows = kNazev,
             .link = textLink},
            {.id = kRtf,
             .field = ZyrFieldOf<CZyrRichEditCtrl>,
             .column = "RtfPoz",
             .label = "Formátovaný text:",
             .follows = kNazev,
             .link = textLink},
            {.id = kPopis, .field = ZyrLongTextField, .column = "PopisPoz", .label = "Popis:"},
        });
        // Has to come after SetLayout, because Text() looks the control up by its id.
        Text()->SetCaptionId(kCapTextPoz);
    }
    CZyrEdit* Name() const { return dynamic_cast<CZyrEdit*>(GetControl(kNazev)); }
    // The cast gives null when the layout made another class of control, so tests check the
    // pointer before relying on it.
    CZyrEditTxt* Text() const { return dynamic_cast<CZyrEditTxt*>(GetControl(kText)); }
    CZyrEditTxt* Description() const { return dynamic_cast<CZyrEditTxt*>(GetControl(kPopis)); }
    CZyrRichEditCtrl* Rtf() const { return dynamic_cast<CZyrRichEditCtrl*>(GetControl(kRtf)); }
};

class ZyrEditTxtTest : public UiDatabaseTest
{
protected:
    void SetUp() override
    {
        UiDatabaseTest::SetUp();
        // A skip or fatal failure in the base SetUp only returns from that function. Without this
        // check the SQL below would run with no usable database.
        if (IsSkipped() || HasFatalFailure())
            return;
        // The static initialiser registers the caption once per process, however many tests run.
        // The comma expression only supplies a value to initialise with.
        [[maybe_unused]] static const bool captions =
            (ZyrAddStrings({{kCapTextPoz, QStringLiteral("Text poznámky")}}), true);
        const EZyrSqlDialect dialect = IsSqlite() ? EZyrSqlDialect::Sqlite : EZyrSqlDialect::PostgreSql;
        // The temporary recordset serves only as the description of the table, so its columns and
        // the created ones cannot drift apart.
        ZyrDb().ExecuteSQL(CreateTableStatement(CRsPoznamky(&ZyrDb()), dialect));
        // The long texts and PopisPoz are left out and start as NULL, which is why a freshly
        // opened form shows them empty.
        ZyrDb().ExecuteSQL(QStringLiteral("INSERT INTO Poznamky (nPoznamky, NazPoz) VALUES (1, 'Zpráva')"));
    }

    // Each call builds a new frame, document and recordset, so a second call after a save shows
    // what the database holds and not what an earlier form still has in memory.
    CNoteForm* OpenForm(EZyrControlLink textLink = EZyrControlLink::None)
    {
        CZyrParamCreate request;
        request.m_strFilter = QStringLiteral("Poznamky.nPoznamky=1");
        auto* frame = new CZyrFrameWnd(CZyrFrameWnd::kFormFrame);
        CZyrDocument* document = frame->AdoptDocument(std::make_unique<CZyrDocument>(request));
        auto* form = new CNoteForm(textLink);
        frame->resize(520, 420);
        frame->show();
        // EXPECT is used because ASSERT needs a function returning void. The form is returned even
        // when opening failed.
        EXPECT_TRUE(document->OpenFormView(form, frame, std::make_unique<CRsPoznamky>(&ZyrDb())));
        return form;
    }

    // The stored column: "<NULL>", or its bytes read as Windows-1250 text.
    QString Stored(const QString& column)
    {
        QString hex = Rows(QStringLiteral("SELECT %1 FROM Poznamky WHERE nPoznamky = 1").arg(column)).value(0);
        if (hex == u"<NULL>")
            return hex;
        // The X'...' form loses its first two characters and its last one: X'6162' becomes 6162,
        // which decodes to "ab". Other text goes on unchanged, and fromHex skips characters that
        // are not hex digits.
        if (hex.startsWith(u"X'"))
            hex = hex.mid(2).chopped(1);
        return Cp1250::Decode(QByteArray::fromHex(hex.toLatin1()));
    }

    QString StoredName() { return Rows(QStringLiteral("SELECT NazPoz FROM Poznamky WHERE nPoznamky = 1")).value(0); }

    static void PressReturn(QWidget* widget)
    {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        QApplication::sendEvent(widget, &press);
    }
};

TEST_P(ZyrEditTxtTest, AMultiLineTextIsTypedStoredAndShownAgain)
{
    CNoteForm* form = OpenForm();
    CZyrEditTxt* text = form->Text();
    ASSERT_TRUE(text && text->IsBound());
    EXPECT_TRUE(text->toPlainText().isEmpty());
    EXPECT_FALSE(text->IsModified());

    text->setFocus();
    TypeInto(text, QStringLiteral("Řádek jedna"));
    EXPECT_EQ(form->GetState(), CZyrRecordView::kEdit) << "typing begins editing";
    EXPECT_TRUE(text->IsModified());
    QString filter = QStringLiteral("NazPoz IS NOT NULL");
    QString column;
    text->AppendFilter(filter, column);
    // The typed text is upper-cased to match UCASE and gets a trailing %, so the filter finds
    // texts that begin with it. It is joined to the caller's condition with AND, and it works
    // before the value is committed.
    EXPECT_EQ(filter, "NazPoz IS NOT NULL AND {fn UCASE(TextPoz)} LIKE 'ŘÁDEK JEDNA%' {escape '\\'}");
    EXPECT_EQ(column, "TextPoz");
    EXPECT_EQ(text->GetSearchCondition(), QString()) << "a long text is no search column";
    PressReturn(text);
    TypeInto(text, QStringLiteral("druhý řádek"));
    QApplication::processEvents();
    form->window()->grab().save(QStringLiteral("/tmp/f9-longtext.png"));
    // Commit goes to the control and moves its text into the record; the save sent to the form
    // then writes the record. The modified flag already drops after the first step.
    ASSERT_TRUE(ZyrSendCommand(text, kCmdCommit));
    EXPECT_FALSE(text->IsModified()) << "the form accepted the value";
    ASSERT_TRUE(ZyrSendCommand(form, kCmdSave));
    EXPECT_EQ(form->GetState(), CZyrRecordView::kBrowse);
    EXPECT_EQ(Stored("TextPoz"), "Řádek jedna\ndruhý řádek");
    EXPECT_EQ(StoredName(), "Zpráva");

    CNoteForm* again = OpenForm();
    EXPECT_EQ(again->Text()->toPlainText(), "Řádek jedna\ndruhý řádek");
    EXPECT_FALSE(again->Text()->IsModified()) << "loading is no change";
    EXPECT_EQ(again->GetState(), CZyrRecordView::kBrowse);
}

// Several lines of a plain text column: what is typed is stored, shown again and held to the column's length.
TEST_P(ZyrEditTxtTest, AMultiLineEditOfATextColumnStoresWhatIsTyped)
{
    CNoteForm* form = OpenForm();
    CZyrEditTxt* description = form->Description();
    ASSERT_TRUE(description && description->IsBound()) << "a multi-line edit binds a text column";
    description->setFocus();
    TypeInto(description, QStringLiteral("Předmět"));
    PressReturn(description);
    TypeInto(description, QStringLiteral("druhý řádek"));
    EXPECT_EQ(form->GetState(), CZyrRecordView::kEdit);
    // No commit is sent first here, so the save itself has to collect the text still pending in
    // the edit.
    ASSERT_TRUE(ZyrSendCommand(form, kCmdSave));
    EXPECT_EQ(form->GetState(), CZyrRecordView::kBrowse);
    EXPECT_EQ(Rows(QStringLiteral("SELECT PopisPoz FROM Poznamky WHERE nPoznamky = 1")).value(0),
              "Předmět\ndruhý řádek");
    EXPECT_EQ(OpenForm()->Description()->toPlainText(), "Předmět\ndruhý řádek");

    description->setFocus();
    description->selectAll();
    // The insert would replace the selection with 50 characters where 40 fit. A refusal must leave
    // the selected text in place too.
    description->insertPlainText(QString(50, u'ř'));
    QApplication::processEvents();
    EXPECT_EQ(description->toPlainText(), "Předmět\ndruhý řádek") << "a longer text pasted is refused whole";
    ASSERT_FALSE(Messages().m_boxes.empty());
    EXPECT_EQ(Messages().m_boxes.back().text, "Do pole \"Popis\" lze zadat nejvýše 40 znaků !");
    description->selectAll();
    // Typing is treated differently from a block: of 45 characters the first 40 stay.
    TypeInto(description, QString(45, u'ř'));
    EXPECT_EQ(description->toPlainText(), QString(40, u'ř')) << "typing stops where the column ends";
}

TEST_P(ZyrEditTxtTest, ClearingEmptiesOnlyItsOwnFieldAndARequiredTextIsRefusedEmpty)
{
    // Both literals hold the same eight bytes, "Poznámka" in Windows-1250, where á is the single
    // byte E1.
    ZyrDb().ExecuteSQL(IsSqlite() ? QStringLiteral("UPDATE Poznamky SET TextPoz = X'506F7A6EE16D6B61'")
                                  : QStringLiteral("UPDATE Poznamky SET TextPoz = '\\x506F7A6EE16D6B61'"));
    CNoteForm* form = OpenForm();
    CZyrEditTxt* text = form->Text();
    ASSERT_EQ(text->toPlainText(), "Poznámka");
    auto* set = static_cast<CRsPoznamky*>(form->GetRecordset());
    ASSERT_TRUE(ZyrSendCommand(form, kCmdBeginEdit));
    ZyrSendCommand(text, kCmdClearValue);
    EXPECT_TRUE(text->IsEmpty());
    // Clearing has to leave a real null, not an empty text, since the save at the end expects NULL
    // in the column.
    EXPECT_TRUE(set->IsFieldNull(&set->m_TextPoz));
    EXPECT_FALSE(set->IsFieldNull(&set->m_strNazPoz));
    EXPECT_EQ(set->m_strNazPoz, "Zpráva");

    text->SetRequired(true);
    // Succeeds although the text is required and empty; the rule is enforced at the save below.
    ASSERT_TRUE(text->UpdateValue(false));
    EXPECT_TRUE(text->toPlainText().isEmpty());
    // Either outcome counts as refusal: the command reports failure, or it is handled but the form
    // does not return to browsing.
    EXPECT_FALSE(ZyrSendCommand(form, kCmdSave) && form->GetState() == CZyrRecordView::kBrowse);
    ASSERT_FALSE(Messages().m_boxes.empty());
    EXPECT_EQ(Messages().m_boxes.back().text, "Pole \"Text\" není vyplněné !");
    text->SetRequired(false);
    ASSERT_TRUE(ZyrSendCommand(form, kCmdSave));
    EXPECT_EQ(Stored("TextPoz"), "<NULL>");
    EXPECT_EQ(StoredName(), "Zpráva");
}

TEST_P(ZyrEditTxtTest, TheUserCannotEnterMoreThanTheTextLimit)
{
    CZyrEditTxt* text = OpenForm()->Text();
    QString lines;
    const QString line = QString(99, u'a') + u'\n';
    // Lines of 100 characters are added until the text is at least 50 over the limit, so left()
    // can cut exactly the limit from it.
    while (lines.size() < CZyrEditTxt::kTextLimit + 50)
        lines += line;
    text->setFocus();
    text->insertPlainText(lines.left(CZyrEditTxt::kTextLimit));
    // QTextDocument counts its closing paragraph separator as a character, hence the minus one.
    EXPECT_EQ(text->document()->characterCount() - 1, CZyrEditTxt::kTextLimit) << "a text of the limit is taken";
    text->selectAll();
    text->insertPlainText(lines);
    QApplication::processEvents();
    EXPECT_EQ(text->toPlainText(), lines.left(CZyrEditTxt::kTextLimit)) << "a longer one is refused, never cut";
    ASSERT_FALSE(Messages().m_boxes.empty());
    EXPECT_EQ(Messages().m_boxes.back().text,
              QStringLiteral("Do pole \"Text\" lze zadat nejvýše %1 znaků !").arg(CZyrEditTxt::kTextLimit));
}

// A text pasted into a line edit beyond its column's length is refused whole with the length message.
TEST_P(ZyrEditTxtTest, ATextPastedBeyondTheLengthOfALineEditIsRefusedWhole)
{
    CZyrEdit* name = OpenForm()->Name();
    name->setFocus();
    const auto paste = [name](const QString& text) {
        // Goes through the clipboard and Ctrl+V, so the text takes the path of a user's paste and
        // not that of a direct setText.
        QGuiApplication::clipboard()->setText(text);
        QKeyEvent press(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier);
        QApplication::sendEvent(name, &press);
    };
    name->selectAll();
    paste(QString(60, u'ž'));
    EXPECT_EQ(name->text(), "Zpráva");
    ASSERT_FALSE(Messages().m_boxes.empty());
    EXPECT_EQ(Messages().m_boxes.back().text, "Do pole \"Název\" lze zadat nejvýše 50 znaků !");
    // Emptied so that the last check proves the second paste raised no message.
    Messages().m_boxes.clear();
    name->selectAll();
    paste(QString(50, u'ž'));
    EXPECT_EQ(name->text(), QString(50, u'ž')) << "a text that fits is pasted";
    EXPECT_TRUE(Messages().m_boxes.empty());
}

TEST_P(ZyrEditTxtTest, ADependentLongTextAndRichTextAreClearedWhenTheirEditChanges)
{
    // The bytes 61 62 read as "ab" and 63 64 as "cd". The rich edit shows such bytes as plain text
    // although they carry no RTF markup.
    ZyrDb().ExecuteSQL(IsSqlite() ? QStringLiteral("UPDATE Poznamky SET TextPoz = X'6162', RtfPoz = X'6364'")
                                  : QStringLiteral("UPDATE Poznamky SET TextPoz = '\\x6162', RtfPoz = '\\x6364'"));
    CNoteForm* form = OpenForm(EZyrControlLink::Dependent);
    ASSERT_EQ(form->Text()->toPlainText(), "ab");
    ASSERT_EQ(form->Rtf()->toPlainText(), "cd");

    form->Name()->setFocus();
    form->Name()->selectAll();
    TypeInto(form->Name(), QStringLiteral("Nová zpráva"));
    EXPECT_EQ(form->GetState(), CZyrRecordView::kEdit);
    // Both texts are already empty on screen while the name is only typed. The commit and save
    // that follow carry the nulls into the table.
    EXPECT_TRUE(form->Text()->toPlainText().isEmpty()) << "cleared and shown again";
    EXPECT_TRUE(form->Rtf()->document()->isEmpty());
    ASSERT_TRUE(ZyrSendCommand(form->Name(), kCmdCommit));
    ASSERT_TRUE(ZyrSendCommand(form, kCmdSave));
    EXPECT_EQ(form->GetState(), CZyrRecordView::kBrowse);
    EXPECT_EQ(StoredName(), "Nová zpráva");
    EXPECT_EQ(Stored("TextPoz"), "<NULL>");
    EXPECT_EQ(Stored("RtfPoz"), "<NULL>");
}

ZYR_INSTANTIATE_DATABASE_TESTS(ZyrEditTxtTest);

} // namespace ZYR_UNITY_ID
} // namespace
