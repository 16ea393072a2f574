#include "registers/railway/infra/RsInfraMostyOpery.h"

#include "framework/data/recordset/ZyrUniqFilter.h"
#include "product/core/QelNodeKeys.h"
#include "registers/railway/infra/RsInfraMosty.h"

CRsInfraMostyOpery::CRsInfraMostyOpery(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("InfraMostyOpery"));
    AddKeyColumn(QStringLiteral("nInfraMostyOpery"), &m_nInfraMostyOpery);
    AddGuidColumn(QStringLiteral("gInfraMostyOpery"), &m_gInfraMostyOpery);
    AddColumn(QStringLiteral("nInfraMostu"), &m_nInfraMostu);
    AddColumn(QStringLiteral("PorOpery"), &m_nPorOpery);
    AddColumn(QStringLiteral("VyskaOpery"), &m_nVyskaOpery);
    AddColumn(QStringLiteral("CharOpery"), &m_strCharOpery);
    AddColumn(QStringLiteral("DruMaterialu"), &m_strDruMaterialu);
    SetLookupPolicy(EZyrLookupPolicy::FindOrInsert);
    m_pInfraMosty =
        AddLookup(&m_nInfraMostu, QStringLiteral("nInfraMostu"), std::make_unique<CRsInfraMosty>(pDatabase));
}

CRsInfraMostyOpery::~CRsInfraMostyOpery() = default;

void CRsInfraMostyOpery::DefineUniqueKey()
{
    CZyrUniqFilter number(this);
    QelAddUniqueKey(number, &m_nUzlu, QStringLiteral("nUzlu"));
    QelAddUniqueKey(number, &m_nInfraMostu, QStringLiteral("nInfraMostu"));
    number.AddLong(&m_nPorOpery, QStringLiteral("PorOpery"));
    AddUniqueFilter(number);
}
