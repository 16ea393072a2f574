/*
 * Exercises map icons against a real database, from the stored columns and record rules up to the
 * edit form's import and export and the list. SetUp inserts icons 1 and 2 for two nodes, and each
 * parameterised test then drives a recordset, form or list and reads the outcome back with plain
 * SQL through Rows. Message boxes are answered and collected by m_boxes, so a test that checks a
 * later message clears the collected texts first. Picture files live in a temporary folder that
 * belongs to the test object.
 */
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/controls/ZyrPictureView.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/testkit/OpenInFrame.h"
#include "maps/RsMapAtrib.h"
#include "maps/RsMapObr.h"
#include "maps/view/MapsTemplateIds.h"
#include "maps/view/styles/MapObrForm.h"
#include "maps/view/styles/MapObrList.h"
#include "product/entity/testkit/EntityBaseTestSupport.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// The own node's icon 1 "Hasiči" and another node's icon 2 "Policie", PNG files written by the test.
class MapIconsTest : public EntityBaseTest
{
protected:
    void SetUp() override
    {
        EntityBaseTest::SetUp();
        // A skip or fatal failure inside the base SetUp only returns from that function, so it has
        // to be checked here before the database is touched.
        if (IsSkipped() || HasFatalFailure())
            return;
        // The chained arg calls fill %1 with the own node and then %2 with the other. DataMapObr
        // is not set, so both icons start without a picture, which the export test relies on.
        Db().ExecuteSQL(u"INSERT INTO MapObr (nMapObr, gMapObr, NazMapObr, BodX, BodY, nUzlu) VALUES "
                        "(1, 'G-MO-1', 'Hasiči', 3, 4, %1), (2, 'G-MO-2', 'Policie', 0, 0, %2)"_s.arg(m_nOwnNode)
                            .arg(m_nOtherNode));
        Param().SetCurNode(m_nOwnNode);
    }
    // A PNG file of the size in the test's folder; its bytes in bytes when asked.
    QString Png(const QString& name, int width, int height, QByteArray* bytes = nullptr)
    {
        const QString path = m_folder.filePath(name);
        QImage image(width, height, QImage::Format_ARGB32);
        image.fill(Qt::red);
        // EXPECT rather than ASSERT, because the ASSERT macros can only be used in functions that
        // return void and this one returns the path.
        EXPECT_TRUE(image.save(path, "PNG"));
        if (bytes) {
            QFile file(path);
            EXPECT_TRUE(file.open(QIODevice::ReadOnly));
            *bytes = file.readAll();
        }
        return path;
    }
    CMapObrForm* OpenForm(const QString& filter)
    {
        return OpenInFrame<CRsMapObr>(m_frames, new CMapObrForm, kTplMapObrForm, filter);
    }
    // The form on a new record of the own node, as its New command starts it.
    CMapObrForm* OpenNewForm()
    {
        // The filter selects icon 1, so the form opens on a record of the own node before the New
        // command is sent. A null form is passed on for the caller to assert.
        CMapObrForm* form = OpenForm(u"MapObr.nMapObr = 1"_s);
        if (form)
            ZyrSendCommand(form, kCmdNew);
        return form;
    }
    QString Boxes() const { return m_boxes.m_texts.join(u'|'); }
    // With QELZYR_GRAB_DIR set the window is saved there to be looked at.
    static void Grab(QWidget* view, const QString& name)
    {
        // Pending layout and paint events are handled first so that the grabbed image shows the
        // current state.
        QApplication::processEvents();
        if (const QString folder = qEnvironmentVariable("QELZYR_GRAB_DIR"); !folder.isEmpty())
            view->window()->grab().save(folder + u"/"_s + name + u".png"_s);
    }

    QTemporaryDir m_folder;
};

