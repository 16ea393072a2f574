#pragma once

#include "maps/view/styles/MapStyleForm.h"

#include <QByteArray>

class CNazMapObrCb;
class CZyrPictureCtrl;

// The display style of a background file or data layer: colours, point symbol (also none, only the
// icon), line and area patterns, sizes, label and its font, and the map icon, whose picture it shows
// without ever writing it.
class CMapAtribForm : public CMapStyleForm
{
public:
    static constexpr int kKodBarvy = 6871;
    static constexpr int kStylBodu = 7994;
    static constexpr int kRozmerBodu = 7880;
    static constexpr int kNazMapObr = 9168;
    static constexpr int kPicture = 7488;
    static constexpr int kStylUseku = 8000;
    static constexpr int kRozmerCary = 7882;
    static constexpr int kStylPlochy = 7996;
    static constexpr int kKodBarvyHranice = 6875;

    CMapAtribForm();

    bool PrepareRecord(CRsMapAtrib& style) override;
    void OnInitialUpdate() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    CZyrPictureCtrl* m_pPicture = nullptr;
    // The picture of the style's icon lookup, which the picture control shows.
    QByteArray m_picture;
};
