// Shapefile layers of growing size: loading into the shared data (first and second time),
// building labels, drawing into a 1920 × 1080 picture at full extent and at 1:25,000, and
// 1,000 fixed clicks of the query tool, for 1, 2, 4 and 8 workers; each size and worker count in
// a process of its own so that its peak memory is its own, five rounds of the worker counts in turn.
// The redraw of a loaded layer at full extent with 8 workers is set against 1 worker, the medians and
// min–median–max of the rounds' own pairs. With gdal_rasterize on the path, a point layer is burnt by
// it into a 1920 × 1080 raster (the whole command: its start, reading the shapefile, burning,
// writing the raster) against a process of the program doing the same on one worker, as
// gdal_rasterize burns on one thread (its start, loading the shapefile, drawing the full extent into
// a picture; the bench started again as a command of its own), the two in turn, five rounds of each.
#include "BenchChild.h"
#include "BenchLoad.h"
#include "mapengine/shapefiles/MapShpDataCache.h"
#include "mapengine/shapefiles/ShapeJobs.h"
#include "mapengine/testkit/ShapeFixtures.h"
#include "mapengine/view/layers/MapLayerEntry.h"
#include "mapengine/view/layers/MapShp.h"
#include "mapengine/view/mapwindow/ZyrMapView.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

double PeakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;
}

// Points or squares of 40 m spread over 100 × 60 km of the S-JTSK map form.
void WriteLayer(const QString& base, bool areas, int count)
{
    const QByteArray path = base.toLocal8Bit();
    SHPHandle shp = SHPCreate(path.constData(), areas ? SHPT_POLYGON : SHPT_POINT);
    DBFHandle dbf = DBFCreate(path.constData());
    DBFAddField(dbf, "NAZEV", FTString, 16, 0);
    std::mt19937 random(42);
    std::uniform_real_distribution<double> x(-800000, -700000);
    std::uniform_real_distribution<double> y(-1100000, -1040000);
    for (int i = 0; i < count; ++i) {
        const double cx = x(random);
        const double cy = y(random);
        SHPObject* object = nullptr;
        if (areas) {
            const double xs[] = {cx, cx, cx + 40, cx + 40, cx};
            const double ys[] = {cy, cy + 40, cy + 40, cy, cy};
            const int start = 0;
            object = SHPCreateObject(SHPT_POLYGON, -1, 1, &start, nullptr, 5, xs, ys, nullptr, nullptr);
        } else {
            object = SHPCreateSimpleObject(SHPT_POINT, 1, &cx, &cy, nullptr);
        }
        SHPWriteObject(shp, -1, object);
        SHPDestroyObject(object);
        DBFWriteStringAttribute(dbf, i, 0, ("Obec " + std::to_string(i % 5000)).c_str());
    }
    SHPClose(shp);
    DBFClose(dbf);
}

double DrawSeconds(CZyrMapView& view, QImage& picture)
{
    picture.fill(Qt::white);
    QPainter painter(&picture);
    const auto start = Clock::now();
    view.DrawLayers(painter, picture.rect());
    return Seconds(start);
}

