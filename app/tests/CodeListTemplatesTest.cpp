/*
 * Drives the registers' windows through the document manager against a real database: rows are
 * added, edited and deleted by commands, and the result is read back with SQL. Open sets the own
 * node, opens a template and remembers its window, which CloseAll later deletes. Message boxes go
 * to a recorder that agrees to every question, so a test can read what the user would have seen.
 * The recorder's lists are cleared before a step whose messages matter, otherwise earlier boxes
 * would be counted with it.
 */
#include "app/ZyrClientDocManager.h"
#include "app/ZyrMultiDocTemplate.h"
#include "app/ZyrTemplateFrame.h"
#include "app/tests/AppTestSupport.h"
#include "codelists/view/CodeListsControlIds.h"
#include "codelists/view/CodeListsTemplateIds.h"
#include "codelists/view/measures/TpOpaTree.h"
#include "framework/data/ZyrStrings.h"
#include "framework/data/errors/ZyrMessageService.h"
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/platform/db/DbException.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/docview/ZyrDocument.h"
#include "framework/ui/docview/ZyrParamCreate.h"
#include "framework/ui/forms/ZyrRecordView.h"
#include "framework/ui/lists/ZyrListView.h"
#include "framework/ui/testkit/FindChildOfClass.h"
#include "product/core/QelParam.h"
#include "product/core/ids/QelControlIds.h"
#include "product/entity/testkit/ViewTestKit.h"
#include "registers/sites/RsEvidSklady.h"
#include "registers/warehouses/RsEvidInventSkup.h"
#include "risk/view/RiskControlIds.h"
#include "risk/view/RiskTemplateIds.h"
#include "risk/view/codelists/RiskCodeListForms.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <functional>
#include <memory>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// Every question is answered with Yes.
class CYesBoxes : public CRecordingBoxes
{
public:
    // The base class still records the question, but its answer is dropped. A box with OkCancel
    // gets Ok because it has no Yes button; any other set of buttons gets Yes.
    EZyrAnswer Ask(EZyrMessage kind, const QString& text, EZyrButtons buttons,
                   std::optional<EZyrAnswer> defaultButton) override
    {
        CRecordingBoxes::Ask(kind, text, buttons, defaultButton);
        return buttons == EZyrButtons::OkCancel ? EZyrAnswer::Ok : EZyrAnswer::Yes;
    }
};

// The registers' templates opened through the shell's document manager as the main tree opens
// them: a list and its form in one document, New in a form opening the add form's template.
class CodeListTemplatesTest : public AppStartedTest
{
protected:
    // Runs once the application is up, as both the message service and the own node are reached
    // through it.
    void AfterStart(const QString&) override
    {
        App().SetMessageService(&m_boxes);
        m_nOwnNode = QelGetParam()->GetOwnNode();
    }
    void TearDown() override
    {
        // The windows go first, while the application and its database still exist.
        CloseAll();
        // The application may be absent if the start failed. Otherwise it gets its own boxes back,
        // because m_boxes is a member of this fixture and dies with it.
        if (m_pApp)
            App().SetMessageService(&App().m_boxes);
        AppStartedTest::TearDown();
    }
    // The template opened from the own node, as the main tree opens it.
    CZyrDocument* Open(int id)
    {
        // Set before every open, since views take the node from this context when they open.
        QelGetParam()->SetCurNode(m_nOwnNode);
        m_boxes.m_texts.clear();
        EXPECT_TRUE(Manager().OpenTemplate(id, nullptr))
            << id << " " << m_boxes.m_texts.join(u'|').toStdString() << App().Log().toStdString();
        // Only a window that really opened is remembered. When the open failed, the expectation
        // above has already reported the id, the boxes and the log, and the caller gets the result
        // of the document lookup to check.
        if (CZyrMultiDocTemplate* docTemplate = Manager().FindTemplate(id); docTemplate && docTemplate->FindOpenFrame())
            m_windows.push_back(docTemplate->FindOpenFrame());
        return Manager().FindOpenDocument(id);
    }
    void CloseAll()
    {
        // Deleting a window directly skips any closing dialogue. The list is emptied afterwards,
        // so a second call, such as the one in TearDown, does not delete the same window twice.
        for (QWidget* window : m_windows)
            delete window;
        m_windows.clear();
    }
    // A look at the window at the size it opened with, when a folder for the grabs is given.
    void Grab(int id)
    {
        const QString folder = qEnvironmentVariable("QELZYR_GRAB_DIR");
        if (folder.isEmpty() || m_windows.empty())
            return;
        // Lets pending layout and paint events run, so that the picture shows the finished window.
        QCoreApplication::processEvents();
        m_windows.back()->grab().save(folder + u"/%1.png"_s.arg(id));
    }
    // The count comes back as text because Rows returns strings, so callers compare it with
    // u"1"_s. A query that returns no row gives an empty string, which equals no count.
    QString Count(const QString& table) { return Rows(u"SELECT COUNT(*) FROM "_s + table).value(0); }

