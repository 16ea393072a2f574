#pragma once

#include "product/entity/EntityForm.h"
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
    static constexpr int kNazSluzby = 7379;
    static constexpr int kIdeMJ = 6482;
    static constexpr int kTypSluzby = 7420;
    static constexpr int kResources = 8595;
    static constexpr int kUzivKod = 8094;
    static constexpr int kKodSkp = 6927;
    static constexpr int kIdeNd = 6499;
    static constexpr int kPickNd = 7666;
    static constexpr int kNazNd = 7266;
    static constexpr int kIdeCzCpa = 8704;
    static constexpr int kPickCzCpa = 8708;
    static constexpr int kNazCzCpa = 8706;
    static constexpr int kPopis = 7623;
    // The current parameter of the service.
    static constexpr int kTypPar = 7412;
    static constexpr int kHodnPar = 6420;
    static constexpr int kPoznPar = 7795;
    static constexpr int kNewPar = 7562;
    static constexpr int kParList = 7564;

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
