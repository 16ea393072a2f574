#pragma once

#include "framework/data/transaction/ZyrTransaction.h"

#include <memory>

class CDbf;
class CMapFieldsOpenDialog;
class QWidget;

// Shows the attributes of a shape of a shapefile layer: each field's name and the record's value.
class CTrMapFieldsOpen : public CZyrTransaction
{
public:
    // A record index that is not below the table's record count shows no attributes.
    CTrMapFieldsOpen(QWidget* pOwnerView, CDbf& table, int record);
    ~CTrMapFieldsOpen() override;

    // Shows the dialog modally.
    bool Exec() override;

    CMapFieldsOpenDialog& GetDialog() const { return *m_pDialog; }

private:
    std::unique_ptr<CMapFieldsOpenDialog> m_pDialog;
};
