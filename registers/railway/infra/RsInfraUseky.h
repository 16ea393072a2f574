#pragma once

#include "framework/data/system/RsBase.h"

class CRsInfraDopravny;
class CRsInfraTrate;
class CRsInfraVlecky;
class CRsShp;

// A line section (table InfraUseky) between two traffic points of a line or a siding; bridges,
// tunnels and line tracks lie on it.
class CRsInfraUseky : public CZyrDynCreate<CRsInfraUseky, CRsBase>
{
public:
    explicit CRsInfraUseky(CZyrDatabase* pDatabase = nullptr);
    ~CRsInfraUseky() override;

    // The number and both end points go; the line, the siding and the map object stay.
    void ClearLookupText() override;

    long m_nInfraUseku = 0;
    QString m_gInfraUseku;
    long m_nInfraDopravnyZ = 0;
    long m_nInfraDopravnyDo = 0;
    long m_nInfraTrate = 0;
    long m_nInfraVlecky = 0;
    long m_nPorUseku = 0;
    QString m_strIdeUseku;
    long m_nDelkaUseku = 0;
    QString m_strKodGvd;
    QString m_strPozn;
    long m_nMnoKoleji = 0;
    long m_nShp = 0;
    QString m_strJeZakaz;
    QString m_strJeZakazZrusen;

    // Two instances, so that a list joins InfraDopravny once for each end.
    CZyrLookup<CRsInfraDopravny> m_pDopravnyZ;
    CZyrLookup<CRsInfraDopravny> m_pDopravnyDo;
    CZyrLookup<CRsInfraTrate> m_pInfraTrate;
    CZyrLookup<CRsInfraVlecky> m_pInfraVlecky;
    CZyrLookup<CRsShp> m_pShp;

protected:
    std::unique_ptr<CZyrRecordsetTransfer> CreateTransfer() override;
    // A non-empty section number once per node.
    void DefineUniqueKey() override;
    // Sections have no row numbers.
    void OnRowChanged() override {}
};
