#pragma once

#include "framework/data/RsBase.h"

class CRsOsoby;

// The register records linked to the chapters of the crisis-plan documents (table KpData): one
// row ties one chapter to one record of a register.
class CRsKpData : public CZyrDynCreate<CRsKpData, CRsBase>
{
public:
    explicit CRsKpData(CZyrDatabase* pDatabase = nullptr);

    long m_nKpData = 0;
    QString m_gKpData;
    long m_nOsoby = 0;

    CZyrLookup<CRsOsoby> m_pOsoby;
};
