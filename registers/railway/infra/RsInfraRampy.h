#pragma once

#include "framework/data/system/RsBase.h"

class CRsInfraDopravny;
class CRsInfraKoleje;

// A loading ramp (table InfraRampy) of a traffic point, at one of its tracks or at none.
class CRsInfraRampy : public CZyrDynCreate<CRsInfraRampy, CRsBase>
{
public:
    explicit CRsInfraRampy(CZyrDatabase* pDatabase = nullptr);
    ~CRsInfraRampy() override;

    long m_nInfraRampy = 0;
    QString m_gInfraRampy;
    long m_nInfraDopravny = 0;
    long m_nInfraKoleje = 0;
    long m_nPorRampy = 0;
    long m_nKodRampy = 0;
    long m_nDelkaRampy = 0;
    long m_nSirkaRampy = 0;
    long m_nVyskaRampy = 0;
    QString m_strPozn;

    CZyrLookup<CRsInfraDopravny> m_pInfraDopravny;
    CZyrLookup<CRsInfraKoleje> m_pInfraKoleje;

protected:
    // A ramp number once per traffic point of a node, whatever its track.
    void DefineUniqueKey() override;
    // Ramps have no row numbers.
    void OnRowChanged() override {}
};
