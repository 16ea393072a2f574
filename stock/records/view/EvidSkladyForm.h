#pragma once

#include "product/entity/bases/EntityForm.h"
#include "registers/sites/RsEvidSklady.h"
#include "stock/records/view/StockScopeForm.h"

// The record store: its identifier, name, stock kind, department and symbol, its building with the
// building's address and processor, and whether it is archived.
class CEvidSkladyForm : public CEntityForm<CRsEvidSklady, CStockScopeForm>
{
public:
    CEvidSkladyForm();

    bool PrepareRecord(CRsEvidSklady& store) override;
    void DoDataExchange(CDataExchange* pDX) override;
    bool NeedsCodeListCheck(int nCtrlId) override;
    bool ExchangeSingleControl(int nCtrlId, CZyrRecordset* pValue, bool bSave, CZyrRecordset* pSource) override;

protected:
    explicit CEvidSkladyForm(const CZyrFormDecl& decl);

    long ScopeKey() const override;
    void SetScope(CQelParam& param, long key) const override;
    void ShowAccountingState(long key) override;
};

// The record store of a QMT node: its region instead of its building, and no archive flag.
class CEvidSkladyQmtForm : public CEvidSkladyForm
{
public:
    CEvidSkladyQmtForm();
};
