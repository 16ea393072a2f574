/*
 * Maps table TpTxtVaz, whose rows hold two keys into TpTxt, and attaches one lookup for each end.
 * New links start with JePlatny set to A unless it is already filled.
 */
#include "codelists/RsTpTxtVaz.h"

#include "codelists/RsTpTxt.h"

CRsTpTxtVaz::CRsTpTxtVaz(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("TpTxtVaz"));
    AddKeyColumn(QStringLiteral("nTpTxtVaz"), &m_nTpTxtVaz);
    AddGuidColumn(QStringLiteral("gTpTxtVaz"), &m_gTpTxtVaz);
    AddColumn(QStringLiteral("nTpTxtOd"), &m_nTpTxtOd);
    AddColumn(QStringLiteral("nTpTxtDo"), &m_nTpTxtDo);
    AddColumn(QStringLiteral("KodTpTxtVaz"), &m_nKodTpTxtVaz);
    AddColumn(QStringLiteral("JePlatny"), &m_strJePlatny);
    // Both ends name the same table, so each join has a name of its own.
    m_pTpTxtOd = AddLookup(&m_nTpTxtOd, QStringLiteral("nTpTxtOd"), std::make_unique<CRsTpTxt>(pDatabase));
    // Has to differ from the name given to the other lookup below, or the two joins could not be
    // told apart.
    m_pTpTxtOd->SetSourceName(QStringLiteral("TpTxtOd"));
    m_pTpTxtDo = AddLookup(&m_nTpTxtDo, QStringLiteral("nTpTxtDo"), std::make_unique<CRsTpTxt>(pDatabase));
    m_pTpTxtDo->SetSourceName(QStringLiteral("TpTxtDo"));
}

// Kept out of the header, where CRsTpTxt is only an incomplete type.
CRsTpTxtVaz::~CRsTpTxtVaz() = default;

void CRsTpTxtVaz::SetDefaultValues()
{
    CRsBase::SetDefaultValues();
    if (m_strJePlatny.isEmpty())
        m_strJePlatny = QStringLiteral("A");
}
