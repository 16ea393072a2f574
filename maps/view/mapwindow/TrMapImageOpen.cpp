/*
 * Hands a layer's file name to a dialog on construction and shows that dialog modally on Exec.
 */
#include "maps/view/mapwindow/TrMapImageOpen.h"

#include "mapengine/view/layers/MapImage.h"
#include "maps/view/mapwindow/MapFieldsOpenDialog.h"

CTrMapImageOpen::CTrMapImageOpen(QWidget* pOwnerView, const CMapImage* pLayer)
    : CZyrTransaction(nullptr, false), m_pDialog(std::make_unique<CMapImageOpenDialog>(pOwnerView))
{
    if (pLayer)
        m_pDialog->SetFileName(pLayer->GetFileName());
}

// Defaulted here, where the dialog's type is complete, as unique_ptr needs for deletion.
CTrMapImageOpen::~CTrMapImageOpen() = default;

bool CTrMapImageOpen::Exec()
{
    m_pDialog->exec();
    return true;
}
