#pragma once

#include "product/entity/bases/EntityForm.h"
#include "registers/warehouses/RsEvidInventSkup.h"
#include "stock/records/view/StockScopeForm.h"

// The inventory group: its name, which may be one of the authority's standard names that select
// their accounting group, its accounting group and its symbol; it may be merged into another group.
class CEvidInventSkupForm : public CEntityForm<CRsEvidInventSkup, CStockScopeForm>
{
public:
    CEvidInventSkupForm();

    void OnInitialUpdate() override;
    bool OnCommand(int nId, qintptr argument) override;

protected:
    long ScopeKey() const override;
    void SetScope(CQelParam& param, long key) const override;
    void ShowAccountingState(long key) override;

private:
    void Merge();
};
