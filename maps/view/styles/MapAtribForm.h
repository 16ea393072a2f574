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
