/*
 * Drives the map-profile and background-layer forms through their controls and commands, then
 * checks the database rows and message boxes that result. A test starts from the rows SetUp
 * inserts, opens a form with Open, fills it with the small helpers, sends a command such as
 * kCmdSave, and compares SQL results written as text with "|" between columns. The open frames,
 * the recorded boxes and the current parameters are shared by the steps of a test, so several
 * tests clear or set them again between forms. File searches go through a replaceable chooser
 * callback, which TearDown removes.
 */
#include "maps/view/profiles/MapProfilForm.h"

#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/controls/ZyrComboBoxColor.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/testkit/OpenInFrame.h"
#include "maps/RsMapPodkl.h"
#include "maps/RsMapPodklSoub.h"
#include "maps/view/MapsControlIds.h"
#include "maps/view/MapsTemplateIds.h"
#include "maps/view/profiles/MapMeritkoCb.h"
#include "maps/view/profiles/MapPodklDatListCtrl.h"
#include "maps/view/profiles/MapPodklList.h"
#include "maps/view/profiles/MapPodklSoubListCtrl.h"
#include "product/core/QelParam.h"
#include "product/core/ids/QelControlIds.h"
#include "product/entity/testkit/EntityBaseTestSupport.h"
#include "product/entity/testkit/EntityTestSupport.h"
#include "product/entity/testkit/ViewTestKit.h"

#include <QApplication>
#include <QComboBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <functional>
#include <shapefil.h>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// The own node's profile 1 "Kraj" with the files 11 "a.shp" (order 10) and 12 "b.shp" (order 20,
// style 31), the other node's profile 2 "Cizí"; the own node's group 5 "Hasiči" of mobile
// resources.
class MapProfilFormTest : public EntityBaseTest
{
protected:
    // Inserts the rows the tests count on, with fixed keys so that later SQL and expected texts
    // can name them. The profiles and the style come before the file rows that refer to them.
    void SetUp() override
    {
        EntityBaseTest::SetUp();
        // An ASSERT or a skip in the base SetUp leaves only that function, so without this check
        // the inserts would run on a database that was never prepared.
        if (IsSkipped() || HasFatalFailure())
            return;
        // Each statement is taken by value because replace() changes the string in place. Every
        // '#' becomes the own node's number and every '@' the other node's, so the inserted data
        // itself must not contain these two characters.
        for (QString sql : {
                 u"INSERT INTO MapPodkl (nMapPodkl, gMapPodkl, KodSourPodkl, NazMapPodkl, IdeMapPodkl, nUzlu) VALUES "
                 "(1, 'G-MP-1', 0, 'Kraj', '001', #), (2, 'G-MP-2', 0, 'Cizí', '001', @)"_s,
                 u"INSERT INTO MapAtrib (nMapAtrib, gMapAtrib, KodBarvy, nUzlu) VALUES (31, 'G-A-31', 7, #)"_s,
                 u"INSERT INTO MapPodklSoub (nMapPodklSoub, gMapPodklSoub, nMapPodkl, NazSoub, PorSoub, JeZobrazit, "
                 "nMapAtrib, nUzlu) VALUES (11, 'G-S-11', 1, 'a.shp', 10, 'A', NULL, #), "
                 "(12, 'G-S-12', 1, 'b.shp', 20, 'A', 31, #)"_s,
                 u"INSERT INTO AnZdrojeSkup (nAnZdrojeSkup, gAnZdrojeSkup, NazAnZdrojeSkup, KodTypuSkup, nUzlu) "
                 "VALUES (5, 'G-ZS-5', 'Hasiči', 4, #)"_s,
             })
            Db().ExecuteSQL(
                sql.replace(u'#', QString::number(m_nOwnNode)).replace(u'@', QString::number(m_nOtherNode)));
        Param().SetCurNode(m_nOwnNode);
        // The remembered files live in the parameter object and not in a form; a test on an empty
        // memory needs them cleared here.
        Param().m_arrMemoryPodklSoub.clear();
    }
    void TearDown() override
    {
        // The chooser is static and outlives a test, while the lambdas set here capture local
        // variables of their test by reference. It has to be dropped before another test could
        // call it.
        CMapProfilForm::SetFileChooser({});
        EntityBaseTest::TearDown();
    }
    // Opens a form of the given type on the profile with this key. Key 0 gives an empty filter and
    // is what the tests pass for the Add forms; key 1 gives "MapPodkl.nMapPodkl = 1".
    template <typename Form = CMapProfilForm> Form* Open(long key)
    {
        // The template id must match the form class, so both flags are worked out from the type at
        // compile time. CMapPodklFormAdd, for example, gives profile = false and add = true, hence
        // kTplMapPodklFormAdd. A new form type that is not a background layer would count as a
        // profile.
        constexpr bool profile = !std::is_same_v<Form, CMapPodklForm> && !std::is_same_v<Form, CMapPodklFormAdd>;
        constexpr bool add = std::is_same_v<Form, CMapProfilFormAdd> || std::is_same_v<Form, CMapPodklFormAdd>;
        const int templateId =
            profile ? (add ? kTplMapProfilFormAdd : kTplMapProfilForm) : (add ? kTplMapPodklFormAdd : kTplMapPodklForm);
        return OpenInFrame<CRsMapPodkl>(m_frames, new Form, templateId,
                                        key ? u"MapPodkl.nMapPodkl = %1"_s.arg(key) : QString());
    }
    // The data type by its name; the user leaves the list, which takes the type over and clears what depends on it.
    static void ChooseDataType(CMapProfilForm* form, const QString& name)
    {
        // An ASSERT leaves only the helper it stands in: the test is marked as failed, but the
        // caller goes on with its next step. The same holds for Scale and Colour.
        QWidget* control = form->GetControl(kKodTypuDat);
        ASSERT_TRUE(control);
        ZyrSetWindowText(control, name);
        ZyrSendCommand(control, kCmdCommit);
    }
    // A scale by its denominator, or the colour of the data layer by its position.
    void Scale(CMapProfilForm* form, int id, long denominator)
    {
        // The number means two things: for kKodBarvyDat it is the index in the combo, for the
        // others a scale looked up by its text, with 0 standing for the first item. So {kMerOd,
        // 5000} searches for the text of 5000, and {kKodBarvyDat, 1} takes the second entry.
        auto* scale = qobject_cast<QComboBox*>(form->GetControl(id));
        ASSERT_TRUE(scale) << id;
        if (id == kKodBarvyDat)
            scale->setCurrentIndex(int(denominator));
        else
            scale->setCurrentIndex(denominator ? scale->findText(CMapMeritkoOdCb::ScaleText(denominator)) : 0);
        // findText returns -1 for a scale the combo does not offer, and setCurrentIndex(-1) would
        // quietly clear the choice; the check turns that into a failure.
        ASSERT_GE(scale->currentIndex(), 0) << denominator;
    }
    // A colour shown in a colour combo, put there without a pick: what the form shows is what it saves.
    void Colour(CMapProfilForm* form, int id, long colour)
    {
        auto* combo = dynamic_cast<CZyrComboBoxColor*>(form->GetControl(id));
        ASSERT_TRUE(combo) << id;
        combo->SelectColour(colour);
        // Proves that the combo took the colour, so that a wrong colour in the database later
        // points at the save and not at the control.
        ASSERT_EQ(combo->ShownColour(), colour) << id;
    }
    // The boxes in the order they appeared, joined by "|". An empty string means that none was
    // shown, which is how the tests check for a quiet save.
    QString Boxes() const { return m_boxes.m_texts.join(u'|'); }
};

