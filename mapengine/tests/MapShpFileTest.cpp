/*
 * Checks the reading of shapefiles, their labels, the sharing of their data between layers, and
 * hit testing. Fixtures write a file set into a temporary folder, and some tests then overwrite
 * bytes or cut the file to provoke a failure. A CMapShpFile is loaded through OpenFiles,
 * ReadTables and LoadShapeData in that order, and is then asked for records, bounds, labels or
 * hits. Given shared data from a CMapShpDataCache, it keeps records there for later layers; given
 * null, it reads them from disk when asked.
 */
#include "mapengine/shapefiles/MapShpFile.h"

#include "mapengine/layers/MapException.h"
#include "mapengine/shapefiles/MapShpDataCache.h"
#include "mapengine/shapefiles/ShapeJobs.h"
#include "mapengine/testkit/ShapeFixtures.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

using Parts = std::vector<std::vector<MapPoint>>;

// Compares coordinates exactly, without a tolerance, since they are stored as doubles and should
// come back bit for bit. The sizes are compared before the points, so no index runs past the
// shorter side.
bool SameParts(const Parts& a, const Parts& b)
{
    if (a.size() != b.size())
        return false;
    for (size_t k = 0; k < a.size(); ++k) {
        if (a[k].size() != b[k].size())
            return false;
        for (size_t v = 0; v < a[k].size(); ++v)
            if (a[k][v].x != b[k][v].x || a[k][v].y != b[k][v].y)
                return false;
    }
    return true;
}

// Runs the three load steps in the order they depend on and gives the text of the first failure;
// the steps after it are skipped. A null string means that the file is loaded and ready for
// reading.
QString LoadFailure(CMapShpFile& file)
{
    try {
        file.OpenFiles();
        file.ReadTables();
        file.LoadShapeData();
    } catch (const CMapException& e) {
        return e.GetText();
    }
    return {};
}

// The job split of the machine restored after each test.
class CProcessors
{
public:
    // Fixing the count makes the record ranges the same on every machine; 0 hands the choice back.
    explicit CProcessors(int n) { SetShapeJobProcessors(n); }
    ~CProcessors() { SetShapeJobProcessors(0); }
};

class MapShpFileTest : public ::testing::Test
{
protected:
    QString Base(const QString& name) const { return m_folder.filePath(name); }
    // Gives the path with its .shp ending for the layer, while the fixture takes the base name
    // without one.
    QString Write(const QString& name, const SShapeFixture& fixture) const
    {
        fixture.Write(Base(name));
        return Base(name) + u".shp"_s;
    }
    // Overwrites bytes in place: opening for reading and writing keeps the rest of the file. The
    // assertion needs a void function and leaves just this one, so the calling test runs on after
    // a failed open.
    static void Patch(const QString& path, qint64 offset, const QByteArray& bytes)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        file.seek(offset);
        file.write(bytes);
    }

    QTemporaryDir m_folder;
};

// The outer ring runs clockwise and the hole the other way, as the format asks, and each ring
// repeats its first point at the end.
const Parts kSquareWithHole{{{0, 0}, {0, 10}, {10, 10}, {10, 0}, {0, 0}}, {{4, 4}, {6, 4}, {6, 6}, {4, 6}, {4, 4}}};

TEST(ShapeJobs, SplitsOneRangePerProcessor)
{
    struct SCase
    {
        int n;
        int processors;
        std::vector<std::pair<int, int>> ranges;
    };
    // The end of a range is exclusive. Ten records on four processors give two each, and the last
    // range also takes the remainder, 6 to 10. Seven on four would give fewer than two each and
    // stay in one range, and no records give no range.
    const std::vector<SCase> cases{
        {10, 4, {{0, 2}, {2, 4}, {4, 6}, {6, 10}}}, {7, 4, {{0, 7}}}, {3, 4, {{0, 3}}}, {0, 4, {}}, {8, 1, {{0, 8}}},
    };
    for (const SCase& c : cases) {
        std::vector<std::pair<int, int>> got;
        for (const SShapeJobRange& range : SplitShapeJob(c.n, c.processors))
            got.emplace_back(range.nFirst, range.nLast);
        EXPECT_EQ(got, c.ranges) << c.n << " records on " << c.processors;
    }
}

