#pragma once

#include "maps/view/styles/MapStyleForm.h"

// The display style of a mobile-resource layer: the symbol of a resource's current position and
// the points of its route, each with colours and sizes, and the resource's name as the label.
class CMapAtribPoziceForm : public CMapStyleForm
{
public:
    static constexpr int kKodBarvyPozice = 6883;
    static constexpr int kStylPozice = 7998;
    static constexpr int kRozmerPozice = 7886;
    static constexpr int kKodBarvyHranicePozice = 6877;
    static constexpr int kRozmerCaryPozice = 7884;
    static constexpr int kKodBarvy = 6871;
    static constexpr int kStylBodu = 7994;
    static constexpr int kRozmerBodu = 7880;
    static constexpr int kKodBarvyHranice = 6875;
    static constexpr int kRozmerCary = 7882;

    CMapAtribPoziceForm();
};
