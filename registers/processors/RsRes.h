#pragma once

#include "framework/data/RsBase.h"

class CRsOrg;

// A solver (table Res) of measures: a department of an organisation.
class CRsRes : public CZyrDynCreate<CRsRes, CRsBase>
{
public:
    explicit CRsRes(CZyrDatabase* pDatabase = nullptr);

    long m_nRes = 0;
    QString m_gRes;
    long m_nOrg = 0;
    long m_nPorRes = 0;
    QString m_strNazRes;
    CZyrLookup<CRsOrg> m_pOrg;
};

// The solvers the user may write: only the one a user bound to a solver is bound to.
class CRsResRight : public CZyrDynCreate<CRsResRight, CRsRes>
{
public:
    explicit CRsResRight(CZyrDatabase* pDatabase = nullptr);
    QString GetBaseFilter() const override;
};
