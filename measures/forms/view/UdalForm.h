#pragma once

#include "measures/RsUdal.h"
#include "product/entity/EntityForm.h"

#include <QByteArray>

class CHlasSitCtrlList;
class CRsUdalObr;
class CRsUdalZakr;
class CUdalObrListCtrl;
class CUdalZakrListCtrl;
class CZyrClock;
class CZyrPictureView;

// The state of an emergency event: the solution it belongs to, its crisis state and evidence
// number, and on its pages the situation reports, the pictures and map drawings in their order and
// the description. The solution gets its event record when the form first opens for it.
class CUdalForm : public CEntityForm<CRsUdal>
{
public:
    static constexpr int kNazOrgRes = 7137;
    static constexpr int kNazAnPrj = 7143;
    static constexpr int kIdeAnPrj = 6443;
    static constexpr int kNazTypuKrizStavu = 7405;
    static constexpr int kIdeEvidUdal = 9094;
    static constexpr int kSimulovana = 6760;
    static constexpr int kSkutecna = 6762;

    static constexpr int kHlaseniList = 8155;
    static constexpr int kNoveHlaseni = 7012;
    static constexpr int kHlaseniDoPameti = 8896;
    static constexpr int kHlaseniZPameti = 8897;
    static constexpr int kDetailHlaseni = 8898;
    static constexpr int kSmazatHlaseni = 8899;

    static constexpr int kObrazkyList = 7491;
    static constexpr int kObrazek = 7488;
    static constexpr int kNazObr = 7271;
    static constexpr int kPickNazObr = 7671;
    static constexpr int kIdeObr = 6506;
    static constexpr int kPickIdeObr = 7669;
    static constexpr int kObrVice = 6229;
    static constexpr int kPorUdalObr = 7772;
    static constexpr int kZmensit = 7893;
    static constexpr int kZvetsit = 7895;
    static constexpr int kNovyObrazek = 7489;

    static constexpr int kZakresyList = 8154;
    static constexpr int kNazZakr = 7448;
    static constexpr int kPickNazZakr = 7663;
    static constexpr int kIdeZakr = 6572;
    static constexpr int kZakrVice = 6227;
    static constexpr int kPoznZakr = 7797;
    static constexpr int kPorUdalZakr = 7774;
    static constexpr int kZakrVMape = 7001;
    static constexpr int kNovyZakres = 7011;

    static constexpr int kPopis = 6308;

    CUdalForm();

    bool PrepareRecord(CRsUdal& event) override;
    void OnInitialUpdate() override;
    void DoDataExchange(CDataExchange* pDX) override;
    bool NeedsCodeListCheck(int nCtrlId) override;
    bool ExchangeSingleControl(int nCtrlId, CZyrRecordset* pValue, bool bSave, CZyrRecordset* pSource) override;
    bool OnCommand(int nId, qintptr argument) override;
    bool PrepareLookup(int nPickerId) override;

    CHlasSitCtrlList* GetReportList() const { return m_pReportList; }
    CUdalObrListCtrl* GetPictureList() const { return m_pPictureList; }
    CUdalZakrListCtrl* GetDrawingList() const { return m_pDrawingList; }
    // The clock of the wait for a new report; the system's when none is set.
    void SetClock(const CZyrClock* pClock) { m_pClock = pClock; }

private:
    QString ControlText(int nId) const;
    // Makes a situation report of the event, a copy of the source report when one is given, and
    // opens it once it reads back.
    void CopyReport(long nSourceReport);
    void StoreReport();
    void TakeReport();
    void DeleteReport();
    void ShowDrawingInMap();
    void OpenPicture();
    // The picture picked or opened shows at once.
    void ShowPicture(long nObr);

    CHlasSitCtrlList* m_pReportList = nullptr;
    CUdalObrListCtrl* m_pPictureList = nullptr;
    CUdalZakrListCtrl* m_pDrawingList = nullptr;
    CRsUdalObr* m_pPictureRow = nullptr;
    CRsUdalZakr* m_pDrawingRow = nullptr;
    CZyrPictureView* m_pPicture = nullptr;
    QByteArray m_picture;
    const CZyrClock* m_pClock = nullptr;
};
