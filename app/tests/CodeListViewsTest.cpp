/*
 * Drives the code list windows through a started application and a test database: it types into
 * forms, sends commands, and then checks the tables, the list beside the form and the message
 * texts. Open brings up a window by its template id, remembers its frame in m_windows and returns
 * its document, from which a test takes the form view and the list view. CloseAll deletes the
 * remembered frames, so a window that a command opens is closed with them only when the test adds
 * its frame by hand. Questions and messages go to m_boxes, which agrees and keeps the texts. A
 * test has to read those texts before its next Open, which clears them.
 */
#include "app/ZyrClientDocManager.h"
#include "app/ZyrMultiDocTemplate.h"
#include "app/ZyrTemplateFrame.h"
#include "app/tests/AppTestSupport.h"
#include "framework/data/ZyrStrings.h"
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/ZyrCommandIds.h"
#include "framework/ui/ZyrDocument.h"
#include "framework/ui/ZyrListView.h"
#include "framework/ui/ZyrParamCreate.h"
#include "framework/ui/ZyrRecordView.h"
#include "product/core/QelParam.h"
#include "product/entity/testkit/ViewTestKit.h"
#include "registers/codes/RsObr.h"
#include "registers/codes/view/CodeListsTemplateIds.h"
#include "registers/codes/view/abbreviations/ZkrForm.h"
#include "registers/codes/view/classifications/NomenForm.h"
#include "registers/codes/view/departments/RezortyForm.h"
#include "registers/codes/view/measures/OpaSkupForm.h"
#include "registers/codes/view/measures/TpOpaTree.h"
#include "registers/codes/view/municipalities/OrpForm.h"
#include "registers/codes/view/pictures/ObrForm.h"
#include "registers/codes/view/pictures/ObrSkupForm.h"
#include "registers/codes/view/supplies/DruhZasobForm.h"
#include "registers/codes/view/supplies/NdForm.h"
#include "registers/codes/view/supplies/UcelUzitiForm.h"
#include "registers/codes/view/units/MjForm.h"
#include "risk/view/RiskTemplateIds.h"
#include "risk/view/codelists/RiskCodeListForms.h"
#include "risk/view/codelists/RiskGroupForms.h"
#include "risk/view/consequences/RegisterEntryForms.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace {

// Every question is answered with Yes.
class CYesBoxes : public CRecordingBoxes
{
public:
    EZyrAnswer Ask(EZyrMessage kind, const QString& text, EZyrButtons buttons,
                   std::optional<EZyrAnswer> defaultButton) override
    {
        // The base call is made to keep the text for the test; its own answer is dropped.
        CRecordingBoxes::Ask(kind, text, buttons, defaultButton);
        // The agreeing answer of an OkCancel box is Ok, and for other sets of buttons it is Yes.
        // The default button has no influence, so a command that asks before it acts goes on by
        // itself.
        return buttons == EZyrButtons::OkCancel ? EZyrAnswer::Ok : EZyrAnswer::Yes;
    }
};

// Holds what the tests share: the recorded messages, the node that windows are opened from, and
// the frames still to be deleted.
class CodeListViewsTest : public AppDatabaseTest
{
protected:
    void SetUp() override
    {
        AppDatabaseTest::SetUp();
        // A skip or a fatal failure in the base SetUp leaves only that function, so it has to be
        // looked for here before the application is started.
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_NE(Start(), nullptr);
        App().SetMessageService(&m_boxes);
        // Read before the first window is opened. Open goes back to this node, and the rows
        // inserted by hand carry it in nUzlu.
        m_nOwnNode = QelGetParam()->GetOwnNode();
    }
    void TearDown() override
    {
        // The windows go first, while the application that their views work with is still there.
        CloseAll();
        // SetUp may have returned before the application started. If there is one, it must get its
        // own boxes back, as m_boxes dies with the fixture.
        if (m_pApp)
            App().SetMessageService(&App().m_boxes);
        AppDatabaseTest::TearDown();
    }
    CZyrClientDocManager& Manager() { return *dynamic_cast<CZyrClientDocManager*>(ZyrGetDocManager()); }
    // The template opened from the own node, as the main tree opens it.
    CZyrDocument* Open(int id)
    {
        // The current node is shared through the parameters, so each opening sets it again and
        // does not depend on what ran before.
        QelGetParam()->SetCurNode(m_nOwnNode);
        m_boxes.m_texts.clear();
        // A fatal assertion cannot stand in a function that returns a value, so a failure is noted
        // here and the caller's ASSERT_NE on the document ends the test.
        EXPECT_TRUE(Manager().OpenTemplate(id, nullptr))
            << id << " " << m_boxes.m_texts.join(u'|').toStdString() << App().Log().toStdString();
        // Checked for null so that m_windows holds real frames. The new frame is the last entry,
        // which is why tests read m_windows.back() after Open. A frame must not be listed twice,
        // as CloseAll deletes every entry.
        if (CZyrMultiDocTemplate* docTemplate = Manager().FindTemplate(id); docTemplate && docTemplate->FindOpenFrame())
            m_windows.push_back(docTemplate->FindOpenFrame());
        return Manager().FindOpenDocument(id);
    }
    void CloseAll()
    {
        for (QWidget* window : m_windows)
            delete window;
        // Emptied so that the call from TearDown does not delete again what a test has already
        // closed.
        m_windows.clear();
    }
    // A look at the window at the size it opened with, when a folder for the grabs is given.
    void Grab(int id)
    {
        const QString folder = qEnvironmentVariable("QELZYR_GRAB_DIR");
        // Without the folder nothing is drawn or written, so an ordinary run leaves no pictures
        // behind.
        if (folder.isEmpty() || m_windows.empty())
            return;
        // Lets pending layout and paint events run before the window is drawn into the picture.
        QCoreApplication::processEvents();
        // The template id is the file name, so a later grab of the same id replaces the earlier
        // one.
        m_windows.back()->grab().save(folder + u"/%1.png"_s.arg(id));
    }
    // The count comes back as text, which is why it is compared with "0" or "1". A query that
    // gives no row yields an empty string and so matches neither.
    QString Count(const QString& table) { return Rows(u"SELECT COUNT(*) FROM "_s + table).value(0); }

