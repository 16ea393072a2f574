/*
 * Binds the columns of table Org to members; a second class adds the activity as a lookup through
 * the nCinnosti key.
 */
#include "registers/RsOrg.h"

#include "registers/RsCinnosti.h"

CRsOrg::CRsOrg(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("Org"));
    SetKeyMember(&m_nOrg);
    SetKeyColumn(QStringLiteral("nOrg"));
    SetGuidColumn(&m_gOrg, QStringLiteral("gOrg"));
    AddColumn(QStringLiteral("nOrg"), &m_nOrg);
    AddColumn(QStringLiteral("gOrg"), &m_gOrg, 255);
    AddColumn(QStringLiteral("NazOrg"), &m_strNazOrg, 255);
    AddColumn(QStringLiteral("nCinnosti"), &m_nCinnosti);
}

CRsOrgCinnosti::CRsOrgCinnosti(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    // AddLookup takes ownership, and m_pCinnosti merely refers to the object.
    m_pCinnosti = AddLookup(&m_nCinnosti, QStringLiteral("nCinnosti"), std::make_unique<CRsCinnosti>(pDatabase));
}

void CRsOrgCinnosti::OnLookupsRemoved()
{
    // Keeps the pointer from outliving a removed lookup.
    ClearIfNotLookup(m_pCinnosti);
}
