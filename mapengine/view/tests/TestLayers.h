#pragma once

#include "mapengine/layers/MapException.h"
#include "mapengine/view/layers/MapObject.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

// With QELZYR_GRAB_DIR set, the grab is kept there under the running test's name.
inline void KeepGrab(const QImage& image)
{
    if (const QString folder = qEnvironmentVariable("QELZYR_GRAB_DIR"); !folder.isEmpty())
        image.save(folder + QStringLiteral("/") +
                   QString::fromLatin1(testing::UnitTest::GetInstance()->current_test_info()->name()) +
                   QStringLiteral(".png"));
}

// A layer of shapes with fixed bounds that counts its draws, answers a hit anywhere inside its
// bounds, and can fail its opening.
class CTestShapes : public CMapObject
{
public:
    CTestShapes(const MapRect& bounds, bool area)
        : CMapObject(QStringLiteral("test.shp")), m_bounds(bounds), m_bArea(area)
    {
    }

    bool IsArea() const override { return m_bArea; }
    bool IsShapeLayer() const override { return true; }
    MapRect GetShapeBounds() const override { return m_bounds; }
    void Open() override
    {
        if (m_bFailOpen)
            throw CMapException(QStringLiteral("Soubor 'test.shp' nebyl nalezen !"));
        CMapObject::Open();
    }
    void DrawShapes(QPainter&, const QRect&) override { ++m_nDraws; }
    CMapHitResult HitTest(double x, double y) override
    {
        if (m_nQueryable && m_bounds.Contains(x, y))
            return {.nIndex = 0, .nSecond = -1, .pLayer = this};
        return {};
    }

    MapRect m_bounds;
    bool m_bArea;
    bool m_bFailOpen = false;
    int m_nDraws = 0;
};
