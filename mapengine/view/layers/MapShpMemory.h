#pragma once

#include "mapengine/layers/MapMemoryObjects.h"
#include "mapengine/view/layers/MapShp.h"

// The shape layers the program builds in memory instead of reading a shapefile: no file is
// opened, and every object is drawn. Add the objects, set the style, open, then build labels.
class CMapShpMemory : public CMapShp
{
public:
    CMapShpMemory();

    void Load() override {}
    virtual void BuildLabels() {}

    void AddPoint(double x, double y, const QString& text, unsigned key, unsigned value, int blink)
    {
        m_objects.AddPoint(x, y, text, key, value, blink);
    }
    void AddObject(double x, double y, const QString& text, unsigned key, int continued, unsigned value)
    {
        m_objects.AddObject(x, y, text, key, continued, value);
    }
    unsigned GetObjectKey(int i) const { return m_objects.GetObjectKey(i); }
    unsigned GetObjectData(int i) const { return m_objects.GetObjectData(i); }
    bool IsBlinkingObject(int i) const { return m_objects.IsBlinking(i); }
    const CMapMemoryObjects& GetObjects() const { return m_objects; }

protected:
    // The shape type and extent that opening sets.
    void SetLoaded(int shapeType, const MapRect& extent);

    CMapMemoryObjects m_objects;
};

class CMapShpMemoryPoints : public CMapShpMemory
{
public:
    void Load() override;
    void DrawVisible() override;
    CMapHitResult HitTest(double x, double y) override;
    void BuildLabels() override;
};

class CMapShpMemoryLines : public CMapShpMemory
{
public:
    void Load() override;
    void DrawVisible() override;
    CMapHitResult HitTest(double x, double y) override;
    void BuildLabels() override;
    virtual void DrawObject(int i);
    virtual void GetLabelPoint(CMapLabel& label, int i);
};

class CMapShpMemoryPolygons : public CMapShpMemoryLines
{
public:
    void Load() override;
    void DrawVisible() override;
    CMapHitResult HitTest(double x, double y) override;
    void DrawObject(int i) override;
    void GetLabelPoint(CMapLabel& label, int i) override;
    // Whether the place lies in one of the areas; false before the layer is opened.
    bool ContainsPoint(double x, double y) const { return m_objects.ContainsPoint(x, y); }
};
