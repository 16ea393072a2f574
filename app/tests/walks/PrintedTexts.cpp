#include "app/tests/walks/PrintedTexts.h"

#include <QPaintEngine>
#include <QTransform>
#include <climits>

namespace {

constexpr int kDotsPerInch = 2540;

} // namespace

// Draws nothing, no line nor fill: it keeps each text with its box mapped through the painter's transform.
class CPrintedTextsEngine : public QPaintEngine
{
public:
    explicit CPrintedTextsEngine(std::function<long()> probe) : QPaintEngine(AllFeatures), m_probe(std::move(probe)) {}

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return User; }
    void updateState(const QPaintEngineState& state) override
    {
        if (state.state() & DirtyTransform)
            m_transform = state.transform();
    }
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawPath(const QPainterPath&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawPolygon(const QPoint*, int, PolygonDrawMode) override {}
    void drawTextItem(const QPointF& point, const QTextItem& item) override
    {
        const QRectF box(point.x(), point.y() - item.ascent(), item.width(), item.ascent() + item.descent());
        m_texts.push_back({.text = item.text(), .box = m_transform.mapRect(box), .probe = m_probe ? m_probe() : 0});
    }

    std::vector<SPrintedText> m_texts;

private:
    std::function<long()> m_probe;
    QTransform m_transform;
};

CPrintedTexts::CPrintedTexts(QSize size, std::function<long()> probe)
    : m_size(size), m_pEngine(std::make_unique<CPrintedTextsEngine>(std::move(probe)))
{
}

CPrintedTexts::~CPrintedTexts() = default;

QPaintEngine* CPrintedTexts::paintEngine() const
{
    return m_pEngine.get();
}

const std::vector<SPrintedText>& CPrintedTexts::GetTexts() const
{
    return m_pEngine->m_texts;
}

int CPrintedTexts::metric(PaintDeviceMetric metric) const
{
    switch (metric) {
    case PdmWidth:
        return m_size.width();
    case PdmHeight:
        return m_size.height();
    case PdmWidthMM:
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
