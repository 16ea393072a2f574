/*
 * Records what a report draws by painting it on a device whose engine keeps texts and boxes
 * instead of pixels. WalkPrintedStrip lays out page after page and draws each in slices; QPainter
 * passes every item to the engine, which maps it through the current transform and asks the probe
 * for the row at that moment. The device owns the engine, so its lists live as long as the sheet,
 * and the strip returned holds copies.
 */
#include "app/tests/walks/PrintedTexts.h"

#include "framework/data/recordset/ZyrRecordset.h"
#include "framework/report/ZyrReportDrawInfo.h"
#include "framework/report/ZyrReportTemplate.h"
#include "framework/report/ZyrReportset.h"

#include <QPaintEngine>
#include <QPainter>
#include <QTransform>
#include <algorithm>
#include <climits>

namespace {

// An inch is 25.4 mm, or 2540 hundredths of a millimetre, so one dot is exactly one report unit.
constexpr int kDotsPerInch = 2540;
// A side of a box in 0.01 mm below which a rectangle is a strip of a look, not a cell's box.
constexpr double kLeastBoxSide = 100;

} // namespace

// Draws nothing, no line nor fill: it keeps each text with its box mapped through the painter's transform.
class CPrintedTextsEngine : public QPaintEngine
{
public:
    // Claiming all features keeps QPainter from emulating any, so items arrive untransformed and
    // the engine must map them itself.
    explicit CPrintedTextsEngine(std::function<long()> probe) : QPaintEngine(AllFeatures), m_probe(std::move(probe)) {}

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return User; }
    // Only the transform and the pen matter here; each is kept until the painter reports it
    // changed.
    void updateState(const QPaintEngineState& state) override
    {
        if (state.state() & DirtyTransform)
            m_transform = state.transform();
        if (state.state() & DirtyPen)
            m_bPen = state.pen().style() != Qt::NoPen;
    }
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawPath(const QPainterPath&) override {}
    void drawRects(const QRectF* rects, int count) override
    {
        for (int i = 0; i < count; ++i)
            KeepBox(rects[i]);
    }
    void drawRects(const QRect* rects, int count) override
    {
        for (int i = 0; i < count; ++i)
            KeepBox(QRectF(rects[i]));
    }
    // An outline of four corners, closed or not, is a box.
    void drawPolygon(const QPointF* points, int count, PolygonDrawMode) override
    {
        // A closed outline repeats its first point, hence four or five. Each point must then lie
        // on a corner of the bounding rectangle: (0,0), (500,0), (500,300), (0,300) is a box, but
        // with (400,300) as the third point it is not.
        if (count < 4 || count > 5)
            return;
        QPolygonF polygon(points, points + count);
        const QRectF bounds = polygon.boundingRect();
        for (const QPointF& point : polygon) {
            if (point.x() != bounds.left() && point.x() != bounds.right())
                return;
            if (point.y() != bounds.top() && point.y() != bounds.bottom())
                return;
        }
        KeepBox(bounds);
    }
    void drawPolygon(const QPoint* points, int count, PolygonDrawMode mode) override
    {
        std::vector<QPointF> exact(points, points + count);
        drawPolygon(exact.data(), count, mode);
    }
    void drawTextItem(const QPointF& point, const QTextItem& item) override
    {
        // The point lies on the baseline, so the top is the ascent above it: baseline 1000, ascent
        // 300 and descent 80 give a box from 700 to 1080 down. Without a probe the row is 0.
        const QRectF box(point.x(), point.y() - item.ascent(), item.width(), item.ascent() + item.descent());
        m_texts.push_back({.text = item.text(), .box = m_transform.mapRect(box), .probe = m_probe ? m_probe() : 0});
    }

    std::vector<SPrintedText> m_texts;
    std::vector<QRectF> m_boxes;

private:
    void KeepBox(const QRectF& rect)
    {
        // The sides are measured after mapping, so the least side holds in the sheet's units
        // whatever scale the painter has. A fill without a pen is no box.
        const QRectF box = m_transform.mapRect(rect.normalized());
        if (m_bPen && box.width() >= kLeastBoxSide && box.height() >= kLeastBoxSide)
            m_boxes.push_back(box);
    }

    bool m_bPen = true;
    std::function<long()> m_probe;
    QTransform m_transform;
};

