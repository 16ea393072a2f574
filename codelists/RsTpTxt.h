#pragma once

#include "framework/data/system/RsBase.h"

// The catalogue of typical texts (table TpTxt): a kind, a readable identifier and the text.
class CRsTpTxt : public CZyrDynCreate<CRsTpTxt, CRsBase>
{
public:
    explicit CRsTpTxt(CZyrDatabase* pDatabase = nullptr);

    long m_nTpTxt = 0;
    QString m_gTpTxt;
    long m_nKodTpTxt = 0;
    QString m_strIdeTpTxt;
    QString m_strNazTpTxt;
    QString m_strJePlatny;

protected:
    void SetDefaultValues() override;
};
