#pragma once

class CZyrMapDoc;
class QPainter;

// A figure drawn on the map by a drawing tool, kept by the map document and drawn on the window
// above every layer.
class CZyrDrawObj
{
public:
    virtual ~CZyrDrawObj() = default;
    virtual void Draw(QPainter& painter) = 0;

    CZyrMapDoc* GetDocument() const { return m_pDocument; }
    void SetDocument(CZyrMapDoc* document) { m_pDocument = document; }

private:
    CZyrMapDoc* m_pDocument = nullptr;
};