// Compares whole column lists, so an added column fails the test just as a missing one does. Names
// are lower-cased and sorted on both sides, because databases differ in the letter case and order
// they report.
TEST_P(MapIconsTest, TheIconTableHasItsColumnsAndNoOthers)
{
    const auto columns = [this](const QString& table) {
        QStringList names =
            IsSqlite()
                ? Rows(u"SELECT name FROM pragma_table_info('%1')"_s.arg(table))
                : Rows(u"SELECT column_name FROM information_schema.columns WHERE lower(table_name) = '%1'"_s.arg(
                      table.toLower()));
        for (QString& name : names)
            name = name.toLower();
        names.sort();
        return names;
    };
    const QStringList audit = {u"nuzlu"_s,    u"w_del"_s,    u"w_upd"_s,   u"w_osoupd"_s,
                               u"w_osoins"_s, u"w_datupd"_s, u"w_datins"_s};
    // The list is taken by value, so the audit columns can be appended and the result sorted
    // without touching the caller's list.
    const auto expected = [&](QStringList own) {
        own << audit;
        for (QString& name : own)
            name = name.toLower();
        own.sort();
        return own;
    };
    EXPECT_EQ(columns(u"MapObr"_s),
              expected({u"nMapObr"_s, u"gMapObr"_s, u"NazMapObr"_s, u"BodX"_s, u"BodY"_s, u"DataMapObr"_s}));
    EXPECT_EQ(columns(u"MapAtrib"_s), expected({u"nMapAtrib"_s,        u"gMapAtrib"_s,       u"KodBarvy"_s,
                                                u"KodBarvyPozice"_s,   u"JeNadpis"_s,        u"JeNadpisUniq"_s,
                                                u"StylPlochy"_s,       u"JeAnsiToOem"_s,     u"FontFaceName"_s,
                                                u"FontSize"_s,         u"FontWeight"_s,      u"FontCharSet"_s,
                                                u"FontItalic"_s,       u"FontStrikeOut"_s,   u"FontUnderline"_s,
                                                u"FontKodBarvy"_s,     u"StylUseku"_s,       u"StylBodu"_s,
                                                u"StylPozice"_s,       u"KodBarvyHranice"_s, u"KodBarvyHranicePozice"_s,
                                                u"RozmerBodu"_s,       u"RozmerPozice"_s,    u"RozmerCary"_s,
                                                u"RozmerCaryPozice"_s, u"nMapObr"_s}));
    EXPECT_EQ(columns(u"MapPodkl"_s), expected({u"nMapPodkl"_s, u"gMapPodkl"_s, u"KodSourPodkl"_s, u"NazMapPodkl"_s,
                                                u"IdeMapPodkl"_s, u"Pozn"_s, u"CasMapObnov"_s, u"JeZLokal"_s}));
}