// A new profile saved with a file, a data layer and a group keeps them with their styles; the name and
// the data layer's colour are checked first.
TEST_P(MapProfilFormTest, ANewProfileIsSavedWithItsEntriesAfterItsChecks)
{
    auto* form = Open<CMapProfilFormAdd>(0);
    ASSERT_TRUE(form) << Boxes().toStdString();
    // A new profile already has a group name filled in; the last case below types another one over
    // it.
    EXPECT_EQ(ZyrGetWindowText(form->GetControl(kNazAnZdrojeSkup)), CMapProfilForm::kDefaultGroup);
    // The cases run on one form and build on each other: what one case types stays for the next
    // ones, so they cannot be reordered or run alone.
    struct Case
    {
        const char* what;
        std::vector<std::pair<int, QString>> typed;
        std::vector<std::pair<int, long>> scales;
        QString box; // empty: saved
    };
    // Traced: the first save has only a file name and misses the profile's name. The second adds
    // "Okres" and both scales at 5000, which are equal. The third lowers the upper one to 2000,
    // below 5000. The fourth sets it back to the first item and picks a data type, which then
    // lacks its colour. The fifth supplies the colour and the group, and the save goes through.
    const Case cases[] = {
        {"no name", {{kNazSoub, u"silnice.shp"_s}}, {}, u"není vyplněné"_s},
        {"equal scales",
         {{kNazMapPodkl, u"Okres"_s}},
         {{kMerOd, 5000}, {kMerDo, 5000}},
         u"Měřítko Do se nesmí rovnat měřítku Od !"_s},
        {"a smaller upper scale", {}, {{kMerDo, 2000}}, u"Měřítko Do nesmí být menší než měřítko Od !"_s},
        {"a data type without colour", {{kKodTypuDat, u"Sklady"_s}}, {{kMerDo, 0}}, u"Barva"_s},
        {"everything", {{kNazAnZdrojeSkup, u"Hasiči"_s}}, {{kKodBarvyDat, 1}}, QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Boxes are collected over the whole test, so the texts of the previous case would
        // otherwise be taken for this one's.
        m_boxes.m_texts.clear();
        for (const auto& [id, text] : c.typed)
            id == kKodTypuDat ? ChooseDataType(form, text) : ::Type(*form, id, text);
        for (const auto& [id, denominator] : c.scales)
            Scale(form, id, denominator);
        ZyrSendCommand(form, kCmdSave);
        if (c.box.isEmpty()) {
            EXPECT_TRUE(m_boxes.m_texts.isEmpty()) << Boxes().toStdString();
        } else {
            // A fatal check, since the next line reads the first element of the list.
            ASSERT_FALSE(m_boxes.m_texts.isEmpty());
            EXPECT_TRUE(m_boxes.m_texts[0].contains(c.box)) << Boxes().toStdString();
        }
    }
    // The save gives the key, so the row is found by its name. With no such row value(0) yields an
    // empty string, which the next check catches before it gets into the SQL below.
    const QString key = Rows(u"SELECT nMapPodkl FROM MapPodkl WHERE NazMapPodkl = 'Okres'"_s).value(0);
    ASSERT_FALSE(key.isEmpty());
    // The expected row comes from several cases: the file name from the first, the lower scale
    // 5000 from the second, and no upper scale because the fourth chose the first item. Order 10
    // is that of a first file, and the final 1 says that the file's style row exists. The LEFT
    // JOIN keeps a file without a style in the result, where it would show 0.
    EXPECT_EQ(Rows(u"SELECT s.NazSoub, s.PorSoub, s.MerOd, s.MerDo, a.nMapAtrib IS NOT NULL FROM MapPodklSoub s "
                   "LEFT JOIN MapAtrib a ON a.nMapAtrib = s.nMapAtrib WHERE s.nMapPodkl = "_s +
                   key),
              QStringList{u"silnice.shp|10|5000|<NULL>|1"_s});
    // 2 is the stored key of the data type "Sklady", the one chosen by name in the fourth case.
    EXPECT_EQ(Rows(u"SELECT KodTypuDat FROM MapPodklDat WHERE nMapPodkl = "_s + key), QStringList{u"2"_s});
    // Group 5 is "Hasiči" from SetUp, typed over the default name; it is first in order and has a
    // style row of its own.
    EXPECT_EQ(Rows(u"SELECT z.nAnZdrojeSkup, z.PorPodklZdroje, a.nMapAtrib IS NOT NULL FROM MapPodklZdroje z "
                   "LEFT JOIN MapAtrib a ON a.nMapAtrib = z.nMapAtrib WHERE z.nMapPodkl = "_s +
                   key),
              QStringList{u"5|1|1"_s});
    // Saves a picture of each tab page only when the environment variable names a folder. Nothing
    // is compared with them.
    if (const QString folder = qEnvironmentVariable("QELZYR_GRAB_DIR"); !folder.isEmpty()) {
        auto* tabs = form->findChild<QTabWidget*>();
        ASSERT_TRUE(tabs);
        for (int page = 0; page < tabs->count(); ++page) {
            tabs->setCurrentIndex(page);
            form->window()->grab().save(folder + u"/MapProfilForm%1.png"_s.arg(page));
        }
    }
}

// The label field of a file is chosen among the fields of the shapefile's dBase table: the combo lists them as soon
// as the file's name is typed, and those of the file of the row the user moves to.
TEST_P(MapProfilFormTest, TheLabelFieldComboListsTheFieldsOfTheTypedOrChosenShapefile)
{
    QTemporaryDir folder;
    // Only the dBase table is created, with no .shp beside it: the form is given the .shp name and
    // has to find the .dbf of the same base name. The shapefile library takes a char path, so the
    // name is encoded for the file system first.
    const auto write = [&folder](const QString& name, std::initializer_list<const char*> fields) {
        DBFHandle table = DBFCreate(QFile::encodeName(folder.filePath(name)).constData());
        for (const char* field : fields)
            DBFAddField(table, field, FTString, 40, 0);
        // The table must be closed before the form reads it, as the library finishes the file's
        // header on closing.
        DBFClose(table);
    };
    write(u"reky.dbf"_s, {"NAZEV", "POCET"});
    write(u"silnice.dbf"_s, {"TRIDA"});
    // Done before the form opens, so that the list loads the full path. File 11 keeps the bare
    // name "a.shp", which has no table.
    Db().ExecuteSQL(
        u"UPDATE MapPodklSoub SET NazSoub = '%1' WHERE nMapPodklSoub = 12"_s.arg(folder.filePath(u"silnice.shp"_s)));
    auto* form = Open(1);
    ASSERT_TRUE(form) << Boxes().toStdString();
    auto* fields = qobject_cast<QComboBox*>(form->GetControl(kNazDbfPole));
    ASSERT_TRUE(fields);
    CMapPodklSoubListCtrl* list = form->GetFileList();
    ASSERT_EQ(list->GetRowCount(), 2);
    // Row 1 is file 12, whose order 20 puts it after file 11 with order 10.
    list->SelectRow(1);
    // Lets pending events run, so that what follows the move to another row is done before the
    // combo is read.
    QApplication::processEvents();
    EXPECT_EQ(ComboItems(*fields), QStringList({QString(), u"TRIDA"_s})) << "the chosen row's file";
    list->SelectRow(0);
    QApplication::processEvents();
    // Moving to a file without a table has to remove the fields of the previous file; only the
    // empty choice stays.
    EXPECT_EQ(ComboItems(*fields), QStringList({QString()})) << "a.shp has no dBase table";
    TypeAndCommit(*form, kNazSoub, folder.filePath(u"reky.shp"_s));
    EXPECT_EQ(ComboItems(*fields), QStringList({QString(), u"NAZEV"_s, u"POCET"_s})) << "the typed file";
    // A file found by "Vyhledat..." lists its fields once.
    CMapProfilForm::SetFileChooser(
        [&folder](QWidget*, const QString&) { return QStringList{folder.filePath(u"silnice.shp"_s)}; });
    // The exact comparison after this covers two things: NAZEV and POCET of the typed file are
    // gone, and TRIDA is not listed twice.
    ZyrSendCommand(form, kBrowseFile);
    EXPECT_EQ(ComboItems(*fields), QStringList({QString(), u"TRIDA"_s})) << "the file found";
}

// A profile saved before any file is typed has no file row, nor a style of one; New after a saved
// profile starts with an empty file list.
TEST_P(MapProfilFormTest, ANewProfileStartsWithoutFilesAndSavesNoEmptyOne)
{
    // One form serves all cases, since the point is what a saved profile leaves behind in it for
    // the next one.
    auto* form = Open<CMapProfilFormAdd>(0);
    ASSERT_TRUE(form) << Boxes().toStdString();
    struct Case
    {
        const char* name;
        const char* file; // typed after the name; null: none
        QStringList files;
    };
    // The profile without a file stands between two with one: it must not inherit "silnice.shp",
    // and the one after it must accept a file again.
    const Case cases[] = {
        {"Okres", "silnice.shp", {u"silnice.shp"_s}},
        {"Obec", nullptr, {}},
        {"Kraj 2", "reky.shp", {u"reky.shp"_s}},
    };
    bool first = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The Add form opens on a new record by itself, so New is sent only from the second case
        // on.
        if (!first)
            ZyrSendCommand(form, kCmdNew);
        first = false;
        // Checked before anything is typed: after "Okres" the list held one row, and New has to
        // empty it.
        EXPECT_EQ(form->GetFileList()->GetRowCount(), 0);
        m_boxes.m_texts.clear();
        ::Type(*form, kNazMapPodkl, QString::fromUtf8(c.name));
        if (c.file)
            ::Type(*form, kNazSoub, QString::fromUtf8(c.file));
        ZyrSendCommand(form, kCmdSave);
        EXPECT_EQ(Boxes(), QString());
        const QString key =
            Rows(u"SELECT nMapPodkl FROM MapPodkl WHERE NazMapPodkl = '"_s + QString::fromUtf8(c.name) + u"'"_s)
                .value(0);
        ASSERT_FALSE(key.isEmpty());
        // For "Obec" the expected list is empty, so even a file row with an empty name would fail
        // here.
        EXPECT_EQ(Rows(u"SELECT NazSoub FROM MapPodklSoub WHERE nMapPodkl = "_s + key), c.files);
        EXPECT_EQ(form->GetFileList()->GetRowCount(), c.files.size());
    }
    // Counts styles that no file, data layer or group entry refers to, leaving out style 31 from
    // SetUp. A style written for the file that "Obec" never had would make it 1.
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM MapAtrib a WHERE a.nMapAtrib <> 31 AND NOT EXISTS (SELECT 1 FROM "
                   "MapPodklSoub s WHERE s.nMapAtrib = a.nMapAtrib) AND NOT EXISTS (SELECT 1 FROM MapPodklDat d "
                   "WHERE d.nMapAtrib = a.nMapAtrib) AND NOT EXISTS (SELECT 1 FROM MapPodklZdroje z WHERE "
                   "z.nMapAtrib = a.nMapAtrib)"_s),
              QStringList{u"0"_s})
        << "no style of a file that was not saved";
}

