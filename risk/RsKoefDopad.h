#pragma once

#include "framework/data/RsBase.h"

// An impact coefficient (table KoefDopad) of its group: multiplying (code 0) or dividing (1).
class CRsKoefDopad : public CZyrDynCreate<CRsKoefDopad, CRsBase>
{
public:
    explicit CRsKoefDopad(CZyrDatabase* pDatabase = nullptr);

    long m_nKoefDopad = 0;
    QString m_gKoefDopad;
    QString m_strNazKoefDopad;
    long m_nKodKoefDopad = 0;
    QString m_strKoefDopad;
    long m_nKoefSkup = 0;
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

// Joins to the recordset the multiplying or the dividing coefficient whose key the member holds,
// as threats and their consequences do: on nKoefDopadNas as KoefDopadNas, on nKoefDopadDel as
// KoefDopadDel.
CRsKoefDopad* AddImpactCoefficient(CZyrRecordset& set, long* pKey, bool dividing);
