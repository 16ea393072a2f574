#pragma once

#include "mapengine/layers/MapRaster.h"
#include "mapengine/view/layers/MapObject.h"

// The raster background layer: a GeoTIFF or JPEG read through its raster reader and drawn as
// one image, keyed on its transparent colour when band 1 has a no-data value.
class CMapImage : public CMapObject
{
public:
    explicit CMapImage(const QString& path) : CMapObject(path), m_raster(path) {}
    ~CMapImage() override;

    void Open() override;
    void Close() override;
    void DrawImage(QPainter& painter, const QRect& clip) override;
    // The layer when the point lies in the raster's extent and the layer is queryable.
    CMapHitResult HitTest(double x, double y) override;

    // Reads the part under the extent; a failure hides the layer before it is passed on.
    void PrepareWindow(double xMin, double yMin, double xMax, double yMax, long budget);
    const CMapRaster& GetRaster() const { return m_raster; }
    // Drawn over what lies beneath: band 1 has a no-data value.
    bool IsTransparent() const { return m_raster.IsTransparent(); }

private:
    void HideEntry();

    CMapRaster m_raster;
};
