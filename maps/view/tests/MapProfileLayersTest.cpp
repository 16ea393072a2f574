/*
 * Tests the layer rows of a map profile (background files, data layers and resource layers)
 * through their recordsets and list controls: default order numbers, unique keys, deletion of the
 * attached style, the names shown for codes and the styles given to files of known names. Add(),
 * AddData() and AddResources() set up a recordset and hand it with a filling function to Save(),
 * which returns the new key or 0. Saved rows are read back with plain SQL, so the stored values
 * are checked and not the recordset's fields. In the order and uniqueness tests the cases build on
 * rows saved before them.
 */
#include "framework/platform/db/DbException.h"
#include "framework/platform/values/PseudoNull.h"
#include "framework/ui/testkit/OpenInFrame.h"
#include "mapengine/layers/MapColour.h"
#include "maps/RsMapAtrib.h"
#include "maps/RsMapPodklDat.h"
#include "maps/RsMapPodklSoub.h"
#include "maps/RsMapPodklZdroje.h"
#include "maps/view/profiles/MapPodklDatListCtrl.h"
#include "maps/view/profiles/MapPodklSoubListCtrl.h"
#include "maps/view/profiles/MapPodklZdrojeListCtrl.h"
#include "product/core/QelParam.h"
#include "product/entity/testkit/EntityBaseTestSupport.h"

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// Stands for 'not given' in File and the helper arguments; it is turned into a real NULL, so 0
// stays usable as a value.
constexpr long kNull = kPseudoNullLong;

// Profiles 1 and 2 of the own node, 3 of the other node; the other node's profile 3 holds a file of
// order 500 and a resource layer of order 7, and profile 1 a file of the other node of order 900.
class MapProfileLayersTest : public EntityBaseTest
{
protected:
    void SetUp() override
    {
        EntityBaseTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        Param().SetCurNode(m_nOwnNode);
        // File 92 lies in profile 1 but belongs to the other node: a count that ignored the node
        // would go on from 900 instead of starting at 10. Profile 3 repeats the identifier '001'
        // in the other node.
        for (QString sql : {
                 u"INSERT INTO MapPodkl (nMapPodkl, gMapPodkl, KodSourPodkl, NazMapPodkl, IdeMapPodkl, nUzlu) VALUES "
                 "(1, 'G-MP-1', 0, 'Kraj', '001', #), (2, 'G-MP-2', 0, 'Město', '002', #), "
                 "(3, 'G-MP-3', 0, 'Cizí', '001', @)"_s,
                 u"INSERT INTO MapPodklSoub (nMapPodklSoub, gMapPodklSoub, nMapPodkl, NazSoub, PorSoub, nUzlu) VALUES "
                 "(91, 'G-S-91', 3, 'a.shp', 500, @), (92, 'G-S-92', 1, 'b.shp', 900, @)"_s,
                 u"INSERT INTO MapPodklZdroje (nMapPodklZdroje, gMapPodklZdroje, nMapPodkl, PorPodklZdroje, nUzlu) "
                 "VALUES (93, 'G-Z-93', 3, 7, @)"_s,
             })
            Db().ExecuteSQL(
                sql.replace(u'#', QString::number(m_nOwnNode)).replace(u'@', QString::number(m_nOtherNode)));
    }

