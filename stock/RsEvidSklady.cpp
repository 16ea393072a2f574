/*
 * Binds a record store to EvidSklady and joins its stock kind and its department, each by its own
 * key.
 */
#include "stock/RsEvidSklady.h"

#include "app/entity/RsDruhZasob.h"
#include "app/entity/RsRezorty.h"

CRsEvidSklady::CRsEvidSklady(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("EvidSklady"));
    SetKeyMember(&m_nEvidSkladu);
    SetKeyColumn(QStringLiteral("nEvidSkladu"));
    SetGuidColumn(&m_gEvidSkladu, QStringLiteral("gEvidSkladu"));
    AddColumn(QStringLiteral("nEvidSkladu"), &m_nEvidSkladu);
    AddColumn(QStringLiteral("gEvidSkladu"), &m_gEvidSkladu, 255);
    AddColumn(QStringLiteral("IdeEvidSkladu"), &m_strIdeEvidSkladu, 255);
    AddColumn(QStringLiteral("JeTpkv"), &m_strJeTpkv, 1);
    AddColumn(QStringLiteral("nDruhZasob"), &m_nDruhZasob);
    AddColumn(QStringLiteral("nRezortu"), &m_nRezortu);
    m_pDruhZasob = AddLookup(&m_nDruhZasob, QStringLiteral("nDruhZasob"), std::make_unique<CRsDruhZasob>(pDatabase));
    m_pRezorty = AddLookup(&m_nRezortu, QStringLiteral("nRezortu"), std::make_unique<CRsRezorty>(pDatabase));
}

// The two members are raw pointers to the recordsets of the lookups. Once lookups are removed, a
// pointer that no longer belongs to one has to be cleared, or later code would follow it to a
// destroyed object.
void CRsEvidSklady::OnLookupsRemoved()
{
    ClearIfNotLookup(m_pDruhZasob);
    ClearIfNotLookup(m_pRezorty);
}
