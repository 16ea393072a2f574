#pragma once

#include "framework/data/system/RsBase.h"

class CRsInfraMosty;

// One span of a railway bridge (table InfraMostyPole), numbered within its bridge.
class CRsInfraMostyPole : public CZyrDynCreate<CRsInfraMostyPole, CRsBase>
{
public:
    explicit CRsInfraMostyPole(CZyrDatabase* pDatabase = nullptr);
    ~CRsInfraMostyPole() override;

    long m_nInfraMostyPole = 0;
    QString m_gInfraMostyPole;
    long m_nInfraMostu = 0;
    long m_nPorPole = 0;
    long m_nDelkaPole = 0;
    QString m_strCharPole;

    CZyrLookup<CRsInfraMosty> m_pInfraMosty;

protected:
    // A number once per bridge of a node.
    void DefineUniqueKey() override;
    // The spans of a bridge have no row numbers.
    void OnRowChanged() override {}
};