    // The defaults describe an ordinary visible file of profile 1, and a case names only what
    // differs. Designated initialisers must follow the order of these members.
    struct File
    {
        long profile = 1;
        QString name = {};
        long merOd = kNull;
        long merDo = kNull;
        long order = kNull;
        QString shown = u"A"_s; // what the user ticks
        QString preset = {};    // the recordset's shown preset
        bool byName = true;
    };
    // Saves a new file; its key, or 0 with the refusal in m_strError.
    long Add(const File& f)
    {
        CRsMapPodklSoub files;
        files.SetDefaultStyleByName(f.byName);
        files.SetShownPreset(f.preset);
        return Save(files, [&] {
            files.m_nMapPodkl = f.profile;
            files.m_strNazSoub = f.name;
            // The value and the null state are set as a pair: 7500 is stored as a bound, kNull as
            // no bound, and 0 remains a bound of its own.
            files.m_nMerOd = f.merOd;
            files.SetFieldNull(&files.m_nMerOd, f.merOd == kNull);
            files.m_nMerDo = f.merDo;
            files.SetFieldNull(&files.m_nMerDo, f.merDo == kNull);
            files.m_nPorSoub = f.order;
            files.SetFieldNull(&files.m_nPorSoub, f.order == kNull);
            files.m_strJeZobrazit = f.shown;
        });
    }
    long AddData(long profile, long type)
    {
        CRsMapPodklDat layers;
        layers.m_pMapAtrib->SetUsed();
        return Save(layers, [&] {
            layers.m_nMapPodkl = profile;
            layers.m_nKodTypuDat = type;
            layers.SetFieldNull(&layers.m_nKodTypuDat, type == kNull);
        });
    }
    long AddResources(long profile, long order = kNull)
    {
        CRsMapPodklZdroje layers;
        layers.m_pMapAtrib->SetUsed();
        return Save(layers, [&] {
            layers.m_nMapPodkl = profile;
            layers.m_nPorPodklZdroje = order;
            layers.SetFieldNull(&layers.m_nPorPodklZdroje, order == kNull);
        });
    }
    // Runs one insert in a fixed order: open, AddNew(), fill, Update(). The fields are filled
    // after AddNew() because they belong to the new row. EXPECT_TRUE is used since a failing
    // ASSERT cannot return from a function that has a result.
    template <typename Rs, typename Fill> long Save(Rs& rows, Fill fill)
    {
        m_strError.clear();
        rows.SetEmptyFilter();
        EXPECT_TRUE(rows.Open());
        rows.AddNew();
        fill();
        // A refusal may come as false or as CDBException; both end in CancelUpdate() and 0, but
        // only the exception leaves a text in m_strError.
        try {
            if (rows.Update())
                return rows.GetKey();
        } catch (const CDBException& e) {
            m_strError = e.m_strError;
        }
        rows.CancelUpdate();
        return 0;
    }
    QString Row(const QString& sql, long key) { return Rows(sql.arg(key)).value(0); }
    // The style columns that the built-in styles set, of the style row of a layer row.
    QString Style(const QString& table, long key)
    {
        // The table name serves twice, as the table and, with 'n' before it, as its key column:
        // MapPodklDat gives t.nMapPodklDat. The column order here fixes the order of values in the
        // expected style texts; a layer without a style row gives an empty text.
        return Row(u"SELECT a.KodBarvy, a.KodBarvyHranice, a.StylPlochy, a.JeNadpis, a.JeNadpisUniq, a.FontFaceName, "
                   "a.FontSize, a.FontWeight, a.FontItalic, a.FontUnderline, a.FontKodBarvy, a.RozmerBodu, a.StylBodu, "
                   "a.RozmerCary, a.RozmerPozice, a.RozmerCaryPozice, a.KodBarvyPozice, a.KodBarvyHranicePozice "
                   "FROM MapAtrib a, "_s +
                       table + u" t WHERE a.nMapAtrib = t.nMapAtrib AND t.n"_s + table + u" = %1"_s,
                   key);
    }

    QString m_strError;
};

QString Rgb(int r, int g, int b)
{
    return QString::number(MapRgb(r, g, b));
}

// Orders count per node and profile: another node's rows and another profile's do not move them, a
// typed order stays; resource layers count by one.
TEST_P(MapProfileLayersTest, OrdersCountWithinTheNodeAndProfile)
{
    struct Case
    {
        File file;
        QString order;
    };
    // In profile 1 the orders go 10, 20, then the typed 15; the next default is 30, ten above the
    // highest order and not 25 from the last row. The cases must therefore run in this sequence.
    const Case cases[] = {
        {{.profile = 1, .name = u"x1.shp"_s}, u"10"_s}, {{.profile = 1, .name = u"x2.shp"_s}, u"20"_s},
        {{.profile = 2, .name = u"x1.shp"_s}, u"10"_s}, {{.profile = 1, .name = u"x3.shp"_s, .order = 15}, u"15"_s},
        {{.profile = 1, .name = u"x4.shp"_s}, u"30"_s},
    };
    for (const Case& c : cases) {
        const long key = Add(c.file);
        ASSERT_GT(key, 0) << m_strError.toStdString();
        EXPECT_EQ(Row(u"SELECT PorSoub FROM MapPodklSoub WHERE nMapPodklSoub = %1"_s, key), c.order)
            << c.file.name.toStdString() << " of profile " << c.file.profile;
    }
    // Resource orders step by one and start again in profile 2, which gives 1, 2 and 1 for these
    // three rows.
    const long first = AddResources(1);
    const long second = AddResources(1);
    const long other = AddResources(2);
    EXPECT_EQ(Rows(u"SELECT nMapPodklZdroje, PorPodklZdroje FROM MapPodklZdroje WHERE nUzlu = %1 "
                   "ORDER BY nMapPodklZdroje"_s.arg(m_nOwnNode)),
              (QStringList{u"%1|1"_s.arg(first), u"%1|2"_s.arg(second), u"%1|1"_s.arg(other)}));
    // The defaults of a new resource layer.
    EXPECT_EQ(Row(u"SELECT KodZobrazeni, JeZobrazitSkup, JeZobrazitPosl, KodHistBody FROM MapPodklZdroje "
                  "WHERE nMapPodklZdroje = %1"_s,
                  first),
              u"1|A|A|0"_s);
}

