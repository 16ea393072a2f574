/*
 * Maps table TpOpaVaz, whose rows hold two keys into TpOpa, and attaches one lookup for each end.
 * New links start with JePlatny set to A unless it is already filled.
 */
#include "codelists/RsTpOpaVaz.h"

#include "codelists/RsTpOpa.h"

CRsTpOpaVaz::CRsTpOpaVaz(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("TpOpaVaz"));
    AddKeyColumn(QStringLiteral("nTpOpaVaz"), &m_nTpOpaVaz);
    AddGuidColumn(QStringLiteral("gTpOpaVaz"), &m_gTpOpaVaz);
    AddColumn(QStringLiteral("nTpOpaOd"), &m_nTpOpaOd);
    AddColumn(QStringLiteral("nTpOpaDo"), &m_nTpOpaDo);
    AddColumn(QStringLiteral("KodTpOpaVaz"), &m_nKodTpOpaVaz);
    AddColumn(QStringLiteral("JePlatny"), &m_strJePlatny);
    // Both ends name the same table, so each join has a name of its own.
    m_pTpOpaOd = AddLookup(&m_nTpOpaOd, QStringLiteral("nTpOpaOd"), std::make_unique<CRsTpOpa>(pDatabase));
    // The name equals the table name plus the suffix of the key column, here Od and below Do.
    m_pTpOpaOd->SetSourceName(QStringLiteral("TpOpaOd"));
    m_pTpOpaDo = AddLookup(&m_nTpOpaDo, QStringLiteral("nTpOpaDo"), std::make_unique<CRsTpOpa>(pDatabase));
    m_pTpOpaDo->SetSourceName(QStringLiteral("TpOpaDo"));
}

// Kept out of the header, where CRsTpOpa is only an incomplete type.
CRsTpOpaVaz::~CRsTpOpaVaz() = default;

void CRsTpOpaVaz::SetDefaultValues()
{
    CRsBase::SetDefaultValues();
    if (m_strJePlatny.isEmpty())
        m_strJePlatny = QStringLiteral("A");
}
