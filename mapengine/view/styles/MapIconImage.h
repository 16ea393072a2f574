#pragma once

#include <QByteArray>
#include <QImage>

// The icon of a layer style: a map icon's picture with its hot spot, the pixel of the picture
// that lands on the map point. A picture that does not decode leaves a null image, which the
// symbol drawer treats as no icon.
class MapIconImage
{
public:
    MapIconImage(const QByteArray& picture, int bodX, int bodY);

    bool IsOk() const { return !m_image.isNull(); }
    const QImage& GetImage() const { return m_image; }
    int GetBodX() const { return m_nBodX; }
    int GetBodY() const { return m_nBodY; }
    // The icon's share of a symbol's extent: 2 × BodY + 2, at least 1.
    int GetSize() const;

private:
    QByteArray m_picture;
    QImage m_image;
    int m_nBodX;
    int m_nBodY;
};
