#pragma once

#include "framework/data/transaction/ZyrTransaction.h"

#include <memory>

class CMapImage;
class CMapImageOpenDialog;
class QWidget;

// Shows the file name of a raster background layer.
class CTrMapImageOpen : public CZyrTransaction
{
public:
    // A null layer shows no name.
    CTrMapImageOpen(QWidget* pOwnerView, const CMapImage* pLayer);
    ~CTrMapImageOpen() override;

    // Shows the dialog modally.
    bool Exec() override;

    CMapImageOpenDialog& GetDialog() const { return *m_pDialog; }

private:
    std::unique_ptr<CMapImageOpenDialog> m_pDialog;
};