    CYesBoxes m_boxes;
    long m_nOwnNode = 0;
    // Windows this fixture has to delete, in the order they opened, so back() is the latest. An
    // add form's window must be pushed here too, or CloseAll would miss it.
    std::vector<QWidget*> m_windows;
};

// One row goes through its whole life in each register: added as K1, renamed to K2, guarded
// against a second K2, then deleted. Each table has to be empty at the start, as the counts are
// absolute.
TEST_P(CodeListTemplatesTest, EachRegisterAddsEditsAndDeletesRowsAndRefusesADuplicate)
{
    struct Case
    {
        int id;
        const char* table;
        const char* column;
        int codeId;
        int secondId; // a second required text, 0: none
        int addId;    // the add form that New in the form opens, 0: New adds in the form
    };
    // The column named here is the one that must be unique in its table, and codeId is the control
    // that fills it.
    const Case cases[] = {
        {kTplRezortyForm, "Rezorty", "IdeRezortu", kIdeRezortu, 0, 0},
        {kTplUcelUzitiFormList, "UcelUziti", "IdeUcelUziti", kIdeUcelUziti, 0, kTplUcelUzitiFormAdd},
        {kTplDruhZasobForm, "DruhZasob", "IdeDruhZasob", kIdeDruhZasob, 0, 0},
        {kTplZkrForm, "Zkr", "IdeZkr", kIdeZkr, kNazZkr, 0},
        {kTplObrSkupForm, "ObrSkup", "NazObrSkup", kNazObrSkup, 0, 0},
        {kTplOpaSkupForm, "AnPrjSkup", "NazAnPrjSkup", kNazAnPrjSkup, 0, 0},
        {kTplNdFormList, "Nd", "IdeNd", kIdeNd, 0, kTplNdFormAdd},
        {kTplNomenFormList, "Nomen", "IdeNomen", kIdeNomen, 0, kTplNomenFormAdd},
        {kTplMjForm, "MJ", "IdeMJ", kIdeMJ, 0, 0},
        {kTplOrpForm, "Orp", "NazOrp", kNazOrp, 0, 0},
        {kTplOhrozSkupFormList, "OhrozSkup", "NazOhrozSkup", kNazOhrozSkup, 0, kTplOhrozSkupFormAdd},
        {kTplKoefSkupFormList, "KoefSkup", "NazKoefSkup", kNazKoefSkup, 0, kTplKoefSkupFormAdd},
        {kTplDuslSkupFormList, "DuslSkup", "NazDuslSkup", kNazDuslSkup, 0, kTplDuslSkupFormAdd},
        {kTplRizMistaSkupForm, "RizMistaSkup", "NazRizMistaSkup", kNazRizMistaSkup, 0, 0},
        {kTplDusledkyFormList, "Dusledky", "NazDusledku", kNazDusledku, 0, kTplDusledkyFormAdd},
        {kTplPricinyFormList, "Priciny", "NazPriciny", kNazPriciny, 0, kTplPricinyFormAdd},
    };
    for (const Case& c : cases) {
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
        if (c.secondId)
            ::Type(*form, c.secondId, u"Význam"_s);
        ZyrSendCommand(form, kCmdSave);
        // Reading the table itself shows that the save reached the database and that this is the
        // only row.
        EXPECT_EQ(Rows(u"SELECT %1 FROM %2"_s.arg(QString::fromLatin1(c.column), table)), QStringList{u"K1"_s})
            << m_boxes.m_texts.join(u'|').toStdString();
        EXPECT_EQ(document->GetListView()->GetRowCount(), 1);
        Grab(c.id);

        ZyrSendCommand(form, kCmdBeginEdit);
        ::Type(*form, c.codeId, u"K2"_s);
        ZyrSendCommand(form, kCmdSave);
        EXPECT_EQ(Rows(u"SELECT %1 FROM %2"_s.arg(QString::fromLatin1(c.column), table)), QStringList{u"K2"_s});

        m_boxes.m_texts.clear();
        ASSERT_TRUE(form->IsCommandEnabled(kCmdNew));
        ZyrSendCommand(form, kCmdNew);
        // Without an add form the new record is typed into the same form, so both names mean one
        // view. With one, adding is switched to the view in the second window and form stays on
        // the saved row.
        CZyrRecordView* adding = form;
        if (c.addId) {
            CZyrMultiDocTemplate* addTemplate = Manager().FindTemplate(c.addId);
            ASSERT_NE(addTemplate->FindOpenFrame(), nullptr);
            m_windows.push_back(addTemplate->FindOpenFrame());
            adding = FindChildOfClass<CZyrRecordView>(m_windows.back());
            ASSERT_NE(adding, nullptr);
            if (adding->GetState() == CZyrRecordView::kBrowse)
                ZyrSendCommand(adding, kCmdNew);
        }
        ASSERT_EQ(adding->GetState(), CZyrRecordView::kNew);
        ::Type(*adding, c.codeId, u"K2"_s);
        // The second text differs from the first row's "Význam", so the refusal can come from the
        // repeated code alone.
        if (c.secondId)
            ::Type(*adding, c.secondId, u"Jiný"_s);
        ZyrSendCommand(adding, kCmdSave);
        EXPECT_EQ(Count(table), u"1"_s);
        // The message has placeholders, so only the part before the first % is compared; the rest
        // depends on the values filled in.
        EXPECT_TRUE(m_boxes.m_texts.join(u'|').contains(ZyrLoadString(kStrDuplicateRecord).section(u'%', 0, 0)))
            << m_boxes.m_texts.join(u'|').toStdString();
        // The refused record is still being edited. Where adding and form are the same view, the
        // edit has to end before Delete can be enabled on the saved row.
        ZyrSendCommand(adding, kCmdCancelEdit);

        ASSERT_TRUE(form->IsCommandEnabled(kCmdDelete));
        ZyrSendCommand(form, kCmdDelete);
        EXPECT_EQ(Count(table), u"0"_s);
        // The next case opens other templates and expects m_windows to hold only its own windows.
        CloseAll();
    }
}

