#pragma once

#include "framework/data/recordset/ZyrLookup.h"
#include "framework/data/system/RsBase.h"

class CRsUdal;
class CRsVzdKod;

// One activation (table VzdAkt) of an activation code: a local one made by a dispatcher, or one the
// communication server writes. The program writes only state 0; identifiers are numbered per node.
class CRsVzdAkt : public CZyrDynCreate<CRsVzdAkt, CRsBase>
{
public:
    explicit CRsVzdAkt(CZyrDatabase* pDatabase = nullptr);
    // Without lookups the recordset reads VzdAkt alone.
    CRsVzdAkt(CZyrDatabase* pDatabase, bool attachLookups);
    ~CRsVzdAkt() override;

    QString GetDeleteQuestion() const override;
    QString GetDeleteErrorText() const override;

    long m_nVzdAkt = 0;
    QString m_gVzdAkt;
    long m_nVzdKod = 0;
    long m_nUdal = 0;
    QString m_strIdeVzdAkt;
    long m_nStavVzdAkt = 0;
    QString m_strJeMistni;
    QString m_strTextZpravy;
    CZyrDateTime m_dtDatPotvrzOde;
    CZyrDateTime m_dtDatPotvrzPri;
    CZyrDateTime m_dtDatAkt;
    CZyrDateTime m_dtDatZacRes;
    QString m_strKodPotvrz;
    QString m_strKodMobSpoje;
    QString m_varNazKodVzdKod;
    QString m_varNazStavVzdAkt;
    QString m_varNazKodReseni;
    CZyrLookup<CRsVzdKod> m_pVzdKod;
    CZyrLookup<CRsUdal> m_pUdal;

protected:
    void SetDefaultValues() override;
    bool BeforeSave() override;
    void DefineUniqueKey() override;
    void OnRowChanged() override;
    void ClearComputedFields() override;
    void CalculateFields() override;
};
