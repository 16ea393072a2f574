/*
 * Stores a label's coordinates, angle and spare number as given, unchecked.
 */
#include "mapengine/layers/MapLabel.h"

void CMapLabel::SetPosition(double x, double y, int angle, int spare)
{
    X = x;
    Y = y;
    nAngle = angle;
    nSpare = spare;
}
