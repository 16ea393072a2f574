/*
 * Maps table TpOpaPol and attaches the measure that nTpOpa points to as a lookup on TpOpa. New
 * items start with JePlatny set to A unless it is already filled.
 */
#include "codelists/RsTpOpaPol.h"

#include "codelists/RsTpOpa.h"

CRsTpOpaPol::CRsTpOpaPol(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("TpOpaPol"));
    AddKeyColumn(QStringLiteral("nTpOpaPol"), &m_nTpOpaPol);
    AddGuidColumn(QStringLiteral("gTpOpaPol"), &m_gTpOpaPol);
    AddColumn(QStringLiteral("nTpOpa"), &m_nTpOpa);
    AddColumn(QStringLiteral("KodTpOpaPol"), &m_nKodTpOpaPol);
    AddColumn(QStringLiteral("PorTpOpaPol"), &m_nPorTpOpaPol);
    AddColumn(QStringLiteral("TpOpaPolTxt"), &m_strTpOpaPolTxt);
    AddColumn(QStringLiteral("TopNariz"), &m_strTopNariz);
    AddColumn(QStringLiteral("TopProvadi"), &m_strTopProvadi);
    AddColumn(QStringLiteral("JePlatny"), &m_strJePlatny);
    m_pTpOpa = AddLookup(&m_nTpOpa, QStringLiteral("nTpOpa"), std::make_unique<CRsTpOpa>(pDatabase));
}

// Defined here because the header only forward-declares CRsTpOpa, while this file has the full
// type for destroying the lookup.
CRsTpOpaPol::~CRsTpOpaPol() = default;

void CRsTpOpaPol::SetDefaultValues()
{
    CRsBase::SetDefaultValues();
    if (m_strJePlatny.isEmpty())
        m_strJePlatny = QStringLiteral("A");
}
