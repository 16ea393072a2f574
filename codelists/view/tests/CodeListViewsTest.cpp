/*
 * Opens code list forms and lists in frames on a test database, sends them the commands a user
 * would, and compares the outcome with rows read straight from the tables. The fixture makes the
 * own node current before a test opens its first view. Messages raised by the views gather in
 * m_boxes, so a test clears the texts before the step whose message it checks. The macro at the
 * end supplies the databases on which the TEST_P bodies run.
 */
#include "codelists/RsCzCpa.h"
#include "codelists/RsMJ.h"
#include "codelists/RsNd.h"
#include "codelists/RsObce.h"
#include "codelists/RsObr.h"
#include "codelists/RsObrSkup.h"
#include "codelists/RsRezorty.h"
#include "codelists/view/CodeListsControlIds.h"
#include "codelists/view/CodeListsTemplateIds.h"
#include "codelists/view/classifications/CzCpaForm.h"
#include "codelists/view/departments/RezortyForm.h"
#include "codelists/view/municipalities/ObceList.h"
#include "codelists/view/pictures/ObrForm.h"
#include "codelists/view/pictures/ObrList.h"
#include "codelists/view/pictures/ObrSkupForm.h"
#include "codelists/view/supplies/NdForm.h"
#include "codelists/view/units/MjForm.h"
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/lists/ZyrListView.h"
#include "framework/ui/testkit/OpenInFrame.h"
#include "product/entity/testkit/EntityBaseTestSupport.h"
#include "product/entity/testkit/OpenRecorder.h"

#include <QFile>
#include <QImage>
#include <functional>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// The code lists' own views in frames of their kind on a seeded database, opened from the own
// node as the main tree opens them.
class CodeListViewsTest : public EntityBaseTest
{
protected:
    void SetUp() override
    {
        EntityBaseTest::SetUp();
        // A skip or fatal failure in the base SetUp leaves only that function, so it has to be
        // checked again here before the parameters are touched.
        if (IsSkipped() || HasFatalFailure())
            return;
        Param().SetCurNode(m_nOwnNode);
    }
    // Gives the count as text, hence comparisons with "0"; the table name is pasted into the SQL
    // and must be a plain identifier.
    QString Count(const QString& table) { return Rows(u"SELECT COUNT(*) FROM "_s + table).value(0); }

    QTemporaryDir m_folder;
};

TEST_P(CodeListViewsTest, ImportingThreePicturesAddsThreeRowsAndExportWritesTheBytesBack)
{
    // Both lists grow in the same order: bytes[i] holds the contents of files[i], which the export
    // check at the end relies on.
    QStringList files;
    QList<QByteArray> bytes;
    for (const char* name : {"les.jpg", "reka.png", "most.jpg"}) {
        const QString path = m_folder.filePath(QString::fromLatin1(name));
        QImage image(12, 8, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        ASSERT_TRUE(image.save(path));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // The reference is the file as saved, not the QImage, because JPEG encoding is lossy and
        // pixels would not compare equal.
        bytes << file.readAll();
        files << path;
    }
    // The name has a picture's extension while the content is text, so a check of the extension
    // alone would let it through.
    const QString notAPicture = m_folder.filePath(u"text.jpg"_s);
    {
        QFile file(notAPicture);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("no picture here");
    }

    // The condition 1 = 0 matches no row, so the form opens on an empty set.
    CObrForm* form = OpenView<CRsObr>(new CObrForm, kTplObrFormAdd, u"1 = 0"_s);
    ASSERT_NE(form, nullptr);
    // The form may already be adding when it opens on an empty set; New is sent just when it is
    // still browsing.
    if (form->GetState() == CZyrRecordView::kBrowse)
        ZyrSendCommand(form, kCmdNew);
    // A file that is no picture is refused and nothing is stored.
    m_boxes.m_texts.clear();
    form->ImportFiles({notAPicture});
    EXPECT_TRUE(m_boxes.m_texts.join(u'|').contains(u"není obrázek"_s)) << m_boxes.m_texts.join(u'|').toStdString();
    // Ends the edit begun above, so that the count sees the table without a record in progress.
    ZyrSendCommand(form, kCmdCancelEdit);
    EXPECT_EQ(Count(u"Obr"_s), u"0"_s);

    if (form->GetState() == CZyrRecordView::kBrowse)
        ZyrSendCommand(form, kCmdNew);
    form->ImportFiles(files);
    ZyrSendCommand(form, kCmdSave);
    // The identifiers follow the order of import and the extension is stored without its dot:
    // les.jpg, first in the list, becomes 001|jpg.
    EXPECT_EQ(Rows(u"SELECT IdeObr, ExtObr FROM Obr ORDER BY nObr"_s),
              (QStringList{u"001|jpg"_s, u"002|png"_s, u"003|jpg"_s}))
        << m_boxes.m_texts.join(u'|').toStdString();
    const QStringList names = Rows(u"SELECT NazObr FROM Obr ORDER BY nObr"_s);
    ASSERT_EQ(names.size(), 3);
    EXPECT_TRUE(names[1].endsWith(u"reka"_s)) << names[1].toStdString();

    auto* pictures = dynamic_cast<CRsObr*>(form->GetRecordset());
    ASSERT_NE(pictures, nullptr);
    // The row the form stands on after saving is not assumed. Its name is looked up among the
    // names sorted by nObr, which is the import order, so the index found also picks the right
    // entry of bytes.
    const qsizetype shown = names.indexOf(pictures->m_strNazObr);
    ASSERT_GE(shown, 0) << pictures->m_strNazObr.toStdString();
    const QString exported = m_folder.filePath(u"export.bin"_s);
    ASSERT_TRUE(form->ExportTo(exported));
    QFile file(exported);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), bytes[shown]);
}