// The unique keys: a file by its name in any case and its scale range, a data type by its code (0 is
// a type), a resource layer by its order; all within the node and profile.
TEST_P(MapProfileLayersTest, LayerRowsAreUniqueWithinTheirProfile)
{
    // The row that the first cases collide with. Its MerOd is NULL, so the duplicate check has to
    // treat two NULL bounds as equal.
    ASSERT_GT(Add({.name = u"silnice.shp"_s, .merDo = 7500}), 0) << m_strError.toStdString();
    struct Case
    {
        const char* what;
        std::function<long()> add;
        bool saved;
    };
    // The calls are stored as functions and run in the loop, because later ones need the rows of
    // earlier ones: 'the data type twice' is refused only after type 0 was saved. The AddData()
    // with kNull shows that a missing type is not taken for type 0. Order 7 is held by the seeded
    // row 93 of the other node and is free here.
    const Case cases[] = {
        {"the same file and range", [&] { return Add({.name = u"silnice.shp"_s, .merDo = 7500}); }, false},
        {"the name in another case", [&] { return Add({.name = u"SILNICE.shp"_s, .merDo = 7500}); }, false},
        {"another range", [&] { return Add({.name = u"silnice.shp"_s, .merOd = 7500, .merDo = 50000}); }, true},
        {"another profile", [&] { return Add({.profile = 2, .name = u"silnice.shp"_s, .merOd = 0, .merDo = 7500}); },
         true},
        {"a data type", [&] { return AddData(1, 0); }, true},
        {"the data type twice", [&] { return AddData(1, 0); }, false},
        {"no data type beside type 0", [&] { return AddData(1, kNull); }, true},
        {"the data type in another profile", [&] { return AddData(2, 0); }, true},
        {"a resource order", [&] { return AddResources(1, 4); }, true},
        {"the resource order twice", [&] { return AddResources(1, 4); }, false},
        {"the other node's order", [&] { return AddResources(1, 7); }, true},
    };
    for (const Case& c : cases) {
        const long key = c.add();
        EXPECT_EQ(key > 0, c.saved) << c.what << ": " << m_strError.toStdString();
        if (!c.saved) {
            // The text is checked too, so a refusal for some other reason does not pass for a
            // duplicate.
            EXPECT_TRUE(m_strError.contains(u"duplicitní"_s)) << c.what << ": " << m_strError.toStdString();
        }
    }
}

