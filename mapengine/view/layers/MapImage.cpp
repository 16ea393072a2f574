/*
 * Draws a raster file as the background of a map view. Opening checks the file and reads its
 * georeference, and PrepareWindow then has the reader load the part under an extent within a
 * budget. DrawImage uses whatever the reader holds at that moment, so the window has to be
 * prepared before drawing for a new extent. It turns the reader's bytes into one picture and
 * places it by the view's extent and its pixels per map unit. When the file check or the preparing
 * throws, the layer's entry is hidden first, so the view stops showing the layer.
 */
#include "mapengine/view/layers/MapImage.h"

#include "mapengine/layers/MapException.h"
#include "mapengine/view/layers/MapLayerEntry.h"
#include "mapengine/view/mapwindow/ZyrMapView.h"

#include <QImage>
#include <QPainter>
#include <cmath>

CMapImage::~CMapImage()
{
    // Named with its class because a destructor does not dispatch to a derived class.
    CMapImage::Close();
}

void CMapImage::HideEntry()
{
    // A layer that is not attached yet has no entry, and then there is nothing to hide.
    if (GetEntry())
        GetEntry()->m_nVisible = 0;
}

void CMapImage::Open()
{
    // The exception goes on to the caller after the entry is hidden; the base Open is not reached,
    // so a failed layer is not marked open by this call.
    try {
        m_raster.CheckFile();
    } catch (const CMapException&) {
        HideEntry();
        throw;
    }
    m_raster.ReadGeoreference();
    CMapObject::Open();
}

void CMapImage::Close()
{
    m_raster.Close();
    CMapObject::Close();
}

void CMapImage::PrepareWindow(double xMin, double yMin, double xMax, double yMax, long budget)
{
    try {
        m_raster.PrepareWindow(xMin, yMin, xMax, yMax, budget);
    } catch (const CMapException&) {
        HideEntry();
        throw;
    }
}

CMapHitResult CMapImage::HitTest(double x, double y)
{
    // A raster has no objects, so both numbers stay −1 and the layer pointer alone makes the
    // result non-empty.
    if (m_nQueryable && m_raster.GetRasterExtent().Contains(x, y))
        return {.nIndex = -1, .nSecond = -1, .pLayer = this};
    return {};
}

void CMapImage::DrawImage(QPainter& painter, const QRect& clip)
{
    const int columns = m_raster.GetColumns();
    const int rows = m_raster.GetRows();
    const double pixelWidth = m_raster.GetPixelWidth();
    const double pixelHeight = m_raster.GetPixelHeight();
    // The pixel sizes divide further down, and the view is reached through the entry, so both are
    // required here.
    if (columns < 1 || rows < 1 || pixelWidth <= 0 || pixelHeight <= 0 || !GetEntry())
        return;
    const std::vector<std::uint8_t>& rgb = m_raster.GetImage();
    // Three bytes a pixel; a shorter buffer would be read past its end by the loop below. The
    // product is formed in size_t so that large rasters do not overflow int.
    if (rgb.size() < size_t(columns) * size_t(rows) * 3)
        return;
    const CZyrMapView& view = *GetEntry()->GetView();
    const MapRect& extent = view.GetExtent();
    // The column and row positions are taken as pixel centres, hence the half pixel. A first
    // column at x 100 with 3 columns of width 10 spans 95 to 125.
    const double left = m_raster.GetFirstColumnX() - pixelWidth / 2;
    const double bottom = m_raster.GetBottomRowY() - pixelHeight / 2;
    const double right = left + columns * pixelWidth;
    const double top = bottom + rows * pixelHeight;
    if (left > extent.XMax || right < extent.XMin || bottom > extent.YMax || top < extent.YMin)
        return;

    // The buffer holds the bottom row first; the picture's top row is its last.
    const bool keyed = m_raster.IsTransparent();
    const SMapRgb& key = m_raster.GetTransparentColour();
    QImage image(columns, rows, keyed ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    for (int r = 0; r < rows; ++r) {
        // With 4 rows, picture row 0 reads buffer row 3 and picture row 3 reads buffer row 0.
        const std::uint8_t* source = &rgb[size_t(rows - 1 - r) * size_t(columns) * 3];
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(r));
        for (int i = 0; i < columns; ++i, source += 3) {
            // All three components must equal the key exactly; a nearly equal colour stays opaque.
            const bool clear = keyed && source[0] == key.red && source[1] == key.green && source[2] == key.blue;
            line[i] = clear ? qRgba(0, 0, 0, 0) : qRgb(source[0], source[1], source[2]);
        }
    }

    const double ppx = view.GetPixelsPerUnitX();
    const double ppy = view.GetPixelsPerUnitY();
    // The near edges are cut down and the far edges get one pixel more, so partly covered pixels
    // are included: edges at 10.4 and 20.4 give 10 and 21.
    int x0 = int(std::trunc((left - extent.XMin) * ppx));
    int y0 = int(std::trunc((extent.YMax - top) * ppy));
    int x1 = int(std::trunc((right - extent.XMin) * ppx + 1));
    int y1 = int(std::trunc((extent.YMax - bottom) * ppy + 1));
    QRect source(0, 0, columns, rows);
    // Far outside the window the image is cut to the part that shows, keeping its scale.
    if (x0 < -1) {
        // The whole part of s is the number of source columns skipped, the fraction moves the
        // target left of the clip. With pixelWidth 10, ppx 2 and 25 units hidden, s is 2.5: the
        // source starts at column 2 and x0 lies 10 pixels before the clip.
        const double s = (extent.XMin - left) / pixelWidth;
        source.setLeft(int(std::trunc(s)));
        x0 = clip.left() - int(std::trunc(pixelWidth * (s - std::trunc(s)) * ppx));
    }
    if (y0 < -1) {
        const double s = (top - extent.YMax) / pixelHeight;
        source.setTop(int(std::trunc(s)));
        y0 = clip.top() - int(std::trunc(pixelHeight * (s - std::trunc(s)) * ppy));
    }
    if (x1 > view.GetClientWidth()) {
        const double s = (right - extent.XMax) / pixelWidth;
        // The right edge of a QRect is inclusive, so taking off the whole columns leaves the
        // partly visible one in; the target then ends beyond the clip by that column's hidden
        // share.
        source.setRight(source.right() - int(std::trunc(s)));
        x1 = clip.right() + 1 + int(std::trunc(pixelWidth * (s - std::trunc(s)) * ppx));
    }
    if (y1 > view.GetClientHeight()) {
        const double s = (extent.YMin - bottom) / pixelHeight;
        source.setBottom(source.bottom() - int(std::trunc(s)));
        y1 = clip.bottom() + 1 + int(std::trunc(pixelHeight * (s - std::trunc(s)) * ppy));
    }
    if (source.isEmpty())
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    // Without smoothing the enlarged pixels keep hard edges, and keyed pixels do not blend with
    // their neighbours.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(QRect(x0, y0, x1 - x0, y1 - y0), image, source);
    painter.restore();
}
