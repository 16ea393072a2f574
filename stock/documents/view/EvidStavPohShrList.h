#pragma once

#include "product/entity/bases/EntityList.h"
#include "registers/resources/RsAnZdrojeProstrObmenyPar.h"
#include "stock/documents/RsEvidDoklPohObmenyPar.h"

// The posted movements of the period, one row per item, beside its accounting item's current
// state and exchange dates; a row opens its document's form.
class CEvidStavPohShrList : public CEntityList<CRsEvidDoklPohObmenyPar>
{
public:
    CEvidStavPohShrList();

    bool AcceptRecord(CRsEvidDoklPohObmenyPar& movements) override;
    void DefineColumns() override;
    bool CanDelete() override { return false; }
    bool CanAddNew() override { return false; }
    void OpenDetail() override;

private:
    // A material-reserve node shows the document's contract, another node the accounting item's.
    bool m_bQmt = false;
};

// The accounting items with their current state and the sums of their posted movements in the
// period; a row opens the movements behind its sums.
class CEvidStavSPohShrList : public CEntityList<CRsAnZdrojeProstrObmenyParPohyby>
{
public:
    CEvidStavSPohShrList();

    bool AcceptRecord(CRsAnZdrojeProstrObmenyParPohyby& states) override;
    void DefineColumns() override;
    bool CanDelete() override { return false; }
    bool CanAddNew() override { return false; }
    void OpenDetail() override;
};