// Runs the body in a child process and waits for it.
template <class TBody> void InProcess(const TBody& body)
{
    std::fflush(stdout);
    const pid_t child = fork();
    if (child == 0) {
        body();
        std::fflush(stdout);
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
}

// The program's window as a process of the bench shows it: Qt, the shape data, a map view of the picture's size.
class CMapProcess
{
public:
    explicit CMapProcess(int workers)
    {
        SetShapeJobProcessors(workers);
        m_view.setAttribute(Qt::WA_DontShowOnScreen);
        m_view.resize(1920, 1080);
        m_view.show();
        QApplication::processEvents();
    }

private:
    int m_argc = 1;
    char m_name[14] = "zyr_bench_map";
    char* m_argv[2] = {m_name, nullptr};
    QApplication m_application{m_argc, m_argv};

public:
    CMapShpDataCache m_cache;
    CZyrMapView m_view;
};

// Returns the full extent's drawing time.
double RunWorkers(const QString& path, bool areas, int count, int workers)
{
    CMapProcess process(workers);
    CMapShpDataCache& cache = process.m_cache;
    CZyrMapView& view = process.m_view;
    auto start = Clock::now();
    view.AddLayer(std::make_unique<CMapShp>(path, cache.GetData(path)), 1, -1, -1);
    const double firstLoad = Seconds(start);
    start = Clock::now();
    const int second = view.AddLayer(std::make_unique<CMapShp>(path, cache.GetData(path)), 1, -1, -1);
    const double secondLoad = Seconds(start);
    view.RemoveLayer(second);
    auto& layer = static_cast<CMapShp&>(*view.GetEntry(0)->GetLayer());
    start = Clock::now();
    layer.BuildLabels("NAZEV", false);
    const double labels = Seconds(start);
    // Only the shapes are timed: the labels of a million points would be the label drawing's.
    layer.m_nLabelsShown = 0;
    view.ZoomToExtent(view.GetFullExtent(), false);
    QImage picture(1920, 1080, QImage::Format_RGB32);
    const double full = DrawSeconds(view, picture);
    view.ZoomTo(25000, MapPoint{-750000, -1070000});
    const double detail = DrawSeconds(view, picture);
    std::mt19937 random(7);
    std::uniform_int_distribution<int> px(0, 1919);
    std::uniform_int_distribution<int> py(0, 1079);
    view.ZoomToExtent(view.GetFullExtent(), false);
    double total = 0.0;
    double worst = 0.0;
    constexpr int kClicks = 1000;
    for (int click = 0; click < kClicks; ++click) {
        const QPoint at(px(random), py(random));
        start = Clock::now();
        view.HitTestLayers(at);
        const double took = Seconds(start);
        total += took;
        worst = std::max(worst, took);
    }
    std::printf("%-8s %9d %2d workers: first load %8.3f s, second %8.4f s, labels %7.3f s, full extent %7.3f s, "
                "1:25,000 %7.3f s, clicks mean %8.3f ms worst %8.3f ms, peak %7.1f MB\n",
                areas ? "polygons" : "points", count, workers, firstLoad, secondLoad, labels, full, detail,
                total / kClicks * 1000, worst * 1000, PeakMegabytes());
    std::fflush(stdout);
    view.RemoveAllLayers();
    return full;
}

constexpr int kRounds = 5;

// The median of the values and their min–median–max.
double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

QString Spread(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return QStringLiteral("%1\u2013%2\u2013%3")
        .arg(values.front(), 0, 'f', 2)
        .arg(values[values.size() / 2], 0, 'f', 2)
        .arg(values.back(), 0, 'f', 2);
}

// What gdal_rasterize does as one command, on one worker: the layer loaded and the full extent drawn.
void LoadAndDraw(const QString& path)
{
    CMapProcess process(1);
    CMapShpDataCache& cache = process.m_cache;
    CZyrMapView& view = process.m_view;
    view.AddLayer(std::make_unique<CMapShp>(path, cache.GetData(path)), 1, -1, -1);
    view.ZoomToExtent(view.GetFullExtent(), false);
    QImage picture(1920, 1080, QImage::Format_RGB32);
    DrawSeconds(view, picture);
}

void RunSize(const QString& folder, bool areas, int count)
{
    const QString base = QDir(folder).filePath(QStringLiteral("%1_%2").arg(areas ? "plochy" : "body").arg(count));
    WriteLayer(base, areas, count);
    const QString path = base + QStringLiteral(".shp");
    std::vector<double> ones;
    std::vector<double> eights;
    std::vector<double> factors;
    for (int round = 0; round < kRounds; ++round) {
        double one = 0.0;
        for (const int workers : {1, 2, 4, 8}) {
            std::fflush(stdout);
            const Measured run = InChild([&] { return QString::number(RunWorkers(path, areas, count, workers)); });
            const double full = run.ok ? run.note.toDouble() : 0.0;
            if (workers == 1) {
                one = full;
                ones.push_back(full);
            } else if (workers == 8) {
                eights.push_back(full);
                factors.push_back(full > 0 ? one / full : 0.0);
            }
        }
    }
    std::printf("%-8s %9d redraw at full extent, medians of %d rounds: %.3f s with 8 workers, %.3f s with 1; 8 workers "
                "%.2f times as fast as 1 (min\u2013median\u2013max %s)\n",
                areas ? "polygons" : "points", count, kRounds, Median(eights), Median(ones), Median(factors),
                qPrintable(Spread(factors)));
    if (areas || QStandardPaths::findExecutable(QStringLiteral("gdal_rasterize")).isEmpty())
        return;
    std::vector<double> ours;
    std::vector<double> rasterizes;
    std::vector<double> ratios;
    for (int round = 0; round < kRounds; ++round) {
        std::fflush(stdout);
        auto start = Clock::now();
        // A command of its own as gdal_rasterize is one: the program's start and its libraries' loading counted.
        const bool drawn =
            QProcess::execute(QStringLiteral("/proc/self/exe"), {QStringLiteral("load-and-draw"), path}) == 0;
        const double own = Seconds(start);
        start = Clock::now();
        QProcess::execute(QStringLiteral("gdal_rasterize"),
                          {QStringLiteral("-q"), QStringLiteral("-burn"), QStringLiteral("0"), QStringLiteral("-ts"),
                           QStringLiteral("1920"), QStringLiteral("1080"), QStringLiteral("-ot"),
                           QStringLiteral("Byte"), path, base + QStringLiteral(".tif")});
        const double rasterize = Seconds(start);
        ours.push_back(own);
        rasterizes.push_back(rasterize);
        ratios.push_back(drawn ? rasterize / own : 0.0);
    }
    std::printf("points   %9d gdal_rasterize into 1920 x 1080: %7.3f s; the program's process loading and drawing on 1 "
                "worker %.3f s, %.2f times as fast as gdal_rasterize (min\u2013median\u2013max %s; medians of %d "
                "rounds in turn)\n",
                count, Median(rasterizes), Median(ours), Median(ratios), qPrintable(Spread(ratios)), kRounds);
}

} // namespace

// Without arguments every size runs; "points 1000000" runs that one; "load-and-draw FILE" is the program's side of
// the comparison with gdal_rasterize.
int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc > 2 && std::string(argv[1]) == "load-and-draw") {
        LoadAndDraw(QString::fromLocal8Bit(argv[2]));
        return 0;
    }
    QTemporaryDir folder;
    PrintLoadAverage();
    const std::pair<bool, int> sizes[] = {{false, 10000}, {false, 100000}, {false, 1000000},
                                          {true, 1000},   {true, 10000},   {true, 100000}};
    for (const auto& size : sizes) {
        const bool areas = size.first;
        const int count = size.second;
        if (argc > 2 && (std::string(argv[1]) != (areas ? "polygons" : "points") || std::stoi(argv[2]) != count))
            continue;
        InProcess([&] { RunSize(folder.path(), areas, count); });
    }
    return 0;
}
