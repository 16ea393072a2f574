#include "registers/railway/infra/RsInfraMostyPilire.h"

#include "framework/data/recordset/ZyrUniqFilter.h"
#include "product/core/QelNodeKeys.h"
#include "registers/railway/infra/RsInfraMosty.h"

CRsInfraMostyPilire::CRsInfraMostyPilire(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("InfraMostyPilire"));
    AddKeyColumn(QStringLiteral("nInfraMostyPilire"), &m_nInfraMostyPilire);
    AddGuidColumn(QStringLiteral("gInfraMostyPilire"), &m_gInfraMostyPilire);
    AddColumn(QStringLiteral("nInfraMostu"), &m_nInfraMostu);
    AddColumn(QStringLiteral("PorPilire"), &m_nPorPilire);
    AddColumn(QStringLiteral("VyskaPilire"), &m_nVyskaPilire);
    AddColumn(QStringLiteral("CharPilire"), &m_strCharPilire);
    AddColumn(QStringLiteral("DruMaterialu"), &m_strDruMaterialu);
    SetLookupPolicy(EZyrLookupPolicy::FindOrInsert);
    m_pInfraMosty =
        AddLookup(&m_nInfraMostu, QStringLiteral("nInfraMostu"), std::make_unique<CRsInfraMosty>(pDatabase));
}

CRsInfraMostyPilire::~CRsInfraMostyPilire() = default;

void CRsInfraMostyPilire::DefineUniqueKey()
{
    CZyrUniqFilter number(this);
    QelAddUniqueKey(number, &m_nUzlu, QStringLiteral("nUzlu"));
    QelAddUniqueKey(number, &m_nInfraMostu, QStringLiteral("nInfraMostu"));
    number.AddLong(&m_nPorPilire, QStringLiteral("PorPilire"));
    AddUniqueFilter(number);
}
