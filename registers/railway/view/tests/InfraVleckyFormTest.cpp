/*
 * Covers the siding form: required fields, organisations added on save, picture and document rows,
 * the PDF kept with a document, and the openings of the picture form and the map. The fixture
 * seeds one siding with a document that has no file, and two pictures of which one has an image.
 * Tests open the siding through OpenSiding, act by command, typing or a simulated pick, and
 * compare messages and table rows. PDF viewing goes through a process-wide opener that a test
 * replaces and TearDown resets.
 */
#include "registers/railway/view/infra/InfraVleckyForm.h"

#include "codelists/RsObr.h"
#include "codelists/view/CodeListsTemplateIds.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "product/core/ids/QelCommandIds.h"
#include "product/core/ids/QelControlIds.h"
#include "product/entity/testkit/OpenRecorder.h"
#include "registers/contracts/view/SmlouvyPdf.h"
#include "registers/railway/infra/RsInfraVlecky.h"
#include "registers/railway/infra/RsInfraVleckyObr.h"
#include "registers/railway/view/RailwayControlIds.h"
#include "registers/railway/view/RailwayTemplateIds.h"
#include "registers/railway/view/infra/InfraVleckySoubListCtrl.h"
#include "registers/railway/view/tests/InfraFormTest.h"

#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QUrl>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// Zero-based index in the form's tab widget; the PDF test walks tabs 0, 1 and 2 before it and
// expects no PDF button there.
constexpr int kDocumentsTab = 3;