// The colours typed for a file and for a data layer land in the styles of their rows, in the profile form
// and in the background-layer form, on a new profile and on a stored one.
TEST_P(MapProfilFormTest, TheTypedColoursAreSavedIntoTheEntriesStyles)
{
    // Three different values, so that a colour saved into the style of the wrong kind of entry
    // cannot pass unnoticed.
    constexpr long kRed = 255;
    constexpr long kGreen = 0x00FF00;
    constexpr long kMagenta = 0xFF00FF;
    struct Case
    {
        const char* what;
        // A function and not a form, because each case opens another form class and must do so
        // only after the loop has cleared the previous one's frames.
        std::function<CMapProfilForm*()> open;
        QString name; // typed into a new profile; empty: the stored profile 1
    };
    const Case cases[] = {
        {"a new background layer", [this] { return Open<CMapPodklFormAdd>(0); }, u"Vrstva"_s},
        {"a new profile", [this] { return Open<CMapProfilFormAdd>(0); }, u"Okres"_s},
        {"a stored profile", [this] { return Open(1); }, QString()},
        {"a stored background layer", [this] { return Open<CMapPodklForm>(1); }, QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Two cases work on the stored profile 1. Without this, the data layer saved by the first
        // would still be there in the second, and the query below expects exactly one.
        Db().ExecuteSQL(u"DELETE FROM MapPodklDat"_s);
        m_frames.clear();
        m_boxes.m_texts.clear();
        // Each view takes the context's node over and resets it.
        Param().SetCurNode(m_nOwnNode);
        CMapProfilForm* form = c.open();
        ASSERT_TRUE(form) << Boxes().toStdString();
        // The stored profile already has files, so a new data layer and a new file are asked for
        // before typing. The Add forms take the typed values straight away.
        if (c.name.isEmpty()) {
            ZyrSendCommand(form, kNovyTypDat);
            ZyrSendCommand(form, kNovySoubor);
        } else {
            ::Type(*form, kNazMapPodkl, c.name);
        }
        ::Type(*form, kNazSoub, u"%1.shp"_s.arg(c.what));
        // The type has to come before its colour, because committing the type clears what depends
        // on it.
        ChooseDataType(form, u"Sklady"_s);
        // The background-layer forms have no group control and GetControl returns null for it, so
        // the group steps are left out there.
        const bool groups = form->GetControl(kNazAnZdrojeSkup) != nullptr;
        if (groups)
            ::Type(*form, kNazAnZdrojeSkup, u"Hasiči"_s);
        Colour(form, kKodBarvy, kRed);
        Colour(form, kKodBarvyDat, kGreen);
        if (groups)
            Colour(form, kKodBarvyPozice, kMagenta);
        ZyrSendCommand(form, kCmdSave);
        EXPECT_EQ(Boxes(), QString());
        const QString profile =
            c.name.isEmpty()
                ? u"1"_s
                : Rows(u"SELECT nMapPodkl FROM MapPodkl WHERE NazMapPodkl = '"_s + c.name + u"'"_s).value(0);
        ASSERT_FALSE(profile.isEmpty());
        // Profile 1 has other files too, so the row is picked by the name made from the case's
        // text, for example "a stored profile.shp". The inner JOIN returns nothing when the file
        // got no style, and that fails as well.
        EXPECT_EQ(Rows(u"SELECT a.KodBarvy FROM MapPodklSoub s JOIN MapAtrib a ON a.nMapAtrib = s.nMapAtrib WHERE "
                       "s.nMapPodkl = "_s +
                       profile + u" AND s.NazSoub = '%1.shp'"_s.arg(c.what)),
                  QStringList{QString::number(kRed)});
        // The LEFT JOIN keeps a layer without a style visible in the failure text. Type 2 with
        // green, 0x00FF00, gives "2|65280".
        EXPECT_EQ(Rows(u"SELECT d.KodTypuDat, a.KodBarvy FROM MapPodklDat d LEFT JOIN MapAtrib a ON a.nMapAtrib = "
                       "d.nMapAtrib WHERE d.nMapPodkl = "_s +
                       profile),
                  QStringList{u"2|"_s + QString::number(kGreen)});
        // The group's colour is read from KodBarvyPozice, a different column of the style than the
        // KodBarvy used for files and data layers.
        if (groups) {
            EXPECT_EQ(Rows(u"SELECT a.KodBarvyPozice FROM MapPodklZdroje z LEFT JOIN MapAtrib a ON "
                           "a.nMapAtrib = z.nMapAtrib WHERE z.nMapPodkl = "_s +
                           profile),
                      QStringList{QString::number(kMagenta)});
        }
    }
}

// A colour chosen for a stored data layer lands in its style, whether the layer had no style yet, one
// without a colour or one with another colour.
TEST_P(MapProfilFormTest, TheColourOfAStoredDataLayerIsSavedIntoItsStyle)
{
    constexpr long kBlue = 0xFF0000;
    struct Case
    {
        const char* what;
        // The text goes into the SQL as it is: "NULL" makes a style row without a colour, "7" one
        // with colour 7, and an empty string makes no style row at all.
        QString style; // the layer's style row: its KodBarvy, or none
        bool profile;
    };
    const Case cases[] = {
        {"no style, profile form", QString(), true},
        {"no style, background-layer form", QString(), false},
        {"a style without colour", u"NULL"_s, true},
        {"a style with another colour", u"7"_s, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The layers go before style 40, which a layer of the previous case may still refer to;
        // the inserts below run the other way round.
        Db().ExecuteSQL(u"DELETE FROM MapPodklDat"_s);
        Db().ExecuteSQL(u"DELETE FROM MapAtrib WHERE nMapAtrib = 40"_s);
        if (!c.style.isEmpty())
            Db().ExecuteSQL(
                u"INSERT INTO MapAtrib (nMapAtrib, gMapAtrib, KodBarvy, nUzlu) VALUES (40, 'G-A-40', %1, %2)"_s
                    .arg(c.style)
                    .arg(m_nOwnNode));
        // Layer 41 of profile 1 has type 2 and points to style 40, or to none when the case has no
        // style.
        Db().ExecuteSQL(
            u"INSERT INTO MapPodklDat (nMapPodklDat, gMapPodklDat, nMapPodkl, KodTypuDat, nMapAtrib, nUzlu) "
            "VALUES (41, 'G-D-41', 1, 2, %1, %2)"_s.arg(c.style.isEmpty() ? u"NULL"_s : u"40"_s)
                .arg(m_nOwnNode));
        m_frames.clear();
        m_boxes.m_texts.clear();
        Param().SetCurNode(m_nOwnNode);
        CMapProfilForm* form = c.profile ? Open(1) : Open<CMapPodklForm>(1);
        ASSERT_TRUE(form) << Boxes().toStdString();
        ASSERT_EQ(form->GetDataList()->GetRowCount(), 1);
        form->GetDataList()->SetCurrentRow(0);
        // Makes sure that the layer's row was loaded into the controls; otherwise the colour below
        // would be set on something else.
        ASSERT_EQ(ZyrGetWindowText(form->GetControl(kKodTypuDat)), u"Sklady"_s);
        // Colour() changes the combo without a pick by the user, so the edit is started by a
        // command of its own before it.
        ZyrSendCommand(form, kCmdBeginEdit);
        Colour(form, kKodBarvyDat, kBlue);
        ZyrSendCommand(form, kCmdSave);
        EXPECT_EQ(Boxes(), QString());
        // All four cases must end alike, with one layer of type 2 and the value 0xFF0000:
        // "2|16711680".
        EXPECT_EQ(Rows(u"SELECT d.KodTypuDat, a.KodBarvy FROM MapPodklDat d LEFT JOIN MapAtrib a ON a.nMapAtrib = "
                       "d.nMapAtrib WHERE d.nMapPodkl = 1"_s),
                  QStringList{u"2|"_s + QString::number(kBlue)});
    }
}

// The search puts the first of three files into the form, saves the profile and adds the other two.
TEST_P(MapProfilFormTest, TheSearchAddsEveryChosenFile)
{
    QString offered;
    CMapProfilForm::SetFileChooser([&offered](QWidget*, const QString& current) {
        offered = current;
        return QStringList{u"/mapy/c.shp"_s, u"/mapy/d.tif"_s, u"/mapy/e.jpg"_s};
    });
    auto* form = Open(1);
    ASSERT_TRUE(form) << Boxes().toStdString();
    // Asks for a new file entry first, so that the first file found fills it and does not replace
    // the name of a stored file.
    ZyrSendCommand(form, kNovySoubor);
    ZyrSendCommand(form, kBrowseFile);
    EXPECT_EQ(Boxes(), QString());
    // No save command is sent, so these rows come from the search itself. The orders go on in tens
    // after the 20 of "b.shp": 30, 40 and 50, in the sequence the chooser returned.
    EXPECT_EQ(
        Rows(u"SELECT NazSoub, PorSoub FROM MapPodklSoub WHERE nMapPodkl = 1 ORDER BY PorSoub"_s),
        (QStringList{u"a.shp|10"_s, u"b.shp|20"_s, u"/mapy/c.shp|30"_s, u"/mapy/d.tif|40"_s, u"/mapy/e.jpg|50"_s}));
}

// Remembered files pasted into their own profile get "*" names; the refusals come in their order; the
// bulk switch asks once for a file deleted meanwhile.
TEST_P(MapProfilFormTest, RememberedFilesArePastedAndSelectedFilesSwitched)
{
    auto* foreign = Open(2);
    ASSERT_TRUE(foreign);
    // The memory is filled directly, so that the refusal is about the node and not about an empty
    // memory.
    Param().m_arrMemoryPodklSoub = {11};
    ZyrSendCommand(foreign, kSouboryZPameti);
    EXPECT_EQ(Boxes(), u"Nelze převzít podkladové soubory z paměti do cizího uzlu!"_s);
    m_frames.clear();
    Param().m_arrMemoryPodklSoub.clear();

    auto* form = Open(1);
    ASSERT_TRUE(form);
    CMapPodklSoubListCtrl* list = form->GetFileList();
    ASSERT_TRUE(list);
    ASSERT_EQ(list->GetRowCount(), 2);
    m_boxes.m_texts.clear();
    // Two refusals in a row: pasting while the memory is empty, then remembering with nothing
    // selected. The check below expects their boxes in this order.
    ZyrSendCommand(form, kSouboryZPameti);
    list->clearSelection();
    ZyrSendCommand(form, kVrstvyDoPameti);
    EXPECT_EQ(Boxes(), u"V paměti není uložena žádný podkladový soubor!|Nebyl vybrán žádný podkladový soubor!"_s);
    m_boxes.m_texts.clear();
    list->selectAll();
    ZyrSendCommand(form, kVrstvyDoPameti);
    EXPECT_EQ(Param().m_arrMemoryPodklSoub, (QList<long>{11, 12}));
    // Pasting during an edit is refused although the memory now holds two files. The cancel below
    // ends the edit, and the same command then works.
    ZyrSendCommand(form, kCmdBeginEdit);
    ZyrSendCommand(form, kSouboryZPameti);
    EXPECT_EQ(Boxes(), u"Počet podkladových souborů přidaných do paměti: 2|Před přidáním podkladových souborů z paměti "
                       "je potřeba mapový profil uložit!"_s);
    ZyrSendCommand(form, kCmdCancel);
    m_boxes.m_texts.clear();
    ZyrSendCommand(form, kSouboryZPameti);
    ZyrSendCommand(form, kSouboryZPameti);
    EXPECT_EQ(Boxes(), u"Počet zkopírovaných podkladových spouborů: 2|Počet zkopírovaných podkladových spouborů: 2"_s);
    // Keys above 12 are the copies. The first paste gives "*a.shp" and "*b.shp" with orders 30 and
    // 40; the second finds those names taken and adds another star, with 50 and 60. The last
    // column is NULL for a copy without a style and 1 when the copy of "b.shp" has a style other
    // than the original's 31, so the style is copied and not shared.
    EXPECT_EQ(Rows(u"SELECT NazSoub, PorSoub, nMapAtrib <> 31 FROM MapPodklSoub WHERE nMapPodkl = 1 AND "
                   "nMapPodklSoub > 12 ORDER BY nMapPodklSoub"_s),
              (QStringList{u"*a.shp|30|<NULL>"_s, u"*b.shp|40|1"_s, u"**a.shp|50|<NULL>"_s, u"**b.shp|60|1"_s}));

    // File 12 is gone when the selection is switched off.
    ASSERT_EQ(list->GetRowCount(), 6);
    list->selectAll();
    {
        // Deletes the file through a recordset of its own, behind the form's back: the list keeps
        // its six selected rows, one of which no longer exists.
        CRsMapPodklSoub gone;
        gone.InitializeWithoutLookups();
        gone.SetKeyFilter(12);
        ASSERT_TRUE(gone.Open());
        gone.Delete();
        gone.Close();
    }
    m_boxes.m_texts.clear();
    // With Yes the switch goes on past the missing file; the single box text below shows that the
    // question came only once.
    m_boxes.m_answer = EZyrAnswer::Yes;
    ZyrSendCommand(form, kVybrNe);
    EXPECT_EQ(Boxes(), u"Nebyl nalezen podkladový soubor pro primární klíč: 12\n\nPřejete si pokračovat ve změně "
                       "podkladových souborů?"_s);
    // DISTINCT leaves one row only if every remaining file got the same value, so files after the
    // missing one were switched too.
    EXPECT_EQ(Rows(u"SELECT DISTINCT JeZobrazit FROM MapPodklSoub WHERE nMapPodkl = 1"_s), QStringList{u"N"_s});
}

// The background layer shows files and data layers only; its list remembers only the own node's layers.
TEST_P(MapProfilFormTest, TheBackgroundLayerIsTheProfileWithoutGroups)
{
    // The same stored row 1 that the profile form shows, opened through the background-layer form.
    auto* form = Open<CMapPodklForm>(1);
    ASSERT_TRUE(form) << Boxes().toStdString();
    EXPECT_EQ(form->GetControl(kNazAnZdrojeSkup), nullptr);
    EXPECT_EQ(form->GetControl(kMerOd), nullptr);
    EXPECT_EQ(form->GetControl(kSouboryZPameti), nullptr);
    EXPECT_NE(form->GetControl(kKodTypuDat), nullptr);
    auto* tabs = form->findChild<QTabWidget*>();
    ASSERT_TRUE(tabs);
    EXPECT_EQ(tabs->count(), 2);
    if (const QString folder = qEnvironmentVariable("QELZYR_GRAB_DIR"); !folder.isEmpty())
        form->window()->grab().save(folder + u"/MapPodklForm.png"_s);
    m_frames.clear();

    Param().SetCurNode(m_nOwnNode);
    auto* list = OpenInFrame<CRsMapPodkl>(m_frames, new CMapPodklList, kTplMapPodklList, QString());
    ASSERT_TRUE(list);
    // The table holds two profiles and the filter passed is empty, so the list itself narrows them
    // down to one.
    ASSERT_EQ(list->GetRowCount(), 1);
    list->SetCurrentRow(0);
    list->SelectRow(0);
    EXPECT_TRUE(list->IsCommandEnabled(kCmdStoreRecord));
    ZyrSendCommand(list, kCmdStoreRecord);
    EXPECT_EQ(Param().GetMemoryMapPodkl(), 1);
    m_frames.clear();
    // With the other node current the list has one row again, and it is selected just as before,
    // yet the command must be disabled.
    Param().SetCurNode(m_nOtherNode);
    list = OpenInFrame<CRsMapPodkl>(m_frames, new CMapPodklList, kTplMapPodklList, QString());
    ASSERT_TRUE(list);
    ASSERT_EQ(list->GetRowCount(), 1);
    list->SetCurrentRow(0);
    list->SelectRow(0);
    EXPECT_FALSE(list->IsCommandEnabled(kCmdStoreRecord)) << "another node's layers are not remembered";
}

// The test below belongs to the same suite. GoogleTest pairs parameterised tests with their
// instantiations at start-up, so its place after this line does not matter.
ZYR_INSTANTIATE_DATABASE_TESTS(MapProfilFormTest);

// A save of a stored profile whose layer names a group of resources writes the profile's change alone: the group
// the user left alone stays the one the layer names, whatever kind of resources it holds.
TEST_P(MapProfilFormTest, ASaveOfAStoredProfileLeavesItsLayersGroupAsItIs)
{
    struct SCase
    {
        const char* what;
        long kind;
        // SQL text rather than a number, so that a layer entry without a group can be written as
        // "NULL".
        const char* group;
        QString shown;
    };
    // The type is spelled out for each element because a braced list in a range-for needs elements
    // of one known type.
    for (const SCase& c :
         {SCase{"a group of mobile resources", 4, "5", u"Hasiči"_s},
          SCase{"a group of other resources", 1, "5", u"Hasiči"_s}, SCase{"no group", 4, "NULL", QString()}}) {
        SCOPED_TRACE(c.what);
        // Each pass starts with group 5 alone and no link to it; the links are removed before the
        // groups they name.
        Db().ExecuteSQL(u"DELETE FROM MapPodklZdroje"_s);
        Db().ExecuteSQL(u"DELETE FROM AnZdrojeSkup WHERE nAnZdrojeSkup <> 5"_s);
        // Kind 4 is the one SetUp gives the group of mobile resources; with 1 the same group
        // becomes one of another kind.
        Db().ExecuteSQL(u"UPDATE AnZdrojeSkup SET KodTypuSkup = %1"_s.arg(c.kind));
        Db().ExecuteSQL(
            u"INSERT INTO MapPodklZdroje (nMapPodklZdroje, gMapPodklZdroje, nMapPodkl, nAnZdrojeSkup, "
            "PorPodklZdroje, nUzlu) VALUES (41, 'G-PZ-41', 1, %1, 1, %2)"_s.arg(QString::fromLatin1(c.group))
                .arg(m_nOwnNode));
        // Both snapshots are taken before the form opens, so a change made by merely opening it
        // would be noticed as well as one made by the save.
        const QStringList groups = Rows(u"SELECT nAnZdrojeSkup, NazAnZdrojeSkup, KodTypuSkup FROM AnZdrojeSkup"_s);
        const QStringList links = Rows(u"SELECT nAnZdrojeSkup FROM MapPodklZdroje"_s);
        auto* form = Open(1);
        ASSERT_TRUE(form) << Boxes().toStdString();
        // The linked group's name is shown even when its kind is 1, and a layer without a group
        // shows an empty text.
        EXPECT_EQ(ZyrGetWindowText(form->GetControl(kNazAnZdrojeSkup)), c.shown);
        TypeAndCommit(*form, kNazMapPodkl, u"Kraj jih"_s);
        ASSERT_TRUE(form->SaveRecord()) << Boxes().toStdString();
        EXPECT_EQ(Rows(u"SELECT NazMapPodkl FROM MapPodkl WHERE nMapPodkl = 1"_s), QStringList{u"Kraj jih"_s});
        // Compares whole rows, so a group that was added, renamed or given another kind would all
        // fail here; the line after it does the same for the link.
        EXPECT_EQ(Rows(u"SELECT nAnZdrojeSkup, NazAnZdrojeSkup, KodTypuSkup FROM AnZdrojeSkup"_s), groups);
        EXPECT_EQ(Rows(u"SELECT nAnZdrojeSkup FROM MapPodklZdroje"_s), links);
    }
}

} // namespace ZYR_UNITY_ID
} // namespace
