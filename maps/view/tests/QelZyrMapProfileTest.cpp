#include "framework/platform/AppProfile.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "mapengine/layers/MapColour.h"
#include "mapengine/view/layers/MapShp.h"
#include "maps/MapFilePaths.h"
#include "maps/view/tests/QelZyrMapViewTest.h"
#include "product/entity/QelParamCreate.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

class QelZyrMapProfileTest : public QelZyrMapViewTest
{
protected:
    CQelZyrMapView* OpenOn(long profile, bool positionSaved = false)
    {
        CQelParamCreate request;
        request.m_nMapProfile = profile;
        return Open(request, positionSaved);
    }
    CMapShp* ShapeLayer(int position) const
    {
        return dynamic_cast<CMapShp*>(m_pView->GetEntry(m_pView->GetDrawingOrder()[size_t(position)])->GetLayer());
    }
    void SetDefaultProfileValue(const QString& value)
    {
        Exec(u"DELETE FROM ZyrSys WHERE nZyrSys = 100005"_s);
        Exec(u"INSERT INTO ZyrSys (nZyrSys, nTypuZyrSys, NazZyrSys, HodnZyrSys) VALUES (100005, 0, "
             "'Implicitní mapový profil', '%1')"_s.arg(value));
    }
};

// The files come in their order with their scale ranges (area layers under points), a hidden file
// stays out, each shapefile takes its style, and the title names the profile.
TEST_P(QelZyrMapProfileTest, TheProfileFilesBecomeLayersWithTheirScalesAndStyles)
{
    Style(11, u"KodBarvy, KodBarvyHranice, StylPlochy, StylUseku, RozmerCary"_s,
          u"%1, %2, 3, 1, 3"_s.arg(MapRgb(10, 20, 30)).arg(MapRgb(200, 0, 0)));
    Style(12, u"KodBarvy, KodBarvyHranice, RozmerBodu, JeNadpis, JeNadpisUniq, FontSize"_s,
          u"%1, %2, 7, 'A', 'N', 12"_s.arg(MapRgb(0, 255, 0)).arg(MapRgb(0, 0, 255)));
    Style(13, QString(), QString());
    Profile(1, u"Krajský profil"_s,
            {u"podklad.tif|10||500000|13||A"_s, u"kraje.shp|20|||11||A"_s, u"obce.shp|30|1000|2000000|12|NAZEV|A"_s,
             u"obce.shp|40|2000||12||N"_s});
    OpenOn(1);

    EXPECT_EQ(Layers(), (QStringList{u"podklad.tif -1..500000"_s, u"kraje.shp -1..-1"_s, u"obce.shp 1000..2000000"_s}));
    EXPECT_EQ(m_frames.back()->windowTitle(), u"Krajský profil - Mapa"_s);
    EXPECT_EQ(m_pView->GetProfile(), 1);
    ASSERT_EQ(m_pView->GetDrawingOrder().size(), 3u);

    const CMapShp* areas = ShapeLayer(1);
    ASSERT_TRUE(areas);
    EXPECT_EQ(areas->m_style.m_main, (SMapRgb{10, 20, 30}));
    EXPECT_EQ(areas->m_style.m_outline, (SMapRgb{200, 0, 0})) << "an area's border in the border colour";
    EXPECT_EQ(areas->m_style.m_nFlags, CMapStyle::kDraw | CMapStyle::kFill | CMapStyle::kOutline);
    EXPECT_EQ(areas->m_style.m_nFillKind, 1);
    EXPECT_EQ(areas->m_style.m_nDashKind, 2);
    EXPECT_EQ(areas->m_style.m_fLineWidth, 3.0f);

    const CMapShp* points = ShapeLayer(2);
    ASSERT_TRUE(points);
    EXPECT_EQ(points->m_style.m_nFlags, 11) << "base-file points are filled";
    EXPECT_EQ(points->m_style.m_point, (SMapRgb{0, 0, 255}));
    EXPECT_EQ(points->m_style.m_outline, (SMapRgb{0, 255, 0})) << "points draw their line in the main colour";
    EXPECT_EQ(points->m_style.m_fPointSize, 7.0f);
    EXPECT_EQ(points->m_nFontSize, 12);
    EXPECT_EQ(points->GetLabel(1).text, QByteArray("Nymburk"));
    EXPECT_TRUE(m_boxes.m_texts.isEmpty()) << m_boxes.m_texts.join(u'|').toStdString();
    if (const QString folder = qEnvironmentVariable("QELZYR_GRAB_DIR"); !folder.isEmpty()) {
        // The status panes take the width of the texts the paint gave them.
        m_frames.back()->grab();
        QApplication::processEvents();
        m_frames.back()->grab().save(folder + u"/1108.png"_s);
    }
}