// Siding 1 "../V1" of the own node with document 20 "Provozní řád", still without its file; picture 9
// with its image and picture 8 without one.
class InfraVleckyFormTest : public InfraFormTest
{
protected:
    void SetUp() override
    {
        InfraFormTest::SetUp();
        // Needed because ASSERT in the base returns from the base function only; without it the
        // inserts would run on a fixture that is not ready.
        if (IsSkipped() || HasFatalFailure())
            return;
        const QString own = QString::number(m_nOwnNode);
        Db().ExecuteSQL(u"INSERT INTO InfraVlecky (nInfraVlecky, gInfraVlecky, nUzlu, IdeVlecky, NazVlecky) VALUES "
                        "(1, 'G-IV-1', %1, '../V1', 'Vlečka cukrovaru')"_s.arg(own));
        Db().ExecuteSQL(u"INSERT INTO InfraVleckySoub (nInfraVleckySoub, gInfraVleckySoub, nUzlu, nInfraVlecky, "
                        "PorInfraVleckySoub, NazInfraVleckySoub) VALUES (20, 'G-IVS-20', %1, 1, 1, "
                        "'Provozní řád')"_s.arg(own));
        Db().ExecuteSQL(u"INSERT INTO Obr (nObr, gObr, nUzlu, NazObr, IdeObr) VALUES (8, 'G-O-8', %1, 'Vrata', "
                        "'R8'), (9, 'G-O-9', %1, 'Vlečka', 'R9')"_s.arg(own));
        // The rows were inserted without image data. Only picture 9 is reopened and given some, so
        // picture 8 stays the example of a picture that a save must refuse.
        CRsObr loaded;
        loaded.InitializeWithoutLookups();
        loaded.SetKeyFilter(9);
        ASSERT_TRUE(loaded.Open() && !loaded.IsEOF());
        loaded.Edit();
        // A tiny picture encoded to JPEG in memory; the tests need image data to be present and do
        // not look at its pixels.
        QImage image(4, 4, QImage::Format_RGB32);
        image.fill(Qt::red);
        QByteArray jpeg;
        QBuffer buffer(&jpeg);
        ASSERT_TRUE(buffer.open(QIODevice::WriteOnly) && image.save(&buffer, "JPG"));
        loaded.m_DataObr.SetData(jpeg);
        // Setting the data is followed by clearing the field's null state and marking it changed,
        // so that Update has a non-null, modified field to write.
        loaded.SetFieldNull(&loaded.m_DataObr, false);
        loaded.SetFieldDirty(&loaded.m_DataObr);
        ASSERT_TRUE(loaded.Update());
    }
    void TearDown() override
    {
        // The PDF test installs a lambda that refers to a local vector of that test. Resetting the
        // opener here, which runs even after a failed ASSERT, keeps the dangling reference from
        // being called later.
        QelSetUrlOpener({});
        InfraFormTest::TearDown();
    }
    template <typename Form> CInfraVleckyForm* OpenSiding(int templateId, long key)
    {
        return InfraFormTest::OpenForm<Form, CRsInfraVlecky>(templateId, u"InfraVlecky.nInfraVlecky = %1"_s.arg(key));
    }
    // The picture row of the form's siding, as a pick of the catalogue's picture fills it.
    static void PickPicture(CInfraVleckyForm* form, long picture)
    {
        // The helper returns void because ASSERT needs that. A failure ends the helper alone, and
        // the calling test goes on.
        CRsObr picked;
        picked.InitializeWithoutLookups();
        picked.SetKeyFilter(picture);
        ASSERT_TRUE(picked.Open() && !picked.IsEOF());
        // The cast is unchecked and relies on the form having been opened by OpenSiding, which
        // gives it a CRsInfraVlecky.
        auto* siding = static_cast<CRsInfraVlecky*>(form->GetRecordset());
        CRsInfraVleckyObr* row = nullptr;
        // The siding keeps subrecords of several types in one list, so the picture row is found by
        // its type. With more than one match the last would be taken; with none, the ASSERT below
        // stops the pick.
        for (const auto& sub : siding->GetSubRecords()) {
            if (auto* pictureRow = dynamic_cast<CRsInfraVleckyObr*>(sub.get()))
                row = pictureRow;
        }
        ASSERT_NE(row, nullptr);
        form->ExchangeSingleControl(kPickNazObr, &picked, false, row->m_pObr);
    }
    // The PDF buttons the form shows.
    static QString PdfButtons(CInfraVleckyForm* form)
    {
        // Names come out in the order of the table below, whatever the layout: with show and
        // remove visible the result is "Zobrazit,Odstranit", with no button it is empty. isHidden
        // tells whether the button itself was hidden, so the answer does not depend on its tab or
        // window being on screen.
        QStringList shown;
        for (const auto& [id, name] :
             {std::pair{kInsertPdf, "Vložit"}, std::pair{kShowPdf, "Zobrazit"}, std::pair{kRemovePdf, "Odstranit"}}) {
            if (form->GetControl(id) && !form->GetControl(id)->isHidden())
                shown << QString::fromUtf8(name);
        }
        return shown.join(u',');
    }
    // Creates a file of the wanted size that starts with the given head, and returns its path. The
    // larger of size and head length wins, so the head is never cut: size 3 with the default
    // 9-byte head gives 9 bytes, size 100 gives 100. The file is closed on return, so the form can
    // read it by path.
    QString File(const QString& name, qint64 size, const QByteArray& head = "%PDF-1.4\n")
    {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        // EXPECT instead of ASSERT, since a function that returns a value cannot use ASSERT.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(head);
        file.resize(std::max<qint64>(size, head.size()));
        return path;
    }

    // Removed with its files when the fixture object goes; googletest makes a new one for each
    // test, so file names can repeat between tests.
    QTemporaryDir m_dir;
};