// A picture group that a picture belongs to, deleted in its list: the box refuses it in the program's words and names
// the register of the picture as the main tree does, and the database's own text is only in its details and the log.
TEST_P(CodeListTemplatesTest, AGroupInUseIsRefusedByTheNameOfTheRegisterThatUsesItWithTheDatabasesTextInTheDetails)
{
    Db().ExecuteSQL(
        u"INSERT INTO ObrSkup (nObrSkup, gObrSkup, nUzlu, NazObrSkup) VALUES (1, 'G-OS-1', %1, 'Mapy')"_s.arg(
            m_nOwnNode));
    // This row refers to group 1 through nObrSkup, and that reference is what makes the database
    // refuse the delete.
    Db().ExecuteSQL(u"INSERT INTO Obr (nObr, gObr, nUzlu, nObrSkup, IdeObr, NazObr) VALUES (1, 'G-O-1', %1, 1, 'M1', "
                    "'Mapa kraje')"_s.arg(m_nOwnNode));
    CZyrDocument* document = Open(kTplObrSkupForm);
    ASSERT_NE(document, nullptr);
    CZyrListView* list = document->GetListView();
    ASSERT_NE(list, nullptr);
    // Delete acts on the selected row, and the events are processed so that the selection has
    // taken effect before the command state is read.
    list->selectRow(0);
    QCoreApplication::processEvents();
    m_boxes.m_texts.clear();
    m_boxes.m_details.clear();
    ASSERT_TRUE(list->IsCommandEnabled(kCmdDelete));
    ZyrSendCommand(list, kCmdDelete);
    EXPECT_EQ(Count(u"ObrSkup"_s), u"1"_s) << "the group stays";
    const QString refusal = ZyrFormatString(kStrReferencedRow, u"Katalog obrázků"_s);
    // Texts and details are recorded side by side, so the position of the refusal among the texts
    // also finds its details. A missing refusal gives -1 and stops the test before that index is
    // used.
    const qsizetype shown = m_boxes.m_texts.indexOf(refusal);
    ASSERT_GE(shown, 0) << m_boxes.m_texts.join(u'|').toStdString();
    // The two kinds of database word the same failure differently, so the expected fragment
    // follows the one in use.
    const QString databaseText = IsSqlite() ? u"FOREIGN KEY constraint failed"_s : u"violates foreign key constraint"_s;
    EXPECT_TRUE(m_boxes.m_details.value(shown).contains(databaseText, Qt::CaseInsensitive))
        << m_boxes.m_details.value(shown).toStdString();
    // Covers all recorded boxes, not just the refusal, so the raw text cannot slip through in a
    // second message either.
    for (const QString& text : std::as_const(m_boxes.m_texts))
        EXPECT_FALSE(text.contains(databaseText, Qt::CaseInsensitive)) << text.toStdString();
    EXPECT_TRUE(App().Log().contains(databaseText, Qt::CaseInsensitive));
}