    CYesBoxes m_boxes;
    long m_nOwnNode = 0;
    // Frames in the order of their opening. They are raw pointers that CloseAll deletes, so a test
    // must not delete one of them itself.
    std::vector<QWidget*> m_windows;
};

// Each register goes through one round: K1 is added, K1 is changed to K2, a second K2 is refused,
// and the row is deleted. The row count goes 1, 1, 1, 0, so the register is left as empty as it
// was found.
TEST_P(CodeListViewsTest, EachRegisterAddsEditsAndDeletesRowsAndRefusesADuplicate)
{
    struct Case
    {
        int id;
        const char* table;
        // Must be the column that the control codeId is saved to, because the typed text is looked
        // for there.
        const char* column;
        int codeId;
        int secondId; // a second required text, 0: none
        int addId;    // the add form that New in the form opens, 0: New adds in the form
    };
    const Case cases[] = {
        {kTplRezortyForm, "Rezorty", "IdeRezortu", CRezortyForm::kIdeRezortu, 0, 0},
        {kTplUcelUzitiFormList, "UcelUziti", "IdeUcelUziti", CUcelUzitiForm::kIdeUcelUziti, 0, kTplUcelUzitiFormAdd},
        {kTplDruhZasobForm, "DruhZasob", "IdeDruhZasob", CDruhZasobForm::kIdeDruhZasob, 0, 0},
        {kTplZkrForm, "Zkr", "IdeZkr", CZkrForm::kIdeZkr, CZkrForm::kNazZkr, 0},
        {kTplObrSkupForm, "ObrSkup", "NazObrSkup", CObrSkupForm::kNazObrSkup, 0, 0},
        {kTplOpaSkupForm, "AnPrjSkup", "NazAnPrjSkup", COpaSkupForm::kNazAnPrjSkup, 0, 0},
        {kTplNdFormList, "Nd", "IdeNd", CNdForm::kIdeNd, 0, kTplNdFormAdd},
        {kTplNomenFormList, "Nomen", "IdeNomen", CNomenForm::kIdeNomen, 0, kTplNomenFormAdd},
        {kTplMjForm, "MJ", "IdeMJ", CMjForm::kIdeMJ, 0, 0},
        {kTplOrpForm, "Orp", "NazOrp", COrpForm::kNazOrp, 0, 0},
        {kTplOhrozSkupFormList, "OhrozSkup", "NazOhrozSkup", COhrozSkupForm::kNazOhrozSkup, 0, kTplOhrozSkupFormAdd},
        {kTplKoefSkupFormList, "KoefSkup", "NazKoefSkup", CKoefSkupForm::kNazKoefSkup, 0, kTplKoefSkupFormAdd},
        {kTplDuslSkupFormList, "DuslSkup", "NazDuslSkup", CDuslSkupForm::kNazDuslSkup, 0, kTplDuslSkupFormAdd},
        {kTplRizMistaSkupForm, "RizMistaSkup", "NazRizMistaSkup", CRizMistaSkupForm::kNazRizMistaSkup, 0, 0},
        {kTplDusledkyFormList, "Dusledky", "NazDusledku", CDusledkyForm::kNazDusledku, 0, kTplDusledkyFormAdd},
        {kTplPricinyFormList, "Priciny", "NazPriciny", CPricinyForm::kNazPriciny, 0, kTplPricinyFormAdd},
    };
    for (const Case& c : cases) {
        // Names the template in a failure; the cases share the same lines and could not be told
        // apart otherwise.
        SCOPED_TRACE(c.id);
        const QString table = QString::fromLatin1(c.table);
        CZyrDocument* document = Open(c.id);
        ASSERT_NE(document, nullptr);
        CZyrRecordView* form = document->GetFormView();
        ASSERT_NE(form, nullptr);
        ASSERT_NE(document->GetListView(), nullptr);

        // On an empty register the form starts on a new record.
        if (form->GetState() == CZyrRecordView::kBrowse) {
            ASSERT_TRUE(form->IsCommandEnabled(kCmdNew));
            ZyrSendCommand(form, kCmdNew);
        }
        ASSERT_EQ(form->GetState(), CZyrRecordView::kNew);
        ::Type(*form, c.codeId, u"K1"_s);
        // CZkrForm is the one case with a second text; without it the save would be refused for
        // the missing name.
        if (c.secondId)
            ::Type(*form, c.secondId, u"Význam"_s);
        ZyrSendCommand(form, kCmdSave);
        // The whole column is compared, so this shows both the stored text and that there is
        // exactly one row.
        EXPECT_EQ(Rows(u"SELECT %1 FROM %2"_s.arg(QString::fromLatin1(c.column), table)), QStringList{u"K1"_s})
            << m_boxes.m_texts.join(u'|').toStdString();
        // The list has to take up the new row while it stays open.
        EXPECT_EQ(document->GetListView()->GetRowCount(), 1);
        Grab(c.id);

        // The form still stands on the row just saved, so K1 becomes K2. Comparing the whole
        // column shows that the edit changed the row and did not add another.
        ZyrSendCommand(form, kCmdBeginEdit);
        ::Type(*form, c.codeId, u"K2"_s);
        ZyrSendCommand(form, kCmdSave);
        EXPECT_EQ(Rows(u"SELECT %1 FROM %2"_s.arg(QString::fromLatin1(c.column), table)), QStringList{u"K2"_s});

        // Cleared so that the duplicate message found below can come only from the second K2.
        m_boxes.m_texts.clear();
        ASSERT_TRUE(form->IsCommandEnabled(kCmdNew));
        ZyrSendCommand(form, kCmdNew);
        // The view that gets the duplicate: the form itself, or the view in the add window when
        // the case has one.
        CZyrRecordView* adding = form;
        if (c.addId) {
            // The command opened this window and not Open, so its frame is added to m_windows
            // here. From then on back() is the add window.
            CZyrMultiDocTemplate* addTemplate = Manager().FindTemplate(c.addId);
            ASSERT_NE(addTemplate->FindOpenFrame(), nullptr);
            m_windows.push_back(addTemplate->FindOpenFrame());
            adding = m_windows.back()->findChild<CZyrRecordView*>();
            ASSERT_NE(adding, nullptr);
            if (adding->GetState() == CZyrRecordView::kBrowse)
                ZyrSendCommand(adding, kCmdNew);
        }
        ASSERT_EQ(adding->GetState(), CZyrRecordView::kNew);
        ::Type(*adding, c.codeId, u"K2"_s);
        // This text differs from the first row's, so the refusal can come only from the repeated
        // code.
        if (c.secondId)
            ::Type(*adding, c.secondId, u"Jiný"_s);
        ZyrSendCommand(adding, kCmdSave);
        EXPECT_EQ(Count(table), u"1"_s);
        // The message is a pattern with places to fill in. Only the part before the first % is
        // searched for, as it is the same whatever is filled in: a pattern "abc %1" would be
        // looked for as "abc ".
        EXPECT_TRUE(m_boxes.m_texts.join(u'|').contains(ZyrLoadString(kStrDuplicateRecord).section(u'%', 0, 0)))
            << m_boxes.m_texts.join(u'|').toStdString();
        // Where New adds in the form itself, the refused record has to be dropped before the saved
        // row can be deleted.
        ZyrSendCommand(adding, kCmdCancelEdit);

        ASSERT_TRUE(form->IsCommandEnabled(kCmdDelete));
        ZyrSendCommand(form, kCmdDelete);
        EXPECT_EQ(Count(table), u"0"_s);
        // Closes the add window too, so that m_windows.back() in the next case is that case's own
        // window.
        CloseAll();
    }
}

