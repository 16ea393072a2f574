/*
 * Shows map layers in a widget and converts between map units and pixels. m_layers holds the
 * layers at fixed indices, with null for removed ones, and m_drawingOrder lists the indices in use
 * from bottom to top. A zoom sets the extent and the scale factors and then updates which layers
 * are in scale. A paint draws the layers into m_picture, and later paints copy that picture until
 * m_nPictureValid is cleared. Requests made before the window has a size wait for its first paint,
 * and nested suspensions hold back repaints while layers change.
 */
#include "mapengine/view/mapwindow/ZyrMapView.h"

#include "framework/ui/dialogs/ZyrMessageBox.h"
#include "framework/ui/docview/ZyrWaitCursor.h"
#include "framework/util/NumberText.h"
#include "framework/util/ZyrNumber.h"
#include "mapengine/coordinates/SjtskConverter.h"
#include "mapengine/layers/MapException.h"
#include "mapengine/view/drawtools/MapTracker.h"
#include "mapengine/view/layers/MapImage.h"
#include "mapengine/view/layers/MapLayerEntry.h"
#include "mapengine/view/mapwindow/ZyrMapDoc.h"
#include "mapengine/view/styles/MapLabelPainter.h"
#include "mapengine/view/styles/PointSymbol.h"

#include <QGuiApplication>
#include <QPainter>
#include <QResizeEvent>
#include <QScreen>
#include <QTimer>
#include <algorithm>
#include <cmath>

namespace {

// The pixel budget of raster reads before the window has a size.
constexpr long kDefaultPixelBudget = 350000;

const char kDrawFailed[] = "Chyba při kreslení vrstev !";
const char kQueryFailed[] = "Chyba při zjišťování detailu vrstev !";
const char kRemoveFailed[] = "Nepodařilo se z paměti odstranit mapovou vrstvu !";

// Gives 3 for 2.5 and -3 for -2.5; truncation would pull points on both sides of the window's edge
// towards zero.
int RoundHalfAway(double value)
{
    return int(std::lround(value));
}

// Touching edges count: 0 to 10 overlaps 10 to 20. Layers whose bounds are a single point or a
// straight line are therefore still found.
bool Overlaps(const MapRect& a, const MapRect& b)
{
    return a.XMin <= b.XMax && a.XMax >= b.XMin && a.YMin <= b.YMax && a.YMax >= b.YMin;
}

// Equal rectangles lie within each other, so a raster hides another one of exactly the same extent
// below it.
bool Within(const MapRect& inner, const MapRect& outer)
{
    return inner.XMin >= outer.XMin && inner.XMax <= outer.XMax && inner.YMin >= outer.YMin && inner.YMax <= outer.YMax;
}

} // namespace

CZyrMapView::CZyrMapView(QWidget* parent) : QWidget(parent), m_scaleList(MapScaleList())
{
    // The window keeps what it shows until a paint replaces it: every paint copies the whole
    // picture.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Moves without a button show the coordinates and drive the insert tools; keys pan and zoom.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
}

CZyrMapView::~CZyrMapView()
{
    DestroyView();
    const CZyrWaitCursor wait;
    // Releases the layers while the view they were created with is still whole and the wait cursor
    // is shown, instead of leaving that to member destruction.
    m_layers.clear();
}

void CZyrMapView::OnInitialUpdate()
{
    // Run this once per view: the document appends the pointer without looking for duplicates.
    if (CZyrMapDoc* document = GetMapDocument())
        document->AddView(this);
}

CZyrMapDoc* CZyrMapView::GetMapDocument() const
{
    // The cast is unchecked, so the view must be attached to a CZyrMapDoc or to no document at
    // all.
    return static_cast<CZyrMapDoc*>(GetDocument());
}

// Null stands for an index out of range as well as for the slot of a removed layer.
CMapLayerEntry* CZyrMapView::GetEntry(int index) const
{
    return index >= 0 && index < int(m_layers.size()) ? m_layers[size_t(index)].get() : nullptr;
}