// An icon name is unique within its node, whatever its case; another node's name is free, and a new
// icon starts with its hot spot at the top left corner.
TEST_P(MapIconsTest, AnIconNameIsUniqueWithinItsNode)
{
    // The order counts, since a saved name stays in the table for the following cases. "Policie"
    // exists only in the other node and is saved; "HASIČI" collides with "Hasiči" although the
    // letters that differ in case include the non-ASCII Č.
    const struct
    {
        const char* name;
        bool saved;
    } cases[] = {{"Policie", true}, {"Hasiči", false}, {"HASIČI", false}, {"Záchranka", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CRsMapObr icons;
        icons.InitializeWithoutLookups();
        icons.SetEmptyFilter();
        ASSERT_TRUE(icons.Open());
        icons.AddNew();
        EXPECT_EQ(icons.m_nBodX, 0);
        EXPECT_EQ(icons.m_nBodY, 0);
        icons.m_strNazMapObr = QString::fromUtf8(c.name);
        bool saved = false;
        try {
            // A refusal may come as a false result or as an exception; saved stays false either
            // way. After an exception the pending new record is cancelled.
            saved = icons.Update();
        } catch (const CDBException&) {
            icons.CancelUpdate();
        }
        EXPECT_EQ(saved, c.saved);
    }
    // The other node also has a "Policie", so the node condition is what keeps that row from
    // showing up twice here.
    EXPECT_EQ(Rows(u"SELECT NazMapObr FROM MapObr WHERE nUzlu = %1 ORDER BY NazMapObr"_s.arg(m_nOwnNode)),
              (QStringList{u"Hasiči"_s, u"Policie"_s, u"Záchranka"_s}));
}

// A style whose icon lookup holds no picture loses the icon and no icon row is written; one with a
// picture links the icon found by its name.
TEST_P(MapIconsTest, AStylesIconWithoutPictureIsLetGo)
{
    for (const bool withPicture : {false, true}) {
        SCOPED_TRACE(withPicture);
        CRsMapAtrib style;
        // Lookups are initialised here, unlike in the icon tests, because the style reaches its
        // icon through m_pMapObr.
        style.Initialize();
        style.m_pMapObr->SetUsed();
        style.SetEmptyFilter();
        ASSERT_TRUE(style.Open());
        style.AddNew();
        // The key is set in both rounds, so the NULL expected without a picture proves that Update
        // cleared it and not that it was never filled.
        style.m_nMapObr = 1;
        style.m_pMapObr->m_nUzlu = m_nOwnNode;
        style.m_pMapObr->m_strNazMapObr = u"Hasiči"_s;
        if (withPicture)
            style.m_pMapObr->m_DataMapObr.SetData("png");
        ASSERT_TRUE(style.Update());
        const long key = style.GetKey();
        style.Close();
        EXPECT_EQ(Rows(u"SELECT nMapObr FROM MapAtrib WHERE nMapAtrib = %1"_s.arg(key)),
                  QStringList{withPicture ? u"1"_s : u"<NULL>"_s});
    }
    // Still the two rows from SetUp: neither round added an icon through the lookup.
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM MapObr"_s), QStringList{u"2"_s});
}

// Deleting an icon that a style shows asks first; Yes keeps the style without the icon.
TEST_P(MapIconsTest, DeletingAnIconInUseAsksAndKeepsTheStyleWithoutIt)
{
    Db().ExecuteSQL(u"INSERT INTO MapAtrib (nMapAtrib, gMapAtrib, KodBarvy, nMapObr, nUzlu) VALUES "
                    "(5, 'G-MA-5', 255, 1, %1)"_s.arg(m_nOwnNode));
    // No has to come first: it leaves the icon and the style's link in place, so the Yes round
    // starts from the same rows.
    for (const EZyrAnswer answer : {EZyrAnswer::No, EZyrAnswer::Yes}) {
        SCOPED_TRACE(int(answer));
        m_boxes.m_texts.clear();
        m_boxes.m_answer = answer;
        CRsMapObr icon;
        icon.InitializeWithoutLookups();
        icon.SetKeyFilter(1);
        ASSERT_TRUE(icon.Open());
        icon.SetMayOfferDependants(true);
        DbRefusal([&] { icon.DeleteRecord(); });
        icon.Close();
        // Only the start and the end of the message are compared; the text between them is left
        // open.
        EXPECT_TRUE(Boxes().startsWith(u"Došlo k chybě při pokusu o smazání mapové ikony!\n\n"_s))
            << Boxes().toStdString();
        EXPECT_TRUE(Boxes().endsWith(u"Přejete si opravdu mapovou ikonu odstranit, i když to může znamenat změnu v "
                                     "nastavení mapových atributů?"_s));
        EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM MapObr WHERE nMapObr = 1"_s),
                  QStringList{answer == EZyrAnswer::Yes ? u"0"_s : u"1"_s});
        EXPECT_EQ(Rows(u"SELECT nMapObr FROM MapAtrib WHERE nMapAtrib = 5"_s),
                  QStringList{answer == EZyrAnswer::Yes ? u"<NULL>"_s : u"1"_s});
    }
}