// The forms that grade threats refuse a row they could not grade with, and the band's form shows
// each threshold converted from the other once it is left.
TEST_P(CodeListViewsTest, TheRiskGradingFormsRefuseWhatCannotGradeAndConvertTheBandsThresholds)
{
    // Returns just the messages of this save, joined by |. An empty result means that the save
    // raised none.
    const auto save = [this](CZyrRecordView* form) {
        m_boxes.m_texts.clear();
        ZyrSendCommand(form, kCmdSave);
        return m_boxes.m_texts.join(u'|');
    };
    // A failed assertion ends the lambda and not the test, so the steps after the call still run.
    const auto startNew = [](CZyrRecordView* form) {
        if (form->GetState() == CZyrRecordView::kBrowse)
            ZyrSendCommand(form, kCmdNew);
        ASSERT_EQ(form->GetState(), CZyrRecordView::kNew);
    };

    CZyrDocument* frequencies = Open(kTplMnoRokFormList);
    ASSERT_NE(frequencies, nullptr);
    CZyrRecordView* frequency = frequencies->GetFormView();
    startNew(frequency);
    ::Type(*frequency, CMnoRokForm::kMnoRok, u"0"_s);
    ::Type(*frequency, CMnoRokForm::kNazMnoRok, u"Často"_s);
    // The record stays open after a refusal, so each step changes just one or two fields: 0 with a
    // name is refused for the number, 10 without a name for the name, and 10 with a name is
    // stored.
    EXPECT_EQ(save(frequency), u"Pole \"Roční četnost\" musí být větší než nula !"_s);
    ::Type(*frequency, CMnoRokForm::kMnoRok, u"10"_s);
    ::Type(*frequency, CMnoRokForm::kNazMnoRok, QString());
    EXPECT_EQ(save(frequency), u"Pole \"Název roční četnosti\" není vyplněné !"_s);
    ::Type(*frequency, CMnoRokForm::kNazMnoRok, u"Často"_s);
    EXPECT_EQ(save(frequency), QString());
    EXPECT_EQ(Rows(u"SELECT NazMnoRok FROM MnoRok"_s), QStringList{u"Často"_s});
    CloseAll();

    CZyrDocument* coefficients = Open(kTplKoefDopadFormList);
    ASSERT_NE(coefficients, nullptr);
    CZyrRecordView* coefficient = coefficients->GetFormView();
    startNew(coefficient);
    ::Type(*coefficient, CKoefDopadForm::kNazKoefDopad, u"Dvojnásobek"_s);
    EXPECT_EQ(save(coefficient), u"Pole \"Typ koeficientu\" není vyplněné !"_s);
    auto* kind = dynamic_cast<QComboBox*>(coefficient->GetControl(CKoefDopadForm::kKodKoefDopad));
    ASSERT_NE(kind, nullptr);
    // The kind is picked by its shown text. If the text were missing, findText would give -1, the
    // box would stay without a choice, and the next save would again complain about the kind.
    kind->setCurrentIndex(kind->findText(u"Násobící"_s));
    ::Type(*coefficient, CKoefDopadForm::kKoefDopad, u"-1"_s);
    EXPECT_EQ(save(coefficient), u"Pole \"Hodnota\" musí být větší než nula !"_s);
    ::Type(*coefficient, CKoefDopadForm::kKoefDopad, u"2"_s);
    EXPECT_EQ(save(coefficient), QString());
    // The kind is stored as the code 0, and the list turns it back into its text in column 2.
    EXPECT_EQ(Rows(u"SELECT NazKoefDopad, KodKoefDopad FROM KoefDopad"_s), QStringList{u"Dvojnásobek|0"_s});
    ASSERT_EQ(coefficients->GetListView()->GetRowCount(), 1);
    EXPECT_EQ(coefficients->GetListView()->GetCellText(0, 2), u"Násobící"_s);
    CloseAll();

    // The list orders by the group's order and name, the kind, the value as a number and the name.
    App().GetDatabase()->ExecuteSQL(
        u"INSERT INTO KoefSkup (nKoefSkup, nUzlu, NazKoefSkup, PorKoefSkup) VALUES (1, %1, 'B', 1), (2, %1, 'A', 2)"_s
            .arg(m_nOwnNode));
    // The row saved above stays in the table beside these. Group B has order 1 and A has 2, so B's
    // rows come first although its name is later. W and X have the values 9 and 10: sorted as
    // text, 10 would come before 9. Y has the kind 1 and therefore follows both.
    App().GetDatabase()->ExecuteSQL(
        u"INSERT INTO KoefDopad (nKoefDopad, nUzlu, NazKoefDopad, KodKoefDopad, KoefDopad, nKoefSkup) VALUES "
        "(10, %1, 'Z', 0, 1, 2), (11, %1, 'Y', 1, 1, 1), (12, %1, 'X', 0, 10, 1), (13, %1, 'W', 0, 9, 1), "
        "(14, %1, 'V', NULL, 1, NULL)"_s.arg(m_nOwnNode));
    coefficients = Open(kTplKoefDopadFormList);
    ASSERT_NE(coefficients, nullptr);
    const CZyrListView* list = coefficients->GetListView();
    QStringList shown;
    // Columns 1, 2 and 4 are the group, the kind and the name.
    for (int row = 0; row < list->GetRowCount(); ++row)
        shown << list->GetCellText(row, 1) + u'|' + list->GetCellText(row, 2) + u'|' + list->GetCellText(row, 4);
    // Rows without a group come first, and among them V, which has no kind either, comes before
    // Dvojnásobek.
    EXPECT_EQ(shown, (QStringList{u"||V"_s, u"|Násobící|Dvojnásobek"_s, u"B|Násobící|W"_s, u"B|Násobící|X"_s,
                                  u"B|Dělící|Y"_s, u"A|Násobící|Z"_s}));
    Grab(kTplKoefDopadFormList);
    CloseAll();

    // Each threshold is typed and left; the other follows, and the row keeps both.
    const struct
    {
        int typedId;
        const char* typed;
        int shownId;
        // Both thresholds as stored, joined by |. The factor is 365: 1 typed into the first gives
        // 1/365 = 0.0027, kept as 0.003, and 1 typed into the second gives 365. The same text is
        // typed into the row's text fields, so that the row can be found again.
        const char* stored;
    } bands[] = {
        {CRizHodnForm::kUrovRizRokVetsi, "1", CRizHodnForm::kUrovRizDenVetsi, "1|0.003"},
        {CRizHodnForm::kUrovRizDenVetsi, "1", CRizHodnForm::kUrovRizRokVetsi, "365|1"},
    };
    CZyrDocument* document = Open(kTplRizHodnFormList);
    ASSERT_NE(document, nullptr);
    CZyrRecordView* band = document->GetFormView();
    // In the first round the register is empty and the row is added in the list window's form.
    // That saved row sends the second round through the add window, and band then points to the
    // view there.
    for (const auto& b : bands) {
        SCOPED_TRACE(b.stored);
        // New beside a row opens the add form.
        if (band->GetState() != CZyrRecordView::kNew) {
            ZyrSendCommand(band, kCmdNew);
            CZyrMultiDocTemplate* addTemplate = Manager().FindTemplate(kTplRizHodnFormAdd);
            ASSERT_NE(addTemplate->FindOpenFrame(), nullptr);
            m_windows.push_back(addTemplate->FindOpenFrame());
            band = m_windows.back()->findChild<CZyrRecordView*>();
            ASSERT_NE(band, nullptr);
            startNew(band);
        }
        ASSERT_EQ(band->GetState(), CZyrRecordView::kNew);
        auto* typed = dynamic_cast<QLineEdit*>(band->GetControl(b.typedId));
        ASSERT_NE(typed, nullptr);
        typed->setText(QString::fromLatin1(b.typed));
        // QLineEdit sends textEdited for a user's typing but not for setText, so the signal is
        // raised by hand.
        typed->textEdited(typed->text());
        // Stands for leaving the field, after which the other threshold has to be filled.
        ZyrSendCommand(typed, kCmdCommit);
        auto* shown = dynamic_cast<QLineEdit*>(band->GetControl(b.shownId));
        ASSERT_NE(shown, nullptr);
        // Here it is enough that something was filled in; the exact value is checked in the stored
        // row.
        EXPECT_FALSE(shown->text().isEmpty());
        ::Type(*band, CRizHodnForm::kIndexRiz, u"1"_s);
        for (const int id :
             {CRizHodnForm::kTextRizOhrozDusl, CRizHodnForm::kTextRizOhrozeni, CRizHodnForm::kTextRizRizMista})
            ::Type(*band, id, QString::fromLatin1(b.stored));
        EXPECT_EQ(save(band), QString());
        // Read back from the database through a fresh recordset, so the values are the stored ones
        // and not those held by the form. The two rounds use different texts, so the filter finds
        // this round's row.
        CRsRizHodn stored(App().GetDatabase());
        stored.SetFilter(u"TextRizOhrozeni = "_s + u"'"_s + QString::fromLatin1(b.stored) + u"'"_s);
        ASSERT_TRUE(stored.Open() && !stored.IsEOF());
        EXPECT_EQ(stored.m_strUrovRizRokVetsi + u'|' + stored.m_strUrovRizDenVetsi, QString::fromLatin1(b.stored));
        // Grab takes the last frame, and that is the list window only until the add window joins
        // m_windows.
        if (m_windows.size() == 1)
            Grab(kTplRizHodnFormList);
    }
}