// Takes ownership of the layer and returns its index, or -1 for null. Failures to open arrive as
// CMapException, after the suspension has been released.
int CZyrMapView::AddLayer(std::unique_ptr<CMapObject> layer, int visible, int scaleFrom, int scaleTo)
{
    if (!layer)
        return -1;
    const CZyrWaitCursor wait;
    SetRedrawSuspended(1);
    auto entry = std::make_unique<CMapLayerEntry>(this);
    // Attach takes the unique_ptr, so the plain pointer is needed to reach the layer afterwards.
    CMapObject* object = layer.get();
    entry->Attach(std::move(layer));
    entry->m_nVisible = visible;
    entry->SetScaleRange(scaleFrom, scaleTo);
    // The entry is still local while the layer opens. If that throws, the view's lists are
    // unchanged and the entry is destroyed with the stack.
    try {
        object->CreateLabelFont();
        object->Open();
    } catch (const CMapException&) {
        SetRedrawSuspended(0);
        throw;
    }

    // The first empty slot is reused, so indices held by callers stay valid: with slots 0 and 2 in
    // use, the new layer gets 1.
    const auto empty = std::find(m_layers.begin(), m_layers.end(), nullptr);
    const int index = int(empty - m_layers.begin());
    // Moving the unique_ptr leaves the entry itself where it is, so this reference remains good.
    CMapLayerEntry& added = *entry;
    if (empty == m_layers.end())
        m_layers.push_back(std::move(entry));
    else
        *empty = std::move(entry);

    m_drawingOrder.push_back(index);
    std::stable_partition(m_drawingOrder.begin(), m_drawingOrder.end(),
                          [this](int position) { return m_layers[size_t(position)]->GetLayer()->IsArea(); });
    try {
        // Must come after the index was added to the drawing order, because the first layer is
        // recognised by an order of size 1. It also sets the entry's extent, which
        // HideCoveredRasters compares.
        UpdateFullExtent(added);
    } catch (const CMapException&) {
        SetRedrawSuspended(0);
        throw;
    }
    HideCoveredRasters();
    SetRedrawSuspended(0);
    return index;
}

void CZyrMapView::UpdateFullExtent(CMapLayerEntry& entry)
{
    if (const CMapImage* image = entry.GetImage()) {
        entry.m_extent = image->GetRaster().GetGeoExtent();
        ++m_nRasterCount;
    } else if (const CMapObject* shapes = entry.GetShapeLayer()) {
        entry.m_extent = shapes->GetShapeBounds();
    }
    MapRect widened = entry.m_extent;
    // The margin is applied to a copy; the entry keeps its exact bounds for the coverage tests.
    // With a ratio of 0.1, an axis from 0 to 100 becomes -10 to 110.
    const double dx = (widened.XMax - widened.XMin) * m_dMarginRatio;
    const double dy = (widened.YMax - widened.YMin) * m_dMarginRatio;
    widened.Set(widened.XMin - dx, widened.XMax + dx, widened.YMin - dy, widened.YMax + dy);

    // The first layer decides what the view shows. Later ones widen the full extent and leave the
    // shown extent alone.
    if (m_drawingOrder.size() == 1 && m_nResetOnEmpty) {
        if (m_nInitialScale < 0) {
            m_extent = widened;
        } else {
            // A centre of (-1, -1) means that none was given, and the middle of the layer is used.
            // The initial scale is used up here: -1 afterwards marks it as absent.
            const MapPoint centre = m_initialCentre.x == -1 && m_initialCentre.y == -1
                                        ? MapPoint{(widened.XMin + widened.XMax) / 2, (widened.YMin + widened.YMax) / 2}
                                        : m_initialCentre;
            if (m_nClientWidth > 0 && m_nClientHeight > 0) {
                m_extent = ExtentForScale(m_nInitialScale, centre);
            } else {
                // A window not shown yet opens on the layer and takes the scale at its first paint.
                m_extent = widened;
                m_nPendingScale = m_nInitialScale;
                m_pendingCentre = centre;
            }
            m_nInitialScale = -1;
        }
        m_fullExtent = m_extent;
        // ZoomToExtent clears the pending scale, which has to survive until the window has a size,
        // so it is put back afterwards.
        const int pendingScale = m_nPendingScale;
        ZoomToExtent(m_extent, false);
        m_nPendingScale = pendingScale;
        if (entry.GetImage() && isVisible())
            PrepareRasterLayers();
    } else {
        m_fullExtent.Set(std::min(m_fullExtent.XMin, widened.XMin), std::max(m_fullExtent.XMax, widened.XMax),
                         std::min(m_fullExtent.YMin, widened.YMin), std::max(m_fullExtent.YMax, widened.YMax));
    }
    entry.m_dSpareValue = std::abs(m_nClientWidth * m_dUnitsPerPixelX);
}

// Also false for null and for layers that are not shown, so callers need no checks of their own.
bool CZyrMapView::IsOpaqueRaster(const CMapLayerEntry* entry) const
{
    return entry && entry->IsShown() && entry->GetImage() && !entry->GetImage()->IsTransparent();
}

