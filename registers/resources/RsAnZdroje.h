#pragma once

#include "framework/data/RsBase.h"

class CRsEvidSklady;
class CRsFunkce;
class CRsOrg;
class CRsOrgStrukt;
class CRsProstrMJ;

// A resource of any kind (table AnZdroje): forces, means (a stock item when it lies in a record
// store) or mobile units, told apart by KodTypu.
class CRsAnZdroje : public CZyrDynCreate<CRsAnZdroje, CRsBase>
{
public:
    static constexpr long kForces = 0;
    static constexpr long kMeans = 1;
    static constexpr long kMobileUnits = 4;

    explicit CRsAnZdroje(CZyrDatabase* pDatabase = nullptr);

    bool IsProstr() const { return m_nKodTypu == kMeans; }
    // Computes the computed columns again after a value they depend on changed on a form.
    void RecalculateFields() { RefreshComputed(); }
    // The same for the resource that owns the recordset as one of its lookups, when there is one.
    static void RecalculateOwnerOf(const CZyrRecordset* pSet)
    {
        if (auto* owner = pSet ? dynamic_cast<CRsAnZdroje*>(pSet->GetMaster()) : nullptr)
            owner->RecalculateFields();
    }

    long m_nAnZdroje = 0;
    QString m_gAnZdroje;
    long m_nKodTypu = 0;
    long m_nKodTypuSkup = 0;
    QString m_strIdeAnZdroje;
    QString m_strNazAnZdroje;
    long m_nProstr = 0;
    long m_nOrg = 0;
    long m_nOrgZpr = 0;
    long m_nOrgStrukt = 0;
    long m_nFunkce = 0;
    long m_nOsoby = 0;
    long m_nEvidSkladu = 0;
    QString m_strMnoUct;
    long m_nCenIndex = 0;
    QString m_strCenJedn;

    CZyrLookup<CRsProstrMJ> m_pProstr;
    CZyrLookup<CRsOrg> m_pOrg;
    // The processor's organisation, under the alias OrgZpr.
    CZyrLookup<CRsOrg> m_pOrgZpr;
    CZyrLookup<CRsOrgStrukt> m_pOrgStrukt;
    CZyrLookup<CRsFunkce> m_pFunkce;
    CRsEvidSklady* m_pEvidSklady = nullptr;
};

// The resources of one kind: the kind is the base filter, and a new row takes it.
template <class Derived, long Kind> class CRsAnZdrojeOfKind : public CZyrDynCreate<Derived, CRsAnZdroje>
{
public:
    explicit CRsAnZdrojeOfKind(CZyrDatabase* pDatabase = nullptr) : CZyrDynCreate<Derived, CRsAnZdroje>(pDatabase)
    {
        this->SetBaseFilter(QStringLiteral("AnZdroje.KodTypu = ") + QString::number(Kind));
    }

protected:
    void SetDefaultValues() override
    {
        CRsAnZdroje::SetDefaultValues();
        this->m_nKodTypu = Kind;
    }
};

class CRsAnZdrojeSily : public CRsAnZdrojeOfKind<CRsAnZdrojeSily, CRsAnZdroje::kForces>
{
public:
    using CRsAnZdrojeOfKind::CRsAnZdrojeOfKind;
};

class CRsAnZdrojeProstr : public CRsAnZdrojeOfKind<CRsAnZdrojeProstr, CRsAnZdroje::kMeans>
{
public:
    using CRsAnZdrojeOfKind::CRsAnZdrojeOfKind;
};
