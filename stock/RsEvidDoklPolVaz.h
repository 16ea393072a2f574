#pragma once

#include "framework/data/RsBase.h"

class CRsEvidDoklPol;

// The link of a transfer's two items (table EvidDoklPolVaz): the source item that takes the
// quantity out of one accounting item and the target item that puts it into another.
class CRsEvidDoklPolVaz : public CZyrDynCreate<CRsEvidDoklPolVaz, CRsBase>
{
public:
    explicit CRsEvidDoklPolVaz(CZyrDatabase* pDatabase = nullptr);

    long m_nEvidDoklPolVaz = 0;
    QString m_gEvidDoklPolVaz;
    long m_nEvidDoklPolOd = 0;
    long m_nEvidDoklPolDo = 0;

    CZyrLookup<CRsEvidDoklPol> m_pEvidDoklPolOd;
    CZyrLookup<CRsEvidDoklPol> m_pEvidDoklPolDo;

protected:
    void DefineUniqueKey() override;
};
