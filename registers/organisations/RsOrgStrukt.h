#pragma once

#include "framework/data/RsBase.h"

class CRsAdresy;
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
// of each organisation has none; a unit may have an address of its own.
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
    long m_nAdresy = 0;

    CZyrLookup<CRsOrg> m_pOrg;
    CRsOrgStruktVys* m_pOrgStruktVys;
};

// The units with their organisation and their own address joined, as the stock documents read
// their parties.
class CRsOrgStruktAdresy : public CZyrDynCreate<CRsOrgStruktAdresy, CRsOrgStrukt>
{
public:
    explicit CRsOrgStruktAdresy(CZyrDatabase* pDatabase = nullptr);

    CZyrLookup<CRsAdresy> m_pAdresy;
};
