#include "plan/RsKpData.h"

#include "registers/persons/RsOsoby.h"

CRsKpData::CRsKpData(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("KpData"));
    AddKeyColumn(QStringLiteral("nKpData"), &m_nKpData);
    AddGuidColumn(QStringLiteral("gKpData"), &m_gKpData);
    AddColumn(QStringLiteral("nOsoby"), &m_nOsoby);
    m_pOsoby = AddLookup(&m_nOsoby, QStringLiteral("nOsoby"), std::make_unique<CRsOsoby>(pDatabase));
}
