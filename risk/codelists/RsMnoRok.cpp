#include "risk/codelists/RsMnoRok.h"

#include "risk/codelists/RiskNumbers.h"

CRsMnoRok::CRsMnoRok(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("MnoRok"));
    AddKeyColumn(QStringLiteral("nMnoRok"), &m_nMnoRok);
    AddGuidColumn(QStringLiteral("gMnoRok"), &m_gMnoRok);
    AddColumn(QStringLiteral("NazMnoRok"), &m_strNazMnoRok);
    AddNumericColumn(QStringLiteral("MnoRok"), &m_strMnoRok, kRiskPrecision, kFrequencyScale);
}

void CRsMnoRok::DefineUniqueKey()
{
    CZyrUniqFilter unique(this);
    unique.AddKey(&m_nUzlu, QStringLiteral("nUzlu"), true);
    unique.AddText(&m_strNazMnoRok, QStringLiteral("NazMnoRok"));
    AddUniqueFilter(unique);
}
