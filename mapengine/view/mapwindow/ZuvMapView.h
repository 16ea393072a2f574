#pragma once

#include "mapengine/view/mapwindow/ZyrMapView.h"

// The map view from which the application's map view derives; it adds nothing to the engine's.
class CZuvMapView : public CZyrMapView
{
public:
    using CZyrMapView::CZyrMapView;
};
