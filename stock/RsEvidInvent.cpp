/*
 * Binds an inventory to EvidInvent and joins its record store by nEvidSkladu. The inventory group
 * and the warehouse nSkladu are held as plain keys without a lookup here, so their names must be
 * read separately.
 */
#include "stock/RsEvidInvent.h"

#include "registers/sites/RsEvidSklady.h"

CRsEvidInvent::CRsEvidInvent(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("EvidInvent"));
    AddKeyColumn(QStringLiteral("nEvidInvent"), &m_nEvidInvent);
    AddGuidColumn(QStringLiteral("gEvidInvent"), &m_gEvidInvent);
    AddColumn(QStringLiteral("NazOrg1"), &m_strNazOrg1);
    AddColumn(QStringLiteral("nEvidInventSkup"), &m_nEvidInventSkup);
    AddColumn(QStringLiteral("nEvidSkladu"), &m_nEvidSkladu);
    AddColumn(QStringLiteral("nSkladu"), &m_nSkladu);
    m_pEvidSklady =
        AddLookup(&m_nEvidSkladu, QStringLiteral("nEvidSkladu"), std::make_unique<CRsEvidSklady>(pDatabase));
}
