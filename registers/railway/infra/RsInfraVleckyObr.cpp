/*
 * Keeps the rows that link a siding to a picture, binding the table's columns to members and the
 * two foreign keys to lookups of their own classes. Saving runs the base check, then
 * QelNumberLinkRow with the node and siding; DefineUniqueKey builds its filter on node, siding and
 * picture. The node member m_nUzlu is not bound here but comes from the base class.
 */
#include "registers/railway/infra/RsInfraVleckyObr.h"

#include "codelists/RsObr.h"
#include "framework/data/recordset/ZyrUniqFilter.h"
#include "product/core/QelNodeKeys.h"
#include "registers/railway/infra/RsInfraVlecky.h"

CRsInfraVleckyObr::CRsInfraVleckyObr(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("InfraVleckyObr"));
    AddKeyColumn(QStringLiteral("nInfraVleckyObr"), &m_nInfraVleckyObr);
    AddGuidColumn(QStringLiteral("gInfraVleckyObr"), &m_gInfraVleckyObr);
    AddColumn(QStringLiteral("nInfraVlecky"), &m_nInfraVlecky);
    AddColumn(QStringLiteral("nObr"), &m_nObr);
    AddColumn(QStringLiteral("PorInfraVleckyObr"), &m_nPorInfraVleckyObr);
    SetLookupPolicy(EZyrLookupPolicy::FindOrInsert);
    m_pInfraVlecky =
        AddLookup(&m_nInfraVlecky, QStringLiteral("nInfraVlecky"), std::make_unique<CRsInfraVlecky>(pDatabase));
    m_pObr = AddLookup(&m_nObr, QStringLiteral("nObr"), std::make_unique<CRsObr>(pDatabase));
}

void CRsInfraVleckyObr::InitForDelete()
{
    InitializeWithoutLookups();
}

void CRsInfraVleckyObr::ClearLookupText()
{
    // Only the picture link is emptied; m_nInfraVlecky stays, so the row keeps its siding.
    m_nObr = kPseudoNullLong;
}

bool CRsInfraVleckyObr::BeforeSave()
{
    // A row the base class refuses returns here and gets no number.
    if (!CRsBase::BeforeSave())
        return false;
    QelNumberLinkRow(*this, m_nPorInfraVleckyObr, QStringLiteral("PorInfraVleckyObr"), m_nUzlu,
                     QStringLiteral("nInfraVlecky"), m_nInfraVlecky);
    return true;
}

void CRsInfraVleckyObr::DefineUniqueKey()
{
    CZyrUniqFilter link(this);
    QelAddUniqueKey(link, &m_nUzlu, QStringLiteral("nUzlu"));
    QelAddUniqueKey(link, &m_nInfraVlecky, QStringLiteral("nInfraVlecky"));
    QelAddUniqueKey(link, &m_nObr, QStringLiteral("nObr"), false);
    AddUniqueFilter(link);
}
