#include "registers/railway/infra/RsInfraMostyPole.h"

#include "framework/data/recordset/ZyrUniqFilter.h"
#include "product/core/QelNodeKeys.h"
#include "registers/railway/infra/RsInfraMosty.h"

CRsInfraMostyPole::CRsInfraMostyPole(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("InfraMostyPole"));
    AddKeyColumn(QStringLiteral("nInfraMostyPole"), &m_nInfraMostyPole);
    AddGuidColumn(QStringLiteral("gInfraMostyPole"), &m_gInfraMostyPole);
    AddColumn(QStringLiteral("nInfraMostu"), &m_nInfraMostu);
    AddColumn(QStringLiteral("PorPole"), &m_nPorPole);
    AddColumn(QStringLiteral("DelkaPole"), &m_nDelkaPole);
    AddColumn(QStringLiteral("CharPole"), &m_strCharPole);
    SetLookupPolicy(EZyrLookupPolicy::FindOrInsert);
    m_pInfraMosty =
        AddLookup(&m_nInfraMostu, QStringLiteral("nInfraMostu"), std::make_unique<CRsInfraMosty>(pDatabase));
}

CRsInfraMostyPole::~CRsInfraMostyPole() = default;

void CRsInfraMostyPole::DefineUniqueKey()
{
    CZyrUniqFilter number(this);
    QelAddUniqueKey(number, &m_nUzlu, QStringLiteral("nUzlu"));
    QelAddUniqueKey(number, &m_nInfraMostu, QStringLiteral("nInfraMostu"));
    number.AddLong(&m_nPorPole, QStringLiteral("PorPole"));
    AddUniqueFilter(number);
}