TEST_P(CodeListViewsTest, MunicipalitiesAreAddedOnlyByTheImport)
{
    CObceList* list = OpenView<CRsObce>(new CObceList, kTplObceList);
    ASSERT_NE(list, nullptr);
    m_boxes.m_texts.clear();
    ZyrSendCommand(list, kCmdNew);
    ASSERT_EQ(m_boxes.m_texts.size(), 1);
    EXPECT_EQ(m_boxes.m_texts[0],
              u"Přidat lze pouze importem z RÚIAN číselníků !\n\n"
              "Použijte volbu 'Vložit obce a obce s rozš. půs. z RÚIAN' v hlavním menu 'Nástroje' !"_s);
    EXPECT_EQ(Count(u"Obce"_s), u"0"_s);
}

// The group's button opens the list of the saved group's images; an unsaved group opens nothing.
TEST_P(CodeListViewsTest, TheGroupButtonListsTheImagesOfTheSavedGroupOnly)
{
    ZyrDb().ExecuteSQL(u"INSERT INTO ObrSkup (nObrSkup, nUzlu, NazObrSkup) VALUES (1, %1, 'Mapy')"_s.arg(m_nOwnNode));
    // Group 0 stands for no group and is written as NULL: images 1 and 3 belong to group 1, image
    // 2 to none.
    for (const auto& [key, group] : {std::pair{1, 1}, {2, 0}, {3, 1}})
        ZyrDb().ExecuteSQL(
            u"INSERT INTO Obr (nObr, nUzlu, nObrSkup, IdeObr, NazObr) VALUES (%1, %2, %3, '%1', 'O%1')"_s.arg(key)
                .arg(m_nOwnNode)
                .arg(group ? QString::number(group) : u"NULL"_s));
    // Created before the commands are sent, so that it records what they open.
    COpenRecorder opened;
    CObrSkupForm* form = OpenView<CRsObrSkup>(new CObrSkupForm, kTplObrSkupForm);
    ASSERT_NE(form, nullptr);

    ZyrSendCommand(form, kCmdNew);
    ZyrSendCommand(form, kSeznamObrazku);
    EXPECT_TRUE(opened.m_opened.empty()) << "an unsaved group";
    ZyrSendCommand(form, kCmdCancelEdit);

    ZyrSendCommand(form, kSeznamObrazku);
    EXPECT_EQ(opened.TemplateIds(), std::vector<int>{kTplObrList});
    // No condition is passed here, yet two of the three images are expected: the restriction to
    // group 1 has to reach the list from the command sent above.
    CObrList* images = OpenView<CRsObr>(new CObrList, kTplObrList);
    ASSERT_NE(images, nullptr);
    EXPECT_EQ(images->GetRowCount(), 2);
}

