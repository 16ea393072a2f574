#pragma once

#include "framework/data/system/RsBase.h"

class CRsInfraMosty;

// One abutment of a railway bridge (table InfraMostyOpery), numbered within its bridge.
class CRsInfraMostyOpery : public CZyrDynCreate<CRsInfraMostyOpery, CRsBase>
{
public:
    explicit CRsInfraMostyOpery(CZyrDatabase* pDatabase = nullptr);
    ~CRsInfraMostyOpery() override;

    long m_nInfraMostyOpery = 0;
    QString m_gInfraMostyOpery;
    long m_nInfraMostu = 0;
    long m_nPorOpery = 0;
    long m_nVyskaOpery = 0;
    QString m_strCharOpery;
    QString m_strDruMaterialu;

    CZyrLookup<CRsInfraMosty> m_pInfraMosty;

protected:
    // A number once per bridge of a node.
    void DefineUniqueKey() override;
    // The abutments of a bridge have no row numbers.
    void OnRowChanged() override {}
};
