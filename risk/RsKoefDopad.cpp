/*
 * Reads impact coefficients from one table, KoefDopad, and splits them by KodKoefDopad into
 * multiplying and dividing ones. AddImpactCoefficient joins either kind to another recordset.
 */
#include "risk/RsKoefDopad.h"

#include "risk/RiskNumbers.h"

CRsKoefDopad::CRsKoefDopad(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("KoefDopad"));
    AddKeyColumn(QStringLiteral("nKoefDopad"), &m_nKoefDopad);
    AddGuidColumn(QStringLiteral("gKoefDopad"), &m_gKoefDopad);
    AddColumn(QStringLiteral("NazKoefDopad"), &m_strNazKoefDopad);
    AddColumn(QStringLiteral("KodKoefDopad"), &m_nKodKoefDopad);
    AddNumericColumn(QStringLiteral("KoefDopad"), &m_strKoefDopad, kRiskPrecision, kFactorScale);
    AddColumn(QStringLiteral("nKoefSkup"), &m_nKoefSkup);
}

CRsKoefDopadNasobici::CRsKoefDopadNasobici(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    // The columns are bound by the base constructor; this class adds just the restriction to code
    // 0.
    SetBaseFilter(QStringLiteral("KodKoefDopad = 0"));
}

CRsKoefDopadDelici::CRsKoefDopadDelici(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetBaseFilter(QStringLiteral("KodKoefDopad = 1"));
}

// The caller's member behind pKey has to outlive the lookup, as the join reads its key from there.
CRsKoefDopad* AddImpactCoefficient(CZyrRecordset& set, long* pKey, bool dividing)
{
    CRsKoefDopad* lookup = nullptr;
    if (dividing)
        lookup = set.AddLookup(pKey, QStringLiteral("nKoefDopadDel"),
                               std::make_unique<CRsKoefDopadDelici>(set.GetDatabase()));
    else
        lookup = set.AddLookup(pKey, QStringLiteral("nKoefDopadNas"),
                               std::make_unique<CRsKoefDopadNasobici>(set.GetDatabase()));
    // Both kinds come from the same table, so a recordset joining both needs separate names to
    // tell their columns apart.
    lookup->SetSourceName(dividing ? QStringLiteral("KoefDopadDel") : QStringLiteral("KoefDopadNas"));
    return lookup;
}
