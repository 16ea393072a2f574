#pragma once

#include "framework/data/system/RsBase.h"

class CRsAnZdroje;
class CRsObr;

// The structure of a resource (table AnZdrojeStru): a force under a mobile resource (code 0,
// owner in nAnZdrojeVys) or a picture of a resource (code 1, owner in nAnZdroje). A kind class
// lists and writes only its own code.
class CRsAnZdrojeStru : public CZyrDynCreate<CRsAnZdrojeStru, CRsBase>
{
public:
    static constexpr long kMobileForce = 0;
    static constexpr long kPicture = 1;

    explicit CRsAnZdrojeStru(CZyrDatabase* pDatabase = nullptr);
    // Without lookups the recordset reads its own table alone.
    CRsAnZdrojeStru(CZyrDatabase* pDatabase, bool withLookups);

    QString GetBaseFilter() const override;
    long GetStructureKind() const { return m_nStructureKind; }

    long m_nAnZdrojeStru = 0;
    QString m_gAnZdrojeStru;
    long m_nAnZdrojeVys = 0;
    long m_nAnZdroje = 0;
    long m_nKodAnZdrojeStru = 0;
    long m_nObr = 0;
    long m_nPorAnZdrojeStru = 0;

    // The lower resource under the alias AnZdrojeNiz, the upper one under AnZdrojeVys.
    CZyrLookup<CRsAnZdroje> m_pAnZdrojeNiz;
    CZyrLookup<CRsAnZdroje> m_pAnZdrojeVys;
    CZyrLookup<CRsObr> m_pObr;

protected:
    void SetStructureKind(long kind) { m_nStructureKind = kind; }
    void InitializeOnce() override;
    bool BeforeSave() override;
    // Per node and kind, one link of an owner to one resource or picture.
    void DefineUniqueKey() override;

private:
    long m_nStructureKind = kPseudoNullLong;
    bool m_bWithLookups = true;
};

// The forces assigned to mobile resources.
class CRsAnZdrojeStruMobilySily : public CZyrDynCreate<CRsAnZdrojeStruMobilySily, CRsAnZdrojeStru>
{
public:
    explicit CRsAnZdrojeStruMobilySily(CZyrDatabase* pDatabase = nullptr) : CZyrDynCreate(pDatabase)
    {
        SetStructureKind(kMobileForce);
    }
};

// The pictures of resources.
class CRsAnZdrojeStruObr : public CZyrDynCreate<CRsAnZdrojeStruObr, CRsAnZdrojeStru>
{
public:
    explicit CRsAnZdrojeStruObr(CZyrDatabase* pDatabase = nullptr) : CZyrDynCreate(pDatabase)
    {
        SetStructureKind(kPicture);
    }
};
