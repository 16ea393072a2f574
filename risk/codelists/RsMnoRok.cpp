/*
 * Maps the frequency classes; the yearly number is declared with the same precision and scale as a
 * threat's own MnoRok, so both keep six decimals.
 */
#include "risk/codelists/RsMnoRok.h"

#include "risk/codelists/RiskNumbers.h"

CRsMnoRok::CRsMnoRok(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("MnoRok"));
    AddKeyColumn(QStringLiteral("nMnoRok"), &m_nMnoRok);
    AddGuidColumn(QStringLiteral("gMnoRok"), &m_gMnoRok);
    AddColumn(QStringLiteral("NazMnoRok"), &m_strNazMnoRok);
    DeclareUniqueRule(QStringLiteral("nUzlu"), QStringLiteral("NazMnoRok"));
    AddNumericColumn(QStringLiteral("MnoRok"), &m_strMnoRok, kRiskPrecision, kFrequencyScale);
}
