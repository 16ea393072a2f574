#pragma once

#include "framework/ui/ZyrDialog.h"

class CZyrMapView;
class QComboBox;

// "Nastavení měřítka": the scale to zoom the map view to, chosen from the view's scale list
// (largest first); a typed text counts only as the user chooses an item.
class CMapMeasureDlg : public CZyrDialog
{
public:
    explicit CMapMeasureDlg(CZyrMapView* view);

    // The chosen denominator; 0 while none is chosen or the text is no number.
    int GetScale() const { return m_nScale; }
    // Runs the dialog over the view and zooms it about its centre after OK with a chosen scale.
    static void ZoomView(CZyrMapView& view);

private:
    void OnSelectionChanged(int index);
    QComboBox* Combo() const;

    int m_nScale = 0;
};
