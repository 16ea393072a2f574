/*
 * Checks the export and import of pictures through the picture list, with real files in a
 * temporary folder. The fixture stores three pictures in the database; the tests open the list
 * over them, select rows and call ExportTo or ImportFiles directly with the paths. Results are
 * read from three places: the files on disk, the rows of Obr and the message texts in m_boxes. The
 * answer to the overwrite question is set in m_boxes before the call that asks it.
 */
#include "codelists/RsObr.h"
#include "codelists/view/CodeListsCommandIds.h"
#include "codelists/view/CodeListsTemplateIds.h"
#include "codelists/view/pictures/ObrList.h"
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/docview/ZyrCommandTarget.h"
#include "framework/ui/testkit/OpenInFrame.h"
#include "product/entity/testkit/EntityBaseTestSupport.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QItemSelectionModel>
#include <QTemporaryDir>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// Pictures 1 and 2 share the file name once ":", "\" and "/" are gone; picture 3 has one of its own.
class PictureListTest : public EntityBaseTest
{
protected:
    void SetUp() override
    {
        EntityBaseTest::SetUp();
        // Without this check a skipped or failed base set-up would be followed by inserts into a
        // database that may not be ready.
        if (IsSkipped() || HasFatalFailure())
            return;
        Db().ExecuteSQL(u"INSERT INTO Obr (nObr, gObr, nUzlu, IdeObr, NazObr, ExtObr) VALUES "
                        "(1, 'G-O-1', %1, '001', 'Most: pohled\\sever', 'jpg'), "
                        "(2, 'G-O-2', %1, '002', 'Most: pohled/sever', 'jpg'), "
                        "(3, 'G-O-3', %1, '003', 'Řeka', 'jpg')"_s.arg(m_nOwnNode));
        for (long key = 1; key <= 3; ++key) {
            CRsObr picture;
            picture.InitializeWithoutLookups();
            picture.SetKeyFilter(key);
            ASSERT_TRUE(picture.Open());
            picture.Edit();
            // The data is a short text with the key, not a real image, so a file read back tells
            // which picture was written to it.
            picture.m_DataObr.SetData(QByteArray("obrázek ") + QByteArray::number(key));
            ASSERT_TRUE(picture.Update());
        }
        Param().SetCurNode(m_nOwnNode);
    }
    // The rows are loaded in full so that GetRowCount counts them all and SelectAll reaches the
    // last one.
    CObrList* Open()
    {
        auto* list = OpenInFrame<CRsObr>(m_frames, new CObrList, kTplObrList, QString());
        if (list)
            list->LoadAllRows();
        return list;
    }
    static void SelectAll(CObrList* list)
    {
        // The range spans column 0 from the first row to the last, and the Rows flag widens it to
        // whole rows. The list must have at least one row.
        list->selectionModel()->select(
            QItemSelection(list->model()->index(0, 0), list->model()->index(list->GetRowCount() - 1, 0)),
            QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
    static bool Enabled(CObrList* list, int id)
    {
        CZyrCmdUI state(id);
        list->OnUpdateCommand(state);
        return state.IsEnabled();
    }
    static QByteArray Read(const QString& path)
    {
        QFile file(path);
        // The marker keeps a missing file from being taken for an empty one.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
    QString Boxes() const { return m_boxes.m_texts.join(u'|'); }

    // GoogleTest makes a new fixture for each test, so each starts with an empty folder, which is
    // deleted with its files afterwards.
    QTemporaryDir m_folder;
};

// The list shows the name first; two selected rows are needed to export.
TEST_P(PictureListTest, ExportNeedsTwoRowsAndWritesEachPictureUnderItsCleanedName)
{
    CObrList* list = Open();
    ASSERT_NE(list, nullptr);
    const QStringList columns = list->GetColumnNames();
    EXPECT_EQ(columns.mid(columns.indexOf(u"NazObr"_s), 3), (QStringList{u"NazObr"_s, u"IdeObr"_s, u"NazObrSkup"_s}));
    ASSERT_EQ(list->GetRowCount(), 3);
    list->SelectRow(0);
    EXPECT_FALSE(Enabled(list, kCmdExportPictures));
    EXPECT_TRUE(Enabled(list, kCmdImportPictures));

    m_boxes.m_texts.clear();
    SelectAll(list);
    EXPECT_TRUE(Enabled(list, kCmdExportPictures));
    // This folder was never created, so nothing can be written there.
    list->ExportTo(m_folder.filePath(u"chybi"_s));
    EXPECT_EQ(Boxes(), u"Do vybraného adresáře není právo zápisu !"_s);

    // The second picture of the shared name is kept from overwriting the first: it stays selected.
    m_boxes.m_texts.clear();
    m_boxes.m_answer = EZyrAnswer::No;
    // Picture 1 is written as "Most pohledsever.jpg". Picture 2 comes to the same name, asks and
    // gets No; picture 3 has a free name. Two of three written gives the message for a partial
    // export.
    list->ExportTo(m_folder.path());
    const QString shared = m_folder.filePath(u"Most pohledsever.jpg"_s);
    EXPECT_EQ(Boxes(),
              u"Soubor '%1' již existuje !\nPřejete si jej přepsat ?|Obrázky byly částečně vyexportovány !"_s.arg(
                  QDir::toNativeSeparators(shared)));
    EXPECT_EQ(QDir(m_folder.path()).entryList(QDir::Files, QDir::Name),
              (QStringList{u"Most pohledsever.jpg"_s, u"Řeka.jpg"_s}));
    EXPECT_EQ(Read(shared), QByteArray("obrázek 1"));
    EXPECT_EQ(Read(m_folder.filePath(u"Řeka.jpg"_s)), QByteArray("obrázek 3"));
    const QModelIndexList kept = list->selectionModel()->selectedRows();
    ASSERT_EQ(kept.size(), 1);
    EXPECT_EQ(list->GetRowKey(kept[0].row()), 2);

    // Consent overwrites; nothing written at all is said as well.
    SelectAll(list);
    m_boxes.m_texts.clear();
    m_boxes.m_answer = EZyrAnswer::Yes;
    list->ExportTo(m_folder.path());
    EXPECT_TRUE(Boxes().endsWith(u"Obrázky byly vyexportovány !"_s)) << Boxes().toStdString();
    // Picture 2 is written after picture 1 into the shared file, so its data is what remains.
    EXPECT_EQ(Read(shared), QByteArray("obrázek 2"));
    SelectAll(list);
    m_boxes.m_texts.clear();
    // The files exist by now, so a No to each question leaves nothing written.
    m_boxes.m_answer = EZyrAnswer::No;
    list->ExportTo(m_folder.path());
    EXPECT_TRUE(Boxes().endsWith(u"Obrázky nebyly vyexportovány !"_s)) << Boxes().toStdString();
}

// Only "jpg" and "JPG" files are taken; each becomes a picture of the own node named after its
// folders and file name.
TEST_P(PictureListTest, ImportTakesJpegFilesNamedAfterTheirFolderUntilAnotherExtension)
{
    const QString folder = m_folder.filePath(u"Foto/Most"_s);
    ASSERT_TRUE(QDir().mkpath(folder));
    QByteArray jpeg;
    {
        // The inner block ends the buffer's life before the bytes are used for the files.
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        QImage image(4, 4, QImage::Format_RGB32);
        image.fill(Qt::blue);
        ASSERT_TRUE(image.save(&buffer, "JPG"));
    }
    QStringList paths;
    for (const QString& name : {u"img1.jpg"_s, u"IMG2.JPG"_s, u"img3.Jpg"_s, u"img4.jpg"_s}) {
        // The file object is destroyed at the end of each round, which closes the file and writes
        // its data out before the import reads it.
        QFile file(folder + u'/' + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(jpeg);
        paths << file.fileName();
    }
    CObrList* list = Open();
    ASSERT_NE(list, nullptr);
    m_boxes.m_texts.clear();
    list->ImportFiles(paths);
    // "Jpg" is neither accepted spelling. The import stops there with one message, so img4.jpg is
    // not taken although its extension is right.
    EXPECT_EQ(Boxes(), u"Soubor obrázku '%1' nemá příponu 'jpg' !"_s.arg(paths[2]));
    // Keys above 3 are the imported rows, in the order they were added. IMG2.JPG is stored with
    // the extension "jpg", while its name keeps the capitals.
    const QStringList rows = Rows(u"SELECT nUzlu, ExtObr, NazObr FROM Obr WHERE nObr > 3 ORDER BY nObr"_s);
    ASSERT_EQ(rows.size(), 2);
    // Slashes become spaces and the leading one is trimmed: in a folder /tmp/x the first name is
    // "tmp x Foto Most img1".
    const QString prefix = QString(m_folder.path()).replace(u'/', u' ').trimmed();
    EXPECT_EQ(rows[0], u"%1|jpg|%2 Foto Most img1"_s.arg(m_nOwnNode).arg(prefix));
    EXPECT_EQ(rows[1], u"%1|jpg|%2 Foto Most IMG2"_s.arg(m_nOwnNode).arg(prefix));
    EXPECT_EQ(list->GetRowCount(), 5) << "the list shows the imported pictures";
}

ZYR_INSTANTIATE_DATABASE_TESTS(PictureListTest);

} // namespace ZYR_UNITY_ID
} // namespace
