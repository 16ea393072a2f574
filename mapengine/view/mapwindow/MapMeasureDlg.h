#pragma once

#include "framework/ui/dialogs/ZyrDialog.h"

class CZyrMapView;
class QComboBox;

// "Nastavení měřítka": the scale to zoom the map view to, chosen from the view's scale list
// (largest first) or typed.
class CMapMeasureDlg : public CZyrDialog
{
public:
    explicit CMapMeasureDlg(CZyrMapView* view);

    // The denominator taken at OK; 0 before.
    int GetScale() const { return m_nScale; }
    // OK takes the combo's text, the chosen item's or the typed one; a text that is no positive
    // whole number is refused with a message and the dialog stays open.
    bool OnCommand(int nId, qintptr argument) override;
    // Runs the dialog over the view and zooms it about its centre after OK with a chosen scale.
    static void ZoomView(CZyrMapView& view);

private:
    QComboBox* Combo() const;

    int m_nScale = 0;
};
