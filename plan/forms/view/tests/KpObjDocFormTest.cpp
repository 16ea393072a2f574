/*
 * The document chapter's form is driven here through its commands, and the tests check what the
 * Soub table holds, what the desktop was asked to open and which buttons remain. Two replacements
 * keep real programs out: CDocFormWithFile answers the file choice, and an opener set through
 * QelSetUrlOpener records each file instead of showing it. A database test adds a chapter of kind
 * 50, opens it with OpenDocForm, stores a file with kCmdInsert and then reads, edits, saves or
 * cancels. The name tests at the end need neither a form nor a database.
 */
#include "plan/forms/view/KpObjDocForm.h"

#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/dialogs/ZyrFileDialog.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "plan/forms/view/tests/KpObjFormTestSupport.h"
#include "product/core/ids/QelControlIds.h"
#include "registers/contracts/view/SmlouvyPdf.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUrl>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

using D = CKpObjDocForm;

// The document form whose file dialog answers with the test's path.
class CDocFormWithFile : public CKpObjDocForm
{
public:
    // A test sets m_chosen before it sends kCmdInsert, because the form asks for the file while it
    // handles that command.
    QString ChooseFile() override { return m_chosen; }
    QString m_chosen;
};

// What the desktop was asked to open: the file, its content and whether it could be written.
struct SOpened
{
    QString path;
    QByteArray content;
    bool writable;
};

