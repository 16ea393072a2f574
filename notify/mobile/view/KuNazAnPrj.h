#pragma once

#include "framework/ui/dialogs/ZyrPropertyPageEx.h"
#include "framework/ui/dialogs/ZyrPropertySheetEx.h"

class CRsOpaKp;
class QLineEdit;
class QRadioButton;

// The page that asks for the emergency event whose tasks are mailed: simulated or real, its identifier typed or
// picked from the overview of that kind, and the name of the event found. Its buffer record is never saved.
class CKuNazAnPrj : public CZyrPropertyPageEx
{
public:
    static constexpr int kTemplate = 8268;

    CKuNazAnPrj();
    ~CKuNazAnPrj() override;

    bool OnInitDialog() override;
    bool OnSetActive() override;
    bool OnCommand(int nId, qintptr argument) override;
    void DoDataExchange(CDataExchange* pDX) override;

    // The buffer with the kind, the identifier and the name; null before the page is initialised.
    CRsOpaKp* GetBuffer() const;
    QLineEdit* IdentifierEdit() const;
    QRadioButton* RealRadio() const;
    // The overview of the chosen kind, as a picker of the identifier, narrowed to what is typed.
    void OnPickEvent();

private:
    QRadioButton* Radio(int nId) const;
};

// The one-page wizard around the page.
class CKuNazAnPrjSheet : public CZyrPropertySheetEx
{
public:
    explicit CKuNazAnPrjSheet(QWidget* parent = nullptr);
    void AddPages() override;

    CKuNazAnPrj m_page;
};
