#pragma once

#include "mapengine/drawings/RsMapZakr.h"
#include "product/entity/bases/BaseForm.h"
#include "product/entity/bases/EntityForm.h"

class CMapZakrVrstvyListCtrl;
class CRsMapZakrVrstvy;

// A drawing over its map profile and, in the lower half, one of its layers (the one chosen in the
// embedded layer list, or a new one) with its colour. Layers are carried between drawings of the
// node through the layer memory and switched on and off in the map.
class CMapZakrForm : public CEntityForm<CRsMapZakr>
{
public:
    static constexpr int kMer = 25405;

    CMapZakrForm();

    bool PrepareRecord(CRsMapZakr& drawing) override;
    bool NeedsCodeListCheck(int nCtrlId) override;
    bool ExchangeSingleControl(int nCtrlId, CZyrRecordset* pValue, bool bSave, CZyrRecordset* pSource) override;
    bool OnCommand(int nId, qintptr argument) override;

    CRsMapZakrVrstvy* GetLayerRow() const { return m_pLayerRow; }
    CMapZakrVrstvyListCtrl* GetLayerList() const { return m_pLayerList; }

    void OnShowDrawingInMap();
    void OnShowLayerInMap();
    void OnShowLayerObjects();
    void OnEditLayerStyle();
    void OnLayersToMemory();
    void OnLayersFromMemory();
    void SetSelectedLayersShown(const QString& shown);
    // The objects of the source layer copied into the new one, pointing to the same map objects.
    void CopyLayerObjects(long source, long target);

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    // Saves the form when it holds changes; false when that save failed.
    bool SaveIfChanged();
    // The drawing belongs to this installation's node.
    bool IsOwnDrawing() const;
    bool HasChanges() const;

    CRsMapZakrVrstvy* m_pLayerRow = nullptr;
    CMapZakrVrstvyListCtrl* m_pLayerList = nullptr;
};

// The same form started on a new drawing.
class CMapZakrFormAdd : public CMapZakrForm
{
public:
    CMapZakrFormAdd() { SetAddForm(true); }
};
