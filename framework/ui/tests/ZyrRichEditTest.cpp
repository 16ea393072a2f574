/*
 * Drives a rich text field and a rich text view through typing, commands and shortcuts, and checks
 * both the widget state and what reaches the database. A record class maps a small table, a form
 * binds its text column to the rich edit control, and the fixture creates the table with one
 * record before a database test runs. A test opens a form on a key, changes the text and sends
 * commands, then reads the column by SQL or opens another form on the same key. The view at the
 * end is tested alone, without a database.
 */
#include "framework/data/database/ZyrTableDdl.h"
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/platform/db/LongBinary.h"
#include "framework/ui/ZyrUiStrings.h"
#include "framework/ui/docview/ZyrAccelTable.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/docview/ZyrDocument.h"
#include "framework/ui/docview/ZyrFrameWnd.h"
#include "framework/ui/richtext/ZyrRichEditCtrl.h"
#include "framework/ui/richtext/ZyrRichEditView.h"
#include "framework/ui/testkit/ZyrUiTestSupport.h"

#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QShortcut>
#include <QTextBlock>
#include <QTextCursor>

namespace {
namespace ZYR_UNITY_ID {

constexpr int kCapTextDok = 9131; // caption ids are process-wide: one of its own

// Documents with their text as RTF.
class CRsDokumenty : public CZyrDynCreate<CRsDokumenty>
{
public:
    // These columns serve twice: the fixture builds the table from them and the form finds its
    // fields by their names. A column renamed here must be renamed in SetLayout and in the SQL
    // strings below too.
    explicit CRsDokumenty(CZyrDatabase* pDatabase = nullptr) : CZyrDynCreate(pDatabase)
    {
        SetDefaultSQL(QStringLiteral("Dokumenty"));
        SetGenerateKey();
        AddKeyColumn(QStringLiteral("nDokumenty"), &m_nDokumenty);
        AddColumn(QStringLiteral("NazDok"), &m_strNazDok, 50);
        AddColumn(QStringLiteral("TextDok"), &m_TextDok);
    }
    long m_nDokumenty = 0;
    QString m_strNazDok;
    CLongBinary m_TextDok;
};

class CDocumentForm : public CZyrRecordView
{
public:
    static constexpr int kNazev = 7101;
    static constexpr int kText = 7102;

    CDocumentForm() : CZyrRecordView(0, kNazev)
    {
        SetLayout({
            {.id = kNazev, .field = ZyrEditField, .column = "NazDok", .label = "Název:"},
            {.id = kText, .field = ZyrFieldOf<CZyrRichEditCtrl>, .column = "TextDok", .label = "Text:"},
        });
        // Follows SetLayout, since Text() looks up the control laid out there. The refusal message
        // names the field by this caption, "Text dokumentu", and not by the label "Text:".
        Text()->SetCaptionId(kCapTextDok);
    }
    CZyrRichEditCtrl* Text() const { return dynamic_cast<CZyrRichEditCtrl*>(GetControl(kText)); }
};

class ZyrRichEditTest : public UiDatabaseTest
{
protected:
    void SetUp() override
    {
        UiDatabaseTest::SetUp();
        // A skip or fatal failure in the base SetUp returns from that function alone, so it has to
        // be tested here before the database is used.
        if (IsSkipped() || HasFatalFailure())
            return;
        // SetUp runs for every test but the static initialiser once per process, so the caption is
        // registered a single time. The comma expression just gives the variable a value.
        [[maybe_unused]] static const bool captions =
            (ZyrAddStrings({{kCapTextDok, QStringLiteral("Text dokumentu")}}), true);
        const EZyrSqlDialect dialect = IsSqlite() ? EZyrSqlDialect::Sqlite : EZyrSqlDialect::PostgreSql;
        ZyrDb().ExecuteSQL(CreateTableStatement(CRsDokumenty(&ZyrDb()), dialect));
        // TextDok is left out and so is NULL: a form opened on key 1 starts with an empty text.
        ZyrDb().ExecuteSQL(QStringLiteral("INSERT INTO Dokumenty (nDokumenty, NazDok) VALUES (1, 'Zpráva')"));
    }

    // Opens a new frame and form on each call and leaves earlier ones open, so a test can go on
    // editing in one form while another shows what was stored.
    CDocumentForm* OpenForm(long key)
    {
        CZyrParamCreate request;
        request.m_strFilter = QStringLiteral("Dokumenty.nDokumenty=%1").arg(key);
        auto* frame = new CZyrFrameWnd(CZyrFrameWnd::kFormFrame);
        CZyrDocument* document = frame->AdoptDocument(std::make_unique<CZyrDocument>(request));
        auto* form = new CDocumentForm;
        frame->resize(520, 360);
        frame->show();
        // EXPECT and not ASSERT, because a fatal assertion needs a function returning void.
        EXPECT_TRUE(document->OpenFormView(form, frame, std::make_unique<CRsDokumenty>(&ZyrDb())));
        return form;
    }

