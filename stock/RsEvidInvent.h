#pragma once

#include "framework/data/RsBase.h"

class CRsEvidSklady;

// An inventory (table EvidInvent) of a record store, taken for an organisation.
class CRsEvidInvent : public CZyrDynCreate<CRsEvidInvent, CRsBase>
{
public:
    explicit CRsEvidInvent(CZyrDatabase* pDatabase = nullptr);

    long m_nEvidInvent = 0;
    QString m_gEvidInvent;
    QString m_strNazOrg1;
    long m_nEvidInventSkup = 0;
    long m_nEvidSkladu = 0;
    // The warehouse of a logistics inventory.
    long m_nSkladu = 0;

    CRsEvidSklady* m_pEvidSklady = nullptr;
};
