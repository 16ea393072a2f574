#pragma once

#include "product/entity/bases/EntityList.h"
#include "stock/reserves/RsZepoProstrSpar.h"

// The custodians' means paired with the reference catalogue, by custodian and name. A row opens
// its reference means, or the custodian's own means in the custodian's context; the comparison
// writes the rows, so none is added or deleted here.
class CZepoRefUzlyProstrList : public CEntityList<CRsZepoProstrSpar>
{
public:
    CZepoRefUzlyProstrList();

    bool AcceptRecord(CRsZepoProstrSpar& pairs) override;
    void DefineColumns() override;
    bool CanDelete() override { return false; }
    bool CanAddNew() override { return false; }
    bool CanOpenDetail() override;
    void OpenDetail() override;
    bool CanOpenSecondDetail() override;
    void OpenSecondDetail() override;

private:
    // The selected row's text in the column, empty when the list cannot read it.
    QString SelectedText(const QString& column) const;
};