// A copy keeps the picture aside while the copied values come in, and gives it back.
TEST_P(MapIconsTest, AKeptPictureComesBackOnceAndAnEmptyOneBecomesNull)
{
    // The recordset is never opened; the picture is kept and restored purely in memory.
    CRsMapObr icon;
    icon.m_DataMapObr.SetData("bytes");
    icon.KeepPictureCopy();
    icon.m_DataMapObr.SetData("other");
    icon.RestorePictureCopy();
    EXPECT_EQ(icon.m_DataMapObr.GetData(), QByteArray("bytes"));
    icon.m_DataMapObr.SetData("other");
    // The second restore does not leave "other" standing: with the copy already handed back, the
    // field ends up empty.
    icon.RestorePictureCopy();
    EXPECT_EQ(icon.m_DataMapObr.GetLength(), 0) << "the copy is given back once";
    icon.m_DataMapObr.Free();
    icon.KeepPictureCopy();
    icon.m_DataMapObr.SetData("later");
    icon.RestorePictureCopy();
    EXPECT_EQ(icon.m_DataMapObr.GetLength(), 0) << "an empty picture keeps nothing";
}

// The expected hot spot fits width / 2 - 1 and height - 1, the middle of the bottom edge: 32 × 32
// gives 15 and 31. The icon's name is the file name without its extension.
TEST_P(MapIconsTest, OnePngFillsTheNewIconWithItsNameAndHotSpot)
{
    QByteArray bytes;
    const QString path = Png(u"Hasičská stanice.png"_s, 32, 32, &bytes);
    CMapObrForm* form = OpenNewForm();
    ASSERT_NE(form, nullptr);
    form->ImportFiles({path});
    ZyrSendCommand(form, kCmdSave);
    Grab(form, u"MapObrForm"_s);
    EXPECT_EQ(Rows(u"SELECT NazMapObr, BodX, BodY, nUzlu FROM MapObr WHERE nMapObr > 2"_s),
              QStringList{u"Hasičská stanice|15|31|%1"_s.arg(m_nOwnNode)})
        << Boxes().toStdString();
    // A fresh recordset reads the picture back from the database, so the comparison covers the
    // stored bytes and not those held by the form.
    CRsMapObr stored;
    stored.InitializeWithoutLookups();
    stored.SetFilter(u"MapObr.nMapObr > 2"_s);
    ASSERT_TRUE(stored.Open());
    ASSERT_FALSE(stored.IsEOF());
    EXPECT_EQ(stored.m_DataMapObr.GetData(), bytes);
    stored.Close();
}

// The first file fills the form's record, which keeps its name; the others are new rows of the
// record's node; a 1 × 1 picture leaves the hot spot; a file that is no ".png" ends the import there.
TEST_P(MapIconsTest, SeveralFilesFillTheRecordAndAddRowsUntilOneIsNoPng)
{
    // With integer division, 20 × 10 gives 9|9 and 7 × 3 gives 3 - 1 = 2 and 2. The 1 × 1 picture
    // would give -1 across, so its row keeps the starting 0|0.
    const QString first = Png(u"prvni.png"_s, 20, 10);
    const QString dot = Png(u"tecka.png"_s, 1, 1);
    const QString third = Png(u"treti.png"_s, 7, 3);
    const QString jpg = Png(u"ikona.jpg"_s, 8, 8);
    const QString last = Png(u"posledni.png"_s, 8, 8);
    CMapObrForm* form = OpenForm(u"MapObr.nMapObr = 1"_s);
    ASSERT_NE(form, nullptr);
    form->ImportFiles({first, dot, third, jpg, last});
    EXPECT_EQ(Boxes(), u"Soubor ikony '%1' nemá příponu 'png' !"_s.arg(jpg));
    // No save command precedes this query: importing several files has already stored the form's
    // record and the added rows. "posledni" is absent because it follows the rejected file, while
    // the rows before that file remain.
    EXPECT_EQ(
        Rows(u"SELECT NazMapObr, BodX, BodY, nUzlu FROM MapObr WHERE nUzlu = %1 ORDER BY nMapObr"_s.arg(m_nOwnNode)),
        (QStringList{u"Hasiči|9|9|%1"_s.arg(m_nOwnNode), u"tecka|0|0|%1"_s.arg(m_nOwnNode),
                     u"treti|2|2|%1"_s.arg(m_nOwnNode)}));

    // Into a picture of one pixel the record keeps its hot spot.
    ZyrSendCommand(form, kCmdBeginEdit);
    // The added "tecka" row could not tell an untouched hot spot from one reset to zero; a record
    // already at 9|9 can.
    form->ImportFiles({dot});
    ZyrSendCommand(form, kCmdSave);
    EXPECT_EQ(Rows(u"SELECT BodX, BodY FROM MapObr WHERE nMapObr = 1"_s), QStringList{u"9|9"_s});
}