TEST_F(MapShpFileTest, ReadsWhatShapelibWrote)
{
    struct SCase
    {
        const char* what;
        int type;
        Parts parts;
        // The label place and angle.
        double x;
        double y;
        int angle;
    };
    // A line's label sits in the middle of its longest gap between successive points, turned to
    // its direction. In the fourth case the gap from (4, 4) to (10, 0) joins two parts, yet at 7.2
    // it beats the 5.7 within each part; its middle is (7, 2) and its angle -33.7, rounded to -34.
    // A polygon's label takes the centre of its box, and a multipoint's the first point.
    const std::vector<SCase> cases{
        {"point", SHPT_POINT, {{{3.5, -7.25}}}, 3.5, -7.25, 0},
        {"multipoint", SHPT_MULTIPOINT, {{{1, 2}, {5, 6}, {-3, 4}}}, 1, 2, 0},
        {"two-part line, the first of equal gaps wins", SHPT_ARC, {{{0, 0}, {4, 4}}, {{4, 4}, {8, 8}}}, 2, 2, 45},
        {"parts ignored for the longest gap", SHPT_ARC, {{{0, 0}, {4, 4}}, {{10, 0}, {14, 4}}}, 7, 2, -34},
        {"vertical gap", SHPT_ARC, {{{0, 0}, {0, -8}, {1, -8}}}, 0, -4, -90},
        {"polygon with a hole", SHPT_POLYGON, kSquareWithHole, 5, 5, 0},
        {"point with z", SHPT_POINTZ, {{{8, 9}}}, 8, 9, 0},
        {"polygon with z", SHPT_POLYGONZ, {{{0, 0}, {0, 2}, {2, 2}, {2, 0}, {0, 0}}}, 1, 1, 0},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        SShapeFixture fixture(c.type);
        // Multipoints are written as one part of all their points.
        fixture.Add(c.parts, "jedna").Add({}, "nic", SHPT_NULL);
        const QString path = Write(u"case"_s, fixture);
        CMapShpFile file(path, nullptr);
        ASSERT_EQ(LoadFailure(file), QString());
        EXPECT_EQ(file.GetShapeType(), c.type);
        // The null shape counts as a record, so record numbers stay in step with the attribute
        // rows.
        EXPECT_EQ(file.GetRecordCount(), 2);
        const SShapeReference reference = SShapeReference::Read(Base(u"case"_s), 0);
        Parts parts;
        file.ReadShapeRecord(0, parts);
        Parts expected = reference.parts;
        // The layer gives each point of a multipoint as a part of its own, while the reference
        // holds them all in one.
        if (c.type == SHPT_MULTIPOINT) {
            expected.clear();
            for (const MapPoint& p : reference.parts[0])
                expected.push_back({p});
        }
        EXPECT_TRUE(SameParts(parts, expected));
        MapRect box;
        ASSERT_TRUE(file.GetShapeBounds(0, box));
        EXPECT_EQ(box, reference.box);
        // The null shape is not this layer's kind.
        Parts none;
        file.ReadShapeRecord(1, none);
        EXPECT_TRUE(none.empty());
        EXPECT_FALSE(file.GetShapeBounds(1, box));

        std::deque<CMapLabel> labels;
        file.BuildLabels("NAZEV", true, labels);
        // A record without a shape still gets its label, with its text and a place of 0, so an
        // index into the labels is also a record number.
        ASSERT_EQ(labels.size(), 2u);
        EXPECT_EQ(labels[0].text, "jedna");
        EXPECT_DOUBLE_EQ(labels[0].X, c.x);
        EXPECT_DOUBLE_EQ(labels[0].Y, c.y);
        EXPECT_EQ(labels[0].nAngle, c.angle);
        EXPECT_EQ(labels[1].text, "nic");
        EXPECT_EQ(labels[1].X, 0.0);
    }
}

