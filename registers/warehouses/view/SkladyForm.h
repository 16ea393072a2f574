#pragma once

#include "product/entity/EntityForm.h"
#include "registers/codes/view/pictures/PictureTabsForm.h"
#include "registers/sites/RsSklady.h"

class CRsSkladyObr;
class CSkladyObrListCtrl;

// One warehouse: its name, identifier, kind, floor areas and what it holds; on its tabs where
// it lies (building with address and processor, map object, managing workplace and the lists of
// what it stores), its main picture and its description.
class CSkladyForm : public CEntityForm<CRsSklady, CPictureTabsForm>
{
public:
    static constexpr int kZakladni = 6387;
    static constexpr int kNazSkladu = 7374;
    static constexpr int kIdeSkladu = 6540;
    static constexpr int kKodSkladu = 7417;
    static constexpr int kPlocha = 7567;
    static constexpr int kPlochaVolna = 7570;
    static constexpr int kJeNebLatky = 6704;
    static constexpr int kJeZdroje = 6822;
    static constexpr int kJeMobRez = 6691;
    static constexpr int kJePohotZas = 6725;
    static constexpr int kJeHumanPomoc = 6676;

    static constexpr int kNazBudovy = 7156;
    static constexpr int kPickBudovy = 7643;
    static constexpr int kBudovaVice = 6203;
    static constexpr int kNazOrg = 7334;
    static constexpr int kZprVice = 6235;
    static constexpr int kUlice = 8070;
    static constexpr int kPSC = 7856;
    static constexpr int kMisto = 7019;
    static constexpr int kNazOrp = 7335;
    static constexpr int kNazShp = 7370;
    static constexpr int kPickShp = 7710;
    static constexpr int kShpVice = 6268;
    static constexpr int kIdeShp = 6538;
    static constexpr int kZobrazitVMape = 7000;
    static constexpr int kNazPracov = 7351;
    static constexpr int kPickPracov = 7703;
    static constexpr int kPracovVice = 6260;
    static constexpr int kUlozeneZdroje = 8592;
    static constexpr int kUlozeneLatky = 8588;
    static constexpr int kRizikovaMista = 8825;

    // The further picture's order.
    static constexpr int kPorSkladuObr = kPorObr;

    static constexpr int kPopis = 7620;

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
