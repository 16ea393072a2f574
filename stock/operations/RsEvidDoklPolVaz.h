#pragma once

#include "framework/data/system/RsBase.h"

class CRsEvidDoklPol;

// The link of two stock items (table EvidDoklPolVaz): a transfer's outgoing item, which takes the
// quantity out of one accounting item, to its incoming item, which puts it into another. An item is
// the source of one link at most and the target of one at most. With its delete's dependants on, a
// link takes its target item along.
class CRsEvidDoklPolVaz : public CZyrDynCreate<CRsEvidDoklPolVaz, CRsBase>
{
public:
    explicit CRsEvidDoklPolVaz(CZyrDatabase* pDatabase = nullptr);

    QString GetDeleteErrorText() const override;
    void InitForDelete() override;
    bool CanUpdate() override;
    void ClearLookupText() override;

    long m_nEvidDoklPolVaz = 0;
    QString m_gEvidDoklPolVaz;
    long m_nEvidDoklPolOd = 0;
    long m_nEvidDoklPolDo = 0;

    CZyrLookup<CRsEvidDoklPol> m_pEvidDoklPolOd;
    CZyrLookup<CRsEvidDoklPol> m_pEvidDoklPolDo;

protected:
    bool BeforeDelete() override;
    void DefineUniqueKey() override;
};
