#pragma once

#include "framework/data/RsBase.h"

class CRsCzNuts3;
class CRsCzNuts4;

// A municipality with extended powers (table Orp) in its region and district.
class CRsOrp : public CZyrDynCreate<CRsOrp, CRsBase>
{
public:
    explicit CRsOrp(CZyrDatabase* pDatabase = nullptr);

    long m_nOrp = 0;
    QString m_gOrp;
    long m_nCzNuts3Kraj = 0;
    long m_nCzNuts4Okres = 0;
    QString m_strIdeOrp;
    QString m_strNazOrp;
    CRsCzNuts3* m_pKraj = nullptr;
    CRsCzNuts4* m_pOkres = nullptr;

protected:
    void OnLookupsRemoved() override;
};
