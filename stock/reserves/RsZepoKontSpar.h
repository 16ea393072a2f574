#pragma once

#include "framework/data/system/RsBase.h"

class CRsZepoEvidSkladySpar;
class CRsZepoKont;
class CRsZepoMatSpar;
class CRsZepoProstrSpar;
class CRsZepoUctStavSpar;

// One difference that the comparison with the register found (table ZepoKontSpar): its pairing key,
// both values and the custodian; the pairing reference that is set tells the compared area.
class CRsZepoKontSpar : public CZyrDynCreate<CRsZepoKontSpar, CRsBase>
{
public:
    explicit CRsZepoKontSpar(CZyrDatabase* pDatabase = nullptr);

    long m_nZepoKontSpar = 0;
    QString m_gZepoKontSpar;
    long m_nPorZepoKontSpar = 0;
    QString m_gUzluSpar;
    long m_nZepoKont = 0;
    long m_nZepoMatSpar = 0;
    long m_nZepoProstrSpar = 0;
    long m_nZepoUctStavSpar = 0;
    long m_nZepoEvidSkladuSpar = 0;
    QString m_strKlicSpar;
    QString m_strHodnRef;
    QString m_strHodnKont;

    CZyrLookup<CRsZepoKont> m_pZepoKont;
    CZyrLookup<CRsZepoMatSpar> m_pZepoMatSpar;
    CZyrLookup<CRsZepoProstrSpar> m_pZepoProstrSpar;
    CZyrLookup<CRsZepoUctStavSpar> m_pZepoUctStavSpar;
    CZyrLookup<CRsZepoEvidSkladySpar> m_pZepoEvidSkladySpar;
};
