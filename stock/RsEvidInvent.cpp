#include "stock/RsEvidInvent.h"

#include "registers/warehouses/RsEvidSklady.h"

CRsEvidInvent::CRsEvidInvent(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("EvidInvent"));
    SetKeyMember(&m_nEvidInvent);
    SetKeyColumn(QStringLiteral("nEvidInvent"));
    SetGuidColumn(&m_gEvidInvent, QStringLiteral("gEvidInvent"));
    AddColumn(QStringLiteral("nEvidInvent"), &m_nEvidInvent);
    AddColumn(QStringLiteral("gEvidInvent"), &m_gEvidInvent, 255);
    AddColumn(QStringLiteral("NazOrg1"), &m_strNazOrg1, 255);
    AddColumn(QStringLiteral("nEvidSkladu"), &m_nEvidSkladu);
    m_pEvidSklady =
        AddLookup(&m_nEvidSkladu, QStringLiteral("nEvidSkladu"), std::make_unique<CRsEvidSklady>(pDatabase));
}

void CRsEvidInvent::OnLookupsRemoved()
{
    ClearIfNotLookup(m_pEvidSklady);
}
