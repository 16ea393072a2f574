/*
 * Binds the columns of table InfraVleckyObr and adds two lookups, which follow the keys
 * nInfraVlecky and nObr to their own recordsets on the same database.
 */
#include "registers/railway/RsInfraVleckyObr.h"

#include "registers/codes/RsObr.h"
#include "registers/railway/RsInfraVlecky.h"

CRsInfraVleckyObr::CRsInfraVleckyObr(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("InfraVleckyObr"));
    AddKeyColumn(QStringLiteral("nInfraVleckyObr"), &m_nInfraVleckyObr);
    AddGuidColumn(QStringLiteral("gInfraVleckyObr"), &m_gInfraVleckyObr);
    AddColumn(QStringLiteral("nInfraVlecky"), &m_nInfraVlecky);
    AddColumn(QStringLiteral("nObr"), &m_nObr);
    AddColumn(QStringLiteral("PorInfraVleckyObr"), &m_nPorInfraVleckyObr);
    m_pInfraVlecky =
        AddLookup(&m_nInfraVlecky, QStringLiteral("nInfraVlecky"), std::make_unique<CRsInfraVlecky>(pDatabase));
    m_pObr = AddLookup(&m_nObr, QStringLiteral("nObr"), std::make_unique<CRsObr>(pDatabase));
}

// Deleting needs only the row itself, so the recordset is set up without its two lookups.
void CRsInfraVleckyObr::InitForDelete()
{
    InitializeWithoutLookups();
}
