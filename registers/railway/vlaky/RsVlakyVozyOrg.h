#pragma once

#include "framework/data/system/RsBase.h"

class CRsVlakyVozy;
class CRsVlakyVozyTypy;

// A car holder (table VlakyVozyOrg): how many cars of one series and type a holder keeps and
// who owns them.
class CRsVlakyVozyOrg : public CZyrDynCreate<CRsVlakyVozyOrg, CRsBase>
{
public:
    explicit CRsVlakyVozyOrg(CZyrDatabase* pDatabase = nullptr);
    ~CRsVlakyVozyOrg() override;

    void ClearLookupText() override;

    long m_nVlakyVozyOrg = 0;
    QString m_gVlakyVozyOrg;
    long m_nVlakyVozu = 0;
    long m_nVlakyVozyTypy = 0;
    QString m_strNazOrgDrzitele;
    QString m_strNazOrgVlastnika;
    long m_nMnoVozu = 0;

    CZyrLookup<CRsVlakyVozy> m_pVlakyVozy;
    CZyrLookup<CRsVlakyVozyTypy> m_pVlakyVozyTypy;

protected:
    // One row per series, type, holder and owner of a node.
    void DefineUniqueKey() override;
};
