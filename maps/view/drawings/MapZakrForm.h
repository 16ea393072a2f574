#pragma once

#include "maps/engine/drawings/RsMapZakr.h"
#include "product/entity/BaseForm.h"
#include "product/entity/EntityForm.h"

class CMapZakrVrstvyListCtrl;
class CRsMapZakrVrstvy;

// A drawing over its map profile and, in the lower half, one of its layers (the one chosen in the
// embedded layer list, or a new one) with its colour. Layers are carried between drawings of the
// node through the layer memory and switched on and off in the map.
class CMapZakrForm : public CEntityForm<CRsMapZakr>
{
public:
    static constexpr int kNazMapZakrSkup = 7256;
    static constexpr int kNazZakr = 7448;
    static constexpr int kIdeZakr = 6572;
    static constexpr int kMer = 25405;
    static constexpr int kStredX = 8142;
    static constexpr int kStredY = 8144;
    static constexpr int kNazMapPodkl = 7252;
    static constexpr int kIdeMapPodkl = 6478;
    static constexpr int kPozn = 7797;
    static constexpr int kNazZakrVrstvy = 7454;
    static constexpr int kPorVrstvy = 7790;
    static constexpr int kKodTypuDat = 7231;
    static constexpr int kJeZobrazit = 6825;
    static constexpr int kDatZakrVrstvy = 6167;
    static constexpr int kCasZakrVrstvy = 6169;
    static constexpr int kKodBarvy = 6871;
    static constexpr int kPoznVrstvy = 7801;
    static constexpr int kVrstvyList = 8154;
    static constexpr int kVybrAno = 8275;
    static constexpr int kVybrNe = 8276;
    static constexpr int kPodkladVice = 6226;
    static constexpr int kZakresVMape = 7001;
    static constexpr int kVrstvaVMape = 7002;
    static constexpr int kUpresnitZobrazovani = 7004;
    static constexpr int kNovaVrstva = 7012;
    static constexpr int kPickMapPodkl = 7661;
    static constexpr int kDetailVrstvy = 8554;
    static constexpr int kVrstvyDoPameti = 8284;
    static constexpr int kVrstvyZPameti = 8274;
    static constexpr int kZakres = 6388;
    static constexpr int kZakresnaVrstva = 6390;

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
