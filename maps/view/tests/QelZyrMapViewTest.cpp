/*
 * Gives map tests a product database, a folder of generated map files and map windows built in a
 * fixed order. SetUp writes the files and installs the recorder. Style and Profile insert the rows
 * that name those files and their looks, and Open or OpenAtFirstSize then builds a window over a
 * request. Rows must be in the database before the window that is to read them is opened. The
 * frames are kept in m_frames, while m_pView points at the view opened last, which is the one
 * Layers describes.
 */
#include "maps/view/tests/QelZyrMapViewTest.h"

#include "framework/platform/AppProfile.h"
#include "framework/platform/values/Cp1250.h"
#include "mapengine/testkit/RasterFixtures.h"
#include "mapengine/testkit/ShapeFixtures.h"
#include "mapengine/view/layers/MapObject.h"
#include "mapengine/view/mapwindow/ZyrMapFrame.h"
#include "product/entity/QelParamCreate.h"

#include <QApplication>
#include <QFileInfo>

using namespace Qt::StringLiterals;

void QelZyrMapViewTest::SetUp()
{
    EntityBaseTest::SetUp();
    // A skip or fatal failure in the base only returns from the base, so it has to be checked here
    // or the rest would run without a prepared database.
    if (IsSkipped() || HasFatalFailure())
        return;
    RegisterFixtureDrivers();
    SShapeFixture areas(SHPT_POLYGON);
    // The ring ends on its first point again: three corners, four points.
    areas.Add({{{-760000, -1060000}, {-740000, -1060000}, {-740000, -1040000}, {-760000, -1060000}}},
              Cp1250::Encode(u"Střední"_s).toStdString());
    areas.Write(m_files.filePath(u"kraje"_s));
    SShapeFixture points(SHPT_POINT);
    // The dBase tables hold their texts in Windows-1250, as the map files of the program do.
    points.Add({{{-750000, -1050000}}}, Cp1250::Encode(u"Kolín"_s).toStdString())
        .Add({{{-745000, -1045000}}}, "Nymburk");
    points.Write(m_files.filePath(u"obce"_s));
    // With indices 0 to 3 the first band reaches 120 + 3 * 30 = 210 and the second 160 + 3 * 20 =
    // 220, so the values fit a byte. Four cells of 10000 from -770000 and down from -1030000 span
    // the polygon and both points.
    ASSERT_TRUE(WriteRaster(m_files.filePath(u"podklad.tif"_s), SRasterFixture(4, 4, 3)
                                                                    .Values([](int b, int i, int j) {
                                                                        return b == 1   ? 120 + 30 * i
                                                                               : b == 2 ? 160 + 20 * j
                                                                                        : 200;
                                                                    })
                                                                    .Geo(-770000, 10000, -1030000, -10000)));
    Param().SetCurNode(m_nOwnNode);
    Param().SetZakrGroup(0);
    m_recorder.emplace();
}

void QelZyrMapViewTest::TearDown()
{
    // The windows go while the recorder and the database are still there, then the rest is undone
    // in the reverse order of SetUp. m_pView must not be used after this.
    m_frames.clear();
    m_recorder.reset();
    EntityBaseTest::TearDown();
}

QStringList QelZyrMapViewTest::Opened() const
{
    QStringList opened;
    for (const COpenRecorder::SOpened& open : m_recorder->m_opened)
        opened << u"%1|%2|%3"_s.arg(open.templateId).arg(open.Filter()).arg(open.context.CurNode);
    return opened;
}

void QelZyrMapViewTest::Exec(const QString& sql)
{
    Db().ExecuteSQL(sql);
}

void QelZyrMapViewTest::Style(long key, const QString& columns, const QString& values)
{
    // The comma is put in only with extra columns, so two empty strings still give a valid row.
    // Key 12 with "KodBarvy" and "255" inserts 12, 'G-A-12', the own node and 255. Columns and
    // values must pair up.
    Exec(u"INSERT INTO MapAtrib (nMapAtrib, gMapAtrib, nUzlu%1) VALUES (%2, 'G-A-%2', %3%4)"_s
             .arg(columns.isEmpty() ? QString() : u", "_s + columns)
             .arg(key)
             .arg(m_nOwnNode)
             .arg(values.isEmpty() ? QString() : u", "_s + values));
}

