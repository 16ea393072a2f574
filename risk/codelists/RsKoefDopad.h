#pragma once

#include "framework/data/system/RsBase.h"

class CRsKoefSkup;

// An impact coefficient (table KoefDopad) of its group: multiplying (code 0) or dividing (1). The
// plain recordset holds both kinds; its two kind classes hold one each, so that a threat and its
// consequences can join the multiplying and the dividing one side by side.
class CRsKoefDopad : public CZyrDynCreate<CRsKoefDopad, CRsBase>
{
public:
    static constexpr long kNasobici = 0;
    static constexpr long kDelici = 1;

    explicit CRsKoefDopad(CZyrDatabase* pDatabase = nullptr);

    // The kind's condition on the recordset's source name, so that it stays unambiguous where
    // both kinds are joined into one statement; none for the plain recordset.
    QString GetBaseFilter() const override;

    long m_nKoefDopad = 0;
    QString m_gKoefDopad;
    QString m_strNazKoefDopad;
    long m_nKodKoefDopad = 0;
    QString m_strKoefDopad;
    long m_nKoefSkup = 0;
    // The kind's text ("Násobící", "Dělící"); empty for a row without kind.
    QString m_varNazKodKoefDopad;

    CZyrLookup<CRsKoefSkup> m_pKoefSkup;

protected:
    // The kind of the recordset's rows: the pseudo-null for the plain recordset.
    explicit CRsKoefDopad(CZyrDatabase* pDatabase, long kind);

    // A new row takes the recordset's kind and the factor 1.
    void SetDefaultValues() override;
    void OnBeforeOpen() override;
    void OnRowChanged() override;

private:
    long m_nKind = kPseudoNullLong;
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