void CZyrMapView::HideCoveredRasters()
{
    if (m_nRasterCount == 0 || m_drawingOrder.empty())
        return;
    const CMapLayerEntry* top = m_layers[size_t(m_drawingOrder.back())].get();
    if (!IsOpaqueRaster(top))
        return;
    // Clears the lower layer's own visible flag, unlike CoveringRaster, whose result holds for a
    // single paint or query. The top layer is left out of the loop, since it lies within itself.
    for (size_t i = 0; i + 1 < m_drawingOrder.size(); ++i) {
        CMapLayerEntry* lower = m_layers[size_t(m_drawingOrder[i])].get();
        if (IsOpaqueRaster(lower) && Within(lower->m_extent, top->m_extent))
            lower->m_nVisible = 0;
    }
}

// Empties the slot instead of erasing it, so the indices of the other layers don't move. An
// unknown index is ignored.
void CZyrMapView::RemoveLayer(int index)
{
    CMapLayerEntry* entry = GetEntry(index);
    if (!entry)
        return;
    // Drawing dereferences the listed indices without a null check, so the index must leave the
    // order before the slot is emptied.
    m_drawingOrder.erase(std::remove(m_drawingOrder.begin(), m_drawingOrder.end(), index), m_drawingOrder.end());
    if (m_drawingOrder.empty() && m_nResetOnEmpty)
        ResetExtent();
    if (entry->GetImage())
        --m_nRasterCount;
    try {
        entry->GetLayer()->Close();
    } catch (...) {
        throw CMapException(QString::fromUtf8(kRemoveFailed));
    }
    m_layers[size_t(index)].reset();
}

void CZyrMapView::RemoveLayersWhere(const std::function<bool(const CMapLayerEntry&)>& removed)
{
    SetRedrawSuspended(1);
    // Going upwards by index works because RemoveLayer empties slots and never shifts them.
    for (int i = 0; i < int(m_layers.size()); ++i) {
        if (m_layers[size_t(i)] && removed(*m_layers[size_t(i)]))
            RemoveLayer(i);
    }
    SetRedrawSuspended(0);
}

void CZyrMapView::RemoveNamedLayers()
{
    RemoveLayersWhere([](const CMapLayerEntry& entry) { return !entry.m_strName.isEmpty(); });
}

void CZyrMapView::RemoveLayersByName(const QString& name)
{
    RemoveLayersWhere([&](const CMapLayerEntry& entry) { return entry.m_strName == name; });
}

void CZyrMapView::RemoveAllLayers()
{
    SetRedrawSuspended(1);
    for (int i = 0; i < int(m_layers.size()); ++i)
        RemoveLayer(i);
    if (m_nResetOnEmpty)
        ResetExtent();
    // Drops the emptied slots too, so numbering starts again at 0.
    m_layers.clear();
    SetRedrawSuspended(0);
}

bool CZyrMapView::HasLayer(const QString& name) const
{
    return std::any_of(m_layers.begin(), m_layers.end(),
                       [&](const auto& entry) { return entry && entry->m_strName == name; });
}

// Keeps both directions in step: 2 pixels per unit give 0.5 units per pixel. Zero stands for "no
// scale yet"; DeviceToMap then returns the upper left corner for any pixel, and nothing is divided
// by zero.
void CZyrMapView::SetScaleFactors(double ppx, double ppy)
{
    m_dPixelsPerUnitX = ppx;
    m_dPixelsPerUnitY = ppy;
    m_dUnitsPerPixelX = ppx != 0.0 ? 1.0 / ppx : 0.0;
    m_dUnitsPerPixelY = ppy != 0.0 ? 1.0 / ppy : 0.0;
}

