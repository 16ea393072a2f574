#pragma once

#include "framework/data/system/RsBase.h"

class CRsObr;
class CRsShp;

// A picture of a map object (table ShpObr): the picture of the catalogue and its order among the
// object's pictures.
class CRsShpObr : public CZyrDynCreate<CRsShpObr, CRsBase>
{
public:
    explicit CRsShpObr(CZyrDatabase* pDatabase = nullptr);

    // The row goes alone: the picture stays in the catalogue.
    void InitForDelete() override;
    void ClearLookupText() override;

    long m_nShpObr = 0;
    QString m_gShpObr;
    long m_nShp = 0;
    long m_nObr = 0;
    long m_nPorShpObr = 0;

    CZyrLookup<CRsShp> m_pShp;
    CZyrLookup<CRsObr> m_pObr;

protected:
    std::unique_ptr<CZyrRecordsetTransfer> CreateTransfer() override;
    // A new link is numbered within its node and map object.
    bool BeforeSave() override;
    // A picture once per parent row of a node.
    void DefineUniqueKey() override;
};
