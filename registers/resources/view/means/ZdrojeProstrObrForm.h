#pragma once

#include "registers/resources/view/means/ZdrojeProstrPageForm.h"

#include <QByteArray>

class CRsAnZdrojeStruObr;
class CZdrojeObrListCtrl;
class CZyrPictureView;

// The page of the pictures of a means resource: the list of its pictures from the picture
// catalogue, the chosen one shown and its order edited. The resource's picture flag follows.
class CZdrojeProstrObrForm : public CZdrojeProstrPageForm
{
public:
    CZdrojeProstrObrForm();

    bool PrepareRecord(CRsAnZdrojeProstr& means) override;
    void OnInitialUpdate() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnAfterSave() override;
    bool NeedsCodeListCheck(int nCtrlId) override;
    bool ExchangeSingleControl(int nCtrlId, CZyrRecordset* pValue, bool bSave, CZyrRecordset* pSource) override;
    bool OnCommand(int nId, qintptr argument) override;
    bool PrepareLookup(int nPickerId) override;

    CZdrojeObrListCtrl* GetPictureList() const { return m_pPictureList; }

protected:
    bool ShowsIdentAndNote() const override { return true; }

private:
    CZdrojeObrListCtrl* m_pPictureList = nullptr;
    CRsAnZdrojeStruObr* m_pPictureRow = nullptr;
    CZyrPictureView* m_pPicture = nullptr;
    QByteArray m_picture;
};