void CZyrMapView::ZoomToExtent(const MapRect& rect, bool pushHistory)
{
    m_nPendingScale = 0;
    // The history takes the current m_extent, so this has to happen before it is replaced.
    if (pushHistory)
        PushHistory();
    // Puts swapped corners in order. The copy also matters because callers pass m_extent itself,
    // which is overwritten below.
    MapRect r{std::min(rect.XMin, rect.XMax), std::max(rect.XMin, rect.XMax), std::min(rect.YMin, rect.YMax),
              std::max(rect.YMin, rect.YMax)};
    const double windowWidth = m_nClientWidth;
    const double windowHeight = m_nClientHeight;
    // Without a window size nothing can be fitted; the next resize refits the extent.
    if (windowWidth <= 0 || windowHeight <= 0) {
        m_extent = r;
        m_zoomExtent = m_extent;
        SetScaleFactors(0.0, 0.0);
        UpdateVisibleLayers();
        return;
    }
    double w = r.XMax - r.XMin;
    double h = r.YMax - r.YMin;
    // One axis grows, symmetrically, until the aspect is the window's and all of R stays visible.
    const double fittedWidth = windowWidth * h / windowHeight;
    // In a window of 800 × 400, an extent of 100 × 100 needs a width of 200 and grows by 50 on
    // both sides. An extent of 100 × 20 needs only 40, so its height grows to 50 instead, 15 at
    // each end.
    if (fittedWidth > w) {
        r.XMin -= (fittedWidth - w) / 2;
        w = fittedWidth;
    } else {
        const double fittedHeight = windowHeight * w / windowWidth;
        r.YMin -= (fittedHeight - h) / 2;
        h = fittedHeight;
    }
    r.XMax = r.XMin + w;
    r.YMax = r.YMin + h;
    m_extent = r;
    m_zoomExtent = m_extent;
    // An extent that is a single point stays zero in both directions and gets zero factors.
    // UpdateVisibleLayers reads the scale through these factors and so has to follow.
    SetScaleFactors(w != 0.0 ? windowWidth / w : 0.0, h != 0.0 ? windowHeight / h : 0.0);
    UpdateVisibleLayers();
}

int CZyrMapView::ScreenPixelsPerCm()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    // At 96 dots per inch this is 37.8, cut to 37. The same value serves GetScale and
    // ExtentForScale, so the two agree.
    return int(std::trunc((screen ? screen->logicalDotsPerInchX() : 96.0) * 10 / 25.4));
}

// Measures the ground distance under one centimetre of screen at the upper left corner; in
// kilometres times 100000 that is centimetres, so 0.5 km gives 50000. In geographic coordinates
// the result therefore belongs to the latitude of the top edge.
int CZyrMapView::GetScale() const
{
    const MapPoint p0 = DeviceToMap(QPoint(0, 0));
    const MapPoint p1{DeviceToMap(QPoint(ScreenPixelsPerCm(), 0)).x, p0.y};
    return int(std::trunc(MapDistanceKm(p0, p1) * 100000));
}

// Sets the scale factors as a side effect but returns the extent, so the caller must store the
// result in m_extent or the two no longer match.
MapRect CZyrMapView::ExtentForScale(int scale, std::optional<MapPoint> centre)
{
    const MapPoint p0 = DeviceToMap(QPoint(0, 0));
    const double unitCm = MapDistanceKm(p0, MapPoint{p0.x + 1, p0.y}) * 100000;
    // Without a window size the extent stays as it is; the next resize refits it.
    if (scale <= 0 || m_nClientWidth <= 0 || m_nClientHeight <= 0) {
        SetScaleFactors(0.0, 0.0);
        return m_extent;
    }
    // If a map unit is one metre, unitCm is 100; with 37 pixels per centimetre and a scale of
    // 10000 the factor is 0.37 pixels per unit. A window 740 pixels wide then shows 2000 units,
    // 1000 on either side of the centre.
    const double factor = unitCm * ScreenPixelsPerCm() / scale;
    SetScaleFactors(factor, factor);
    const MapPoint c =
        centre.value_or(MapPoint{(m_extent.XMin + m_extent.XMax) / 2, (m_extent.YMin + m_extent.YMax) / 2});
    const double halfWidth = m_nClientWidth / m_dPixelsPerUnitX / 2;
    const double halfHeight = m_nClientHeight / m_dPixelsPerUnitY / 2;
    return {c.x - halfWidth, c.x + halfWidth, c.y - halfHeight, c.y + halfHeight};
}

void CZyrMapView::ZoomTo(int scale, std::optional<MapPoint> centre)
{
    // Before the window has a size the scale and centre wait for its first paint.
    const bool sized = m_nClientWidth > 0 && m_nClientHeight > 0;
    m_nPendingScale = sized ? 0 : std::max(scale, 0);
    m_pendingCentre = centre;
    // Computed before m_extent changes, because without a given centre the middle of the old
    // extent is kept. The history entry is taken before the change as well.
    const MapRect rect = ExtentForScale(scale, centre);
    PushHistory();
    m_extent = rect;
    m_zoomExtent = m_extent;
    UpdateVisibleLayers();
    PrepareRasterLayers();
    // Marks the stored picture as outdated, so the next paint draws the layers at the new scale.
    OnDrawFinished();
}

