#pragma once

#include "plan/forms/view/KpObjDeclForm.h"

#include <QByteArray>

class CZyrPictureView;

// One picture of the catalogue in the chapter, with how it is printed and its size.
class CKpObjObrForm : public CKpObjDeclForm
{
public:
    static constexpr int kDialog = 8223;
    static constexpr int kCtrlResize = 6978;
    static constexpr int kCtrlSize = 6583;
    static constexpr int kCtrlNazObr = 7271;
    static constexpr int kCmdPickNazObr = 7671;
    static constexpr int kCtrlIdeObr = 6506;
    static constexpr int kCmdPickIdeObr = 7669;
    static constexpr int kCmdObrVice = 6229;
    static constexpr int kCmdSmaller = 7893;
    static constexpr int kCmdLarger = 7895;
    static constexpr int kCtrlPicture = 7488;

    CKpObjObrForm();

    void OnInitialUpdate() override;
    bool OnCommand(int nId, qintptr argument) override;
    bool PrepareLookup(int nPickerId) override;
    bool ExchangeSingleControl(int nCtrlId, CZyrRecordset* pValue, bool bSave, CZyrRecordset* pSource) override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    CZyrPictureView* m_pPicture = nullptr;
    // The picture's bytes as the view shows them.
    QByteArray m_picture;
};
