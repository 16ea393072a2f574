#pragma once

#include <QImage>
#include <QPainter>
#include <QRect>
#include <QTransform>

// Horizontal bands of the picture in memory that a painter paints, for several threads to paint
// at once, each through a painter of its own over the same pixels clipped to the band it takes:
// every pixel is then painted by one thread in the drawing's order, so the picture is the one a
// single painter gives. Pictures painted apart and laid over each other would not be: where
// smoothed edges meet, the blends round differently. A band is a few rows, so that the pixels a
// thread paints stay in its cache, and the threads share out the bands as they go.
class CMapPictureBands
{
public:
    static constexpr int kRows = 32;

    // No bands for one processor, nor for a painter whose picture cannot be shared so: a picture
    // in memory of 32-bit pixels at one device pixel a pixel, painted unclipped and only moved.
    CMapPictureBands(const QPainter& painter, int processors);

    bool IsEmpty() const { return m_nCount == 0; }
    int GetCount() const { return m_nCount; }
    // The threads to paint with: the processors, no more than there are bands.
    int GetThreads() const { return m_nThreads; }
    // Band k's device pixels, from the top.
    QRect GetBand(int k) const;
    // How far down the painter moves what it paints, in device pixels.
    double GetOffsetY() const { return m_dOffsetY; }

private:
    int m_nCount = 0;
    int m_nThreads = 0;
    int m_nWidth = 0;
    int m_nHeight = 0;
    double m_dOffsetY = 0.0;
};

// The painter of one thread: the settings of the picture's painter over the picture's own
// pixels, clipped to the band it paints.
class CMapBandPainter
{
public:
    explicit CMapBandPainter(const QPainter& source);

    void SetBand(const QRect& band);
    QPainter& Get() { return m_painter; }

private:
    QImage m_pixels;
    QPainter m_painter;
    QTransform m_transform;
};