// Each layer row deletes its own style row, and none of another row.
TEST_P(MapProfileLayersTest, ADeletedLayerTakesItsStyle)
{
    const long file = Add({.name = u"a.shp"_s});
    const long data = AddData(1, 2);
    const long resources = AddResources(1);
    const long kept = AddData(1, 3);
    ASSERT_TRUE(file && data && resources && kept) << m_strError.toStdString();
    const QString keptStyle = Row(u"SELECT nMapAtrib FROM MapPodklDat WHERE nMapPodklDat = %1"_s, kept);
    // Delete() works on the current row, hence the check that the key filter found one. A failed
    // ASSERT leaves this function alone, and the test goes on.
    const auto remove = [](CZyrRecordset& rows, long key) {
        rows.InitForDelete();
        rows.SetKeyFilter(key);
        ASSERT_TRUE(rows.Open());
        ASSERT_FALSE(rows.IsEOF());
        rows.Delete();
        rows.Close();
    };
    CRsMapPodklSoub files;
    remove(files, file);
    CRsMapPodklDat layers;
    remove(layers, data);
    CRsMapPodklZdroje groups;
    remove(groups, resources);
    // SetUp() writes no style rows, so the four layers account for the whole table: three styles
    // go, one stays.
    EXPECT_EQ(Rows(u"SELECT nMapAtrib FROM MapAtrib"_s), QStringList{keptStyle});
    EXPECT_EQ(files.GetDeleteQuestion(), u"Přejete si opravdu definici podkladového souboru odstranit ?"_s);
    EXPECT_EQ(layers.GetDeleteErrorText(),
              u"Došlo k chybě při pokusu o smazání definice zobrazení dat v podkladové vrstvě !\n\n"_s);
    EXPECT_EQ(groups.GetDeleteQuestion(), u"Přejete si opravdu skupinu zdrojů v mapovém profilu odstranit ?"_s);
}

// The lists show the names of their codes; a code outside its list shows nothing.
TEST_P(MapProfileLayersTest, TheListsNameTheirCodes)
{
    Db().ExecuteSQL(u"INSERT INTO AnZdrojeSkup (nAnZdrojeSkup, gAnZdrojeSkup, NazAnZdrojeSkup, KodTypuSkup, nUzlu) "
                    "VALUES (5, 'G-ZS-5', 'Hasiči', 4, %1)"_s.arg(m_nOwnNode));
    // Written by SQL with codes the list does and does not know: 77 gets an empty cell, while 255
    // has a name although it lies far from the others.
    Db().ExecuteSQL(u"INSERT INTO MapPodklDat (nMapPodklDat, gMapPodklDat, nMapPodkl, KodTypuDat, PorDat, nUzlu) "
                    "VALUES (1, 'G-D-1', 2, 2, 1, #), (2, 'G-D-2', 2, 77, 2, #), (3, 'G-D-3', 2, 255, 3, #)"_s.replace(
                        u'#', QString::number(m_nOwnNode)));
    Db().ExecuteSQL(u"INSERT INTO MapPodklZdroje (nMapPodklZdroje, gMapPodklZdroje, nMapPodkl, nAnZdrojeSkup, "
                    "PorPodklZdroje, KodZobrazeni, KodHistBody, nUzlu) VALUES (1, 'G-Z-1', 2, 5, 1, 2, 1, #), "
                    "(2, 'G-Z-2', 2, 5, 2, 9, 6, #)"_s.replace(u'#', QString::number(m_nOwnNode)));
    const auto cells = [](CZyrListView* list, const QString& column) {
        QStringList texts;
        const int at = int(list->GetColumnNames().indexOf(column));
        EXPECT_GE(at, 0) << column.toStdString();
        for (int row = 0; row < list->GetRowCount(); ++row)
            texts << list->GetCellText(row, at);
        return texts;
    };
    auto* data = OpenInFrame<CRsMapPodklDat>(m_frames, new CMapPodklDatListCtrl, 0, u"MapPodklDat.nMapPodkl = 2"_s);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(cells(data, u"varNazKodTypuDat"_s), (QStringList{u"Sklady"_s, QString(), u"Zákres"_s}));
    auto* groups =
        OpenInFrame<CRsMapPodklZdroje>(m_frames, new CMapPodklZdrojeListCtrl, 0, u"MapPodklZdroje.nMapPodkl = 2"_s);
    ASSERT_NE(groups, nullptr);
    EXPECT_EQ(cells(groups, u"NazAnZdrojeSkup"_s), (QStringList{u"Hasiči"_s, u"Hasiči"_s}));
    EXPECT_EQ(cells(groups, u"varNazZobrazeni"_s), (QStringList{u"Trasy podle datumu"_s, QString()}));
    // In the second row codes 9 and 6 have no name, yet its group is still shown: an unknown code
    // empties its own cell and not the row.
    EXPECT_EQ(cells(groups, u"varNazHistBody"_s), (QStringList{u"Každý  2."_s, QString()}));
    // b.shp is saved first and gets order 10, a.shp gets 20; shown as b, a, the rows are sorted by
    // order and not by name.
    ASSERT_GT(Add({.profile = 2, .name = u"b.shp"_s}), 0);
    ASSERT_GT(Add({.profile = 2, .name = u"a.shp"_s}), 0);
    auto* files = OpenInFrame<CRsMapPodklSoub>(m_frames, new CMapPodklSoubListCtrl, 0, u"MapPodklSoub.nMapPodkl = 2"_s);
    ASSERT_NE(files, nullptr);
    EXPECT_EQ(cells(files, u"NazSoub"_s), (QStringList{u"b.shp"_s, u"a.shp"_s})) << "by order";
    if (const QString folder = qEnvironmentVariable("QELZYR_GRAB_DIR"); !folder.isEmpty()) {
        files->window()->grab().save(folder + u"/MapPodklSoubList.png"_s);
        groups->window()->grab().save(folder + u"/MapPodklZdrojeList.png"_s);
        data->window()->grab().save(folder + u"/MapPodklDatList.png"_s);
    }
}

