#pragma once

#include "framework/data/recordset/ZyrRecordset.h"

// The fixture of the recordset tests: persons (Osoby) with two lookups, the organisation (Org)
// and the organisational unit (OrgStrukt, a tree table), a one-to-one detail (OsobyDopl), a
// child of contacts (Spoje) and two pseudo-columns.

class CRsFixOrg : public CZyrDynCreate<CRsFixOrg>
{
public:
    explicit CRsFixOrg(CZyrDatabase* pDatabase = nullptr);
    void DefineUniqueKey() override;

    long m_nOrg = 0;
    QString m_gOrg;
    QString m_strIdeOrg;
    QString m_strNazOrg;
};

class CRsFixOrgStrukt : public CZyrDynCreate<CRsFixOrgStrukt>
{
public:
    explicit CRsFixOrgStrukt(CZyrDatabase* pDatabase = nullptr);

    long m_nOrgStrukt = 0;
    QString m_gOrgStrukt;
    QString m_strNazOrgStrukt;
    long m_nOrgStruktVys = 0;
    long m_nPorOrgStrukt = 0;
    QString m_strWbsOrgStrukt;
};

class CRsOsobyDopl : public CZyrDynCreate<CRsOsobyDopl>
{
public:
    explicit CRsOsobyDopl(CZyrDatabase* pDatabase = nullptr);

    long m_nOsobyDopl = 0;
    long m_nOsoby = 0;
    QString m_strPoznOsoby;
};

class CRsFixSpoje : public CZyrDynCreate<CRsFixSpoje>
{
public:
    explicit CRsFixSpoje(CZyrDatabase* pDatabase = nullptr);

    long m_nSpoje = 0;
    QString m_gSpoje;
    long m_nOsoby = 0;
    QString m_strKodSpoje;
    QString m_strTextSpoje;
};

class CRsFixOsoby : public CZyrDynCreate<CRsFixOsoby>
{
public:
    explicit CRsFixOsoby(CZyrDatabase* pDatabase = nullptr);
    // The identifier, or surname and first name within the organisation.
    void DefineUniqueKey() override;

    long m_nOsoby = 0;
    QString m_gOsoby;
    QString m_strIdeOsoby;
    QString m_strJmeno;
    QString m_strPrijmeni;
    CZyrDateTime m_datNaroz;
    QString m_strMzdaOsoby; // money, numeric(19,4)
    QString m_strUvazOsoby; // decimal, numeric(10,2)
    double m_dKoefOsoby = 0;
    QString m_strJeAktivni;
    long m_nOrg = 0;
    long m_nOrgStrukt = 0;
    QString m_varCeleJmeno;
    QString m_varMzdaRocni;

    CZyrLookup<CRsFixOrg> m_pOrg;
    CZyrLookup<CRsFixOrgStrukt> m_pOrgStrukt;
    CRsOsobyDopl* m_pDopl;
    CRsFixSpoje* m_pSpoje;

    static inline const QString kBulkColumns =
        QStringLiteral("Osoby.Prijmeni,Org.NazOrg,OrgStrukt.NazOrgStrukt,OsobyDopl.PoznOsoby");

protected:
    void OnRowChanged() override;
    void CalculateFields() override;
};
