#pragma once

#include "framework/data/system/RsBase.h"

class CRsInfraMosty;

// One pier of a railway bridge (table InfraMostyPilire), numbered within its bridge.
class CRsInfraMostyPilire : public CZyrDynCreate<CRsInfraMostyPilire, CRsBase>
{
public:
    explicit CRsInfraMostyPilire(CZyrDatabase* pDatabase = nullptr);
    ~CRsInfraMostyPilire() override;

    long m_nInfraMostyPilire = 0;
    QString m_gInfraMostyPilire;
    long m_nInfraMostu = 0;
    long m_nPorPilire = 0;
    long m_nVyskaPilire = 0;
    QString m_strCharPilire;
    QString m_strDruMaterialu;

    CZyrLookup<CRsInfraMosty> m_pInfraMosty;

protected:
    // A number once per bridge of a node.
    void DefineUniqueKey() override;
    // The piers of a bridge have no row numbers.
    void OnRowChanged() override {}
};
