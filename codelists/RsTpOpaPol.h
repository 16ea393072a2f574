#pragma once

#include "framework/data/system/RsBase.h"

class CRsTpOpa;

// The ordered items of one typical measure (table TpOpaPol), each with its text and with who
// orders and who performs it.
class CRsTpOpaPol : public CZyrDynCreate<CRsTpOpaPol, CRsBase>
{
public:
    explicit CRsTpOpaPol(CZyrDatabase* pDatabase = nullptr);
    ~CRsTpOpaPol() override;

    long m_nTpOpaPol = 0;
    QString m_gTpOpaPol;
    long m_nTpOpa = 0;
    long m_nKodTpOpaPol = 0;
    long m_nPorTpOpaPol = 0;
    QString m_strTpOpaPolTxt;
    QString m_strTopNariz;
    QString m_strTopProvadi;
    QString m_strJePlatny;

    CZyrLookup<CRsTpOpa> m_pTpOpa;

protected:
    void SetDefaultValues() override;
};
