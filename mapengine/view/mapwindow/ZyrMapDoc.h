#pragma once

#include "framework/ui/docview/ZyrDocument.h"

#include <vector>

class CZyrDrawObj;
class CZyrMapView;
class QPainter;

// The document of a map window: the drawn objects, bottom object first. The objects belong to
// the tools that made them.
class CZyrMapDoc : public CZyrDocument
{
public:
    using CZyrDocument::CZyrDocument;

    void AddObject(CZyrDrawObj* object);
    // Also leaves the selection of every view of the document.
    void RemoveObject(CZyrDrawObj* object);
    void DrawObjects(QPainter& painter);
    const std::vector<CZyrDrawObj*>& GetObjects() const { return m_objects; }

    void AddView(CZyrMapView* view) { m_views.push_back(view); }

private:
    std::vector<CZyrDrawObj*> m_objects;
    std::vector<CZyrMapView*> m_views;
};
