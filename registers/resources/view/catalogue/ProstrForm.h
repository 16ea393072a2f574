#pragma once

#include "codelists/view/pictures/PictureTabsForm.h"
#include "product/entity/bases/EntityForm.h"
#include "registers/resources/RsProstr.h"

class CProstrObrListCtrl;
class CProstrParList;
class CProstrSouprList;
class CRsProstrObr;
class CRsProstrPar;
class CRsProstrSoupr;

// One item of the means catalogue on its tabs: identification and classifications, the main and
// further pictures, the parameters, the description, the further units and, for a set, its
// elements. It copies parameters between items through memory and opens the item's resources.
class CProstrForm : public CEntityForm<CRsProstr, CPictureTabsForm>
{
public:
    // The tab pages, in their order.
    enum ETab
    {
        kTabIdentifikace,
        kTabHlavniObrazek,
        kTabDalsiObrazky,
        kTabParametry,
        kTabPopis,
        kTabDalsiMJ,
        kTabSoupravy,
    };

    CProstrForm();

    bool PrepareRecord(CRsProstr& item) override;
    void OnInitialUpdate() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void UpdateControlStates() override;
    bool NeedsCodeListCheck(int nCtrlId) override;
    bool ExchangeSingleControl(int nCtrlId, CZyrRecordset* pValue, bool bSave, CZyrRecordset* pSource) override;
    bool OnCommand(int nId, qintptr argument) override;

    CProstrParList* GetParameterList() const { return m_pParameterList; }
    CProstrObrListCtrl* GetPictureList() const { return m_pPictureList; }
    CProstrSouprList* GetElementList() const { return m_pElementList; }
    // The further picture that the picture rows edit.
    CRsProstrObr* GetPictureRow() const { return m_pPictureRow; }

private:
    bool IsTpkvItem() const;
    // The catalogue sheet of the item, with the section of the tab shown.
    void WriteCatalogueSheet();
    void ParametersToMemory();
    void ParametersFromMemory();

    CProstrParList* m_pParameterList = nullptr;
    CProstrObrListCtrl* m_pPictureList = nullptr;
    CProstrSouprList* m_pElementList = nullptr;
    CRsProstrObr* m_pPictureRow = nullptr;
};

// The catalogue form opened on a new item.
class CProstrFormAdd : public CProstrForm
{
public:
    CProstrFormAdd() { SetAddForm(true); }
};
