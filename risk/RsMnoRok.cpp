#include "risk/RsMnoRok.h"

#include "risk/RiskNumbers.h"

CRsMnoRok::CRsMnoRok(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("MnoRok"));
    SetKeyMember(&m_nMnoRok);
    SetKeyColumn(QStringLiteral("nMnoRok"));
    SetGuidColumn(&m_gMnoRok, QStringLiteral("gMnoRok"));
    AddColumn(QStringLiteral("nMnoRok"), &m_nMnoRok);
    AddColumn(QStringLiteral("gMnoRok"), &m_gMnoRok, 255);
    AddColumn(QStringLiteral("NazMnoRok"), &m_strNazMnoRok, 255);
    AddNumericColumn(QStringLiteral("MnoRok"), &m_strMnoRok, kRiskPrecision, kFrequencyScale);
}
