#pragma once

#include "framework/data/RsBase.h"

class CRsOrg;

// The parent unit of a unit, joined under the alias OrgStruktVys.
class CRsOrgStruktVys : public CZyrDynCreate<CRsOrgStruktVys, CRsBase>
{
public:
    explicit CRsOrgStruktVys(CZyrDatabase* pDatabase = nullptr);

    long m_nOrgStrukt = 0;
    long m_nOrgStruktVys = 0;
    QString m_strNazOrgStrukt;
};

// A unit of an organisation's structure (table OrgStrukt): below its parent unit, the root unit
// of each organisation has none.
class CRsOrgStrukt : public CZyrDynCreate<CRsOrgStrukt, CRsBase>
{
public:
    explicit CRsOrgStrukt(CZyrDatabase* pDatabase = nullptr);

    long m_nOrgStrukt = 0;
    QString m_gOrgStrukt;
    long m_nOrg = 0;
    long m_nOrgStruktVys = 0;
    QString m_strNazOrgStrukt;
    QString m_strWbsOrgStrukt;
    QString m_strJePobocka;

    CRsOrg* m_pOrg;
    CRsOrgStruktVys* m_pOrgStruktVys;

protected:
    void OnLookupsRemoved() override;
};