CPrintedTexts::CPrintedTexts(QSize size, std::function<long()> probe)
    : m_size(size), m_pEngine(std::make_unique<CPrintedTextsEngine>(std::move(probe)))
{
}

// Defined here, where the engine's type is complete, as the unique_ptr needs that to delete it.
CPrintedTexts::~CPrintedTexts() = default;

QPaintEngine* CPrintedTexts::paintEngine() const
{
    return m_pEngine.get();
}

const std::vector<SPrintedText>& CPrintedTexts::GetTexts() const
{
    return m_pEngine->m_texts;
}

const std::vector<QRectF>& CPrintedTexts::GetBoxes() const
{
    return m_pEngine->m_boxes;
}

int CPrintedTexts::metric(PaintDeviceMetric metric) const
{
    switch (metric) {
    case PdmWidth:
        return m_size.width();
    case PdmHeight:
        return m_size.height();
    case PdmWidthMM:
        // Hundredths to whole millimetres: a width of 21000 gives 210.
        return m_size.width() / 100;
    case PdmHeightMM:
        return m_size.height() / 100;
    case PdmNumColors:
        return INT_MAX;
    case PdmDepth:
        return 32;
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
        return kDotsPerInch;
    case PdmDevicePixelRatio:
        return 1;
    case PdmDevicePixelRatioScaled:
        return int(devicePixelRatioFScale());
    default:
        return QPaintDevice::metric(metric);
    }
}

SPrintedStrip WalkPrintedStrip(CZyrReportset& reportset, CZyrRecordset* rows)
{
    // Whatever a longer report draws after this many pages is not read.
    constexpr int kPagesRead = 20;
    const int width = std::max(1, reportset.GetReportWidth());
    // At least 1, since a step of zero would keep the slice loop from ever ending.
    const int slice = std::max(1, reportset.GetTemplate()->GetPrintableWidth());
    // The probe runs while a text is being drawn, so it reads the row the recordset stands on just
    // then.
    CPrintedTexts sheet(QSize(width, CZyrReportset::kPageHeight),
                        [rows] { return !rows || rows->IsEOF() ? -1L : rows->GetRowNumber(); });
    QPainter painter(&sheet);
    for (int page = 0; page < kPagesRead; ++page) {
        const int top = page * CZyrReportset::kPageHeight;
        const int bottom = top + CZyrReportset::kPageHeight - 1;
        // The page has to be laid out before it is drawn. The height is trusted only once the
        // layout has reached the end; a report exactly one page high then stops at the second
        // page.
        if (!reportset.EnsurePages({.left = 0, .top = top, .right = 0, .bottom = bottom}) ||
            (reportset.IsLaidOutToEnd() && top >= reportset.GetReportHeight()))
            break;
        for (int left = 0; left < width; left += slice) {
            CZyrReportDrawInfo info;
            info.SetDevice(&painter);
            info.SetClip({.left = left, .top = top, .right = left + slice - 1, .bottom = bottom});
            // The origin moves the slice to the left edge and the translation moves it back on the
            // sheet. With slices of 19000, an item at 20500 is drawn at 1500 and recorded at
            // 20500.
            info.SetOrigin(QPoint(-left, 0));
            painter.save();
            painter.translate(left, 0);
            reportset.DrawRect(info);
            painter.restore();
        }
    }
    painter.end();
    // An item across the edge of two slices is drawn in both, in the same place: it stands there once.
    SPrintedStrip strip{.texts = {}, .boxes = sheet.GetBoxes()};
    // Equal words in another place or on another row stay. The boxes are not thinned this way, so
    // one may appear twice.
    for (const SPrintedText& text : sheet.GetTexts()) {
        if (std::ranges::none_of(strip.texts, [&text](const SPrintedText& kept) {
                return kept.text == text.text && kept.box == text.box && kept.probe == text.probe;
            }))
            strip.texts.push_back(text);
    }
    return strip;
}
