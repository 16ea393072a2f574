#include "registers/railway/infra/RsInfraRampy.h"

#include "framework/data/recordset/ZyrUniqFilter.h"
#include "product/core/QelNodeKeys.h"
#include "registers/railway/infra/RsInfraDopravny.h"
#include "registers/railway/infra/RsInfraKoleje.h"

CRsInfraRampy::CRsInfraRampy(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("InfraRampy"));
    AddKeyColumn(QStringLiteral("nInfraRampy"), &m_nInfraRampy);
    AddGuidColumn(QStringLiteral("gInfraRampy"), &m_gInfraRampy);
    AddColumn(QStringLiteral("nInfraDopravny"), &m_nInfraDopravny);
    AddColumn(QStringLiteral("nInfraKoleje"), &m_nInfraKoleje);
    AddColumn(QStringLiteral("PorRampy"), &m_nPorRampy);
    AddColumn(QStringLiteral("KodRampy"), &m_nKodRampy);
    AddColumn(QStringLiteral("DelkaRampy"), &m_nDelkaRampy);
    AddColumn(QStringLiteral("SirkaRampy"), &m_nSirkaRampy);
    AddColumn(QStringLiteral("VyskaRampy"), &m_nVyskaRampy);
    AddColumn(QStringLiteral("Pozn"), &m_strPozn);
    SetLookupPolicy(EZyrLookupPolicy::FindOrInsert);
    m_pInfraDopravny =
        AddLookup(&m_nInfraDopravny, QStringLiteral("nInfraDopravny"), std::make_unique<CRsInfraDopravny>(pDatabase));
    m_pInfraKoleje =
        AddLookup(&m_nInfraKoleje, QStringLiteral("nInfraKoleje"), std::make_unique<CRsInfraKoleje>(pDatabase));
}

CRsInfraRampy::~CRsInfraRampy() = default;

void CRsInfraRampy::DefineUniqueKey()
{
    CZyrUniqFilter number(this);
    QelAddUniqueKey(number, &m_nUzlu, QStringLiteral("nUzlu"));
    QelAddUniqueKey(number, &m_nInfraDopravny, QStringLiteral("nInfraDopravny"));
    number.AddLong(&m_nPorRampy, QStringLiteral("PorRampy"));
    AddUniqueFilter(number);
}
