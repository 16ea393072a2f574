#pragma once

#include "codelists/view/pictures/PictureTabsForm.h"
#include "product/entity/bases/EntityForm.h"
#include "registers/sites/RsSklady.h"

class CRsSkladyObr;
class CSkladyObrListCtrl;

// One warehouse: its name, identifier, kind, floor areas and what it holds; on its tabs where
// it lies (building with address and processor, map object, managing workplace and the lists of
// what it stores), its main picture and its description.
class CSkladyForm : public CEntityForm<CRsSklady, CPictureTabsForm>
{
public:
    // The map data type of warehouses.
    static constexpr long kMapDataSklady = 2;

    CSkladyForm();

    bool PrepareRecord(CRsSklady& warehouse) override;
    void DoDataExchange(CDataExchange* pDX) override;
    bool NeedsCodeListCheck(int nCtrlId) override;
    bool ExchangeSingleControl(int nCtrlId, CZyrRecordset* pValue, bool bSave, CZyrRecordset* pSource) override;
    bool OnCommand(int nId, qintptr argument) override;

private:
    // The key of the stored warehouse; 0 for one never saved.
    long WarehouseKey() const;
    // Opens a list of what the stored warehouse holds.
    void OpenHeld(int nTemplateId);

    // The further-picture row of the row controls, and the list of the warehouse's further pictures.
    CRsSkladyObr* m_pPictureRow = nullptr;
    CSkladyObrListCtrl* m_pPicturesList = nullptr;
};

// The warehouse form opened on a new warehouse.
class CSkladyFormAdd : public CSkladyForm
{
public:
    CSkladyFormAdd() { SetAddForm(true); }
};
