/*
 * Decodes the icon's picture on construction and derives its size from the hot spot's row alone: 7
 * gives 16.
 */
#include "mapengine/view/styles/MapIconImage.h"

#include <algorithm>

MapIconImage::MapIconImage(const QByteArray& picture, int bodX, int bodY)
    : m_picture(picture), m_image(QImage::fromData(m_picture)), m_nBodX(bodX), m_nBodY(bodY)
{
}

int MapIconImage::GetSize() const
{
    return std::max(1, 2 * m_nBodY + 2);
}
