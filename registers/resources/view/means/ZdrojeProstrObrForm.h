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
    static constexpr int kObrazky = 9032;
    static constexpr int kNazObr = 7274;
    static constexpr int kPickNazObr = 7672;
    static constexpr int kIdeObr = 6509;
    static constexpr int kPickIdeObr = 7670;
    static constexpr int kPorObr = 7763;
    static constexpr int kZmensit = 7894;
    static constexpr int kZvetsit = 7896;
    static constexpr int kObrVice = 6230;
    static constexpr int kNovyObrazek = 7490;
    static constexpr int kObrazkyList = 7492;
    static constexpr int kObrazek = 7493;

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
