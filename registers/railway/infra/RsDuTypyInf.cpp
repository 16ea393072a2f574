/*
 * Binds five columns of TYPY_INF to string members, with no key column, lookup or uniqueness rule
 * set up here.
 */
#include "registers/railway/infra/RsDuTypyInf.h"

CRsDuTypyInf::CRsDuTypyInf(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("TYPY_INF"));
    AddColumn(QStringLiteral("TYP_CIS"), &m_strTypCis);
    AddColumn(QStringLiteral("PROVED"), &m_strProved);
    AddColumn(QStringLiteral("CHARAKT"), &m_strCharakt);
    AddColumn(QStringLiteral("TP_A_DOD"), &m_strTpADod);
    AddColumn(QStringLiteral("KDO"), &m_strKdo);
}
