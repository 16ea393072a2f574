#pragma once

#include "framework/data/recordset/ZyrLookup.h"
#include "framework/data/system/RsBase.h"

class CRsVzdAkt;

// A received message (table ZpravyPri), written by the outside communication server, one row per part; the
// program changes a row only when a user saves it.
class CRsZpravyPri : public CZyrDynCreate<CRsZpravyPri, CRsBase>
{
public:
    explicit CRsZpravyPri(CZyrDatabase* pDatabase = nullptr);
    ~CRsZpravyPri() override;

    long m_nZpravyPri = 0;
    QString m_gZpravyPri;
    QString m_strIdeZpravy;
    QString m_strIdeSms;
    QString m_strOdesilatel;
    QString m_strKodSpoje;
    QString m_strTextZpravy;
    long m_nZpravyMulti = 0;
    QString m_strJeMultiSms;
    long m_nMultiRef = 0;
    long m_nMultiMno = 0;
    long m_nMultiPor = 0;
    long m_nVzdAkt = 0;
    QString m_strJeZprac;
    QString m_strIdeOsobyOde;
    QString m_strNazOrgOde;
    CZyrDateTime m_dtDatVytvoreni;
    CZyrDateTime m_dtDatPrijeti;
    // The whole text of the message: its parts that have arrived, in their order, with nothing between.
    QString m_varTextMulti;
    CZyrLookup<CRsVzdAkt> m_pVzdAkt;

protected:
    bool BeforeSave() override;
    void DefineUniqueKey() override;
    void ClearComputedFields() override;
    void CalculateFields() override;
};
