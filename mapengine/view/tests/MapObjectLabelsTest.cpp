/*
 * Checks which labels a map layer draws, where, at what angle and in which style. The tests add
 * labels to a CTestShapes layer in a shown view, and Draw() calls the layer's DrawLabels()
 * directly with a drawer that records the calls instead of painting. With one pixel a unit and the
 * vertical axis turned over, map (x, y) is expected at device (x, 100 - y), rounded.
 */
#include "mapengine/view/layers/MapObject.h"
#include "mapengine/view/mapwindow/ZyrMapView.h"
#include "mapengine/view/styles/MapLabelDrawer.h"
#include "mapengine/view/tests/TestLayers.h"

#include <QApplication>
#include <gtest/gtest.h>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

struct SDrawnLabel
{
    QString text;
    QPoint anchor;
    int angle;
    SMapLabelStyle style;
};

// Stands in for the real drawer and keeps the arguments of each call in drawing order, so the
// checks need no pixels.
class CRecordingDrawer : public CMapLabelDrawer
{
public:
    void DrawLabel(const SMapLabelStyle& style, CMapLabel&, const QString& text, QPoint anchor, int angle,
                   const QRect&) override
    {
        m_drawn.push_back({text, anchor, angle, style});
    }
    std::vector<SDrawnLabel> m_drawn;
};

// Builds a label with an ordinal of -1 unless one is given; only the test of one label per name
// sets ordinals.
CMapLabel Label(const QByteArray& text, double x, double y, int angle = 0, int ordinal = -1)
{
    CMapLabel label;
    label.text = text;
    label.SetPosition(x, y, angle, 0);
    label.nOrdinal = ordinal;
    return label;
}

// A view of 100 × 100 pixels showing 0 … 100 map units, one pixel a unit.
class MapObjectLabelsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_view.resize(100, 100);
        m_view.show();
        QApplication::processEvents();
        auto layer = std::make_unique<CTestShapes>(MapRect{0, 100, 0, 100}, false);
        m_pLayer = layer.get();
        m_view.AddLayer(std::move(layer), 1, -1, -1);
        m_view.ZoomToExtent({0, 100, 0, 100}, false);
    }
    std::vector<SDrawnLabel> Draw()
    {
        // A new drawer for each call, so the result holds the labels of this drawing alone.
        CRecordingDrawer drawer;
        m_pLayer->DrawLabels(drawer, QRect(0, 0, 100, 100));
        return drawer.m_drawn;
    }

    CZyrMapView m_view;
    CTestShapes* m_pLayer = nullptr;
};

TEST_F(MapObjectLabelsTest, ALabelAtTheOriginIsNeverDrawnAndTextsAreDecodedFromWindows1250)
{
    m_pLayer->AddLabel(Label("origin", 0, 0));
    // Byte 8A is Š in Windows-1250. The position just off the origin shows that only the exact
    // point (0, 0) is left out, since both round to the same pixel.
    m_pLayer->AddLabel(Label("\x8a"
                             "kola",
                             0, 0.001));
    m_pLayer->AddLabel(Label("", 20, 20));
    CMapLabel hidden = Label("hidden", 20, 20);
    hidden.nShown = 0;
    m_pLayer->AddLabel(hidden);
    m_pLayer->AddLabel(Label("ok", 20.4, 79.6));
    const std::vector<SDrawnLabel> drawn = Draw();
    // Of the five labels, the one at the origin, the empty one and the hidden one are dropped.
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[0].text, u"Škola"_s);
    EXPECT_EQ(drawn[0].anchor, QPoint(0, 100));
    EXPECT_EQ(drawn[1].anchor, QPoint(20, 20));
    // Five labels have the indexes 0 to 4, so 5 is one past the end and must give an empty label.
    EXPECT_TRUE(m_pLayer->GetLabel(5).text.isEmpty());
    EXPECT_EQ(m_pLayer->GetLabel(4).text, "ok");
}