// The open parameters win over the installation's default, which wins over the user's last profile
// (kept only by a frame that keeps its position), which wins over the own node's default profile; a
// default value naming no profile is passed over, and a profile without files gives way to the default.
TEST_P(QelZyrMapProfileTest, TheProfileComesFromTheFirstSourceThatNamesOne)
{
    Style(11, QString(), QString());
    Profile(1, u"První"_s, {u"kraje.shp|10|||11||A"_s});
    Profile(2, u"Druhý"_s, {u"obce.shp|10|||11||A"_s});
    Profile(3, u"Třetí"_s, {u"podklad.tif|10|||11||A"_s});
    Profile(4, u"_Implicitní podkladová vrstva"_s, {u"kraje.shp|10|||11||A"_s});
    Profile(5, u"Prázdný"_s, {});
    struct SCase
    {
        long request;
        QString defaultValue;
        int stored;
        bool positionSaved;
        long expected;
        QString title;
    };
    const SCase cases[] = {
        {.request = 1, .defaultValue = u"2"_s, .stored = 3, .positionSaved = true, .expected = 1, .title = u"První"_s},
        {.request = 0, .defaultValue = u"2"_s, .stored = 3, .positionSaved = true, .expected = 2, .title = u"Druhý"_s},
        {.request = 0, .defaultValue = u"99"_s, .stored = 3, .positionSaved = true, .expected = 3, .title = u"Třetí"_s},
        {.request = 0,
         .defaultValue = QString(),
         .stored = 3,
         .positionSaved = false,
         .expected = 4,
         .title = u"_Implicitní podkladová vrstva"_s},
        {.request = 5,
         .defaultValue = u"2"_s,
         .stored = 3,
         .positionSaved = true,
         .expected = 4,
         .title = u"_Implicitní podkladová vrstva"_s},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(
            u"request %1, default '%2', stored %3"_s.arg(c.request).arg(c.defaultValue).arg(c.stored).toStdString());
        SetDefaultProfileValue(c.defaultValue);
        WriteProfileInt(CQelZyrMapDoc::kSection, CQelZyrMapView::kProfileEntry, c.stored);
        OpenOn(c.request, c.positionSaved);
        EXPECT_EQ(m_pView->GetProfile(), c.expected);
        EXPECT_EQ(m_frames.back()->windowTitle(), c.title + u" - Mapa"_s);
        EXPECT_EQ(m_pView->GetDrawingOrder().size(), 1u);
        EXPECT_TRUE(m_boxes.m_texts.isEmpty()) << m_boxes.m_texts.join(u'|').toStdString();
    }
    // The window that keeps its position stores its profile when it closes.
    m_frames.back()->close();
    EXPECT_EQ(GetProfileInt(CQelZyrMapDoc::kSection, CQelZyrMapView::kProfileEntry, 0), 4);
}

// Without any profile the window says so twice (the choice, then the load) and stays empty; a file
// that is there but cannot be read leaves no profile and an empty map with the file's message.
TEST_P(QelZyrMapProfileTest, AMissingProfileOrFileLeavesAnEmptyMapWithItsMessage)
{
    SetDefaultProfileValue(QString());
    OpenOn(0);
    EXPECT_EQ(m_boxes.m_texts.value(0), u"V databázi nebyl nalezen implicitní mapový profil !"_s);
    EXPECT_TRUE(m_boxes.m_texts.value(1).endsWith(u"V databázi nebyl nalezen implicitní mapový profil!"_s))
        << m_boxes.m_texts.join(u'|').toStdString();
    EXPECT_TRUE(m_pView->GetDrawingOrder().empty());

    m_boxes.m_texts.clear();
    for (const char* extension : {"shp", "shx", "dbf"}) {
        QFile damaged(FilePath(u"vadny."_s + QLatin1String(extension)));
        ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
        damaged.write("not a map file");
    }
    Style(11, QString(), QString());
    Profile(7, u"Chybný"_s, {u"kraje.shp|10|||11||A"_s, u"vadny.shp|20|||11||A"_s});
    OpenOn(7);
    ASSERT_EQ(m_boxes.m_texts.size(), 1) << m_boxes.m_texts.join(u'|').toStdString();
    EXPECT_TRUE(m_boxes.m_texts[0].contains(FilePath(u"vadny."_s))) << m_boxes.m_texts[0].toStdString();
    EXPECT_TRUE(m_pView->GetDrawingOrder().empty());
    EXPECT_EQ(m_pView->GetProfile(), 0);
}

