#pragma once

#include "framework/data/RsBase.h"

// An impact coefficient (table KoefDopad) of its group: multiplying (code 0) or dividing (1).
class CRsKoefDopad : public CZyrDynCreate<CRsKoefDopad, CRsBase>
{
public:
    explicit CRsKoefDopad(CZyrDatabase* pDatabase = nullptr);

    long m_nKoefDopad = 0;
    QString m_gKoefDopad;
    long m_nKoefSkup = 0;
    long m_nKodKoefDopad = 0;
    double m_dKoefDopad = 0;
    QString m_strNazKoefDopad;
};

// The multiplying coefficients.
class CRsKoefDopadNasobici : public CZyrDynCreate<CRsKoefDopadNasobici, CRsKoefDopad>
{
public:
    explicit CRsKoefDopadNasobici(CZyrDatabase* pDatabase = nullptr);
};

// The dividing coefficients.
class CRsKoefDopadDelici : public CZyrDynCreate<CRsKoefDopadDelici, CRsKoefDopad>
{
public:
    explicit CRsKoefDopadDelici(CZyrDatabase* pDatabase = nullptr);
};
