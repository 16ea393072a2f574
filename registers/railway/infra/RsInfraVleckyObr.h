#pragma once

#include "framework/data/system/RsBase.h"

class CRsInfraVlecky;
class CRsObr;

// A picture of a siding (table InfraVleckyObr): the picture of the catalogue and its order among
// the siding's pictures.
class CRsInfraVleckyObr : public CZyrDynCreate<CRsInfraVleckyObr, CRsBase>
{
public:
    explicit CRsInfraVleckyObr(CZyrDatabase* pDatabase = nullptr);

    // The row goes alone: the picture stays in the catalogue.
    void InitForDelete() override;
    void ClearLookupText() override;

    long m_nInfraVleckyObr = 0;
    QString m_gInfraVleckyObr;
    long m_nInfraVlecky = 0;
    long m_nObr = 0;
    long m_nPorInfraVleckyObr = 0;

    CZyrLookup<CRsInfraVlecky> m_pInfraVlecky;
    CZyrLookup<CRsObr> m_pObr;

protected:
    // A new link is numbered within its node and siding.
    bool BeforeSave() override;
    // A picture once per parent row of a node.
    void DefineUniqueKey() override;
};
