#include "framework/platform/AppProfile.h"
#include "mapengine/view/layers/MapShpMemory.h"
#include "maps/view/mapwindow/QelZyrMapFrame.h"
#include "maps/view/tests/QelZyrMapViewTest.h"
#include "product/entity/QelParamCreate.h"

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// The resources "Alfa" (11) and "Beta" (12) of group 1, shown by position layer 41 of a map in
// degrees; the clock stands at 2026-12-20 10:00:00 unless a test moves it.
class QelZyrMapPositionsTest : public QelZyrMapViewTest
{
protected:
    void SetUp() override
    {
        QelZyrMapViewTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        const QString node = QString::number(m_nOwnNode);
        Exec(u"INSERT INTO AnZdroje (nAnZdroje, gAnZdroje, nUzlu, KodTypu, IdeAnZdroje, NazAnZdroje) VALUES "
             "(11, 'G-A-11', #, 4, 'IMEI-1', 'Alfa'), (12, 'G-A-12', #, 4, 'IMEI-2', 'Beta')"_s.replace(u'#', node));
        Exec(u"INSERT INTO AnZdrojeSkup (nAnZdrojeSkup, gAnZdrojeSkup, nUzlu, NazAnZdrojeSkup, KodTypuSkup) VALUES "
             "(1, 'G-G-1', #, 'Hlídky', 4)"_s.replace(u'#', node));
        Exec(u"INSERT INTO AnZdrojeSkupPol (nAnZdrojeSkupPol, gAnZdrojeSkupPol, nUzlu, nAnZdrojeSkup, nAnZdroje, "
             "PorZdrojeSkupPol) VALUES (1, 'G-GP-1', #, 1, 11, 1), (2, 'G-GP-2', #, 1, 12, 2)"_s.replace(u'#', node));
        Style(11, QString(), QString());
        Style(21, u"KodBarvyPozice, KodBarvyHranicePozice"_s, u"255, 65280"_s);
        Profile(1, u"Hlídky"_s, {u"kraje.shp|10|||11||A"_s}, 1);
        m_clock.SetDateTime(2026, 12, 20, 10, 0, 0);
    }
    void PositionLayer(long kodZobrazeni, long kodHistBody, const QString& from = u"NULL"_s,
                       const QString& to = u"NULL"_s, const QString& showLast = u"A"_s)
    {
        Exec(u"INSERT INTO MapPodklZdroje (nMapPodklZdroje, gMapPodklZdroje, nMapPodkl, PorPodklZdroje, nMapAtrib, "
             "nAnZdrojeSkup, KodZobrazeni, KodHistBody, DatHistOd, DatHistDo, JeZobrazitSkup, JeZobrazitPosl, nUzlu) "
             "VALUES (41, 'G-Z-41', 1, 10, 21, 1, %1, %2, %3, %4, 'A', '%5', %6)"_s.arg(kodZobrazeni)
                 .arg(kodHistBody)
                 .arg(from, to, showLast)
                 .arg(m_nOwnNode));
    }
    void Position(long key, long resource, const QString& time, bool last, double x = 14.42, double y = 50.09)
    {
        Exec(u"INSERT INTO ShpZdroje (nShpZdroje, gShpZdroje, nUzlu, nAnZdroje, DatPozice, JePosledni, X, Y) VALUES "
             "(%1, 'G-SZ-%1', %2, %3, {ts '%4'}, '%5', %6, %7)"_s.arg(key)
                 .arg(m_nOwnNode)
                 .arg(resource)
                 .arg(time, last ? u"A"_s : u"N"_s)
                 .arg(x)
                 .arg(y));
    }
    void OpenMap()
    {
        CQelParamCreate request;
        request.m_nMapProfile = 1;
        Open(request);
        m_pView->SetClock([this] { return m_clock; });
    }
    const CMapShpMemory* Layer(const QString& name) const
    {
        for (int index : m_pView->GetDrawingOrder()) {
            const CMapLayerEntry* entry = m_pView->GetEntry(index);
            if (entry->GetName() == name)
                return dynamic_cast<const CMapShpMemory*>(entry->GetLayer());
        }
        return nullptr;
    }
    // The keys of the layer's points, with "*" after a moved one.
    QStringList Points(const QString& name) const
    {
        QStringList points;
        if (const CMapShpMemory* layer = Layer(name))
            for (int i = 0; i < layer->GetObjects().GetPointCount(); ++i)
                points << QString::number(layer->GetObjectKey(i)) + (layer->IsBlinkingObject(i) ? u"*"_s : QString());
        return points;
    }
    void Reload() { m_pView->OnCommand(3536, 0); }

    CZyrDateTime m_clock;
};

// A last position that changed is marked for the 60 seconds of reading time after the change was
// seen, and not at the 61st; the first reading marks nothing.
TEST_P(QelZyrMapPositionsTest, AChangedLastPositionIsMarkedForSixtySeconds)
{
    PositionLayer(0, 0);
    Position(1, 11, u"2026-12-20 09:59:00"_s, true);
    Position(2, 12, u"2026-12-20 09:59:10"_s, true);
    OpenMap();
    EXPECT_EQ(Points(u"POSL"_s), (QStringList{u"11"_s, u"12"_s}));

    Exec(u"UPDATE ShpZdroje SET DatPozice = {ts '2026-12-20 09:59:30'} WHERE nShpZdroje = 1"_s);
    Reload();
    EXPECT_EQ(Points(u"POSL"_s), (QStringList{u"12"_s, u"11*"_s})) << "the moved one is now the newest";
    const struct
    {
        int seconds;
        QStringList points;
    } later[] = {{60, {u"12"_s, u"11*"_s}}, {61, {u"12"_s, u"11"_s}}};
    const CZyrDateTime seen = m_clock;
    for (const auto& step : later) {
        m_clock = seen + COleDateTimeSpan(0, 0, 0, step.seconds);
        Reload();
        EXPECT_EQ(Points(u"POSL"_s), step.points) << step.seconds << " s";
    }
    EXPECT_TRUE(Points(u"HIST"_s).isEmpty()) << "display 0 draws no history";
}

