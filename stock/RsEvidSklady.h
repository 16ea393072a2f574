#pragma once

#include "framework/data/RsBase.h"

class CRsDruhZasob;
class CRsRezorty;

// A record store (table EvidSklady) with its stock kind and department.
class CRsEvidSklady : public CZyrDynCreate<CRsEvidSklady, CRsBase>
{
public:
    explicit CRsEvidSklady(CZyrDatabase* pDatabase = nullptr);

    long m_nEvidSkladu = 0;
    QString m_gEvidSkladu;
    QString m_strIdeEvidSkladu;
    QString m_strJeTpkv;
    long m_nDruhZasob = 0;
    long m_nRezortu = 0;
    CRsDruhZasob* m_pDruhZasob = nullptr;
    CRsRezorty* m_pRezorty = nullptr;

protected:
    void OnLookupsRemoved() override;
};
