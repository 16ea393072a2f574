#pragma once

#include "framework/data/RsBase.h"

class CRsAdresy;
class CRsDoc;
class CRsOrg;
class CRsPracov;

// The parent unit of a unit, joined under the alias OrgStruktVys.
class CRsOrgStruktVys : public CZyrDynCreate<CRsOrgStruktVys, CRsBase>
{
public:
    explicit CRsOrgStruktVys(CZyrDatabase* pDatabase = nullptr);

    long m_nOrgStrukt = 0;
    long m_nOrgStruktVys = 0;
    QString m_strNazOrgStrukt;
    QString m_strWbsOrgStrukt;
};

// A unit of an organisation's structure (table OrgStrukt): a numbered tree with one root unit
// per organisation; a unit may have a workplace and an address of its own.
class CRsOrgStrukt : public CZyrDynCreate<CRsOrgStrukt, CRsBase>
{
public:
    static inline const QString kRootUnitName = QStringLiteral("Struktura organizace");

    explicit CRsOrgStrukt(CZyrDatabase* pDatabase = nullptr);

    // With the rule on, a unit saved without a parent hangs under its organisation's root unit,
    // which is created when the organisation has none.
    void SetAutoRootUnit(bool on) { m_bAutoRootUnit = on; }
    // With the switch on, two units under one parent may not share a code either.
    void SetCodeUnique(bool on) { m_bCodeUnique = on; }
    // A new row takes the organisation (when above 0).
    void SetDefaultOrg(long org) { m_nDefaultOrg = org; }
    // True when the row now has a parent: its organisation's root unit, found or created.
    bool AttachToRootUnit();

    long m_nOrgStrukt = 0;
    QString m_gOrgStrukt;
    long m_nOrgStruktVys = 0;
    long m_nPorOrgStrukt = 0;
    QString m_strIdeOrgStrukt;
    QString m_strNazOrgStrukt;
    long m_nPocetPrac = 0;
    long m_nOrg = 0;
    long m_nDocUkoly = 0;
    long m_nDocPusobnost = 0;
    long m_nPracov = 0;
    QString m_strWbsOrgStrukt;
    QString m_strJePobocka;
    QString m_strGidUzlu;
    long m_nAdresy = 0;

    CZyrLookup<CRsDoc> m_pDocPusobnost;
    CZyrLookup<CRsDoc> m_pDocUkoly;
    CZyrLookup<CRsOrg> m_pOrg;
    CZyrLookup<CRsPracov> m_pPracov;
    CRsOrgStruktVys* m_pOrgStruktVys;

protected:
    void SetDefaultValues() override;
    // Under the root-unit rule a unit without a parent is attached to the root first; a unit
    // that cannot be attached is not saved.
    bool BeforeSave() override;
    // The rule attaches before the unique key is checked, which compares under the parent.
    void BeforeWrite() override;
    // The name under one parent of the node's organisation; with the code switch on (and never
    // while the unique columns are collected) also the code.
    void DefineUniqueKey() override;

private:
    bool m_bAutoRootUnit = false;
    bool m_bRootMissing = false;
    bool m_bCodeUnique = false;
    long m_nDefaultOrg = 0;
};

// The units with their organisation and their own address joined, as the stock documents read
// their parties.
class CRsOrgStruktAdresy : public CZyrDynCreate<CRsOrgStruktAdresy, CRsOrgStrukt>
{
public:
    explicit CRsOrgStruktAdresy(CZyrDatabase* pDatabase = nullptr);

    CZyrLookup<CRsAdresy> m_pAdresy;
};
