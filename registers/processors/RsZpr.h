#pragma once

#include "framework/data/RsBase.h"

class CRsOrg;

// A processor (table Zpr) of crisis plans: a department of an organisation.
class CRsZpr : public CZyrDynCreate<CRsZpr, CRsBase>
{
public:
    explicit CRsZpr(CZyrDatabase* pDatabase = nullptr);

    long m_nZpr = 0;
    QString m_gZpr;
    long m_nOrg = 0;
    long m_nPorZpr = 0;
    QString m_strNazZpr;
    long m_nOsobyOdp = 0;
    CZyrLookup<CRsOrg> m_pOrg;
};

// The processors the user may write: only the one a user bound to a processor is bound to.
class CRsZprRight : public CZyrDynCreate<CRsZprRight, CRsZpr>
{
public:
    explicit CRsZprRight(CZyrDatabase* pDatabase = nullptr);
    QString GetBaseFilter() const override;
};
