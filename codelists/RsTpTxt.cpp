/*
 * Maps table TpTxt to members and gives a new row its default validity.
 */
#include "codelists/RsTpTxt.h"

CRsTpTxt::CRsTpTxt(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("TpTxt"));
    AddKeyColumn(QStringLiteral("nTpTxt"), &m_nTpTxt);
    AddGuidColumn(QStringLiteral("gTpTxt"), &m_gTpTxt);
    AddColumn(QStringLiteral("KodTpTxt"), &m_nKodTpTxt);
    AddColumn(QStringLiteral("IdeTpTxt"), &m_strIdeTpTxt);
    AddColumn(QStringLiteral("NazTpTxt"), &m_strNazTpTxt);
    AddColumn(QStringLiteral("JePlatny"), &m_strJePlatny);
}

void CRsTpTxt::SetDefaultValues()
{
    CRsBase::SetDefaultValues();
    // Tested after the base defaults, so a flag that is already filled is kept and only an empty
    // one becomes A.
    if (m_strJePlatny.isEmpty())
        m_strJePlatny = QStringLiteral("A");
}
