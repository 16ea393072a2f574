/*
 * Makes MnoRok the source table and binds its key, guid and name to the members of the record.
 */
#include "risk/RsMnoRok.h"

#include "risk/RiskNumbers.h"

CRsMnoRok::CRsMnoRok(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("MnoRok"));
    AddKeyColumn(QStringLiteral("nMnoRok"), &m_nMnoRok);
    AddGuidColumn(QStringLiteral("gMnoRok"), &m_gMnoRok);
    AddColumn(QStringLiteral("NazMnoRok"), &m_strNazMnoRok);
    AddNumericColumn(QStringLiteral("MnoRok"), &m_strMnoRok, kRiskPrecision, kFrequencyScale);
}