// A new file of a known name gets the label field, visibility and style of its row, variants by
// its MerDo or typed order; other names, a copy and an edited row keep what they have.
TEST_P(MapProfileLayersTest, NewFilesOfKnownNamesTakeTheirBuiltInStyle)
{
    const QString black = Rgb(0, 0, 0);
    // The values follow the columns selected in Style(), so 8 is FontSize, 400 is FontWeight, 5 is
    // RozmerBodu, and the last two are KodBarvyPozice and KodBarvyHranicePozice. A change of the
    // columns there has to be made in this text and in the cases below.
    const QString plain =
        black + u"|0|1|A|A|Times New Roman|8|400|0|0|"_s + black + u"|5|0|1|15|1|"_s + Rgb(255, 140, 0) + u'|' + black;
    struct Case
    {
        File file;
        QString row;   // NazDbfPole|JeZobrazit
        QString style; // empty: the plain style of a new row
    };
    // A file is recognised by its name without the folders: the path form and stat.SHP take the
    // built-in style, Stat.shp does not, so the case of the extension is ignored and that of the
    // name counts. MerDo picks the variant: silnice_mistni.shp gets the label field 'name' and
    // grey 220 at 7500, but no field and grey 211 at 50000. The preset 'A' overrides the built-in
    // 'N', and byName = false leaves the plain style even for stat.shp.
    const Case cases[] = {
        {{.name = u".\\MAPY\\SJTSK\\stat.shp"_s},
         u"<NULL>|N"_s,
         Rgb(255, 255, 240) + u'|' + Rgb(169, 169, 169) + u"|0|A|N|Trebuchet MS|16|700|1|1|"_s + Rgb(0, 0, 128) +
             u"|5|0|9|15|1|"_s + Rgb(255, 140, 0) + u'|' + black},
        {{.name = u"stat.SHP"_s, .preset = u"A"_s},
         u"<NULL>|A"_s,
         Rgb(255, 255, 240) + u'|' + Rgb(169, 169, 169) + u"|0|A|N|Trebuchet MS|16|700|1|1|"_s + Rgb(0, 0, 128) +
             u"|5|0|9|15|1|"_s + Rgb(255, 140, 0) + u'|' + black},
        {{.name = u"Stat.shp"_s}, u"<NULL>|A"_s, plain},
        {{.name = u"stat.shp"_s, .merDo = 1, .byName = false}, u"<NULL>|A"_s, plain},
        {{.name = u"silnice_mistni.shp"_s, .merDo = 7500},
         u"name|N"_s,
         Rgb(220, 220, 220) + u'|' + Rgb(128, 128, 128) + u"|0|A|A|Trebuchet MS|8|400|0|0|"_s + black +
             u"|5|0|4|15|1|"_s + Rgb(255, 140, 0) + u'|' + black},
        {{.name = u"silnice_mistni.shp"_s, .merDo = 50000},
         u"<NULL>|N"_s,
         Rgb(211, 211, 211) + u'|' + Rgb(128, 128, 128) + u"|0|A|A|Trebuchet MS|8|400|0|0|"_s + black +
             u"|5|0|4|15|1|"_s + Rgb(255, 140, 0) + u'|' + black},
        {{.name = u"obce_mesta.shp"_s, .merDo = 250000},
         u"name|N"_s,
         Rgb(105, 105, 105) + u'|' + black + u"|1|A|N|Trebuchet MS|14|700|0|0|"_s + Rgb(25, 25, 112) +
             u"|11|0|1|15|1|"_s + Rgb(255, 140, 0) + u'|' + black},
        {{.name = u"obce_mesta.shp"_s, .merDo = 100000},
         u"name|N"_s,
         Rgb(105, 105, 105) + u'|' + black + u"|1|A|N|Trebuchet MS|7|700|0|0|"_s + black + u"|5|0|1|15|1|"_s +
             Rgb(255, 140, 0) + u'|' + black},
        {{.name = u"okresni_mesta.shp"_s, .order = 33},
         u"Label|N"_s,
         Rgb(105, 105, 105) + u'|' + black + u"|1|A|N|Trebuchet MS|14|700|0|0|"_s + black + u"|7|0|1|15|1|"_s +
             Rgb(255, 140, 0) + u'|' + black},
        // Without an order of its own the file is numbered after the style has been chosen.
        {{.profile = 2, .name = u"okresni_mesta.shp"_s},
         u"Label|N"_s,
         Rgb(105, 105, 105) + u'|' + black + u"|1|A|N|Trebuchet MS|12|700|0|0|"_s + black + u"|5|0|1|15|1|"_s +
             Rgb(255, 140, 0) + u'|' + black},
        {{.name = u"dalnice.shp"_s},
         u"<NULL>|N"_s,
         Rgb(50, 205, 50) + u'|' + Rgb(255, 0, 0) + u"|0|A|A|Trebuchet MS|8|700|0|0|"_s + Rgb(128, 0, 0) +
             u"|5|0|9|15|1|"_s + Rgb(255, 140, 0) + u'|' + black},
    };
    long lowerBound = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file.name.toStdString() + " MerDo " + std::to_string(c.file.merDo));
        // A name differing in case only is the same file: each case has a range of its own.
        File file = c.file;
        file.merOd = ++lowerBound;
        const long key = Add(file);
        ASSERT_GT(key, 0) << m_strError.toStdString();
        EXPECT_EQ(Row(u"SELECT NazDbfPole, JeZobrazit FROM MapPodklSoub WHERE nMapPodklSoub = %1"_s, key), c.row);
        EXPECT_EQ(Style(u"MapPodklSoub"_s, key), c.style);
    }

    // An edited known file keeps what the user sets.
    const long edited = Add({.profile = 2, .name = u"kraje.shp"_s});
    // The file was saved with its built-in style and is now opened afresh. The choice of style by
    // name must not act again on an edited row, or the three values set here would be lost.
    CRsMapPodklSoub files;
    files.SetKeyFilter(edited);
    ASSERT_TRUE(files.Open());
    files.Edit();
    files.m_strJeZobrazit = u"A"_s;
    files.m_strNazDbfPole = u"NAZ"_s;
    files.m_pMapAtrib->m_nFontSize = 30;
    ASSERT_TRUE(files.Update());
    files.Close();
    EXPECT_EQ(Row(u"SELECT NazDbfPole, JeZobrazit FROM MapPodklSoub WHERE nMapPodklSoub = %1"_s, edited), u"NAZ|A"_s);
    // The face is still that of the built-in style while the size is the user's 30, so the edit
    // changed one value and left the rest of the style alone.
    EXPECT_TRUE(Style(u"MapPodklSoub"_s, edited).contains(u"|Trebuchet MS|30|"_s)) << "the row's style stays";

    // Data and resource layers get their fixed styles.
    EXPECT_EQ(Style(u"MapPodklDat"_s, AddData(1, 1)), plain);
    EXPECT_EQ(Style(u"MapPodklZdroje"_s, AddResources(1)),
              Rgb(255, 255, 0) + u'|' + Rgb(255, 165, 0) + u"|0|A|A|Arial|16|700|0|0|"_s + Rgb(220, 20, 60) +
                  u"|11|0|1|21|1|"_s + Rgb(255, 255, 0) + u'|' + Rgb(220, 20, 60));
}

ZYR_INSTANTIATE_DATABASE_TESTS(MapProfileLayersTest);

} // namespace ZYR_UNITY_ID
} // namespace
