#pragma once

#include "framework/data/system/RsBase.h"

class CRsInfraUseky;
class CRsShp;

// A railway tunnel (table InfraTunely) on a line section.
class CRsInfraTunely : public CZyrDynCreate<CRsInfraTunely, CRsBase>
{
public:
    explicit CRsInfraTunely(CZyrDatabase* pDatabase = nullptr);
    ~CRsInfraTunely() override;

    void ClearLookupText() override;

    long m_nInfraTunelu = 0;
    QString m_gInfraTunelu;
    long m_nInfraUseku = 0;
    QString m_strNazTunelu;
    QString m_strIdeTunelu;
    QString m_strZacTunelu;
    long m_nDelkaTunelu = 0;
    QString m_strPozn;
    long m_nShp = 0;

    CZyrLookup<CRsInfraUseky> m_pInfraUseky;
    CZyrLookup<CRsShp> m_pShp;

protected:
    std::unique_ptr<CZyrRecordsetTransfer> CreateTransfer() override;
    // A name and a number once per node.
    void DefineUniqueKey() override;
    // Tunnels have no row numbers.
    void OnRowChanged() override {}
};