class KpObjDocFormTest : public KpObjFormTest
{
protected:
    void SetUp() override
    {
        KpObjFormTest::SetUp();
        // The content is read during the call, since the test or the form may change or delete the
        // copy afterwards. A file that cannot be read is recorded with empty content.
        QelSetUrlOpener([this](const QUrl& url) {
            QFile file(url.toLocalFile());
            const bool read = file.open(QIODevice::ReadOnly);
            // Whether the copy is writable is taken from the owner's permission bit, so the answer
            // does not depend on the rights of the account that runs the tests.
            m_opened.push_back({url.toLocalFile(), read ? file.readAll() : QByteArray(),
                                bool(QFileInfo(url.toLocalFile()).permissions() & QFileDevice::WriteOwner)});
            // The call is recorded even when m_bOpens is false, so a test of a failed open can
            // still learn the path that was tried.
            return m_bOpens;
        });
    }
    void TearDown() override
    {
        // The opener captured this, so it is taken off before the fixture is destroyed.
        QelSetUrlOpener(nullptr);
        for (const SOpened& opened : m_opened) {
            // Write permission comes back first because Windows does not delete a read-only file.
            // For a copy the form has already deleted, both calls merely return false.
            QFile::setPermissions(opened.path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
            QFile::remove(opened.path);
        }
        KpObjFormTest::TearDown();
    }
    CDocFormWithFile* OpenDocForm(long chapter)
    {
        // The context has to be in place before the form is constructed. A failed open gives null,
        // which the cast passes on for the caller's ASSERT_NE.
        PrepareContext(chapter);
        auto* form = new CDocFormWithFile;
        return dynamic_cast<CDocFormWithFile*>(OpenForm(form, chapter));
    }
    QString WriteFile(const QString& name, const QByteArray& content)
    {
        const QString path = m_folder.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        return path;
    }
    QStringList Stored(long chapter)
    {
        // The inner join leaves the list empty for a chapter without a document. With one, the row
        // reads as extension and byte count, such as "docx|7".
        return Rows(
            u"SELECT s.ExtSoub, s.DelkaSoub FROM Soub s JOIN KpObj k ON k.nSoub = s.nSoub WHERE k.nKpObj = %1"_s.arg(
                chapter));
    }
    // The buttons shown, in the order of the dialog.
    static QString Shown(CKpObjDeclForm* form)
    {
        // A plus stands for a shown button and a minus for a hidden one, in the order insert,
        // edit, read: "+--" is an own chapter without a document, "+++" the same chapter with one.
        QString shown;
        for (const int id : {kCmdInsert, kNoBuilding, kCmdRead})
            shown += form->GetControl(id)->isHidden() ? u'-' : u'+';
        return shown;
    }
    QString Errors() const { return m_boxes.m_texts.join(u'|'); }

    QTemporaryDir m_folder;
    std::vector<SOpened> m_opened;
    bool m_bOpens = true;
};

TEST_P(KpObjDocFormTest, AWordFileOfAnyLetterCaseIsStoredAndAnyOtherFileIsRefused)
{
    // Only the last suffix counts, which is why "plan.docx.pdf" is refused, and a name without a
    // suffix is refused as well.
    const struct
    {
        QString name;
        bool stored;
    } cases[] = {
        {u"plan.docx"_s, true},  {u"PLAN.DOCX"_s, true},    {u"Zprava.Doc"_s, true},
        {u"notes.rtf"_s, false}, {u"bez_pripony"_s, false}, {u"plan.docx.pdf"_s, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        // The frame of the previous case goes first, so that a single form is open at a time.
        m_frames.clear();
        const long chapter = AddChapter(50);
        CDocFormWithFile* form = OpenDocForm(chapter);
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(form->GetTemplateId(), D::kDialog);
        EXPECT_EQ(Shown(form), u"+--"_s);
        form->m_chosen = WriteFile(c.name, "obsah " + c.name.toUtf8());
        m_boxes.m_texts.clear();
        ZyrSendCommand(form, kCmdInsert);
        if (c.stored) {
            EXPECT_TRUE(m_boxes.m_texts.isEmpty()) << Errors().toStdString();
            // The extension is stored in lower case whatever the file name had. The length is the
            // 6 bytes of "obsah " plus the name: "PLAN.DOCX" has 9, so the row is "docx|15".
            EXPECT_EQ(Stored(chapter), QStringList{QFileInfo(c.name).suffix().toLower() + u'|' +
                                                   QString::number(6 + c.name.toUtf8().size())});
            EXPECT_EQ(form->GetState(), CZyrRecordView::kBrowse);
            EXPECT_EQ(Shown(form), u"+++"_s);
        } else {
            // The refusal shows the full path of the chosen file and leaves the chapter without a
            // document.
            EXPECT_EQ(m_boxes.m_texts,
                      QStringList{u"Soubor dokumentu '"_s + form->m_chosen + u"' nemá příponu 'doc' nebo 'docx' !"_s});
            EXPECT_TRUE(Stored(chapter).isEmpty());
        }
    }
}

TEST_P(KpObjDocFormTest, TheDocumentOpensAsAReadOnlyCopyOrAsAnEditedCopyThatTheSaveTakesBack)
{
    const long chapter = AddChapter(50);
    // The long accented title makes the name of the copy show how a title is turned into a file
    // name.
    Exec(u"UPDATE KpObj SET NazKpObj = 'Přehled ohrožení území kraje Vysočina a jeho obcí' WHERE nKpObj = %1"_s.arg(
        chapter));
    CDocFormWithFile* form = OpenDocForm(chapter);
    ASSERT_NE(form, nullptr);
    Grab(form, u"CKpObjDocForm"_s);
    form->m_chosen = WriteFile(u"plan.docx"_s, "verze 1");
    ZyrSendCommand(form, kCmdInsert);
    ASSERT_EQ(Stored(chapter).size(), 1);
    // Read twice: each time a fresh read-only copy of the stored bytes.
    for (int read = 0; read < 2; ++read) {
        ZyrSendCommand(form, kCmdRead);
        ASSERT_EQ(m_opened.size(), size_t(read + 1));
        EXPECT_EQ(m_opened.back().content, QByteArray("verze 1"));
        EXPECT_FALSE(m_opened.back().writable);
        EXPECT_EQ(QFileInfo(m_opened.back().path).fileName(), u"Prehled_ohrozeni_uzemi_kraje_V.docx"_s);
    }
    EXPECT_EQ(form->GetState(), CZyrRecordView::kBrowse);

    ZyrSendCommand(form, kNoBuilding);
    ASSERT_EQ(m_opened.size(), 3U);
    EXPECT_TRUE(m_opened.back().writable);
    const QString copy = m_opened.back().path;
    // The form remembers the edit by the path of its copy, and while it is pending all three
    // buttons are hidden, so no other document can be inserted or opened meanwhile.
    EXPECT_EQ(form->GetPendingEdit(), copy);
    EXPECT_NE(form->GetState(), CZyrRecordView::kBrowse);
    EXPECT_EQ(Shown(form), u"---"_s);
    {
        QFile edited(copy);
        ASSERT_TRUE(edited.open(QIODevice::WriteOnly));
        edited.write("verze 2, delší");
    }
    // Still open in the office program: the save fails and the edit stays pending.
    const QString lock = QFileInfo(copy).absolutePath() + u"/.~lock."_s + QFileInfo(copy).fileName() + u'#';
    {
        // The lock file is empty: its presence beside the copy, under the copy's name, is what
        // makes the save fail.
        QFile locked(lock);
        ASSERT_TRUE(locked.open(QIODevice::WriteOnly));
    }
    m_boxes.m_texts.clear();
    ZyrSendCommand(form, kCmdSave);
    EXPECT_EQ(m_boxes.m_texts.size(), 1) << Errors().toStdString();
    EXPECT_NE(form->GetState(), CZyrRecordView::kBrowse);
    EXPECT_EQ(form->GetPendingEdit(), copy);
    // The 7 bytes are still those of "verze 1"; the failed save has written nothing.
    EXPECT_EQ(Stored(chapter), QStringList{u"docx|7"_s});
    QFile::remove(lock);

    // The same edit can be saved again once the lock is gone. Success stores the new bytes, ends
    // the edit and removes the copy.
    ZyrSendCommand(form, kCmdSave);
    EXPECT_EQ(form->GetState(), CZyrRecordView::kBrowse) << Errors().toStdString();
    // The size counts bytes, not characters: the text has 14 characters but 16 bytes in UTF-8, as
    // the two accented letters take two bytes each.
    EXPECT_EQ(Stored(chapter), QStringList{u"docx|%1"_s.arg(QByteArray("verze 2, delší").size())});
    EXPECT_TRUE(form->GetPendingEdit().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(copy));
}

TEST_P(KpObjDocFormTest, ACancelledEditKeepsTheStoredDocumentAndAFailedOpenNamesTheCopy)
{
    const long chapter = AddChapter(50);
    CDocFormWithFile* form = OpenDocForm(chapter);
    ASSERT_NE(form, nullptr);
    form->m_chosen = WriteFile(u"plan.doc"_s, "původní");
    ZyrSendCommand(form, kCmdInsert);
    const QStringList stored = Stored(chapter);
    ASSERT_EQ(stored.size(), 1);

    ZyrSendCommand(form, kNoBuilding);
    ASSERT_EQ(m_opened.size(), 1U);
    const QString copy = form->GetPendingEdit();
    ASSERT_FALSE(copy.isEmpty());
    // Cancelling deletes the copy and forgets its path; the stored row is compared with the one
    // taken before the edit.
    ZyrSendCommand(form, kCmdCancelEdit);
    EXPECT_EQ(form->GetState(), CZyrRecordView::kBrowse);
    EXPECT_TRUE(form->GetPendingEdit().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(copy));
    EXPECT_EQ(Stored(chapter), stored);

    // The desktop cannot open the copy: the message names its full path and no edit is pending.
    m_bOpens = false;
    m_boxes.m_texts.clear();
    ZyrSendCommand(form, kNoBuilding);
    // Two opens are recorded, the cancelled edit and the failed one, and the last gives the path
    // the message has to name.
    ASSERT_EQ(m_opened.size(), 2U);
    EXPECT_EQ(m_boxes.m_texts, QStringList{u"Nepodařilo se otevřít v MS Word dočasný soubor dokumentu '"_s +
                                           m_opened.back().path + u"' !"_s});
    EXPECT_TRUE(form->GetPendingEdit().isEmpty());
    EXPECT_EQ(form->GetState(), CZyrRecordView::kBrowse);
    EXPECT_EQ(Stored(chapter), stored);
}

TEST_P(KpObjDocFormTest, AnotherNodesChapterOffersOnlyReadingAndOnlyWithADocument)
{
    const long chapter = AddChapter(50);
    CDocFormWithFile* form = OpenDocForm(chapter);
    ASSERT_NE(form, nullptr);
    form->m_chosen = WriteFile(u"plan.doc"_s, "obsah");
    // The document is stored while the chapter still belongs to the own node, because after the
    // update below the form no longer offers inserting.
    ZyrSendCommand(form, kCmdInsert);
    ASSERT_EQ(Stored(chapter).size(), 1);
    const long empty = AddChapter(50);
    Exec(u"UPDATE KpObj SET nUzlu = %1 WHERE nKpObj IN (%2, %3)"_s.arg(m_nOtherNode).arg(chapter).arg(empty));
    const struct
    {
        long chapter;
        QString shown;
    } cases[] = {{chapter, u"--+"_s}, {empty, u"---"_s}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chapter);
        // Clearing the frames destroys the form that the pointer still refers to, so it is
        // assigned anew before it is used.
        m_frames.clear();
        form = OpenDocForm(c.chapter);
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(Shown(form), c.shown);
    }
}

// Accents are dropped, spaces become underscores and the stem ends after 30 characters:
// "Prehled_ohrozeni_uzemi_kraje_" is 29 long and the V is the thirtieth. The extension keeps its
// letter case, unlike the one stored on insert.
TEST(KpObjDocFormNameTest, TheCopyIsNamedByTheChaptersFileNameStemAndTheStoredExtension)
{
    const struct
    {
        QString chapter;
        QString extension;
        QString name;
    } cases[] = {
        {u"Plán"_s, u"doc"_s, u"Plan.doc"_s},
        {u"Přehled ohrožení území kraje Vysočina a jeho obcí"_s, u"DOCX"_s, u"Prehled_ohrozeni_uzemi_kraje_V.DOCX"_s},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CKpObjDocForm::TempFileName(c.chapter, c.extension), c.name) << c.chapter.toStdString();
}

TEST(KpObjDocFormNameTest, TheOpenDialogOffersWordFilesOfEitherLetterCase)
{
    // The patterns of the dialog's filters as the file dialog matches them, case-sensitively.
    QStringList patterns;
    for (const QString& filter : CZyrFileDialog::ToNameFilters(D::kFilter).split(u";;"_s)) {
        // The patterns stand between the last opening bracket and the closing one, which must end
        // the filter. In "Word (*.doc *.docx)", 19 characters with the bracket at 5, mid(6, 12)
        // gives "*.doc *.docx".
        const qsizetype open = filter.lastIndexOf(u'(');
        patterns << filter.mid(open + 1, filter.size() - open - 2).split(u' ');
    }
    const struct
    {
        QString name;
        bool offered;
    } cases[] = {{u"plan.docx"_s, true},
                 {u"PLAN.DOCX"_s, true},
                 {u"Plan.Doc"_s, true},
                 {u"plan.rtf"_s, false},
                 {u"docx"_s, false}};
    for (const auto& c : cases) {
        bool offered = false;
        // The expression made from a wildcard must match the whole name, so "docx" without a dot
        // is not offered. Mixed case such as "Plan.Doc" passes only if the patterns themselves
        // allow both cases of each letter.
        for (const QString& pattern : patterns)
            offered =
                offered ||
                QRegularExpression(QRegularExpression::wildcardToRegularExpression(pattern)).match(c.name).hasMatch();
        EXPECT_EQ(offered, c.offered) << c.name.toStdString() << " " << patterns.join(u',').toStdString();
    }
}

// The TEST_P tests get their database parameters here; the plain TEST ones run without it.
ZYR_INSTANTIATE_DATABASE_TESTS(KpObjDocFormTest);

} // namespace ZYR_UNITY_ID
} // namespace
