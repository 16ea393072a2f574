#pragma once

#include "plan/forms/view/KpObjDeclForm.h"

#include <QByteArray>

class CZyrPictureView;

// One picture of the catalogue in the chapter, with how it is printed and its size.
class CKpObjObrForm : public CKpObjDeclForm
{
public:
    static constexpr int kDialog = 8223;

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