// A group's button opens the list of the saved group's entries; an unsaved group opens nothing.
TEST_P(CodeListViewsTest, TheRiskGroupButtonsActOnlyOnASavedGroup)
{
    const struct
    {
        int id;
        int nameId;
        int buttonId;
        // Getter of the current group in the parameters, where the effect of the button can be
        // read.
        long (CQelParam::*context)() const;
        const char* table;
        int listId; // the entries' list
    } cases[] = {
        {kTplOhrozSkupFormList, COhrozSkupForm::kNazOhrozSkup, COhrozSkupForm::kOhrozeniVeSkupine,
         &CQelParam::GetCurOhrozSkup, "OhrozSkup", kTplOhrozeniList},
        {kTplDuslSkupFormList, CDuslSkupForm::kNazDuslSkup, CDuslSkupForm::kDusledkyVeSkupine,
         &CQelParam::GetCurDuslSkup, "DuslSkup", kTplDusledkyList},
        {kTplRizMistaSkupForm, CRizMistaSkupForm::kNazRizMistaSkup, CRizMistaSkupForm::kMistaVeSkupine,
         &CQelParam::GetCurRizMistaSkup, "RizMistaSkup", kTplRizMistaList},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.table);
        CZyrDocument* document = Open(c.id);
        ASSERT_NE(document, nullptr);
        CZyrRecordView* form = document->GetFormView();
        // The register is empty, so the form starts on a new record, which is the unsaved group
        // that the first half needs.
        ASSERT_EQ(form->GetState(), CZyrRecordView::kNew);
        ::Type(*form, c.nameId, u"Skupina"_s);
        m_boxes.m_texts.clear();
        ZyrSendCommand(form, c.buttonId);
        EXPECT_TRUE(m_boxes.m_texts.isEmpty()) << m_boxes.m_texts.join(u'|').toStdString();
        // The name is typed but not saved, so the button passes without a message and the current
        // group stays 0. The inner parentheses are needed because a call binds tighter than ->*.
        EXPECT_EQ((QelGetParam()->*c.context)(), 0);

        ZyrSendCommand(form, kCmdSave);
        // The key column is the table's name with n in front, such as nDuslSkup in DuslSkup, and
        // one arg call fills both places. An empty key means that the save stored nothing.
        const QString key = Rows(u"SELECT n%1 FROM %1"_s.arg(QString::fromLatin1(c.table))).value(0);
        ASSERT_FALSE(key.isEmpty());
        m_boxes.m_texts.clear();
        ZyrSendCommand(form, c.buttonId);
        EXPECT_TRUE(m_boxes.m_texts.isEmpty()) << m_boxes.m_texts.join(u'|').toStdString();
        EXPECT_NE(Manager().FindTemplate(c.listId)->FindOpenFrame(), nullptr);
        CloseAll();
    }
}