// Map data that the installation has not got yet (the shapefile, or one of its index and table) leave their layers
// out: the window shows the rest and names every missing file in one notice, which a refresh missing the same files
// does not repeat.
TEST_P(QelZyrMapProfileTest, BaseFilesNotThereAreLeftOutAndNamedInOneNotice)
{
    QFile::remove(FilePath(u"obce.dbf"_s));
    Style(11, QString(), QString());
    Profile(
        7, u"Nový"_s,
        {u"chybi.shp|10|||11||A"_s, u"kraje.shp|20|||11||A"_s, u"obce.shp|30|||11||A"_s, u"chybi.tif|40|||11||A"_s});
    OpenOn(7);
    ASSERT_EQ(m_boxes.m_texts.size(), 1) << m_boxes.m_texts.join(u'|').toStdString();
    // The box names the folder, its details every file.
    EXPECT_EQ(m_boxes.m_texts[0], u"Soubory mapových podkladů nebyly nalezeny, mapa je zobrazena bez nich. Chybějící "
                                  "soubory patří do složky:\n"_s +
                                      QFileInfo(FilePath(u"kraje.shp"_s)).absolutePath());
    EXPECT_EQ(m_boxes.m_details.value(0),
              QStringList({FilePath(u"chybi.shp"_s), FilePath(u"chybi.shx"_s), FilePath(u"chybi.dbf"_s),
                           FilePath(u"obce.dbf"_s), FilePath(u"chybi.tif"_s)})
                  .join(u'\n'));
    EXPECT_EQ(Layers(), QStringList{u"kraje.shp -1..-1"_s});
    EXPECT_EQ(m_pView->GetProfile(), 7);
    EXPECT_TRUE(m_frames.back()->isVisible());

    m_boxes.m_texts.clear();
    m_pView->RefreshMap();
    EXPECT_TRUE(m_boxes.m_texts.isEmpty()) << m_boxes.m_texts.join(u'|').toStdString();
    EXPECT_EQ(Layers().size(), 1);
}

// A refresh keeps the user's zoom while the map's frame of reference stays; a profile of another
// coordinate kind named by the context starts from its full extent.
TEST_P(QelZyrMapProfileTest, ARefreshKeepsTheZoomUnlessTheCoordinateKindChanges)
{
    Style(11, QString(), QString());
    Profile(1, u"Krajský profil"_s, {u"podklad.tif|10|||11||A"_s, u"kraje.shp|20|||11||A"_s});
    Profile(2, u"Stupně"_s, {u"kraje.shp|10|||11||A"_s}, 1);
    OpenOn(1);
    m_pView->ZoomTo(50000);
    const MapRect zoomed = m_pView->GetExtent();
    m_pView->OnCommand(kCmdReload, 0);
    EXPECT_EQ(m_pView->GetScale(), 50000);
    EXPECT_EQ(m_pView->GetExtent().XMin, zoomed.XMin);

    Param().SetZakrGroup(2);
    m_pView->OnCommand(kCmdRefresh, 0);
    EXPECT_EQ(m_pView->GetProfile(), 2);
    EXPECT_EQ(Param().GetZakrGroup(), 0) << "the context's profile is taken once";
    EXPECT_EQ(m_pView->m_nCoordinateSystem, CZyrMapView::kDegrees);
    EXPECT_NE(m_pView->GetScale(), 50000);
    EXPECT_EQ(m_frames.back()->windowTitle(), u"Stupně - Mapa"_s);
    EXPECT_TRUE(m_boxes.m_texts.isEmpty()) << m_boxes.m_texts.join(u'|').toStdString();
}

// A stored name in its Windows form: ".\" at its start is the program folder, and the
// backslashes are slashes.
TEST(QelZyrMapPathTest, StoredNamesBecomePathsOfThisMachine)
{
    const struct
    {
        const char16_t* stored;
        const char16_t* path;
    } cases[] = {
        {u".\\MAPY\\SJTSK\\Kraje.shp", u"/opt/qel/MAPY/SJTSK/Kraje.shp"},
        {u"..\\mapy\\obce.shp", u"../mapy/obce.shp"},
        {u"/data/podklad.tif", u"/data/podklad.tif"},
        {u".", u"."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MapLocalPath(QString::fromUtf16(c.stored), u"/opt/qel/"_s), QString::fromUtf16(c.path));
}

ZYR_INSTANTIATE_DATABASE_TESTS(QelZyrMapProfileTest);

} // namespace ZYR_UNITY_ID
} // namespace