// The history kinds and the thinning: every n-th row of the group's positions in time order.
TEST_P(QelZyrMapPositionsTest, HistoryIsThinnedAndLimitedByItsKind)
{
    struct SCase
    {
        long display;
        long thinning;
        QString from;
        QString to;
        QStringList history;
    };
    const SCase cases[] = {
        {.display = 1, .thinning = 0, .from = u"NULL"_s, .to = u"NULL"_s, .history = {u"1"_s, u"2"_s, u"3"_s, u"4"_s}},
        {.display = 1, .thinning = 1, .from = u"NULL"_s, .to = u"NULL"_s, .history = {u"1"_s, u"3"_s}},
        {.display = 1, .thinning = 7, .from = u"NULL"_s, .to = u"NULL"_s, .history = {u"1"_s}},
        {.display = 2,
         .thinning = 0,
         .from = u"NULL"_s,
         .to = u"{ts '2026-12-19 23:59:00'}"_s,
         .history = {u"1"_s, u"2"_s}},
        {.display = 3, .thinning = 0, .from = u"NULL"_s, .to = u"NULL"_s, .history = {u"3"_s, u"4"_s}},
        {.display = 0, .thinning = 0, .from = u"NULL"_s, .to = u"NULL"_s, .history = {}},
    };
    Position(1, 11, u"2026-12-19 08:00:00"_s, false);
    Position(2, 12, u"2026-12-19 23:59:00"_s, false);
    Position(3, 11, u"2026-12-20 00:00:00"_s, false);
    Position(4, 12, u"2026-12-20 09:00:00"_s, false);
    for (const SCase& c : cases) {
        SCOPED_TRACE(u"display %1, thinning %2"_s.arg(c.display).arg(c.thinning).toStdString());
        Exec(u"DELETE FROM MapPodklZdroje"_s);
        PositionLayer(c.display, c.thinning, c.from, c.to);
        OpenMap();
        Reload();
        EXPECT_EQ(Points(u"HIST"_s), c.history);
        EXPECT_TRUE(Points(u"POSL"_s).isEmpty());
    }
    // With thinning step 10 (code 3) the 1st, 11th and 21st of 25 history rows are drawn.
    Exec(u"DELETE FROM ShpZdroje"_s);
    for (int i = 1; i <= 25; ++i)
        Position(100 + i, 11, u"2026-12-20 08:%1:00"_s.arg(i, 2, 10, QLatin1Char('0')), false);
    Exec(u"DELETE FROM MapPodklZdroje"_s);
    PositionLayer(1, 3);
    OpenMap();
    EXPECT_EQ(Points(u"HIST"_s), (QStringList{u"101"_s, u"111"_s, u"121"_s}));
}

// While automatic redrawing is on, each tick hides or shows the last positions; the fifteenth
// shows them, reads them again and restarts the count; switching off shows them.
TEST_P(QelZyrMapPositionsTest, TheLastPositionsBlinkAndAreReadAgainEveryFifteenthTick)
{
    PositionLayer(0, 0);
    Position(1, 11, u"2026-12-20 09:59:00"_s, true);
    OpenMap();
    CQelZyrMapFrame* frame = m_pView->GetMapFrame();
    ASSERT_TRUE(frame);
    EXPECT_FALSE(frame->IsTimerRunning());
    frame->OnTimer();
    EXPECT_EQ(Layer(u"POSL"_s)->m_nHidden, 0) << "a tick while off does nothing";

    m_pView->OnCommand(3535, 0);
    EXPECT_TRUE(frame->IsTimerRunning());
    EXPECT_EQ(GetProfileInt(CQelZyrMapDoc::kSection, CQelZyrMapDoc::kAutoRedrawEntry, -1), 1);
    for (int tick = 1; tick <= 14; ++tick) {
        frame->OnTimer();
        EXPECT_EQ(Layer(u"POSL"_s)->m_nHidden, tick % 2) << "tick " << tick;
    }
    Position(2, 12, u"2026-12-20 09:59:30"_s, true);
    frame->OnTimer();
    EXPECT_EQ(Points(u"POSL"_s), (QStringList{u"11"_s, u"12"_s})) << "read again";
    EXPECT_EQ(Layer(u"POSL"_s)->m_nHidden, 0);
    EXPECT_EQ(frame->GetTickCount(), 0);
    EXPECT_TRUE(frame->IsTimerRunning());

    frame->OnTimer();
    EXPECT_EQ(Layer(u"POSL"_s)->m_nHidden, 1);
    m_pView->OnCommand(3535, 0);
    EXPECT_EQ(Layer(u"POSL"_s)->m_nHidden, 0) << "switched off in the hidden phase";
    EXPECT_FALSE(frame->IsTimerRunning());
    EXPECT_EQ(GetProfileInt(CQelZyrMapDoc::kSection, CQelZyrMapDoc::kAutoRedrawEntry, -1), 0);

    // A new window starts as the stored switch says.
    WriteProfileInt(CQelZyrMapDoc::kSection, CQelZyrMapDoc::kAutoRedrawEntry, 1);
    OpenMap();
    EXPECT_TRUE(m_pView->GetMapFrame()->IsTimerRunning());
}

ZYR_INSTANTIATE_DATABASE_TESTS(QelZyrMapPositionsTest);

} // namespace ZYR_UNITY_ID
} // namespace