// A row that the client authority keeps is locked in its form, which deletes it only once it is
// cancelled.
TEST_P(CodeListViewsTest, TheClientAuthoritysRowIsLockedAndDeletedOnlyOnceCancelled)
{
    using Frames = std::vector<std::unique_ptr<CZyrFrameWnd>>;
    struct Case
    {
        const char* name;
        // A function rather than a ready form, because the view types differ and a new form is
        // opened for each pass.
        std::function<CZyrRecordView*(Frames&)> form;
        // The %1 takes the own node; the cancelling statement has no placeholder and no WHERE, so
        // it changes the whole table.
        const char* insert;
        const char* cancel;
    };
    const Case cases[] = {
        {"Rezorty", [](Frames& f) { return OpenInFrame<CRsRezorty>(f, new CRezortyForm, kTplRezortyForm, {}); },
         "INSERT INTO Rezorty (nRezortu, nUzlu, IdeRezortu, JeTpkv, JeZruseno) VALUES (5, %1, 'MV', 'A', 'N')",
         "UPDATE Rezorty SET JeZruseno = 'A'"},
        {"Nd", [](Frames& f) { return OpenInFrame<CRsNd>(f, new CNdForm, kTplNdForm, {}); },
         "INSERT INTO Nd (nNd, nUzlu, IdeNd, JeTpkv, JeZruseno) VALUES (5, %1, 'N1', 'A', 'N')",
         "UPDATE Nd SET JeZruseno = 'A'"},
        {"MJ", [](Frames& f) { return OpenInFrame<CRsMJ>(f, new CMjForm, kTplMjForm, {}); },
         "INSERT INTO MJ (nMJ, nUzlu, IdeMJ, JeTpkv, JeZruseno) VALUES (5, %1, 'kg', 'A', 'N')",
         "UPDATE MJ SET JeZruseno = 'A'"},
        // A CZ-CPA class is never changed in its form, and deleted only once cancelled.
        {"CzCpa", [](Frames& f) { return OpenInFrame<CRsCzCpa>(f, new CCzCpaForm, kTplCzCpaForm, {}); },
         "INSERT INTO CzCpa (nCzCpa, nUzlu, IdeCzCpa, JeZruseno) VALUES (5, %1, '01.1', 'N')",
         "UPDATE CzCpa SET JeZruseno = 'A'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ZyrDb().ExecuteSQL(QString::fromLatin1(c.insert).arg(m_nOwnNode));
        // The order matters: the row is inserted as valid, checked, then cancelled in place and
        // checked again through a newly opened form.
        for (const bool cancelled : {false, true}) {
            SCOPED_TRACE(cancelled);
            if (cancelled)
                ZyrDb().ExecuteSQL(QString::fromLatin1(c.cancel));
            CZyrRecordView* form = c.form(m_frames);
            ASSERT_NE(form, nullptr);
            // Cancelling unlocks deletion but not editing, so the first expectation is the same in
            // both passes and the second follows the flag.
            EXPECT_FALSE(form->IsCommandEnabled(kCmdBeginEdit));
            EXPECT_EQ(form->IsCommandEnabled(kCmdDelete), cancelled);
            // Closes the frame before the row is changed for the next pass; the form pointer must
            // not be used after this.
            m_frames.clear();
        }
    }
    // Only the CZ-CPA form never adds.
    CZyrRecordView* form = OpenView<CRsCzCpa>(new CCzCpaForm, kTplCzCpaForm);
    ASSERT_NE(form, nullptr);
    EXPECT_FALSE(form->IsCommandEnabled(kCmdNew));
}

// Without an instantiation the parameterized tests above would have no database to run on.
ZYR_INSTANTIATE_DATABASE_TESTS(CodeListViewsTest);

} // namespace ZYR_UNITY_ID
} // namespace