// A store or a group that accounting items refer to: its delete is refused by the register of those rows as the user
// knows it, not by the table they are kept in (the resources, whose first register is another), and the details repeat
// the sentence before the database's text.
TEST_P(CodeListTemplatesTest, AStoreOrAGroupWithAccountingItemsIsRefusedByTheirRegister)
{
    Db().ExecuteSQL(
        u"INSERT INTO EvidSklady (nEvidSkladu, gEvidSkladu, nUzlu, IdeEvidSkladu) VALUES (10, 'G-ES-10', %1, "
        "'S1')"_s.arg(m_nOwnNode));
    Db().ExecuteSQL(u"INSERT INTO EvidInventSkup (nEvidInventSkup, gEvidInventSkup, nUzlu, NazEvidInventSkup) VALUES "
                    "(20, 'G-IS-20', %1, 'Pozemky')"_s.arg(m_nOwnNode));
    // A single item refers to both store 10 and group 20, so each of the two deletes below is
    // blocked by the same row.
    Db().ExecuteSQL(
        u"INSERT INTO AnZdroje (nAnZdroje, gAnZdroje, nUzlu, KodTypu, IdeAnZdroje, NazAnZdroje, "
        "nEvidSkladu, nEvidInventSkup) VALUES (30, 'G-A-30', %1, 1, 'R1', 'Deka', 10, 20)"_s.arg(m_nOwnNode));
    const struct
    {
        const char* table;
        // Builds the recordset already narrowed to the one key, but does not open it. The caller
        // owns the result and opens it inside its own trace scope.
        std::function<std::unique_ptr<CZyrRecordset>()> open;
    } cases[] = {
        {"EvidSklady",
         [this] {
             auto store = std::make_unique<CRsEvidSklady>(App().GetDatabase());
             store->SetKeyFilter(10);
             return store;
         }},
        {"EvidInventSkup",
         [this] {
             auto group = std::make_unique<CRsEvidInventSkup>(App().GetDatabase());
             group->SetKeyFilter(20);
             return group;
         }},
    };
    const QString text = ZyrFormatString(kStrReferencedRow, u"Účetní položky"_s);
    const QString databaseText = IsSqlite() ? u"FOREIGN KEY constraint failed"_s : u"violates foreign key constraint"_s;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.table);
        const std::unique_ptr<CZyrRecordset> row = c.open();
        ASSERT_TRUE(row->Open());
        ASSERT_FALSE(row->IsEOF());
        // Stays empty when Delete does not throw, and then the comparison with the expected
        // sentence fails, so no separate check for the exception is needed.
        QString refusal;
        try {
            row->Delete();
        } catch (const CDBException& e) {
            refusal = e.m_strError;
        }
        // The one error string carries both parts: ZyrTextOf yields the sentence for the user, and
        // ZyrDetailsOf the same sentence, a blank line and the database's text.
        EXPECT_EQ(ZyrTextOf(refusal), text);
        EXPECT_TRUE(ZyrDetailsOf(refusal).startsWith(text + u"\n\n"_s)) << ZyrDetailsOf(refusal).toStdString();
        EXPECT_TRUE(ZyrDetailsOf(refusal).contains(databaseText, Qt::CaseInsensitive))
            << ZyrDetailsOf(refusal).toStdString();
        EXPECT_EQ(Count(QString::fromLatin1(c.table)), u"1"_s);
    }
}

