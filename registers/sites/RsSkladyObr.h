#pragma once

#include "framework/data/system/RsBase.h"

class CRsObr;
class CRsSklady;

// A further picture of a warehouse (table SkladyObr): the picture of the catalogue and its order
// among the warehouse's pictures.
class CRsSkladyObr : public CZyrDynCreate<CRsSkladyObr, CRsBase>
{
public:
    explicit CRsSkladyObr(CZyrDatabase* pDatabase = nullptr);

    // The row goes alone: the picture stays in the catalogue.
    void InitForDelete() override;
    void ClearLookupText() override;

    long m_nSkladuObr = 0;
    QString m_gSkladuObr;
    long m_nSkladu = 0;
    long m_nObr = 0;
    long m_nPorSkladuObr = 0;

    CZyrLookup<CRsSklady> m_pSklady;
    CZyrLookup<CRsObr> m_pObr;

protected:
    std::unique_ptr<CZyrRecordsetTransfer> CreateTransfer() override;
    // A new link is numbered within its node and warehouse.
    bool BeforeSave() override;
    // A picture once per parent row of a node.
    void DefineUniqueKey() override;
};