// A new siding asks for its number and its name and stores nothing before; an owner organisation
// not known yet is announced and added on save, and the picture link and the document row are
// written with the new siding's key.
TEST_P(InfraVleckyFormTest, ANewSidingNeedsItsNumberAndNameAndKeepsItsOwnerPictureAndDocument)
{
    CInfraVleckyForm* form = OpenSiding<CInfraVleckyFormAdd>(kTplInfraVleckyFormAdd, 0);
    ASSERT_NE(form, nullptr) << m_boxes.m_texts.join(u'|').toStdString();
    ASSERT_EQ(form->GetState(), CZyrRecordView::kNew);
    EXPECT_EQ(Run(form, kCmdSave), QStringList{u"Pole \"Číslo\" není vyplněné !"_s});
    Type(form, kIdeVlecky, u"V2"_s);
    EXPECT_EQ(Run(form, kCmdSave), QStringList{u"Pole \"Název\" není vyplněné !"_s});
    // The seeded siding is the only row, so the two refused saves stored nothing.
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM InfraVlecky"_s), QStringList{u"1"_s});
    Type(form, kNazVlecky, u"Vlečka pily"_s);

    // Typed and left, as the user does.
    auto* owner = dynamic_cast<QLineEdit*>(form->GetControl(kNazOrgMaj));
    ASSERT_NE(owner, nullptr);
    m_boxes.m_texts.clear();
    // Each character goes to the control as its own key press. sendEvent delivers at once and does
    // not take ownership, so the event may live on the stack and the whole name is in place before
    // the commit command.
    for (const QChar ch : u"Pila Hořice"_s) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(owner, &press);
    }
    ZyrSendCommand(owner, kCmdCommit);
    EXPECT_EQ(m_boxes.m_texts,
              QStringList{u"Vlastník vlečky \"Pila Hořice\" dosud není uveden v číselníku !\n\n Při uložení bude "
                          "automaticky do číselníku  doplněn !"_s});
    // The user organisation is not checked against the organisations: it is added on save unannounced.
    Type(form, kNazOrgUziv, u"Dráhy Hořice"_s);
    // The list was not cleared since the owner was committed: the one message is still the
    // owner's, and the user organisation added none.
    EXPECT_EQ(m_boxes.m_texts.size(), 1u);
    PickPicture(form, 9);
    // Only the picker's result can have put R9 here, as nothing was typed into the identifier.
    EXPECT_EQ(ZyrGetWindowText(form->GetControl(kIdeObr)), u"R9"_s);
    Type(form, kNazInfraVleckySoub, u"Smlouva"_s);
    EXPECT_EQ(Run(form, kCmdSave), QStringList());
    // The key is assigned during the save, so it is read back by the siding's number. With no such
    // row value(0) gives an empty string, and the ASSERT stops before the queries that build on
    // it.
    const QString siding = Rows(u"SELECT nInfraVlecky FROM InfraVlecky WHERE IdeVlecky = 'V2'"_s).value(0);
    ASSERT_FALSE(siding.isEmpty());
    // An inner join: a row comes back only if the organisation was added and the siding also
    // points to it.
    EXPECT_EQ(Rows(u"SELECT v.NazVlecky, o.NazOrg FROM InfraVlecky v JOIN Org o ON o.nOrg = v.nOrgMaj "
                   "WHERE v.nInfraVlecky = %1"_s.arg(siding)),
              QStringList{u"Vlečka pily|Pila Hořice"_s});
    EXPECT_EQ(
        Rows(u"SELECT o.NazOrg FROM InfraVlecky v JOIN Org o ON o.nOrg = v.nOrgUziv WHERE v.nInfraVlecky = %1"_s.arg(
            siding)),
        QStringList{u"Dráhy Hořice"_s});
    EXPECT_EQ(Rows(u"SELECT nObr FROM InfraVleckyObr WHERE nInfraVlecky = %1"_s.arg(siding)), QStringList{u"9"_s});
    // The document row exists by its name alone; its file reference stays NULL until a PDF is
    // inserted.
    EXPECT_EQ(Rows(u"SELECT NazInfraVleckySoub, nSoub FROM InfraVleckySoub WHERE nInfraVlecky = %1"_s.arg(siding)),
              QStringList{u"Smlouva|<NULL>"_s});
}