// One row for each register is looked at twice, first valid and then cancelled. Editing stays off
// both times, while deleting follows the cancellation.
TEST_P(CodeListViewsTest, TheClientAuthoritysRowIsLockedAndDeletedOnlyOnceCancelled)
{
    struct Case
    {
        int id;
        const char* insert;
        const char* cancel;
        bool editableOnceCancelled;
    };
    const Case cases[] = {
        {kTplRezortyForm,
         "INSERT INTO Rezorty (nRezortu, nUzlu, IdeRezortu, JeTpkv, JeZruseno) VALUES (5, %1, 'MV', 'A', 'N')",
         "UPDATE Rezorty SET JeZruseno = 'A'", false},
        {kTplNdFormList, "INSERT INTO Nd (nNd, nUzlu, IdeNd, JeTpkv, JeZruseno) VALUES (5, %1, 'N1', 'A', 'N')",
         "UPDATE Nd SET JeZruseno = 'A'", false},
        {kTplMjForm, "INSERT INTO MJ (nMJ, nUzlu, IdeMJ, JeTpkv, JeZruseno) VALUES (5, %1, 'kg', 'A', 'N')",
         "UPDATE MJ SET JeZruseno = 'A'", false},
        // A CZ-CPA class is never changed in its form, and deleted only once cancelled.
        {kTplCzCpaFormList, "INSERT INTO CzCpa (nCzCpa, nUzlu, IdeCzCpa, JeZruseno) VALUES (5, %1, '01.1', 'N')",
         "UPDATE CzCpa SET JeZruseno = 'A'", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        App().GetDatabase()->ExecuteSQL(QString::fromLatin1(c.insert).arg(m_nOwnNode));
        // The order matters: the row is inserted once as not cancelled, and the second round
        // changes that same row.
        for (const bool cancelled : {false, true}) {
            SCOPED_TRACE(cancelled);
            // Changed while no window of the register is open, so the next Open reads the new
            // state.
            if (cancelled)
                App().GetDatabase()->ExecuteSQL(QString::fromLatin1(c.cancel));
            CZyrDocument* document = Open(c.id);
            ASSERT_NE(document, nullptr);
            CZyrRecordView* form = document->GetFormView();
            CZyrListView* list = document->GetListView();
            ASSERT_EQ(list->GetRowCount(), 1);
            EXPECT_FALSE(form->IsCommandEnabled(kCmdBeginEdit));
            EXPECT_EQ(form->IsCommandEnabled(kCmdDelete), cancelled);
            // The list has its own delete command, which has to agree with the one in the form.
            EXPECT_EQ(list->IsCommandEnabled(kCmdDelete), cancelled);
            CloseAll();
        }
    }
    // Only the CZ-CPA form never adds.
    CZyrDocument* document = Open(kTplCzCpaFormList);
    ASSERT_NE(document, nullptr);
    EXPECT_FALSE(document->GetFormView()->IsCommandEnabled(kCmdNew));
}

TEST_P(CodeListViewsTest, ImportingThreePicturesAddsThreeRowsAndExportWritesTheBytesBack)
{
    QStringList files;
    QList<QByteArray> bytes;
    for (const char* name : {"les.jpg", "reka.png", "most.jpg"}) {
        const QString path = m_folder.filePath(QString::fromLatin1(name));
        // The picture is the same each time; QImage picks the format from the file's extension, so
        // the files are real JPEG and PNG data.
        QImage image(12, 8, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        ASSERT_TRUE(image.save(path));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // The bytes are read back from the file because the export has to return the encoded file
        // and not just the same pixels. The lists bytes and files share their order.
        bytes << file.readAll();
        files << path;
    }
    // Has the extension of a picture but holds plain text, so the refusal must come from the
    // content.
    const QString notAPicture = m_folder.filePath(u"text.jpg"_s);
    {
        // The file closes at the end of this block, which puts its text on disk before the import
        // reads it.
        QFile file(notAPicture);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("no picture here");
    }

    CZyrDocument* document = Open(kTplObrFormAdd);
    ASSERT_NE(document, nullptr);
    ASSERT_FALSE(m_windows.empty());
    // Looked up by its own type, as ImportFiles and ExportTo are called on CObrForm.
    auto* form = m_windows.back()->findChild<CObrForm*>();
    ASSERT_NE(form, nullptr);
    // A file that is no picture is refused and nothing is stored.
    form->ImportFiles({notAPicture});
    EXPECT_TRUE(m_boxes.m_texts.join(u'|').contains(u"není obrázek"_s)) << m_boxes.m_texts.join(u'|').toStdString();
    ZyrSendCommand(form, kCmdCancelEdit);
    EXPECT_EQ(Count(u"Obr"_s), u"0"_s);

    form->ImportFiles(files);
    ZyrSendCommand(form, kCmdSave);
    // The codes count up from 001 in the order of the files, and the extension comes from each
    // file: reka.png is second and becomes 002 with png.
    EXPECT_EQ(Rows(u"SELECT IdeObr, ExtObr FROM Obr ORDER BY nObr"_s),
              (QStringList{u"001|jpg"_s, u"002|png"_s, u"003|jpg"_s}))
        << m_boxes.m_texts.join(u'|').toStdString();
    const QStringList names = Rows(u"SELECT NazObr FROM Obr ORDER BY nObr"_s);
    ASSERT_EQ(names.size(), 3);
    // Just the ending is compared, so the stored name may have more in front of the file's base
    // name.
    EXPECT_TRUE(names[1].endsWith(u"reka"_s)) << names[1].toStdString();

    auto* pictures = dynamic_cast<CRsObr*>(form->GetRecordset());
    ASSERT_NE(pictures, nullptr);
    // The test does not presume which picture the form stands on. The name gives its position, and
    // the same position finds its bytes: with reka shown, that is index 1 and bytes[1].
    const qsizetype shown = names.indexOf(pictures->m_strNazObr);
    ASSERT_GE(shown, 0) << pictures->m_strNazObr.toStdString();
    // The extension names no picture format, and the content must still equal the imported file
    // byte for byte.
    const QString exported = m_folder.filePath(u"export.bin"_s);
    Grab(kTplObrFormAdd);
    ASSERT_TRUE(form->ExportTo(exported));
    QFile file(exported);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), bytes[shown]);
}

