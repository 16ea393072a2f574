#pragma once

#include "framework/data/RsBase.h"

class CRsAdresy;
class CRsCinnosti;

// An organisation (table Org) of a node: the register that persons, units and buildings refer to,
// with its identification numbers and its address.
class CRsOrg : public CZyrDynCreate<CRsOrg, CRsBase>
{
public:
    explicit CRsOrg(CZyrDatabase* pDatabase = nullptr);

    long m_nOrg = 0;
    QString m_gOrg;
    QString m_strNazOrg;
    long m_nCinnosti = 0;
    QString m_strIco;
    QString m_strDic;
    long m_nAdresy = 0;
};

// The organisations with their address joined, as the stock documents read their parties.
class CRsOrgAdresy : public CZyrDynCreate<CRsOrgAdresy, CRsOrg>
{
public:
    explicit CRsOrgAdresy(CZyrDatabase* pDatabase = nullptr);

    CZyrLookup<CRsAdresy> m_pAdresy;
};

// The organisations with their activity joined, as the lists of activities in use read them.
class CRsOrgCinnosti : public CZyrDynCreate<CRsOrgCinnosti, CRsOrg>
{
public:
    explicit CRsOrgCinnosti(CZyrDatabase* pDatabase = nullptr);

    CZyrLookup<CRsCinnosti> m_pCinnosti;
};