void QelZyrMapViewTest::Profile(long key, const QString& name, const QStringList& files, long kodSourPodkl)
{
    // The identifier is the key padded to three digits, so profile 1 gets '001'.
    Exec(u"INSERT INTO MapPodkl (nMapPodkl, gMapPodkl, KodSourPodkl, NazMapPodkl, IdeMapPodkl, nUzlu) "
         "VALUES (%1, 'G-MP-%1', %2, '%3', '%4', %5)"_s.arg(key)
             .arg(kodSourPodkl)
             .arg(name)
             .arg(key, 3, 10, QLatin1Char('0'))
             .arg(m_nOwnNode));
    for (const QString& file : files) {
        // Empty parts are kept, so an entry needs all six separators. "kraje.shp|10|||11||A" gives
        // order 10, no scale limits, style 11, an empty field name and 'A'.
        const QStringList f = file.split(u'|');
        // These values stand unquoted in the statement, where an empty text would break it.
        const auto orNull = [](const QString& value) { return value.isEmpty() ? u"NULL"_s : value; };
        // The counter runs on across profiles, so files of two profiles in one test never share a
        // key.
        const long nFile = m_nNextFile++;
        Exec(
            u"INSERT INTO MapPodklSoub (nMapPodklSoub, gMapPodklSoub, nMapPodkl, NazSoub, PorSoub, MerOd, MerDo, "
            "nMapAtrib, NazDbfPole, JeZobrazit, nUzlu) VALUES (%1, 'G-S-%1', %2, '%3', %4, %5, %6, %7, '%8', '%9', %10)"_s
                .arg(nFile)
                .arg(key)
                .arg(f[0].startsWith(u'.') ? f[0] : FilePath(f[0]))
                .arg(f[1], orNull(f[2]), orNull(f[3]), orNull(f[4]), f[5], f[6])
                .arg(m_nOwnNode));
    }
}

CQelZyrMapView* QelZyrMapViewTest::Open(const CZyrParamCreate& request, bool positionSaved)
{
    auto& frame = m_frames.emplace_back(std::make_unique<CZyrFrameWnd>());
    frame->setWindowTitle(u"Mapa"_s);
    // Set before the frame is sized and shown.
    if (positionSaved)
        frame->SetPositionKey(u"Mapa"_s, 1);
    // The bars come first, as the shell's map frame makes them before its views.
    EXPECT_TRUE(CZyrMapFrame::Create(*frame));
    CZyrDocument* document = frame->AdoptDocument(std::make_unique<CZyrDocument>(request, 1108));
    m_pView = new CQelZyrMapView;
    frame->AddView(m_pView);
    // The view gets its document before OnInitialUpdate, and here the frame has been resized by
    // then too, unlike in OpenAtFirstSize.
    m_pView->SetDocument(document);
    frame->resize(640, 480);
    m_pView->OnInitialUpdate();
    frame->show();
    // Handles the events that showing has queued, so callers can read the view's state at once.
    QApplication::processEvents();
    return m_pView;
}

CQelZyrMapView* QelZyrMapViewTest::OpenAtFirstSize(const CZyrParamCreate& request)
{
    auto& frame = m_frames.emplace_back(std::make_unique<CZyrFrameWnd>());
    frame->setWindowTitle(u"Mapa"_s);
    EXPECT_TRUE(CZyrMapFrame::Create(*frame));
    CZyrDocument* document = frame->AdoptDocument(std::make_unique<CZyrDocument>(request, 1108));
    m_pView = new CQelZyrMapView;
    frame->AddView(m_pView);
    m_pView->SetDocument(document);
    m_pView->OnInitialUpdate();
    // Pending layout requests are delivered now, so that the size hint taken next counts the bars
    // and the view just added.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    frame->resize(frame->sizeHint());
    frame->show();
    QApplication::processEvents();
    return m_pView;
}

QStringList QelZyrMapViewTest::Layers() const
{
    QStringList layers;
    // Needs a window opened before, as m_pView is null until then.
    for (int index : m_pView->GetDrawingOrder()) {
        const CMapLayerEntry* entry = m_pView->GetEntry(index);
        const QString name =
            entry->GetName().isEmpty() ? QFileInfo(entry->GetLayer()->GetFileName()).fileName() : entry->GetName();
        layers << u"%1 %2..%3"_s.arg(name).arg(entry->m_nScaleFrom).arg(entry->m_nScaleTo);
    }
    return layers;
}