// Has to run after the extent or the scale factors change, or layers would appear or stay hidden
// by the old scale.
void CZyrMapView::UpdateVisibleLayers()
{
    if (m_drawingOrder.empty())
        return;
    const int scale = GetScale();
    for (int position : m_drawingOrder)
        m_layers[size_t(position)]->UpdateInScale(scale);
}

void CZyrMapView::PrepareRasterLayers()
{
    if (m_drawingOrder.empty())
        return;
    // One raster pixel per window pixel: 800 × 600 gives a budget of 480000. The product is taken
    // in long.
    const long budget =
        m_nClientWidth == 0 || m_nClientHeight == 0 ? kDefaultPixelBudget : long(m_nClientWidth) * m_nClientHeight;
    for (int position : m_drawingOrder) {
        CMapLayerEntry& entry = *m_layers[size_t(position)];
        CMapImage* image = entry.GetImage();
        if (!image || !entry.IsShown())
            continue;
        // The first failure is shown and ends the loop, so a single call brings up one message at
        // most.
        try {
            image->PrepareWindow(m_extent.XMin, m_extent.YMin, m_extent.XMax, m_extent.YMax, budget);
        } catch (const CMapException& error) {
            ShowLayerError(error.GetText());
            return;
        }
    }
}

void CZyrMapView::ResetExtent()
{
    m_extent = MapRect();
    // The stored extents belong to layers that are gone.
    m_history.clear();
    SetScaleFactors(0.0, 0.0);
}

void CZyrMapView::PushHistory()
{
    m_history.push_back(m_extent);
    // Bounds the history by dropping the oldest extent: with a limit of 10, the eleventh entry
    // pushes out the first.
    if (int(m_history.size()) > m_nHistoryLimit)
        m_history.pop_front();
}

// Pixel rows grow downwards and map Y grows upwards, so Y is counted from YMax. With XMin 100,
// YMax 500 and 0.5 units per pixel, pixel (20, 40) is (110, 480), and MapToDevice leads back to
// it.
MapPoint CZyrMapView::DeviceToMap(QPoint pixel) const
{
    return {m_extent.XMin + pixel.x() * m_dUnitsPerPixelX, m_extent.YMax - pixel.y() * m_dUnitsPerPixelY};
}

QPoint CZyrMapView::MapToDevice(const MapPoint& point) const
{
    return {RoundHalfAway((point.x - m_extent.XMin) * m_dPixelsPerUnitX),
            RoundHalfAway((m_extent.YMax - point.y) * m_dPixelsPerUnitY)};
}

double CZyrMapView::MapDistanceKm(const MapPoint& a, const MapPoint& b) const
{
    if (m_nCoordinateSystem == kSjtsk)
        return PlanarDistanceKm(SSjtskPoint{.X = a.x, .Y = a.y}, SSjtskPoint{.X = b.x, .Y = b.y});
    // In any system but S-JTSK, x is taken as the longitude and y as the latitude.
    return GreatCircleDistanceKm(CGeoPoint{.Latitude = a.y, .Longitude = a.x, .Height = 0.0},
                                 CGeoPoint{.Latitude = b.y, .Longitude = b.x, .Height = 0.0});
}

// Calls nest: 1 adds a level, 0 removes one, and other values do nothing. A repaint is requested
// when the last level goes; a surplus 0 leaves the count at zero and still requests one.
void CZyrMapView::SetRedrawSuspended(int on)
{
    if (on == 1) {
        ++m_nRedrawSuspension;
    } else if (on == 0) {
        if (--m_nRedrawSuspension <= 0) {
            m_nRedrawSuspension = 0;
            Invalidate();
        }
    }
}

void CZyrMapView::Invalidate()
{
    // update() queues the paint, so several calls before the next event are merged into one.
    if (isVisible())
        update();
}

void CZyrMapView::OnDrawFinished()
{
    // While redrawing is suspended only this mark is set; the end of the suspension then asks for
    // the paint.
    m_nPictureValid = 0;
    if (!IsRedrawSuspended())
        Invalidate();
}

// Asks for a paint that puts the blinking layers over the stored picture without drawing the other
// layers again. The pan and insert modes are left out. repaint() paints at once, whereas
// Invalidate queues.
void CZyrMapView::RequestRedraw()
{
    if (m_nToolMode == kModePan || (m_nToolMode >= 5 && m_nToolMode <= 8))
        return;
    m_nOverlayOnly = 1;
    if (!IsRedrawSuspended() && isVisible())
        repaint();
}

