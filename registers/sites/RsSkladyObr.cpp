#include "registers/sites/RsSkladyObr.h"

#include "registers/codes/RsObr.h"

CRsSkladyObr::CRsSkladyObr(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("SkladyObr"));
    AddKeyColumn(QStringLiteral("nSkladuObr"), &m_nSkladuObr);
    AddGuidColumn(QStringLiteral("gSkladuObr"), &m_gSkladuObr);
    AddColumn(QStringLiteral("nSkladu"), &m_nSkladu);
    AddColumn(QStringLiteral("nObr"), &m_nObr);
    AddColumn(QStringLiteral("PorSkladuObr"), &m_nPorSkladuObr);
    m_pObr = AddLookup(&m_nObr, QStringLiteral("nObr"), std::make_unique<CRsObr>(pDatabase));
}

void CRsSkladyObr::InitForDelete()
{
    InitializeWithoutLookups();
}
