#pragma once

#include "framework/data/system/RsBase.h"

class CRsEvidDokl;

// A person named on a stock document (table EvidDoklOsoby), in the order of PorCisEvidDoklOsoby. A
// personal number stands once on a document of a node; two persons without one collide too.
class CRsEvidDoklOsoby : public CZyrDynCreate<CRsEvidDoklOsoby, CRsBase>
{
public:
    explicit CRsEvidDoklOsoby(CZyrDatabase* pDatabase = nullptr);

    QString GetDeleteQuestion() const override;
    QString GetDeleteErrorText() const override;
    void ClearLookupText() override;

    long m_nEvidDoklOsoby = 0;
    QString m_gEvidDoklOsoby;
    long m_nEvidDokl = 0;
    long m_nPorCisEvidDoklOsoby = 0;
    QString m_strNazOrgStrukt1;
    QString m_strNazOrgStrukt2;
    QString m_strNazOsoby;
    QString m_strIdeOsoby;
    QString m_strKodSpoje;

    CZyrLookup<CRsEvidDokl> m_pEvidDokl;

protected:
    void DefineUniqueKey() override;
};