TEST_F(MapShpFileTest, LoadFailuresNameTheFile)
{
    SShapeFixture points;
    points.Add({{{1, 1}}}, "a").Add({{{2, 2}}}, "b").Add({{{3, 3}}}, "c");
    const QString good = Write(u"dobry"_s, points);
    const QString noDbf = Write(u"bezdbf"_s, points);
    QFile::remove(Base(u"bezdbf.dbf"_s));
    const QString version = Write(u"verze"_s, points);
    // The version is a little-endian number at offset 28 and has to be 1000, or 0x03E8; this makes
    // it 1001.
    Patch(Base(u"verze.shx"_s), 28, QByteArray("\xe9\x03\0\0", 4));
    const QString code = Write(u"kod"_s, points);
    // The file code is big-endian at offset 0 and has to be 9994, or 0x270A; this makes it 9995.
    // The explicit length is needed because the bytes include zeros.
    Patch(Base(u"kod.shx"_s), 0, QByteArray("\0\0\x27\x0b", 4));
    const QString unused = Write(u"unused"_s, points);
    // Offset 8 lies in the header's unused fields, which have to be zero.
    Patch(Base(u"unused.shx"_s), 8, QByteArray("\1", 1));
    // A name of three characters, relative to the working folder.
    const QString shortName = u"a.b"_s;
    QFile::copy(good, m_folder.filePath(shortName));
    const QString workingFolder = QDir::currentPath();
    // The working folder belongs to the whole process. The loop uses EXPECT and not ASSERT,
    // because leaving the test early would skip the line that sets it back.
    QDir::setCurrent(m_folder.path());
    const QString missing = Base(u"chybi.shp"_s);

    struct SCase
    {
        QString path;
        QString message;
    };
    const std::vector<SCase> cases{
        {QString(), u"Nebylo nastaveno jméno souboru !"_s},
        {missing, u"Soubor '"_s + missing + u"' nebyl nalezen !"_s},
        {shortName, u"Soubor '"_s + shortName + u"' nemá správné jméno SHP souboru !"_s},
        {noDbf, u"Soubor '"_s + Base(u"bezdbf.dbf"_s) + u"' nebyl nalezen !"_s},
        {version, u"Chyba na souboru '"_s + Base(u"verze.shx"_s) + u"': není VERSION !"_s},
        {code, u"Chyba na souboru '"_s + Base(u"kod.shx"_s) + u"': nesprávný kód souboru !"_s},
        {unused, u"Chyba na souboru '"_s + Base(u"unused.shx"_s) + u"': není UNUSED !"_s},
    };
    for (const SCase& c : cases) {
        CMapShpFile file(c.path, nullptr);
        EXPECT_EQ(LoadFailure(file).toStdString(), c.message.toStdString());
    }
    QDir::setCurrent(workingFolder);

    // A main file cut short fails when the cut record is read, before its buffer is made.
    QFile main(good);
    ASSERT_TRUE(main.resize(main.size() - 4));
    // Without shared data the load does not read the records, so the cut shows up first in
    // ReadRecord.
    CMapShpFile cut(good, nullptr);
    ASSERT_EQ(LoadFailure(cut), QString());
    EXPECT_NO_THROW(cut.ReadRecord(1));
    try {
        cut.ReadRecord(2);
        ADD_FAILURE();
    } catch (const CMapException& e) {
        EXPECT_EQ(e.GetText(), u"Chyba na souboru '"_s + good + u"': chybná délka čtení !"_s);
    }
}

TEST_F(MapShpFileTest, PartsFollowThePartRule)
{
    SShapeFixture lines(SHPT_ARC);
    lines.Add({{{0, 0}, {1, 1}}, {{2, 2}, {3, 3}}}, "l");
    const QString path = Write(u"cast"_s, lines);
    // The record's second start index, after its 8-byte header, type, box and counts.
    const qint64 secondStart = 100 + 8 + 4 + 32 + 8 + 4;
    struct SCase
    {
        char start;
        std::vector<size_t> sizes;
    };
    // A second start at the point count ends the walk there: the first part, then the empty
    // part it stopped at; one beyond the points already breaks the first part's end.
    for (const SCase& c : std::vector<SCase>{{4, {4, 0}}, {9, {0}}, {2, {2, 2}}}) {
        // The start is a little-endian 32-bit number, so the low byte comes first. Each round
        // overwrites the last one, and the final value 2 is the original, which leaves the starts
        // in order for the check after the loop.
        Patch(path, secondStart, QByteArray(1, c.start) + QByteArray(3, '\0'));
        CMapShpFile file(path, nullptr);
        ASSERT_EQ(LoadFailure(file), QString());
        Parts parts;
        file.ReadShapeRecord(0, parts);
        std::vector<size_t> sizes;
        for (const auto& part : parts)
            sizes.push_back(part.size());
        EXPECT_EQ(sizes, c.sizes) << int(c.start);
    }

    // A point count that does not fit the record makes it no line at all.
    Patch(path, 100 + 8 + 4 + 32 + 4, QByteArray("\xff\0\0\0", 4));
    // The patched count claims 255 points, or 4080 bytes of coordinates, where the record holds
    // four points in 64 bytes.
    CMapShpFile broken(path, nullptr);
    ASSERT_EQ(LoadFailure(broken), QString());
    Parts none;
    broken.ReadShapeRecord(0, none);
    EXPECT_TRUE(none.empty());
    // The place tested lies on the first segment, so the miss comes from the record being rejected
    // and not from distance.
    EXPECT_EQ(broken.HitTestRecords(0.5, 0.5, 0, 0, 1.0), -1);
}

