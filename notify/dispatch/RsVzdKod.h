#pragma once

#include "framework/data/recordset/ZyrLookup.h"
#include "framework/data/system/RsBase.h"

class CRsOpaKp;
class CRsSkupiny;

// An activation code (table VzdKod) that a node's dispatchers prepare: a notification of a crisis group or the
// solution of a measure, told apart by KodVzdKod. This class sees both kinds; CRsVzdKodVyr and CRsVzdKodRes
// each see and write one. Identifiers are numbered per node and kind.
class CRsVzdKod : public CZyrDynCreate<CRsVzdKod, CRsBase>
{
public:
    static constexpr long kNotification = 0;
    static constexpr long kSolution = 1;

    explicit CRsVzdKod(CZyrDatabase* pDatabase = nullptr);
    // Without lookups the recordset reads VzdKod alone.
    CRsVzdKod(CZyrDatabase* pDatabase, bool attachLookups);
    ~CRsVzdKod() override;

    QString GetBaseFilter() const override;
    QString GetDeleteQuestion() const override;
    QString GetDeleteErrorText() const override;
    // The kind this recordset sees and writes; the pseudo-null for both.
    long GetKind() const { return m_nKind; }

    long m_nVzdKod = 0;
    QString m_gVzdKod;
    long m_nAnPrj = 0;
    long m_nSkupiny = 0;
    long m_nKodVzdKod = 0;
    QString m_strIdeVzdKod;
    QString m_strNazVzdKod;
    QString m_strTextZpravy;
    QString m_strJeEmail;
    QString m_strJeHlavniMobil;
    long m_nKodReseni = 0;
    CZyrDateTime m_dtDatZacRes;
    QString m_varNazKodReseni;
    CZyrLookup<CRsOpaKp> m_pAnPrj;
    CZyrLookup<CRsSkupiny> m_pSkupiny;

protected:
    CRsVzdKod(CZyrDatabase* pDatabase, bool attachLookups, long kind);

    void SetDefaultValues() override;
    void BeforeWrite() override;
    bool BeforeSave() override;
    void DefineUniqueKey() override;
    void OnRowChanged() override;
    void ClearComputedFields() override;
    void CalculateFields() override;

private:
    // The class's kind into KodVzdKod; the class without a kind leaves the column as it is.
    void ApplyKind();

    long m_nKind;
};

// The notification codes: a message for one crisis-management group.
class CRsVzdKodVyr : public CZyrDynCreate<CRsVzdKodVyr, CRsVzdKod>
{
public:
    explicit CRsVzdKodVyr(CZyrDatabase* pDatabase = nullptr);
};

// The solution codes: a message for one measure, starting a simulated or a real emergency event.
class CRsVzdKodRes : public CZyrDynCreate<CRsVzdKodRes, CRsVzdKod>
{
public:
    explicit CRsVzdKodRes(CZyrDatabase* pDatabase = nullptr);

protected:
    void SetDefaultValues() override;
};
