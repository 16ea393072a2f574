#pragma once

#include "mapengine/view/mapwindow/ZyrMapView.h"
#include "mapengine/view/tests/TestLayers.h"

#include <QApplication>
#include <QImage>
#include <gtest/gtest.h>
#include <memory>

constexpr QRgb kWhiteRgb = 0xFFFFFF;

// The colour of a pixel without its alpha.
inline QRgb Rgb(const QImage& image, QPoint pixel)
{
    return image.pixel(pixel) & 0xFFFFFF;
}

// A 200 × 200 view of map 0 … 50 in both directions, 4 pixels a metre, for grabbing layers.
class MapLayerViewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_view.resize(200, 200);
        m_view.show();
        QApplication::processEvents();
    }
    template <class TLayer> TLayer& AddToView(std::unique_ptr<TLayer> layer)
    {
        TLayer& added = *layer;
        m_view.AddLayer(std::move(layer), 1, -1, -1);
        return added;
    }
    QImage Paint()
    {
        m_view.ZoomToExtent({0, 50, 0, 50}, false);
        m_view.OnDrawFinished();
        const QImage image = m_view.grab().toImage();
        KeepGrab(image);
        return image;
    }
    QPoint At(double x, double y) const { return m_view.MapToDevice({x, y}); }

    CZyrMapView m_view;
};