TEST_P(CodeListViewsTest, MunicipalitiesAreAddedOnlyByTheImport)
{
    CZyrDocument* document = Open(kTplObceList);
    ASSERT_NE(document, nullptr);
    // Cleared so that the count of one message below belongs to this command alone.
    m_boxes.m_texts.clear();
    ZyrSendCommand(document->GetListView(), kCmdNew);
    ASSERT_EQ(m_boxes.m_texts.size(), 1);
    // The beginning is compared, as the message may go on after it.
    EXPECT_TRUE(m_boxes.m_texts[0].startsWith(u"Přidat lze pouze importem z RÚIAN číselníků !"_s));
    EXPECT_EQ(Count(u"Obce"_s), u"0"_s);
}

TEST_P(CodeListViewsTest, TheCatalogueTreeShowsItsRootAndNumberedMeasuresAndChangesNothing)
{
    // Called on the manager directly, because Open would count the refusal as a failure.
    EXPECT_FALSE(Manager().OpenTemplate(kTplTpOpaTree, nullptr));
    EXPECT_TRUE(m_boxes.m_texts.join(u'|').startsWith(u"Katalog typových opatření je prázdný !"_s));

    // The parent comes as text and goes into the statement without quotes, so it can be a number
    // or NULL. The code and the name are quoted.
    const auto insert = [this](int key, const char* parent, const char* ide, const char* name) {
        App().GetDatabase()->ExecuteSQL(
            u"INSERT INTO TpOpa (nTpOpa, nUzlu, nTpOpaVys, IdeTpOpa, NazTpOpa) VALUES (%1, %2, %3, '%4', '%5')"_s
                .arg(key)
                .arg(m_nOwnNode)
                .arg(QString::fromLatin1(parent), QString::fromUtf8(ide), QString::fromUtf8(name)));
    };
    // Three levels: row 1 has no parent and is the root, row 2 hangs under 1, and row 3 under 2.
    insert(1, "NULL", "KTO", "Katalog typových opatření");
    insert(2, "1", "1.", "Ochrana");
    insert(3, "2", "1.2.3.4.05", "Evakuace");
    CZyrDocument* document = Open(kTplTpOpaTree);
    ASSERT_NE(document, nullptr);
    ASSERT_FALSE(m_windows.empty());
    auto* tree = m_windows.back()->findChild<CTpOpaTree*>();
    ASSERT_NE(tree, nullptr);
    ASSERT_EQ(tree->topLevelItemCount(), 1);
    QTreeWidgetItem* root = tree->topLevelItem(0);
    // The root shows its name alone, without its code KTO, while the measures below show the code,
    // a comma and the name.
    EXPECT_EQ(root->text(0), u"Katalog typových opatření"_s);
    ASSERT_EQ(root->childCount(), 1);
    EXPECT_EQ(root->child(0)->text(0), u"1., Ochrana"_s);
    ASSERT_EQ(root->child(0)->childCount(), 1);
    // The place in the tree follows nTpOpaVys and not the depth of the number: 1.2.3.4.05 sits
    // directly under 1.
    EXPECT_EQ(root->child(0)->child(0)->text(0), u"1.2.3.4.05, Evakuace"_s);
    for (const int id : {kCmdNew, kCmdDelete})
        EXPECT_FALSE(tree->IsCommandEnabled(id)) << id;
    Grab(kTplTpOpaTree);
}

