#pragma once

#include "framework/data/system/RsBase.h"

class CRsOrg;

// A cooperation (table OrgSouc): an organisation (nOrgVys) works with another one (nOrg); both
// are organisations of Org, and a pair may be entered more than once.
class CRsOrgSouc : public CZyrDynCreate<CRsOrgSouc, CRsBase>
{
public:
    explicit CRsOrgSouc(CZyrDatabase* pDatabase = nullptr);
    ~CRsOrgSouc() override;

    long m_nOrgSouc = 0;
    QString m_gOrgSouc;
    long m_nOrg = 0;
    long m_nOrgVys = 0;

    // The cooperating organisation, and (under the alias OrgVys) the organisation it works with.
    CZyrLookup<CRsOrg> m_pOrg;
    CZyrLookup<CRsOrg> m_pOrgVys;
};
