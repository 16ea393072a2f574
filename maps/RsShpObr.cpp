#include "maps/RsShpObr.h"

#include "maps/engine/objects/RsShp.h"
#include "registers/codes/RsObr.h"

CRsShpObr::CRsShpObr(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("ShpObr"));
    AddKeyColumn(QStringLiteral("nShpObr"), &m_nShpObr);
    AddGuidColumn(QStringLiteral("gShpObr"), &m_gShpObr);
    AddColumn(QStringLiteral("nShp"), &m_nShp);
    AddColumn(QStringLiteral("nObr"), &m_nObr);
    AddColumn(QStringLiteral("PorShpObr"), &m_nPorShpObr);
    m_pShp = AddLookup(&m_nShp, QStringLiteral("nShp"), std::make_unique<CRsShp>(pDatabase));
    m_pObr = AddLookup(&m_nObr, QStringLiteral("nObr"), std::make_unique<CRsObr>(pDatabase));
}

void CRsShpObr::InitForDelete()
{
    InitializeWithoutLookups();
}
