#pragma once

#include "maps/view/styles/MapStyleForm.h"

// The display style of a mobile-resource layer: the symbol of a resource's current position and
// the points of its route, each with colours and sizes, and the resource's name as the label.
class CMapAtribPoziceForm : public CMapStyleForm
{
public:
    CMapAtribPoziceForm();
};