TEST_F(MapShpFileTest, SharedDataIsReadOncePerFile)
{
    const CProcessors processors(4);
    SShapeFixture points;
    for (int i = 0; i < 10; ++i)
        points.Add({{{double(i), double(2 * i)}}}, "p" + std::to_string(i));
    const QString path = Write(u"sdilene"_s, points);
    CMapShpDataCache cache;
    // The same path gives the same data object, and paths are compared with their case. The cache
    // is declared before the layers and outlives them.
    CMapShpData* shared = cache.GetData(path);
    EXPECT_EQ(cache.GetData(path), shared);
    EXPECT_NE(cache.GetData(path.toUpper()), shared);
    {
        CMapShpFile first(path, shared);
        ASSERT_EQ(LoadFailure(first), QString());
        EXPECT_EQ(shared->m_records.GetCount(), 10u);
        EXPECT_EQ(shared->m_labelPositions.GetCount(), 10u);
    }
    // The records on disk are spoilt: a second layer still gets them from the shared data.
    Patch(path, 100, QByteArray(10 * 28, '\0'));
    CMapShpFile second(path, shared);
    ASSERT_EQ(LoadFailure(second), QString());
    Parts parts;
    second.ReadShapeRecord(7, parts);
    ASSERT_EQ(parts.size(), 1u);
    EXPECT_EQ(parts[0][0].y, 14.0);
    // The rectangle is given as x from, x to, y from, y to. Point i lies at (i, 2i), so x from 2.5
    // to 6.5 selects 3 to 6.
    const std::vector<int> visible = second.SelectVisible({2.5, 6.5, 0, 100}, 0.1, 0.1, 2.0f).all;
    EXPECT_EQ(visible, (std::vector<int>{3, 4, 5, 6}));
    // Point 5 is at (5, 10), only 0.05 away and within the tolerance of 0.2.
    EXPECT_EQ(second.HitTestRecords(5.05, 10, 0.2, 0.2, 0), 5);
}

TEST_F(MapShpFileTest, FailingSecondLoadWorkerKeepsTheFirst)
{
    const CProcessors processors(4);
    SShapeFixture points;
    for (int i = 0; i < 8; ++i)
        points.Add({{{double(i), 0}}}, "p");
    const QString path = Write(u"rez"_s, points);
    // Cut inside record 2, the first of the second worker.
    QFile main(path);
    // A point record takes 28 bytes: 8 of header, 4 of type and 16 of coordinates. Eight records
    // on four processors are two each, so keeping 166 bytes leaves records 0 and 1 whole and ends
    // 10 bytes into record 2.
    ASSERT_TRUE(main.resize(100 + 2 * 28 + 10));
    CMapShpDataCache cache;
    CMapShpData* shared = cache.GetData(path);
    CMapShpFile file(path, shared);
    EXPECT_EQ(LoadFailure(file), u"Chyba na souboru '"_s + Base(u"rez.shx"_s) + u"': chybná délka čtení !"_s);
    // What the first worker read stays in the shared data although the load as a whole failed, so
    // a failed load does not mean an empty store.
    EXPECT_EQ(shared->m_records.GetCount(), 2u);
    EXPECT_FALSE(shared->m_records.Find(1).isNull());
    EXPECT_TRUE(shared->m_records.Find(2).isNull());
}

TEST_F(MapShpFileTest, AreaHitFollowsCrossings)
{
    SShapeFixture areas(SHPT_POLYGON);
    areas.Add(kSquareWithHole, "a");
    const QString path = Write(u"plocha"_s, areas);
    CMapShpFile file(path, nullptr);
    ASSERT_EQ(LoadFailure(file), QString());
    struct SCase
    {
        double x;
        double y;
        // The number of the record hit, here 0 as the file has one, or -1 for none. The place (5,
        // 5) inside the hole still counts as a hit.
        int hit;
    };
    // The hole's ring comes last, so its crossings alone are odd.
    for (const SCase& c : std::vector<SCase>{{2, 2, 0}, {5, 5, 0}, {12, 5, -1}, {-1, 5, -1}})
        EXPECT_EQ(file.HitTestRecords(c.x, c.y, 0, 0, 0), c.hit) << c.x << ", " << c.y;
}

} // namespace ZYR_UNITY_ID
} // namespace
