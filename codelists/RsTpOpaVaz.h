#pragma once

#include "framework/data/system/RsBase.h"

class CRsTpOpa;

// A typed link from one typical measure to another (table TpOpaVaz).
class CRsTpOpaVaz : public CZyrDynCreate<CRsTpOpaVaz, CRsBase>
{
public:
    explicit CRsTpOpaVaz(CZyrDatabase* pDatabase = nullptr);
    ~CRsTpOpaVaz() override;

    long m_nTpOpaVaz = 0;
    QString m_gTpOpaVaz;
    long m_nTpOpaOd = 0;
    long m_nTpOpaDo = 0;
    long m_nKodTpOpaVaz = 0;
    QString m_strJePlatny;

    CZyrLookup<CRsTpOpa> m_pTpOpaOd;
    CZyrLookup<CRsTpOpa> m_pTpOpaDo;

protected:
    void SetDefaultValues() override;
};