void CZyrMapView::ShowCoordinates(QPoint pixel)
{
    const MapPoint point = DeviceToMap(pixel);
    // A millionth of a degree is about 11 cm of latitude, while planar coordinates in metres reach
    // centimetres with two decimals.
    const int decimals = m_nCoordinateSystem == kSjtsk ? 2 : 6;
    SetPaneText(1, QStringLiteral("Aktuální souřadnice: X: ") + FormatDouble(point.x, decimals) +
                       QStringLiteral("; Y: ") + FormatDouble(point.y, decimals));
}

void CZyrMapView::ShowScale()
{
    const int scale = GetScale();
    QString text = QStringLiteral("Měřítko: ");
    if (scale > 0) {
        CZyrNumber number(0);
        number.SetValue(scale);
        text += QStringLiteral("1:") + number.Format();
    } else {
        text += QLatin1Char('-');
    }
    SetPaneText(2, text);
}

void CZyrMapView::ShowMeasure(const QString& label, const std::vector<MapPoint>& points)
{
    double length = 0.0;
    for (size_t i = 1; i < points.size(); ++i) {
        const double distance = MapDistanceKm(points[i - 1], points[i]);
        // A negative distance spoils the whole sum, so the pane shows a dash and no partial
        // length. Fewer than two points lead to the same dash through a length of 0.
        if (distance < 0) {
            length = -1;
            break;
        }
        length += distance;
    }
    if (length <= 0) {
        SetPaneText(3, label + QStringLiteral(": -"));
        return;
    }
    CZyrNumber metres(0);
    // Kilometres become whole metres, cut and not rounded: 1.2349 km is shown as 1234.
    metres.SetValue(std::trunc(length * 1000));
    SetPaneText(3, label + QStringLiteral(": ") + metres.Format() + QStringLiteral(" [m]"));
}

void CZyrMapView::ClearMeasure()
{
    SetPaneText(3, QString());
}

QString CZyrMapView::GetPaneText(int pane) const
{
    return pane >= 1 && pane <= 3 ? m_paneTexts[pane - 1] : QString();
}

void CZyrMapView::ShowLayerError(const QString& text)
{
    ZyrWarn(text);
}

bool CZyrMapView::CanQuery() const
{
    // Queries are held off from a resize until the paint that follows it, because the extent may
    // still be refitted there.
    return !m_nPaintPending && m_nCursorKind == 0 && m_nToolMode == kModeQuery;
}

// Returns the position in the drawing order from which drawing has to start and marks in skip the
// rasters hidden by a higher one. If the raster at position 2 is opaque and covers the window, the
// result is 2 and nothing below it is drawn. Without such a raster the result is 0 and skip alone
// decides.
int CZyrMapView::CoveringRaster(std::vector<char>& skip) const
{
    skip.assign(m_drawingOrder.size(), 0);
    if (m_nRasterCount == 0)
        return 0;
    for (int p = int(m_drawingOrder.size()) - 1; p >= 0; --p) {
        const CMapLayerEntry* entry = m_layers[size_t(m_drawingOrder[size_t(p)])].get();
        if (!IsOpaqueRaster(entry))
            continue;
        if (Within(m_extent, entry->m_extent))
            return p;
        // Whatever this raster covers also lies within the one that covers it, and was marked
        // along with it.
        if (skip[size_t(p)])
            continue;
        for (int q = 0; q < p; ++q) {
            const CMapLayerEntry* lower = m_layers[size_t(m_drawingOrder[size_t(q)])].get();
            // Shape layers are never marked, even under an opaque raster; they drop out only when
            // the whole window is covered.
            if (IsOpaqueRaster(lower) && Within(lower->m_extent, entry->m_extent))
                skip[size_t(q)] = 1;
        }
    }
    return 0;
}

