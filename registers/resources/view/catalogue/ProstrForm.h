#pragma once

#include "product/entity/EntityForm.h"
#include "registers/codes/view/pictures/PictureTabsForm.h"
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
    static constexpr int kNazTypu = 7415;
    static constexpr int kNazProstr = 7355;
    static constexpr int kIdeMJ = 6482;
    static constexpr int kJeZruseno = 6828;
    static constexpr int kZdrojeProstredku = 8592;
    static constexpr int kKatalogovyList = 8709;

    static constexpr int kUzivKod = 8094;
    static constexpr int kUzivRozlis = 8096;
    static constexpr int kKodSkp = 6927;
    static constexpr int kJkpov = 6833;
    static constexpr int kIdeNd = 6499;
    static constexpr int kPickNd = 7666;
    static constexpr int kNazNd = 7266;
    static constexpr int kNazRezortu = 7366;
    static constexpr int kJeTpkv = 6779;
    static constexpr int kIdeCzCpa = 8704;
    static constexpr int kPickCzCpa = 8708;
    static constexpr int kNazCzCpa = 8706;
    static constexpr int kIdeNomen = 8829;
    static constexpr int kPickNomen = 8833;
    static constexpr int kNazNomen = 8831;
    static constexpr int kJeZajTech = 8806;
    static constexpr int kJeSukl = 8807;

    static constexpr int kNazTypuPar = 7412;
    static constexpr int kHodnPar = 6420;
    static constexpr int kPoznPar = 7795;
    static constexpr int kNovyParametr = 7562;
    static constexpr int kSmazatParametr = 7565;
    static constexpr int kParametryList = 7564;
    static constexpr int kParametryDoPameti = 8337;
    static constexpr int kParametryZPameti = 8336;

    static constexpr int kPopis = 7616;

    static constexpr int kIdeMJMan = 9059;
    static constexpr int kKoefMJMan = 6946;
    static constexpr int kJeZaokrMJMan = 8835;
    static constexpr int kIdeMJPom = 6487;
    static constexpr int kKoefMJPom = 6948;
    static constexpr int kJeZaokrMJPom = 8836;

    static constexpr int kNazPrvku = 7359;
    static constexpr int kPickPrvku = 7707;
    static constexpr int kMnoPrvku = 7091;
    static constexpr int kIdeMJPrvku = 6489;
    static constexpr int kPrvekVice = 6265;
    static constexpr int kNovyPrvek = 7973;
    static constexpr int kPrvkyList = 7974;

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
