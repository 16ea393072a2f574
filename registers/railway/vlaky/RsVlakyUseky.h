#pragma once

#include "framework/data/system/RsBase.h"

class CRsInfraUseky;
class CRsVlaky;

// A line section that a train runs over (table VlakyUseky).
class CRsVlakyUseky : public CZyrDynCreate<CRsVlakyUseky, CRsBase>
{
public:
    explicit CRsVlakyUseky(CZyrDatabase* pDatabase = nullptr);
    ~CRsVlakyUseky() override;

    void ClearLookupText() override;

    long m_nVlakyUseku = 0;
    QString m_gVlakyUseku;
    long m_nVlaku = 0;
    long m_nInfraUseku = 0;
    long m_nPorVlakyUseku = 0;
    QString m_strPozn;

    CZyrLookup<CRsInfraUseky> m_pInfraUseky;
    CZyrLookup<CRsVlaky> m_pVlaky;

protected:
    // An order once per train and node, and a section once per route.
    void DefineUniqueKey() override;
    // Sections of a route have no row numbers.
    void OnRowChanged() override {}
};
