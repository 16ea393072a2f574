#pragma once

#include "mapengine/layers/MapColour.h"

#include <QByteArray>

// One label of a map layer. The text is Windows-1250 bytes as the dBase tables hold it; it is
// decoded only when drawn.
struct CMapLabel
{
    int nNumber = 1;
    QByteArray text;
    SMapRgb colour{255, 255, 255};
    // The size last drawn as {0, 0, width, height}; all 0 until the first plain draw.
    int lastSize[4] = {0, 0, 0, 0};
    // Position among the labels of the same text, from 1 (set by the label builder).
    int nOrdinal = -1;
    int nShown = 1;
    double X = 0.0;
    double Y = 0.0;
    // Degrees, counter-clockwise.
    int nAngle = 0;
    int nSpare = 0;

    void SetPosition(double x, double y, int angle, int spare);
};

// How many labels of a layer carry one text, and whether the chosen one is still to be drawn.
struct CMapLabelName
{
    QByteArray text;
    int nCount = 0;
    int nDrawn = 1;
};
