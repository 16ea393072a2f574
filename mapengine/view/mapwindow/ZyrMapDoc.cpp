/*
 * Keeps plain pointers to the drawn objects and the views; an object must be removed here before
 * it is deleted, or drawing and selections would still use it.
 */
#include "mapengine/view/mapwindow/ZyrMapDoc.h"

#include "mapengine/view/drawtools/ZyrDrawObj.h"
#include "mapengine/view/mapwindow/ZyrMapView.h"

#include <algorithm>

void CZyrMapDoc::AddObject(CZyrDrawObj* object)
{
    m_objects.push_back(object);
    object->SetDocument(this);
}

void CZyrMapDoc::RemoveObject(CZyrDrawObj* object)
{
    std::erase(m_objects, object);
    for (CZyrMapView* view : m_views)
        std::erase(view->GetSelection(), object);
}

void CZyrMapDoc::DrawObjects(QPainter& painter)
{
    for (CZyrDrawObj* object : m_objects)
        object->Draw(painter);
}