// The expected ordinal equals count / 2 + 1 in whole numbers: 3 gives 2, 2 gives 2 and 1 gives 1.
// An even count therefore takes the later of the two middle labels.
TEST_F(MapObjectLabelsTest, OneLabelPerNameDrawsTheMiddleOrdinal)
{
    struct SCase
    {
        int count;
        int drawnOrdinal;
    };
    for (const SCase c : {SCase{3, 2}, SCase{2, 2}, SCase{1, 1}}) {
        // Each case starts from a new layer, because drawing changes the labels' nShown. Until
        // m_pLayer is set again below, it still points to the removed layer.
        m_view.RemoveAllLayers();
        auto layer = std::make_unique<CTestShapes>(MapRect{0, 100, 0, 100}, false);
        for (int i = 1; i <= c.count; ++i) {
            // The position encodes the ordinal, x being ten times it, so the anchor tells which
            // label was drawn.
            layer->AddLabel(Label("Praha", 10.0 * i, 10, 0, i));
            layer->CountLabelName("Praha");
        }
        layer->AddLabel(Label("Brno", 50, 50, 0, 1));
        layer->m_nOneLabelPerName = 1;
        m_pLayer = layer.get();
        m_view.AddLayer(std::move(layer), 1, -1, -1);
        m_view.ZoomToExtent({0, 100, 0, 100}, false);
        const std::vector<SDrawnLabel> drawn = Draw();
        ASSERT_EQ(drawn.size(), 1u) << c.count << ": a label without a counted name is not drawn";
        EXPECT_EQ(drawn[0].anchor.x(), 10 * c.drawnOrdinal) << c.count;
        // The count of drawn labels is back at zero after a drawing, so it does not carry over
        // into the next.
        EXPECT_EQ(m_pLayer->FindLabelName("Praha")->nDrawn, 0);
        for (int i = 0; i < c.count; ++i)
            EXPECT_EQ(m_pLayer->GetLabel(i).nShown, i + 1 == c.drawnOrdinal ? 1 : 0) << c.count << " label " << i;
    }
}

TEST_F(MapObjectLabelsTest, TheLabelOffsetMovesAngledLabelsAndTheOutlinedWayIsBoldOnlyAt700)
{
    m_pLayer->m_nLabelOffset = 10;
    m_pLayer->AddLabel(Label("flat", 50, 50, 0));
    m_pLayer->AddLabel(Label("45", 50, 50, 45));
    m_pLayer->AddLabel(Label("90", 50, 50, 90));
    m_pLayer->AddLabel(Label("-90", 50, 50, -90));
    m_pLayer->AddLabel(Label("135", 50, 50, 135));
    std::vector<SDrawnLabel> drawn = Draw();
    ASSERT_EQ(drawn.size(), 5u);
    // The label stands at (50, 50) and the offset is 10: flat text moves down, 90 degrees moves
    // right, -90 left, 45 both right and down, and 135 stays in place.
    const QPoint expected[] = {{50, 60}, {56, 56}, {60, 50}, {40, 50}, {50, 50}};
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(drawn[i].anchor, expected[i]) << drawn[i].text.toStdString();
        // The text doubles as the expected angle, so "-90" must be drawn at -90.
        EXPECT_EQ(drawn[i].angle, drawn[i].text == u"flat"_s ? 0 : drawn[i].text.toInt());
        EXPECT_FALSE(drawn[i].style.bOutlined);
    }

    // A fixed angle of the layer overrides the label's own.
    m_pLayer->m_nFixedLabelAngle = 30;
    EXPECT_EQ(Draw()[0].angle, 30);
    // Zero means no fixed angle; the cases below need the second label back at its own 45 degrees.
    m_pLayer->m_nFixedLabelAngle = 0;

    struct SCase
    {
        int halo;
        int weight;
        bool outlined;
        int fontWeight;
    };
    // With a halo the weight only chooses between bold at 700 and normal at 600; without one it
    // goes into the font unchanged.
    const SCase cases[] = {
        {1, 700, true, QFont::Bold},
        {1, 600, true, QFont::Normal},
        {0, 600, false, 600},
        {0, 700, false, QFont::Bold},
    };
    for (const SCase& c : cases) {
        m_pLayer->m_nHalo = c.halo;
        m_pLayer->m_nWeight = c.weight;
        // The font is made from the halo and weight set just above, so it has to be created again
        // before each drawing.
        m_pLayer->CreateLabelFont();
        drawn = Draw();
        ASSERT_FALSE(drawn.empty());
        const SMapLabelStyle& style = drawn[0].style;
        EXPECT_EQ(style.bOutlined, c.outlined) << c.halo << " " << c.weight;
        EXPECT_EQ(style.font.weight(), c.fontWeight) << c.halo << " " << c.weight;
        // 10 points at 96 pixels per inch.
        EXPECT_EQ(style.font.pixelSize(), 13);
        // With halo the offset loses half the outline width.
        EXPECT_EQ(drawn[0].anchor, QPoint(50, c.halo ? 58 : 60));
        // Outlined labels are moved down alone, whatever their angle.
        EXPECT_EQ(drawn[1].anchor, c.outlined ? QPoint(50, 58) : QPoint(56, 56));
    }
}

} // namespace ZYR_UNITY_ID
} // namespace
