#pragma once

#include "framework/data/RsBase.h"

class CRsAdresyBudovy;
class CRsOrgAdresy;

// A building or site (table Budovy) of an organisation, with its address, which is saved together
// with the building when the address lookup is used.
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
    long m_nOrg = 0;

    CZyrLookup<CRsAdresyBudovy> m_pAdresy;
};

// The buildings with their organisation and its address joined, as the stores read them.
class CRsBudovyOrg : public CZyrDynCreate<CRsBudovyOrg, CRsBudovy>
{
public:
    explicit CRsBudovyOrg(CZyrDatabase* pDatabase = nullptr);

    CZyrLookup<CRsOrgAdresy> m_pOrg;
};
