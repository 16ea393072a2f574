#pragma once

#include "framework/data/RsBase.h"

class CRsAdresyBudovy;

// A building or site (table Budovy) with its address, which is saved together with the building
// when the address lookup is used.
class CRsBudovy : public CZyrDynCreate<CRsBudovy, CRsBase>
{
public:
    explicit CRsBudovy(CZyrDatabase* pDatabase = nullptr);

    long m_nBudovy = 0;
    QString m_gBudovy;
    long m_nOsoby = 0;
    long m_nAdresy = 0;
    QString m_strIdeBudovy;
    QString m_strNazBudovy;
    QString m_strZkrBudovy;

    CRsAdresyBudovy* m_pAdresy;

protected:
    void OnLookupsRemoved() override;
};