// The export writes the stored bytes as they are; without a picture or with no file name it says so.
TEST_P(MapIconsTest, TheExportWritesTheStoredBytesOrSaysWhyNot)
{
    // Colons, slashes and backslashes are dropped while dots and spaces stay, so a name that looks
    // like a path collapses into a single file name.
    EXPECT_EQ(CMapObrForm::ExportFileName(u"Obec: hranice\\Praha"_s), u"Obec hranicePraha.png"_s);
    EXPECT_EQ(CMapObrForm::ExportFileName(u"../../etc/passwd"_s), u"....etcpasswd.png"_s);

    CMapObrForm* form = OpenForm(u"MapObr.nMapObr = 1"_s);
    ASSERT_NE(form, nullptr);
    const QString target = m_folder.filePath(u"vystup.png"_s);
    // Icon 1 has no picture yet, so the export is refused before a file is created.
    EXPECT_FALSE(form->ExportTo(target));
    EXPECT_EQ(Boxes(), u"Před exportem je nutné mapovou ikonu uložit!"_s);
    EXPECT_FALSE(QFile::exists(target));

    QByteArray bytes;
    form->ImportFiles({Png(u"zdroj.png"_s, 5, 5, &bytes)});
    ZyrSendCommand(form, kCmdSave);
    m_boxes.m_texts.clear();
    // A folder cannot be opened for writing as a file. The picture must already be stored, or the
    // export would stop at the earlier message instead.
    EXPECT_FALSE(form->ExportTo(m_folder.path()));
    EXPECT_EQ(Boxes(), u"Chyba v názvu souboru!"_s);
    m_boxes.m_texts.clear();
    ASSERT_TRUE(form->ExportTo(target));
    EXPECT_EQ(Boxes(), u"Mapová ikona byla vyexportována!"_s);
    QFile written(target);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), bytes);
}

// The list shows the node's icons by name with their hot spots.
TEST_P(MapIconsTest, TheListShowsTheNodesIconsByName)
{
    // Key 3 is the highest but "Autobus" sorts first, which tells ordering by name from ordering
    // by key.
    Db().ExecuteSQL(u"INSERT INTO MapObr (nMapObr, gMapObr, NazMapObr, BodX, BodY, nUzlu) VALUES "
                    "(3, 'G-MO-3', 'Autobus', 7, 15, %1)"_s.arg(m_nOwnNode));
    auto* list = OpenInFrame<CRsMapObr>(m_frames, new CMapObrList, kTplMapObrForm, QString());
    ASSERT_NE(list, nullptr);
    const QStringList names = list->GetColumnNames();
    const int name = int(names.indexOf(u"NazMapObr"_s));
    ASSERT_GE(name, 0) << names.join(u',').toStdString();
    QStringList rows;
    // The hot spot is read by position, so BodX and BodY must directly follow the name column.
    for (int row = 0; row < list->GetRowCount(); ++row)
        rows << list->GetCellText(row, name) + u'|' + list->GetCellText(row, name + 1) + u'|' +
                    list->GetCellText(row, name + 2);
    // "Policie" is missing although the list was opened with an empty filter, because it belongs
    // to the other node.
    EXPECT_EQ(rows, (QStringList{u"Autobus|7|15"_s, u"Hasiči|3|4"_s}));
}

// The TEST_P bodies above run only through this instantiation, which supplies their database
// parameter.
ZYR_INSTANTIATE_DATABASE_TESTS(MapIconsTest);

} // namespace ZYR_UNITY_ID
} // namespace
