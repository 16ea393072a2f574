/*
 * Lets several threads paint one picture in memory. CMapPictureBands checks that the source
 * painter's picture can be shared and cuts it into rows of bands; each CMapBandPainter then opens
 * its own painter over the same buffer and is moved from band to band. A band painter may be made
 * only where the bands are not empty, and the picture must outlive it.
 */
#include "mapengine/view/layers/MapPictureBands.h"

#include <QPaintEngine>
#include <algorithm>

namespace {

const QImage* SharedPicture(const QPainter& painter)
{
    // The device type is tested before the cast, as a painter may also paint on something that is
    // no QImage.
    const QPaintDevice* device = painter.device();
    if (!painter.isActive() || !device || device->devType() != QInternal::Image || !painter.paintEngine() ||
        painter.paintEngine()->type() != QPaintEngine::Raster)
        return nullptr;
    const auto* picture = static_cast<const QImage*>(device);
    const QImage::Format format = picture->format();
    const bool pixels32 = format == QImage::Format_RGB32 || format == QImage::Format_ARGB32 ||
                          format == QImage::Format_ARGB32_Premultiplied;
    return pixels32 && picture->devicePixelRatio() == 1.0 ? picture : nullptr;
}

// The same pixels, not a copy: the picture's painter paints into the buffer it has, and
// constBits does not detach it.
QImage SamePixels(const QPainter& source)
{
    // Dereferenced unchecked: the caller has already found that the picture can be shared.
    const QImage& picture = *SharedPicture(source);
    return QImage(const_cast<uchar*>(picture.constBits()), picture.width(), picture.height(), picture.bytesPerLine(),
                  picture.format());
}

} // namespace

CMapPictureBands::CMapPictureBands(const QPainter& painter, int processors)
{
    const QImage* picture = SharedPicture(painter);
    if (processors < 2 || !picture || picture->height() <= kRows || painter.hasClipping() ||
        painter.viewTransformEnabled() || painter.worldTransform().type() > QTransform::TxTranslate)
        return;
    m_nWidth = picture->width();
    m_nHeight = picture->height();
    // Rounded up, so 100 rows make 4 bands, the last of them 4 rows high.
    m_nCount = (m_nHeight + kRows - 1) / kRows;
    m_nThreads = std::min(processors, m_nCount);
    m_dOffsetY = painter.worldTransform().dy();
}

QRect CMapPictureBands::GetBand(int k) const
{
    return {0, k * kRows, m_nWidth, std::min(kRows, m_nHeight - k * kRows)};
}

// The painter opens on m_pixels, so the image must stay declared before it.
CMapBandPainter::CMapBandPainter(const QPainter& source)
    : m_pixels(SamePixels(source)), m_painter(&m_pixels), m_transform(source.worldTransform())
{
    // setRenderHints only adds hints, so the new painter's defaults are cleared first.
    m_painter.setRenderHints(m_painter.renderHints(), false);
    m_painter.setRenderHints(source.renderHints());
    m_painter.setCompositionMode(source.compositionMode());
    m_painter.setOpacity(source.opacity());
    m_painter.setBrushOrigin(source.brushOrigin());
    m_painter.setBackgroundMode(source.backgroundMode());
    m_painter.setBackground(source.background());
}

void CMapBandPainter::SetBand(const QRect& band)
{
    // The clip goes in unmoved: it is the band's device pixels.
    m_painter.resetTransform();
    // Replaces the previous band's clip. Set under the drawing's translation, it would be shifted
    // off the band.
    m_painter.setClipRect(band);
    m_painter.setWorldTransform(m_transform);
}
