/*
 * Binds the columns of a cooperation row and two lookups into the same organisation register, one
 * for each key column.
 */
#include "registers/organisations/RsOrgSouc.h"

#include "registers/organisations/RsOrg.h"

CRsOrgSouc::CRsOrgSouc(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("OrgSouc"));
    AddKeyColumn(QStringLiteral("nOrgSouc"), &m_nOrgSouc);
    AddGuidColumn(QStringLiteral("gOrgSouc"), &m_gOrgSouc);
    AddColumn(QStringLiteral("nOrg"), &m_nOrg);
    AddColumn(QStringLiteral("nOrgVys"), &m_nOrgVys);
    // Both organisations are found by name or added, never changed or deleted from here.
    m_pOrg = AddLookup(&m_nOrg, QStringLiteral("nOrg"), std::make_unique<CRsOrg>(pDatabase));
    m_pOrg->SetLookupPolicy(EZyrLookupPolicy::FindOrInsert);
    m_pOrg->SetUsed();
    m_pOrgVys = AddLookup(&m_nOrgVys, QStringLiteral("nOrgVys"), std::make_unique<CRsOrg>(pDatabase));
    m_pOrgVys->SetLookupPolicy(EZyrLookupPolicy::FindOrInsert);
    // Both lookups read the same table, so the second takes a source name of its own to keep their
    // columns apart in one query.
    m_pOrgVys->SetSourceName(QStringLiteral("OrgVys"));
    SetLookupPolicy(EZyrLookupPolicy::FindOrInsert);
}

CRsOrgSouc::~CRsOrgSouc() = default;
