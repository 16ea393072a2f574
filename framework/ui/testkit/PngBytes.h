#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QImage>

// The bytes of a small PNG picture, as a picture's own form stores them.
inline QByteArray PngBytes()
{
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}