void CZyrMapView::DrawLayers(QPainter& painter, const QRect& rect)
{
    if (m_drawingOrder.empty())
        return;
    try {
        painter.setRenderHint(QPainter::Antialiasing);
        std::vector<char> skip;
        const int first = CoveringRaster(skip);
        for (size_t p = size_t(first); p < m_drawingOrder.size(); ++p) {
            CMapLayerEntry& entry = *m_layers[size_t(m_drawingOrder[p])];
            if (skip[p] || !entry.IsShown())
                continue;
            if (CMapImage* image = entry.GetImage()) {
                image->DrawImage(painter, rect);
                // Labels wait until all layers are drawn, otherwise a higher layer would paint
                // over those of a lower one.
                m_labelQueue.push_back(image);
            } else if (CMapObject* shapes = entry.GetShapeLayer()) {
                // Shape bounds may have changed since the last paint, so they are read again
                // before the overlap test.
                entry.m_extent = shapes->GetShapeBounds();
                m_labelQueue.push_back(shapes);
                if (Overlaps(entry.m_extent, m_extent))
                    shapes->DrawShapes(painter, rect);
            }
        }
        CMapLabelPainter labels(painter);
        for (CMapObject* layer : m_labelQueue)
            layer->DrawLabels(labels, rect);
        m_labelQueue.clear();
    } catch (const CMapException&) {
        // The queue holds plain pointers to layers. Left filled, it would carry them into the next
        // paint, when a layer may already be gone.
        m_labelQueue.clear();
        throw;
    } catch (const std::exception&) {
        m_labelQueue.clear();
        // OnDraw catches CMapException alone, so other standard exceptions are turned into one
        // with a general text; a CMapException keeps its own.
        throw CMapException(QString::fromUtf8(kDrawFailed));
    }
}

void CZyrMapView::DrawOverlayLayers(QPainter& painter, const QRect& rect)
{
    if (!m_drawingOrder.empty()) {
        painter.setRenderHint(QPainter::Antialiasing);
        for (int position : m_drawingOrder) {
            CMapLayerEntry& entry = *m_layers[size_t(position)];
            CMapObject* shapes = entry.GetShapeLayer();
            // These layers go straight to the window and not into m_picture, which stays as the
            // last full drawing left it.
            if (entry.IsShown() && shapes && shapes->IsInMemory() && shapes->IsBlinking() &&
                Overlaps(shapes->GetShapeBounds(), m_extent))
                shapes->DrawShapes(painter, rect);
        }
    }
    // One request is good for one overlay paint; the next paint takes the normal path again.
    m_nOverlayOnly = 0;
}

void CZyrMapView::DrawDocumentObjects(QPainter& painter)
{
    if (CZyrMapDoc* document = GetMapDocument())
        document->DrawObjects(painter);
}

CMapHitResult CZyrMapView::HitTestLayers(QPoint pixel)
{
    m_queryHit = CMapHitResult();
    if (m_drawingOrder.empty())
        return m_queryHit;
    try {
        const MapPoint point = DeviceToMap(pixel);
        std::vector<char> skip;
        const int first = CoveringRaster(skip);
        // Goes from the top layer down and stops at the first hit. It uses the same covering test
        // as DrawLayers, so a layer hidden by a raster can't be hit.
        for (int p = int(m_drawingOrder.size()) - 1; p >= first; --p) {
            CMapLayerEntry& entry = *m_layers[size_t(m_drawingOrder[size_t(p)])];
            if (skip[size_t(p)] || !entry.IsShown())
                continue;
            if (CMapObject* shapes = entry.GetShapeLayer())
                entry.m_extent = shapes->GetShapeBounds();
            if (!Overlaps(entry.m_extent, m_extent) || entry.GetKind() == CMapLayerEntry::kNothing)
                continue;
            const CMapHitResult hit = entry.GetLayer()->HitTest(point.x, point.y);
            if (!hit.IsEmpty()) {
                m_queryHit = hit;
                break;
            }
        }
    } catch (const CMapException&) {
        throw;
    } catch (const std::exception&) {
        throw CMapException(QString::fromUtf8(kQueryFailed));
    }
    return m_queryHit;
}

void CZyrMapView::OnObjectQueried(const CMapHitResult& hit)
{
    if (!hit.pLayer)
        return;
    QString field;
    QString text;
    hit.pLayer->DescribeObject(hit.nIndex, field, text);
    ZyrWarn(QStringLiteral("Soubor: '") + hit.pLayer->GetFileName() + QStringLiteral("'\n") +
            QStringLiteral("Index: '") + QString::number(hit.nIndex) + QStringLiteral("'\n") +
            QStringLiteral("Field: '") + field + QStringLiteral("'\n") + QStringLiteral("Text: '") + text +
            QStringLiteral("'\n"));
}

void CZyrMapView::resizeEvent(QResizeEvent* event)
{
    m_nPaintPending = 1;
    QWidget::resizeEvent(event);
    const QSize size = event->size();
    // Both images get the new size with undefined content, so the layers must be drawn again
    // before either is shown.
    m_picture = QImage(size, QImage::Format_RGB32);
    m_composition = QImage(size, QImage::Format_RGB32);
    if (size.width() <= 0 || size.height() <= 0)
        return;
    m_nClientWidth = size.width();
    m_nClientHeight = size.height();
    if (m_nClientWidth != m_nLastWidth || m_nClientHeight != m_nLastHeight) {
        m_nLastWidth = m_nClientWidth;
        m_nLastHeight = m_nClientHeight;
        // The extent is not refitted here but in the next drawing paint, so a series of resizes
        // costs a single refit.
        m_nSizeChanged = 1;
        m_nPictureValid = 0;
    }
}

