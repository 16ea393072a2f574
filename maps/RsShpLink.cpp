#include "maps/RsShpLink.h"

#include "maps/engine/objects/RsShp.h"

CRsShpLink::CRsShpLink(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("ShpLink"));
    AddKeyColumn(QStringLiteral("nShpLink"), &m_nShpLink);
    AddGuidColumn(QStringLiteral("gShpLink"), &m_gShpLink);
    AddColumn(QStringLiteral("nShp"), &m_nShp);
    AddColumn(QStringLiteral("PorShpLink"), &m_nPorShpLink);
    AddColumn(QStringLiteral("Link"), &m_strLink);
    AddColumn(QStringLiteral("Pozn"), &m_strPozn);
    m_pShp = AddLookup(&m_nShp, QStringLiteral("nShp"), std::make_unique<CRsShp>(pDatabase));
}

void CRsShpLink::InitForDelete()
{
    InitializeWithoutLookups();
}