// The band of a risk index, typed in the form of the register's document and then in the add form
// that New beside the saved band opens.
TEST_P(CodeListTemplatesTest, TheBandFormConvertsEachThresholdAndNewBesideABandOpensTheAddForm)
{
    // Returns the messages of this save only, joined by a bar. An empty string means the save
    // raised no box.
    const auto save = [this](CZyrRecordView* form) {
        m_boxes.m_texts.clear();
        ZyrSendCommand(form, kCmdSave);
        return m_boxes.m_texts.join(u'|');
    };
    // Sends New only from browsing, as a form over an empty register is already on a new record.
    // The ASSERT inside leaves just this lambda, so the loop checks the state once more after the
    // call.
    const auto startNew = [](CZyrRecordView* form) {
        if (form->GetState() == CZyrRecordView::kBrowse)
            ZyrSendCommand(form, kCmdNew);
        ASSERT_EQ(form->GetState(), CZyrRecordView::kNew);
    };

    // Each threshold is typed and left; the other follows, and the row keeps both.
    const struct
    {
        int typedId;
        const char* typed;
        int shownId;
        // Both thresholds as stored, joined by a bar and tied by the factor 365. Typing 1 in the
        // first gives 1 / 365 = 0.0027, kept as 0.003; typing 1 in the second gives 1 * 365 = 365.
        const char* stored;
    } bands[] = {
        {kUrovRizRokVetsi, "1", kUrovRizDenVetsi, "1|0.003"},
        {kUrovRizDenVetsi, "1", kUrovRizRokVetsi, "365|1"},
    };
    CZyrDocument* document = Open(kTplRizHodnFormList);
    ASSERT_NE(document, nullptr);
    // Starts as the form of the register's document and is replaced by the add form's view in the
    // second round, when the first band is saved and the form no longer stands on a new record.
    CZyrRecordView* band = document->GetFormView();
    for (const auto& b : bands) {
        SCOPED_TRACE(b.stored);
        // New beside a row opens the add form.
        if (band->GetState() != CZyrRecordView::kNew) {
            ZyrSendCommand(band, kCmdNew);
            CZyrMultiDocTemplate* addTemplate = Manager().FindTemplate(kTplRizHodnFormAdd);
            ASSERT_NE(addTemplate->FindOpenFrame(), nullptr);
            m_windows.push_back(addTemplate->FindOpenFrame());
            band = FindChildOfClass<CZyrRecordView>(m_windows.back());
            ASSERT_NE(band, nullptr);
            startNew(band);
        }
        ASSERT_EQ(band->GetState(), CZyrRecordView::kNew);
        auto* typed = dynamic_cast<QLineEdit*>(band->GetControl(b.typedId));
        ASSERT_NE(typed, nullptr);
        typed->setText(QString::fromLatin1(b.typed));
        // QLineEdit emits textEdited only for typing by the user, not for setText, so the signal
        // is raised by hand. The commit that follows stands for leaving the field.
        typed->textEdited(typed->text());
        ZyrSendCommand(typed, kCmdCommit);
        auto* shown = dynamic_cast<QLineEdit*>(band->GetControl(b.shownId));
        ASSERT_NE(shown, nullptr);
        EXPECT_FALSE(shown->text().isEmpty());
        ::Type(*band, kIndexRizRizHodn, u"1"_s);
        // The expected pair doubles as the band's texts, which lets the filter below find exactly
        // the row of this round.
        for (const int id : {kTextRiz, kTextRizSum, kTextRizRizMista})
            ::Type(*band, id, QString::fromLatin1(b.stored));
        EXPECT_EQ(save(band), QString());
        CRsRizHodn stored(App().GetDatabase());
        stored.SetFilter(u"TextRizOhrozeni = "_s + u"'"_s + QString::fromLatin1(b.stored) + u"'"_s);
        ASSERT_TRUE(stored.Open() && !stored.IsEOF());
        EXPECT_EQ(stored.m_strUrovRizRokVetsi + u'|' + stored.m_strUrovRizDenVetsi, QString::fromLatin1(b.stored));
        // True only in the first round, before the add form's window joins the list, so the
        // picture shows the register's own window.
        if (m_windows.size() == 1)
            Grab(kTplRizHodnFormList);
    }
}

