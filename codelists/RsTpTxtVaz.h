#pragma once

#include "framework/data/system/RsBase.h"

class CRsTpTxt;

// A typed link from one typical text to another (table TpTxtVaz).
class CRsTpTxtVaz : public CZyrDynCreate<CRsTpTxtVaz, CRsBase>
{
public:
    explicit CRsTpTxtVaz(CZyrDatabase* pDatabase = nullptr);
    ~CRsTpTxtVaz() override;

    long m_nTpTxtVaz = 0;
    QString m_gTpTxtVaz;
    long m_nTpTxtOd = 0;
    long m_nTpTxtDo = 0;
    long m_nKodTpTxtVaz = 0;
    QString m_strJePlatny;

    CZyrLookup<CRsTpTxt> m_pTpTxtOd;
    CZyrLookup<CRsTpTxt> m_pTpTxtDo;

protected:
    void SetDefaultValues() override;
};