// A picture identifier needs the picture's name, and a picture without its image stops the save; a picture or
// document row given its order or its note alone names nothing and is refused by its name's field. Nothing is written.
TEST_P(InfraVleckyFormTest, APictureOrDocumentRowNeedsWhatNamesIt)
{
    // Each case adds one row by its button and then fills it in one way only, by a pick or by
    // typing into a single field.
    const struct
    {
        const char* name;
        int button;
        // Key of the picture to pick; 0 means that the field in typed is filled instead.
        long picture;
        int typed;
        QString refusal;
    } cases[] = {
        {"identifier without name", kNovyObrazekShp, 0, kIdeObr, u"Pole \"Název obrázku\" není vyplněné !"_s},
        {"picture order alone", kNovyObrazekShp, 0, kPorInfraVleckyObr, u"Pole \"Název obrázku\" není vyplněné !"_s},
        {"picture without image", kNovyObrazekShp, 8, 0, u"Před uložením vložte obrázek funkcí o obrázku více !"_s},
        {"document order alone", kNovyDokument, 0, kPorInfraVleckySoub, u"Pole \"Název dokumentu\" není vyplněné !"_s},
        {"document note alone", kNovyDokument, 0, kPoznInfraVleckySoub, u"Pole \"Název dokumentu\" není vyplněné !"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Opened anew for each case, so that nothing typed in the case before can complete the
        // row.
        CInfraVleckyForm* form = OpenSiding<CInfraVleckyForm>(kTplInfraVleckyForm, 1);
        ASSERT_NE(form, nullptr) << m_boxes.m_texts.join(u'|').toStdString();
        ASSERT_TRUE(ZyrSendCommand(form, c.button));
        // The identifier gets "R9"; the order and note fields get "2". For "document order alone"
        // the row thus has order 2 and no name, and the save is refused with the caption of the
        // name field.
        if (c.picture)
            PickPicture(form, c.picture);
        else
            Type(form, c.typed, c.typed == kIdeObr ? u"R9"_s : u"2"_s);
        EXPECT_EQ(Run(form, kCmdSave), QStringList{c.refusal});
        EXPECT_NE(form->GetState(), CZyrRecordView::kBrowse) << "the typed row stays to be completed";
        // No picture link is seeded, so zero means none was written; the query below likewise
        // expects just the seeded document, with its order still 1.
        EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM InfraVleckyObr"_s), QStringList{u"0"_s});
        EXPECT_EQ(Rows(u"SELECT PorInfraVleckySoub, NazInfraVleckySoub FROM InfraVleckySoub"_s),
                  QStringList{u"1|Provozní řád"_s});
        // A refused save leaves the form out of the browse state, so the edit is cancelled before
        // its frame is dropped and the next case opens the same siding.
        ZyrSendCommand(form, kCmdCancel);
        m_frames.clear();
    }
}

// The PDF buttons show on the documents' tab only and follow the row's file: a file that is no
// PDF or too large is refused and changes nothing; an inserted one is shown from its named copy in
// the temporary folder; a removed one leaves its row.
TEST_P(InfraVleckyFormTest, ADocumentTakesShowsAndDropsItsPdf)
{
    std::vector<QUrl> opened;
    // Records the address instead of starting a viewer, and returns true as a successful opening
    // would.
    QelSetUrlOpener([&opened](const QUrl& url) {
        opened.push_back(url);
        return true;
    });
    CInfraVleckyForm* form = OpenSiding<CInfraVleckyForm>(kTplInfraVleckyForm, 1);
    ASSERT_NE(form, nullptr) << m_boxes.m_texts.join(u'|').toStdString();
    ASSERT_NE(form->GetTabs(), nullptr);
    for (int tab = 0; tab < kDocumentsTab; ++tab) {
        form->GetTabs()->setCurrentIndex(tab);
        EXPECT_EQ(PdfButtons(form), QString()) << tab;
    }
    form->GetTabs()->setCurrentIndex(kDocumentsTab);
    EXPECT_EQ(ZyrGetWindowText(form->GetControl(kNazInfraVleckySoub)), u"Provozní řád"_s);
    EXPECT_EQ(PdfButtons(form), u"Vložit"_s);

    // This file gets the default PDF head too, so it is its extension that the message refuses,
    // not its content.
    const QString text = File(u"rad.txt"_s, 100);
    // 4097 * 1024 is 4195328 bytes, the smallest size that counts as 4097 KB and so exceeds the
    // maximum of 4096 KB.
    const QString large = File(u"rad.pdf"_s, 4097 * 1024);
    const struct
    {
        QString path;
        QString warning;
    } refused[] = {
        {text, u"Soubor dokumentu '"_s + text + u"' nemá příponu 'pdf' !"_s},
        {large,
         u"Soubor dokumentu '"_s + large + u"' je větší než je maximálně povoleno!\n(max: 4096 KB, je: 4097 KB)"_s},
    };
    for (const auto& r : refused) {
        m_boxes.m_texts.clear();
        // Called with a path directly, so the checks of the file run without anyone choosing one.
        form->InsertPdf(r.path);
        EXPECT_EQ(m_boxes.m_texts, QStringList{r.warning});
        EXPECT_EQ(Rows(u"SELECT nSoub FROM InfraVleckySoub"_s), QStringList{u"<NULL>"_s});
        EXPECT_EQ(form->GetState(), CZyrRecordView::kBrowse);
    }

    m_boxes.m_texts.clear();
    // 4096 * 1024 + 1023 is 4195327 bytes, one less than the refused file. Divided by 1024 in
    // whole numbers it is still 4096 KB, so it is accepted: the limit works on whole kilobytes.
    // The capital extension shows that its case does not matter.
    form->InsertPdf(File(u"RAD.PDF"_s, 4096 * 1024 + 1023));
    EXPECT_EQ(m_boxes.m_texts, QStringList());
    // No save command was sent: inserting a PDF writes to the database by itself.
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM InfraVleckySoub WHERE nSoub IS NOT NULL"_s), QStringList{u"1"_s});
    EXPECT_EQ(PdfButtons(form), u"Zobrazit,Odstranit"_s);
    // Runs only when the environment variable names a folder; it then saves a picture of every tab
    // for a person to look at and checks nothing. Pending events are processed first so that the
    // tab just chosen is laid out before it is grabbed.
    if (const QString folder = qEnvironmentVariable("QELZYR_GRAB_DIR"); !folder.isEmpty()) {
        for (int tab = 0; tab < form->GetTabs()->count(); ++tab) {
            form->GetTabs()->setCurrentIndex(tab);
            QApplication::processEvents();
            form->window()->grab().save(folder + u"/1104-tab-%1.png"_s.arg(tab));
        }
        // The loop ends on the last tab, while the PDF buttons checked below show on the
        // documents' tab only.
        form->GetTabs()->setCurrentIndex(kDocumentsTab);
    }

    ZyrSendCommand(form, kShowPdf);
    // ASSERT, because the next line reads the first element.
    ASSERT_EQ(opened.size(), 1u) << m_boxes.m_texts.join(u'|').toStdString();
    const QFileInfo copy(opened[0].toLocalFile());
    // The number's slash and dots and the name's space and diacritics do not reach the file name.
    EXPECT_EQ(copy.fileName(), u"Vlecka__V1_Provozni_rad.pdf"_s);
    QFile shown(copy.filePath());
    ASSERT_TRUE(shown.open(QIODevice::ReadOnly));
    // The exact size shows that the file came back whole, padding included, and not just its head.
    EXPECT_EQ(shown.size(), 4096 * 1024 + 1023);
    EXPECT_TRUE(shown.read(5) == "%PDF-");

    m_boxes.m_texts.clear();
    // The answer is set beforehand, because the question is asked and answered while the command
    // runs.
    m_boxes.m_answer = EZyrAnswer::Yes;
    ZyrSendCommand(form, kRemovePdf);
    EXPECT_EQ(m_boxes.m_texts, QStringList{u"Přejete si opravdu odstranit z vlečky pdf dokument 'Provozní řád' ?"_s});
    // The file reference is NULL again without a save, and the document's own row remains.
    EXPECT_EQ(Rows(u"SELECT NazInfraVleckySoub, nSoub FROM InfraVleckySoub"_s), QStringList{u"Provozní řád|<NULL>"_s});
    EXPECT_EQ(PdfButtons(form), u"Vložit"_s);
    // None while the siding is edited.
    ZyrSendCommand(form, kCmdBeginEdit);
    ASSERT_EQ(form->GetState(), CZyrRecordView::kEdit);
    EXPECT_EQ(PdfButtons(form), QString());
}

// A siding of another node shows its document's PDF, but neither takes nor drops one.
TEST_P(InfraVleckyFormTest, ASidingOfAnotherNodeOnlyShowsItsPdf)
{
    // The PDF goes in while the siding still belongs to the own node; the rows move to the other
    // node only afterwards.
    CInfraVleckyForm* own = OpenSiding<CInfraVleckyForm>(kTplInfraVleckyForm, 1);
    ASSERT_NE(own, nullptr) << m_boxes.m_texts.join(u'|').toStdString();
    own->InsertPdf(File(u"rad.pdf"_s, 100));
    ASSERT_EQ(Rows(u"SELECT COUNT(*) FROM InfraVleckySoub WHERE nSoub IS NOT NULL"_s), QStringList{u"1"_s});
    m_frames.clear();
    // The siding, its document and the stored file all change node. This is done by SQL behind the
    // form's back, so the siding must be opened again to see it.
    for (const char* table : {"InfraVlecky", "InfraVleckySoub", "Soub"})
        Db().ExecuteSQL(u"UPDATE %1 SET nUzlu = %2"_s.arg(QLatin1StringView(table)).arg(m_nOtherNode));
    CInfraVleckyForm* form = OpenSiding<CInfraVleckyForm>(kTplInfraVleckyForm, 1);
    ASSERT_NE(form, nullptr) << m_boxes.m_texts.join(u'|').toStdString();
    form->GetTabs()->setCurrentIndex(kDocumentsTab);
    EXPECT_EQ(PdfButtons(form), u"Zobrazit"_s);
    m_boxes.m_answer = EZyrAnswer::Yes;
    // The remove button is hidden here, so the method is called directly: it has to refuse by
    // itself. With the answer already set to Yes, the PDF cannot have survived merely because the
    // question was declined.
    form->RemovePdf();
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM InfraVleckySoub WHERE nSoub IS NOT NULL"_s), QStringList{u"1"_s});
}

// "O obrázku více ..." opens the picture form even with empty picture fields, in the siding's node.
TEST_P(InfraVleckyFormTest, MoreAboutThePictureOpensWithEmptyFields)
{
    COpenRecorder recorder;
    CInfraVleckyForm* form = OpenSiding<CInfraVleckyForm>(kTplInfraVleckyForm, 1);
    ASSERT_NE(form, nullptr) << m_boxes.m_texts.join(u'|').toStdString();
    // Adds an empty picture row, which is the state the button has to cope with.
    ASSERT_TRUE(ZyrSendCommand(form, kNovyObrazekShp));
    ZyrSendCommand(form, kObrVice);
    // Exactly one opening is expected, made of the picture form's template and the siding's node.
    EXPECT_EQ(OpenedNodes(recorder), (std::vector<std::pair<int, long>>{{kTplObrForm, m_nOwnNode}}));
}

// A siding without a section with a map object opens no map.
TEST_P(InfraVleckyFormTest, ShowInMapNeedsASectionWithAMapObject)
{
    COpenRecorder recorder;
    CInfraVleckyForm* form = OpenSiding<CInfraVleckyForm>(kTplInfraVleckyForm, 1);
    ASSERT_NE(form, nullptr) << m_boxes.m_texts.join(u'|').toStdString();
    // The fixture seeds no section for siding 1, so the command ends in this message and the
    // recorder has no map to report.
    EXPECT_EQ(Run(form, kCmdShowInMap),
              QStringList{u"Neexistuje žádný traťový úsek vlečky, který by měl mapový objekt!"_s});
    EXPECT_EQ(ShownInMap(recorder), QString());
}

ZYR_INSTANTIATE_DATABASE_TESTS(InfraVleckyFormTest);

} // namespace ZYR_UNITY_ID
} // namespace
