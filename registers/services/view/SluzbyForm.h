#pragma once

#include "product/entity/bases/EntityForm.h"
#include "registers/services/RsSluzby.h"

class CRsSluzbyPar;
class CSluzbyParList;

// One service of the catalogue: name, unit and kind above, its codes in three classifications
// and description on tabs, its parameters in an embedded list with the current one's fields, and
// the resources that provide it.
class CSluzbyForm : public CEntityForm<CRsSluzby>
{
public:
    static constexpr int kCapNazSluzby = 4562;

    CSluzbyForm();

    bool PrepareRecord(CRsSluzby& service) override;
    void OnInitialUpdate() override;
    bool OnCommand(int nId, qintptr argument) override;
    bool NeedsCodeListCheck(int nCtrlId) override;

    CSluzbyParList* GetParList() const { return m_pParList; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    CRsSluzbyPar* m_pParRow = nullptr;
    CSluzbyParList* m_pParList = nullptr;
};

// The same form opened for a new service.
class CSluzbyFormAdd : public CSluzbyForm
{
public:
    CSluzbyFormAdd();
};