TEST_P(CodeListViewsTest, TheGroupButtonListsTheImagesOfTheSavedGroupOnly)
{
    auto* database = App().GetDatabase();
    database->ExecuteSQL(u"INSERT INTO ObrSkup (nObrSkup, nUzlu, NazObrSkup) VALUES (1, %1, 'Mapy')"_s.arg(m_nOwnNode));
    // A group of 0 is written as NULL, so pictures 1 and 3 belong to the group and picture 2 to
    // none. The key also serves as the code and as part of the name, such as O3.
    for (const auto& [key, group] : {std::pair{1, 1}, {2, 0}, {3, 1}})
        database->ExecuteSQL(
            u"INSERT INTO Obr (nObr, nUzlu, nObrSkup, IdeObr, NazObr) VALUES (%1, %2, %3, '%1', 'O%1')"_s.arg(key)
                .arg(m_nOwnNode)
                .arg(group ? QString::number(group) : u"NULL"_s));
    CZyrDocument* document = Open(kTplObrSkupForm);
    ASSERT_NE(document, nullptr);
    CZyrRecordView* form = document->GetFormView();

    // Mapy is already saved, so the form has to be moved to a new record to show what the button
    // does for an unsaved group.
    ZyrSendCommand(form, kCmdNew);
    ZyrSendCommand(form, CObrSkupForm::kSeznamObrazku);
    EXPECT_EQ(Manager().FindOpenDocument(kTplObrList), nullptr) << "an unsaved group";
    ZyrSendCommand(form, kCmdCancelEdit);

    // With the new record dropped, the form is back on Mapy and the button has a saved group to
    // work with.
    ZyrSendCommand(form, CObrSkupForm::kSeznamObrazku);
    CZyrDocument* images = Manager().FindOpenDocument(kTplObrList);
    ASSERT_NE(images, nullptr);
    m_windows.push_back(Manager().FindTemplate(kTplObrList)->FindOpenFrame());
    ASSERT_NE(images->GetListView(), nullptr);
    // Two of the three pictures; a list that ignored the group would show three.
    EXPECT_EQ(images->GetListView()->GetRowCount(), 2);
}

// Tests written with TEST_P run only when their suite is instantiated, so without this line none
// of the above would run.
ZYR_INSTANTIATE_DATABASE_TESTS(CodeListViewsTest);

} // namespace