    // The stored text: "<NULL>", or the RTF bytes (the binary column reads as hexadecimal text).
    QString Stored(long key)
    {
        QString hex = Rows(QStringLiteral("SELECT TextDok FROM Dokumenty WHERE nDokumenty = %1").arg(key)).value(0);
        if (hex == u"<NULL>")
            return hex;
        // SQLite's blob literal is stripped to its digits: X'7B5C' loses X' in front and the quote
        // at the end, leaving 7B5C, which decodes to the two characters {\.
        if (hex.startsWith(u"X'"))
            hex = hex.mid(2).chopped(1);
        // fromHex skips characters that are not hexadecimal digits, so a \x prefix does no harm.
        // Latin-1 maps each byte to one character, which lets the tests compare RTF source
        // directly.
        return QString::fromLatin1(QByteArray::fromHex(hex.toLatin1()));
    }
};

TEST_P(ZyrRichEditTest, TheFieldSavesItsFormattedTextAsRtfAndLoadsItBack)
{
    CDocumentForm* form = OpenForm(1);
    CZyrRichEditCtrl* text = form->Text();
    ASSERT_TRUE(text->IsBound());
    EXPECT_TRUE(text->document()->isEmpty());
    EXPECT_FALSE(text->document()->isUndoAvailable()) << "the default format leaves no undo step";
    EXPECT_FALSE(text->IsModified());
    EXPECT_EQ(text->currentCharFormat().fontPointSize(), CZyrRichEditCtrl::kDefaultFontSize);

    text->setFocus();
    TypeInto(text, QStringLiteral("Škody po povodni"));
    EXPECT_EQ(form->GetState(), CZyrRecordView::kEdit) << "typing begins editing";
    EXPECT_TRUE(text->IsModified());
    // The format bar's way: the selection's character format through QTextEdit.
    QTextCursor cursor = text->textCursor();
    // NextWord stops at the start of "po", so the selection is "Škody " with its space, six
    // characters. That is why the space stands before \b0 in the RTF expected below.
    cursor.movePosition(QTextCursor::Start);
    cursor.movePosition(QTextCursor::NextWord, QTextCursor::KeepAnchor);
    text->setTextCursor(cursor);
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    text->mergeCurrentCharFormat(bold);
    text->setAlignment(Qt::AlignHCenter);
    QApplication::processEvents();
    form->window()->grab().save(QStringLiteral("/tmp/iss8-richedit.png"));
    // The commit goes to the control and hands its value to the form, which clears the modified
    // flag; the save sent to the form then writes the record.
    ASSERT_TRUE(ZyrSendCommand(text, kCmdCommit));
    EXPECT_FALSE(text->IsModified()) << "the form accepted the value";
    ASSERT_TRUE(ZyrSendCommand(form, kCmdSave));
    EXPECT_EQ(form->GetState(), CZyrRecordView::kBrowse);
    const QString stored = Stored(1);
    EXPECT_TRUE(stored.startsWith("{\\rtf")) << stored.toStdString();
    EXPECT_TRUE(stored.contains("\\qc")) << "centred";
    // \'8a is Š in Windows-1250. The space after \b and the one after \b0 end the control words
    // and are no part of the text.
    EXPECT_TRUE(stored.contains("\\b \\'8akody \\b0 po povodni")) << stored.toStdString();

    CDocumentForm* again = OpenForm(1);
    const QTextDocument* loaded = again->Text()->document();
    EXPECT_EQ(loaded->toPlainText(), "Škody po povodni");
    EXPECT_EQ(loaded->begin().blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    // QTextCursor takes a non-const document; the cursor is used for reading alone.
    QTextCursor first(const_cast<QTextDocument*>(loaded));
    // charFormat describes the character before the position: 2 lies after the k of "Škody", 12
    // after the v of "povodni".
    first.setPosition(2);
    EXPECT_EQ(first.charFormat().fontWeight(), QFont::Bold);
    first.setPosition(12);
    EXPECT_EQ(first.charFormat().fontWeight(), QFont::Normal);
    EXPECT_FALSE(again->Text()->IsModified()) << "loading is no change";
    EXPECT_EQ(again->GetState(), CZyrRecordView::kBrowse);

    // A long text arrives whole; an emptied field stores NULL.
    const QString longText = QString(200000, u'ř');
    again->Text()->setFocus();
    again->Text()->selectAll();
    // Replaces the selection. The 200000 characters must fit within kTextLimit, as an insert past
    // it is refused whole.
    again->Text()->insertPlainText(longText);
    ASSERT_TRUE(ZyrSendCommand(again->Text(), kCmdCommit));
    ASSERT_TRUE(ZyrSendCommand(again, kCmdSave));
    EXPECT_EQ(OpenForm(1)->Text()->toPlainText(), longText);
    again->Text()->selectAll();
    again->Text()->textCursor().removeSelectedText();
    ASSERT_TRUE(ZyrSendCommand(again->Text(), kCmdCommit));
    ASSERT_TRUE(ZyrSendCommand(again, kCmdSave));
    EXPECT_EQ(Stored(1), "<NULL>");
    EXPECT_TRUE(OpenForm(1)->Text()->document()->isEmpty());
}

// Without an RTF header the bytes must be read as characters, so E1 shows as á. Both literals
// write the same eight bytes, in SQLite's blob syntax and in PostgreSQL's hexadecimal bytea input.
// Converting on load must not mark the field as modified.
TEST_P(ZyrRichEditTest, AStoredPlainTextShowsAsTextAndIsNotLost)
{
    // "Poznámka" in Windows-1250, as an older note without RTF.
    ZyrDb().ExecuteSQL(IsSqlite() ? QStringLiteral("UPDATE Dokumenty SET TextDok = X'506F7A6EE16D6B61'")
                                  : QStringLiteral("UPDATE Dokumenty SET TextDok = '\\x506F7A6EE16D6B61'"));
    CDocumentForm* form = OpenForm(1);
    EXPECT_EQ(form->Text()->toPlainText(), "Poznámka");
    EXPECT_FALSE(form->Text()->IsModified());
}

TEST_P(ZyrRichEditTest, AFixedFieldChangesOnlyBeforeTheFirstSave)
{
    ZyrDb().ExecuteSQL(QStringLiteral("INSERT INTO Dokumenty (nDokumenty, NazDok) VALUES (2, 'Hlášení')"));
    CDocumentForm* form = OpenForm(1);
    CZyrRichEditCtrl* text = form->Text();
    text->SetFixedAfterSave(true);
    text->setFocus();
    TypeInto(text, QStringLiteral("x"));
    ASSERT_EQ(Messages().m_boxes.size(), 1u);
    EXPECT_EQ(Messages().m_boxes[0].text,
              "Pole \"Text dokumentu\" nelze opravovat, jeho hodnotu lze měnit jen před uložením nového záznamu!");
    EXPECT_TRUE(text->document()->isEmpty()) << "the stored text is shown again";

    ASSERT_TRUE(ZyrSendCommand(form, kCmdCancelEdit));
    ASSERT_TRUE(ZyrSendCommand(form, kCmdNew));
    ASSERT_EQ(form->GetState(), CZyrRecordView::kNew);
    dynamic_cast<QLineEdit*>(form->GetControl(CDocumentForm::kNazev))->setText(QStringLiteral("Nový"));
    // setText does not emit textEdited as a user's typing would, so the change is announced by
    // command.
    ZyrSendCommand(form->GetControl(CDocumentForm::kNazev), kCmdMarkChanged);
    text->setFocus();
    TypeInto(text, QStringLiteral("Pokyny"));
    EXPECT_EQ(Messages().m_boxes.size(), 1u) << "a new record takes the text";
    // No kCmdCommit goes before this save, so saving must itself collect the text still in the
    // control.
    ASSERT_TRUE(ZyrSendCommand(form, kCmdSave));
    // Records 1 and 2 still hold NULL, so the new one is the single match; this also shows that
    // the refused "x" was not stored.
    EXPECT_EQ(Rows("SELECT NazDok FROM Dokumenty WHERE TextDok IS NOT NULL"), QStringList{"Nový"});
}

TEST_P(ZyrRichEditTest, TheUserCannotEnterMoreThanTheTextLimit)
{
    CDocumentForm* form = OpenForm(1);
    CZyrRichEditCtrl* text = form->Text();
    text->setFocus();
    // In lines, as a long text is: one line of all of it would take long to lay out.
    QString lines;
    // Adds lines of 100 characters until the length is reached or passed; left() then trims the
    // surplus, leaving room for exactly three more.
    while (lines.size() < CZyrRichEditCtrl::kTextLimit - 3)
        lines += QString(99, u'a') + u'\n';
    text->insertPlainText(lines.left(CZyrRichEditCtrl::kTextLimit - 3));
    // characterCount includes the final paragraph separator, hence the 1 taken off.
    EXPECT_EQ(text->document()->characterCount() - 1, CZyrRichEditCtrl::kTextLimit - 3);
    // At the start of the text an accepted character shows up before the "aaa", so startsWith
    // tells what got in.
    text->moveCursor(QTextCursor::Start);
    text->insertPlainText(QStringLiteral("123456"));
    QApplication::processEvents();
    EXPECT_EQ(text->document()->characterCount() - 1, CZyrRichEditCtrl::kTextLimit - 3)
        << "a pasted text that does not fit is refused whole, never cut";
    EXPECT_TRUE(text->toPlainText().startsWith("aaa"));
    // Keys are judged one at a time, unlike the insert above: 1, 2 and 3 fill the three free
    // places, and 4, 5 and 6 are refused.
    for (const QChar c : QStringLiteral("123456")) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(text, &press);
    }
    EXPECT_EQ(text->document()->characterCount() - 1, CZyrRichEditCtrl::kTextLimit);
    EXPECT_TRUE(text->toPlainText().startsWith("123a")) << "typing stops where the limit is";
}

// In a form that saves on its own, Ctrl+S saves also while the caret stands in the text, and Enter there breaks the
// line instead of running the command both keys give.
TEST_P(ZyrRichEditTest, CtrlSSavesFromTheTextAndEnterBreaksItsLine)
{
    constexpr int kSavedOnItsOwn = 29901;
    [[maybe_unused]] static const bool keys =
        (ZyrRegisterAccelTable(kSavedOnItsOwn, {{.keys = Qt::CTRL | Qt::Key_S, .command = kCmdOk},
                                                {.keys = Qt::Key_Return, .command = kCmdOk}}),
         true);
    CDocumentForm* form = OpenForm(1);
    auto* frame = dynamic_cast<CZyrFrameWnd*>(form->window());
    ASSERT_NE(frame, nullptr);
    frame->SetAccelTable(kSavedOnItsOwn);
    // Emits activated directly, bypassing Qt's own key matching, so what Enter does depends on how
    // the shortcut's receiver treats a focused text.
    const auto press = [frame](const QKeySequence& keys) {
        for (QShortcut* shortcut : frame->findChildren<QShortcut*>()) {
            if (shortcut->key() == keys)
                emit shortcut->activated();
        }
    };
    CZyrRichEditCtrl* text = form->Text();
    text->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(ZyrSendCommand(form, kCmdBeginEdit));
    text->insertPlainText(QStringLiteral("první"));
    press(QKeySequence(Qt::Key_Return));
    text->insertPlainText(QStringLiteral("druhý"));
    EXPECT_EQ(form->GetState(), CZyrRecordView::kEdit) << "Enter in the text saved nothing";
    // "první" and "druhý" stand in separate blocks, so the shortcut's Enter did break the line.
    EXPECT_EQ(text->document()->blockCount(), 2);
    press(QKeySequence(Qt::CTRL | Qt::Key_S));
    EXPECT_EQ(form->GetState(), CZyrRecordView::kBrowse) << "Ctrl+S saved";
    // The search stops before ý, which is not ASCII and would be escaped in the RTF, as Š is in
    // the first test.
    EXPECT_TRUE(Stored(1).contains(QStringLiteral("druh"))) << Stored(1).toStdString();
}

ZYR_INSTANTIATE_DATABASE_TESTS(ZyrRichEditTest);

// The view's save and refresh follow the modified state.
class CCountingRichEditView : public CZyrRichEditView
{
public:
    void OnFirstChange() override { ++m_nFirstChanges; }
    int m_nFirstChanges = 0;
};

// OnFirstChange must come once per passage from unmodified to modified, not once per key: the
// seven letters of "Hlášení" count 1, and the "!" typed after the save makes it 2. The refresh in
// the test's name is kCmdCancelEdit, which also returns the view to unmodified.
TEST(ZyrRichEditViewTest, SaveAndRefreshAreEnabledFromTheFirstChangeUntilTheSave)
{
    CCountingRichEditView view;
    view.show();
    EXPECT_FALSE(view.IsCommandEnabled(kCmdSave));
    EXPECT_FALSE(view.IsCommandEnabled(kCmdCancelEdit));
    EXPECT_EQ(view.currentCharFormat().fontPointSize(), CZyrRichEditView::kDefaultFontSize);
    TypeInto(&view, QStringLiteral("Hlášení"));
    EXPECT_TRUE(view.IsCommandEnabled(kCmdSave));
    EXPECT_TRUE(view.IsCommandEnabled(kCmdCancelEdit));
    EXPECT_EQ(view.m_nFirstChanges, 1);
    ASSERT_TRUE(ZyrSendCommand(&view, kCmdSave));
    EXPECT_FALSE(view.IsCommandEnabled(kCmdSave));
    TypeInto(&view, QStringLiteral("!"));
    EXPECT_TRUE(view.IsCommandEnabled(kCmdSave));
    EXPECT_EQ(view.m_nFirstChanges, 2);
    ASSERT_TRUE(ZyrSendCommand(&view, kCmdCancelEdit));
    EXPECT_FALSE(view.IsCommandEnabled(kCmdCancelEdit));
}

} // namespace ZYR_UNITY_ID
} // namespace
