#pragma once

#include "measures/RsUdal.h"
#include "product/entity/bases/EntityForm.h"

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
