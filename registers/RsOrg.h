#pragma once

#include "framework/data/RsBase.h"

class CRsCinnosti;

// An organisation (table Org) of a node: the register that persons, units and buildings refer to.
class CRsOrg : public CZyrDynCreate<CRsOrg, CRsBase>
{
public:
    explicit CRsOrg(CZyrDatabase* pDatabase = nullptr);

    long m_nOrg = 0;
    QString m_gOrg;
    QString m_strNazOrg;
    long m_nCinnosti = 0;
};

// The organisations with their activity joined, as the lists of activities in use read them.
class CRsOrgCinnosti : public CZyrDynCreate<CRsOrgCinnosti, CRsOrg>
{
public:
    explicit CRsOrgCinnosti(CZyrDatabase* pDatabase = nullptr);

    CRsCinnosti* m_pCinnosti;

protected:
    void OnLookupsRemoved() override;
};
