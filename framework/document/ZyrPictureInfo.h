#pragma once

#include <QByteArray>
#include <QString>

// Size and resolution of a JPEG, PNG or BMP picture, told by its bytes, not by its name.
struct SZyrPictureInfo
{
    int nWidth = 0;
    int nHeight = 0;
    // Dots per inch; 96 when the picture names none.
    double dDpiX = 96;
    double dDpiY = 96;
    // "jpeg", "png" or "bmp".
    QString strExtension;

    // The natural size in EMU: pixels at the picture's resolution.
    long long NaturalCx() const;
    long long NaturalCy() const;
};

// False when the bytes are none of the three kinds or their header is damaged.
bool ZyrReadPictureInfo(const QByteArray& data, SZyrPictureInfo& info);
