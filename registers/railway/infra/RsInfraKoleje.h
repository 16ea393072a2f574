#pragma once

#include "framework/data/system/RsBase.h"

class CRsInfraDopravny;
class CRsInfraUseky;

// A track (table InfraKoleje): a station track of a traffic point or a line track of a section.
class CRsInfraKoleje : public CZyrDynCreate<CRsInfraKoleje, CRsBase>
{
public:
    explicit CRsInfraKoleje(CZyrDatabase* pDatabase = nullptr);
    ~CRsInfraKoleje() override;

    long m_nInfraKoleje = 0;
    QString m_gInfraKoleje;
    long m_nInfraDopravny = 0;
    long m_nInfraUseku = 0;
    QString m_strPorKoleje;
    QString m_strZacKoleje;
    QString m_strKonKoleje;
    long m_nDelkaStavebni = 0;
    long m_nDelkaUzitna = 0;
    long m_nDelkaLoznePrace = 0;
    long m_nKodKoleje = 0;
    QString m_strPozn;
    QString m_strNapSoustava;

    CZyrLookup<CRsInfraDopravny> m_pInfraDopravny;
    CZyrLookup<CRsInfraUseky> m_pInfraUseky;

protected:
    // A track number once per traffic point and section of a node.
    void DefineUniqueKey() override;
    // A track found or added by its number for a ramp is one of the ramp's point.
    void BeforeLookupSave() override;
    // Tracks have no row numbers.
    void OnRowChanged() override {}
};