void CZyrMapView::paintEvent(QPaintEvent*)
{
    QPainter window(this);
    OnDraw(window);
}

// Takes one of three ways: overlay on the stored picture, copy of the stored picture, or a full
// drawing that renews it. Document objects and the scale read-out follow in all three.
void CZyrMapView::OnDraw(QPainter& window)
{
    const CZyrWaitCursor wait;
    m_nPaintPending = 1;
    const QRect client(0, 0, m_nClientWidth, m_nClientHeight);
    if (m_nOverlayOnly) {
        window.drawImage(0, 0, m_picture);
        DrawOverlayLayers(window, client);
    } else {
        const short savedCursor = m_nCursorKind;
        if (rect().contains(mapFromGlobal(QCursor::pos())))
            m_nCursorKind = kCursorWait;
        try {
            if (m_nPictureValid || IsRedrawSuspended()) {
                // A pan shows the old picture shifted, white where nothing is known yet.
                const int dx = m_panCurrent.x() - m_panStart.x();
                const int dy = m_panCurrent.y() - m_panStart.y();
                const int width = m_composition.width();
                const int height = m_composition.height();
                QPainter composition(&m_composition);
                // Of the two bands on an axis, the direction of the pan decides which one matters.
                // With an image of 800 × 600 and a shift of 30 and -10, the left 30 columns and
                // the bottom 10 rows turn white. When the pan points are equal, the picture is
                // copied as it is.
                composition.fillRect(0, 0, dx, height, Qt::white);
                composition.fillRect(width + dx, 0, width, height, Qt::white);
                composition.fillRect(0, 0, width, dy, Qt::white);
                composition.fillRect(0, height + dy, width, height, Qt::white);
                composition.drawImage(dx, dy, m_picture);
                composition.end();
                window.drawImage(0, 0, m_composition);
            } else {
                if (m_nSizeChanged && m_nPendingScale > 0) {
                    // The pending scale is not cleared here, so until a zoom clears it, later
                    // resizes keep the scale and not the extent.
                    m_extent = ExtentForScale(m_nPendingScale, m_pendingCentre);
                    m_zoomExtent = m_extent;
                    UpdateVisibleLayers();
                    PrepareRasterLayers();
                    m_nSizeChanged = 0;
                } else if (m_nSizeChanged) {
                    ZoomToExtent(m_extent, false);
                    // Needs the refitted extent, since the rasters are read for exactly that
                    // window.
                    PrepareRasterLayers();
                    m_nSizeChanged = 0;
                }
                m_picture.fill(m_background);
                QPainter picture(&m_picture);
                if (m_redrawStrip.isEmpty()) {
                    DrawLayers(picture, client);
                    picture.end();
                    window.drawImage(0, 0, m_picture);
                } else {
                    // After a straight pan only the band that came into view is drawn, into the
                    // shifted picture that the pan left in the composition.
                    const QRect strip = m_redrawStrip;
                    // Cleared before drawing, so the next paint covers the whole window again even
                    // if this one throws.
                    m_redrawStrip = QRect();
                    DrawLayers(picture, QRect(QPoint(0, 0), strip.size()));
                    picture.end();
                    QPainter composition(&m_composition);
                    composition.drawImage(strip.topLeft(), m_picture, QRect(QPoint(0, 0), strip.size()));
                    composition.end();
                    // From here on the joined image is the stored picture that later paints copy.
                    m_picture = m_composition.copy();
                    window.drawImage(0, 0, m_picture);
                }
                // Not reached when drawing throws, so the next paint tries again instead of
                // showing a half-drawn picture as finished.
                m_nPictureValid = 1;
            }
        } catch (const CMapException& error) {
            // The box opens after the paint: a modal loop inside it would paint recursively.
            window.drawImage(0, 0, m_picture);
            // The text is copied because the exception ends with the handler. With the view as
            // context, the call is dropped if the view is destroyed first.
            QTimer::singleShot(0, this, [this, text = error.GetText()] { ShowLayerError(text); });
        }
        m_nCursorKind = savedCursor;
    }
    // Drawn on the window and not into m_picture, so the objects can change without the layers
    // being drawn again.
    DrawDocumentObjects(window);
    ShowScale();
    m_nPaintPending = 0;
}
