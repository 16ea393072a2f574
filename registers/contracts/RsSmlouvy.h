#pragma once

#include "framework/data/RsBase.h"

class CRsOrg;
class CRsOsoby;
class CRsTypy;

// A contract (table Smlouvy) of a type between a providing and a receiving organisation, each
// with its responsible person.
class CRsSmlouvy : public CZyrDynCreate<CRsSmlouvy, CRsBase>
{
public:
    explicit CRsSmlouvy(CZyrDatabase* pDatabase = nullptr);

    long m_nSmlouvy = 0;
    QString m_gSmlouvy;
    QString m_strIdeSmlouvy;
    QString m_strNazSmlouvy;
    long m_nTypuSmlouvy = 0;
    long m_nOrgPosk = 0;
    long m_nOrgPrij = 0;
    long m_nOsobyPosk = 0;
    long m_nOsobyPrij = 0;

    CZyrLookup<CRsTypy> m_pTypy;
    CZyrLookup<CRsOrg> m_pOrgPosk;
    CZyrLookup<CRsOrg> m_pOrgPrij;
    CZyrLookup<CRsOsoby> m_pOsobyPosk;
    CZyrLookup<CRsOsoby> m_pOsobyPrij;
};
