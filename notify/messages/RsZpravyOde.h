#pragma once

#include "framework/data/recordset/ZyrLookup.h"
#include "framework/data/system/RsBase.h"
#include "product/core/KodEnums.h"

class CRsVzdAkt;
class CRsZyrEvent;

// An outgoing message (table ZpravyOde): one row per addressee and part, queued in state 0 for the outside
// communication server, which sends it and writes its progress back. The columns the server owns are never
// written here.
class CRsZpravyOde : public CZyrDynCreate<CRsZpravyOde, CRsBase>
{
public:
    explicit CRsZpravyOde(CZyrDatabase* pDatabase = nullptr);
    ~CRsZpravyOde() override;

    // The key of the first part of the message that the next inserted rows belong to; 0: each is its own group.
    void SetGroupKey(long key) { m_nGroupKey = key; }

    long m_nZpravyOde = 0;
    QString m_gZpravyOde;
    long m_nZyrEvent = 0;
    QString m_strIdeZpravy;
    QString m_strIdeSms;
    QString m_strOdesilatel;
    QString m_strAdresat;
    QString m_strKodSpoje;
    QString m_strTextZpravy;
    long m_nTypZpravy = 0;
    long m_nStavZpravy = 0;
    long m_nPocetChybDos = 0;
    long m_nPocetChybMax = 0;
    QString m_strPotvrdit;
    long m_nZpravyMulti = 0;
    QString m_strJeMultiSms;
    long m_nMultiRef = 0;
    long m_nMultiMno = 0;
    long m_nMultiPor = 0;
    QString m_strPotvrzeno;
    long m_nVzdAkt = 0;
    QString m_strIdeOsobyAdr;
    QString m_strNazOrgAdr;
    CZyrDateTime m_dtDatVytvoreni;
    CZyrDateTime m_dtDatOdeslani;
    CZyrDateTime m_dtDatDoruceni;
    QString m_varStav;
    QString m_varTyp;
    QString m_varTextMulti;
    CZyrLookup<CRsZyrEvent> m_pZyrEvent;
    CZyrLookup<CRsVzdAkt> m_pVzdAkt;

protected:
    void SetDefaultValues() override;
    bool BeforeSave() override;
    void AfterUpdate(bool ok) override;
    void DefineUniqueKey() override;
    void OnRowChanged() override;
    void ClearComputedFields() override;
    void CalculateFields() override;

private:
    long m_nGroupKey = 0;
    // Set while an inserted row is its own group: its group must be the key it is finally stored under.
    bool m_bOwnGroup = false;
    CStavZpravy m_stavZpravy;
    CTypZpravy m_typZpravy;
};