// The list beside its form in a register's document deletes the client authority's row only once
// it is cancelled, as the form does.
TEST_P(CodeListTemplatesTest, TheListBesideItsFormDeletesTheClientAuthoritysRowOnlyOnceCancelled)
{
    struct Case
    {
        int id;
        const char* insert;
        const char* cancel;
    };
    // Each insert leaves %1 for the own node and starts with JeZruseno at 'N'; the update has no
    // WHERE because the table holds this one row.
    const Case cases[] = {
        {kTplRezortyForm,
         "INSERT INTO Rezorty (nRezortu, nUzlu, IdeRezortu, JeTpkv, JeZruseno) VALUES (5, %1, 'MV', 'A', 'N')",
         "UPDATE Rezorty SET JeZruseno = 'A'"},
        {kTplNdFormList, "INSERT INTO Nd (nNd, nUzlu, IdeNd, JeTpkv, JeZruseno) VALUES (5, %1, 'N1', 'A', 'N')",
         "UPDATE Nd SET JeZruseno = 'A'"},
        {kTplMjForm, "INSERT INTO MJ (nMJ, nUzlu, IdeMJ, JeTpkv, JeZruseno) VALUES (5, %1, 'kg', 'A', 'N')",
         "UPDATE MJ SET JeZruseno = 'A'"},
        {kTplCzCpaFormList, "INSERT INTO CzCpa (nCzCpa, nUzlu, IdeCzCpa, JeZruseno) VALUES (5, %1, '01.1', 'N')",
         "UPDATE CzCpa SET JeZruseno = 'A'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        App().GetDatabase()->ExecuteSQL(QString::fromLatin1(c.insert).arg(m_nOwnNode));
        // The order matters: the update changes the stored row for good, so the uncancelled state
        // has to be tested first.
        for (const bool cancelled : {false, true}) {
            SCOPED_TRACE(cancelled);
            if (cancelled)
                App().GetDatabase()->ExecuteSQL(QString::fromLatin1(c.cancel));
            // Opened anew in each round, so that the list reads the flag as it now stands in the
            // database.
            CZyrDocument* document = Open(c.id);
            ASSERT_NE(document, nullptr);
            CZyrListView* list = document->GetListView();
            ASSERT_EQ(list->GetRowCount(), 1);
            EXPECT_EQ(list->IsCommandEnabled(kCmdDelete), cancelled);
            CloseAll();
        }
    }
}

TEST_P(CodeListTemplatesTest, TheCatalogueTreeShowsItsRootAndNumberedMeasuresAndChangesNothing)
{
    // With no rows there is no root to show, so the open is refused with a message. This has to
    // run before the inserts.
    EXPECT_FALSE(Manager().OpenTemplate(kTplTpOpaTree, nullptr));
    EXPECT_TRUE(m_boxes.m_texts.join(u'|').startsWith(u"Katalog typových opatření je prázdný !"_s));

    // The parent is put into the SQL without quotes, so it can be either NULL or a key. The other
    // two are quoted and read as UTF-8 because the names contain accented letters.
    const auto insert = [this](int key, const char* parent, const char* ide, const char* name) {
        App().GetDatabase()->ExecuteSQL(
            u"INSERT INTO TpOpa (nTpOpa, nUzlu, nTpOpaVys, IdeTpOpa, NazTpOpa) VALUES (%1, %2, %3, '%4', '%5')"_s
                .arg(key)
                .arg(m_nOwnNode)
                .arg(QString::fromLatin1(parent), QString::fromUtf8(ide), QString::fromUtf8(name)));
    };
    insert(1, "NULL", "KTO", "Katalog typových opatření");
    // Each row names the key of the one before it, giving a chain three levels deep: 1, then 2,
    // then 3.
    insert(2, "1", "1.", "Ochrana");
    insert(3, "2", "1.2.3.4.05", "Evakuace");
    CZyrDocument* document = Open(kTplTpOpaTree);
    ASSERT_NE(document, nullptr);
    ASSERT_FALSE(m_windows.empty());
    auto* tree = FindChildOfClass<CTpOpaTree>(m_windows.back());
    ASSERT_NE(tree, nullptr);
    ASSERT_EQ(tree->topLevelItemCount(), 1);
    QTreeWidgetItem* root = tree->topLevelItem(0);
    // The root shows its name alone, without the code KTO; the levels below show code and name, as
    // in "1., Ochrana".
    EXPECT_EQ(root->text(0), u"Katalog typových opatření"_s);
    ASSERT_EQ(root->childCount(), 1);
    EXPECT_EQ(root->child(0)->text(0), u"1., Ochrana"_s);
    ASSERT_EQ(root->child(0)->childCount(), 1);
    EXPECT_EQ(root->child(0)->child(0)->text(0), u"1.2.3.4.05, Evakuace"_s);
    // The tree is for viewing only, so New and Delete stay off even though the rows belong to the
    // own node.
    for (const int id : {kCmdNew, kCmdDelete})
        EXPECT_FALSE(tree->IsCommandEnabled(id)) << id;
    Grab(kTplTpOpaTree);
}

ZYR_INSTANTIATE_DATABASE_TESTS(CodeListTemplatesTest);

} // namespace ZYR_UNITY_ID
} // namespace
