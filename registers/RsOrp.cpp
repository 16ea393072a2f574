/*
 * Binds the members of CRsOrp to the columns of table Orp and joins the territorial units twice,
 * once through each of its two foreign keys.
 */
#include "registers/RsOrp.h"

#include "registers/RsCzNuts.h"

CRsOrp::CRsOrp(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("Orp"));
    SetKeyMember(&m_nOrp);
    SetKeyColumn(QStringLiteral("nOrp"));
    SetGuidColumn(&m_gOrp, QStringLiteral("gOrp"));
    AddColumn(QStringLiteral("nOrp"), &m_nOrp);
    AddColumn(QStringLiteral("gOrp"), &m_gOrp, 255);
    AddColumn(QStringLiteral("nCzNuts3Kraj"), &m_nCzNuts3Kraj);
    AddColumn(QStringLiteral("nCzNuts4Okres"), &m_nCzNuts4Okres);
    AddColumn(QStringLiteral("IdeOrp"), &m_strIdeOrp, 255);
    AddColumn(QStringLiteral("NazOrp"), &m_strNazOrp, 255);
    m_pKraj = AddLookup(&m_nCzNuts3Kraj, QStringLiteral("nCzNuts3Kraj"), std::make_unique<CRsCzNuts3>(pDatabase));
    m_pOkres = AddLookup(&m_nCzNuts4Okres, QStringLiteral("nCzNuts4Okres"), std::make_unique<CRsCzNuts4>(pDatabase));
    // Both pointers are null until AddLookup returns, so SetUsed has to come after the joins are
    // added.
    m_pKraj->SetUsed();
    m_pOkres->SetUsed();
}

// The lookups were handed over as unique_ptr, so these plain pointers own nothing and must not
// outlive a removed lookup.
void CRsOrp::OnLookupsRemoved()
{
    ClearIfNotLookup(m_pKraj);
    ClearIfNotLookup(m_pOkres);
}
