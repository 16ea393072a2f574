#include "registers/railway/infra/RsInfraUseky.h"

#include "framework/data/recordset/ZyrUniqFilter.h"
#include "framework/data/system/RsBaseTransfer.h"
#include "mapengine/objects/RsShp.h"
#include "product/core/QelNodeKeys.h"
#include "registers/railway/infra/RsInfraDopravny.h"
#include "registers/railway/infra/RsInfraTrate.h"
#include "registers/railway/infra/RsInfraVlecky.h"

CRsInfraUseky::CRsInfraUseky(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("InfraUseky"));
    AddKeyColumn(QStringLiteral("nInfraUseku"), &m_nInfraUseku);
    AddGuidColumn(QStringLiteral("gInfraUseku"), &m_gInfraUseku);
    AddColumn(QStringLiteral("nInfraDopravnyZ"), &m_nInfraDopravnyZ);
    AddColumn(QStringLiteral("nInfraDopravnyDo"), &m_nInfraDopravnyDo);
    AddColumn(QStringLiteral("nInfraTrate"), &m_nInfraTrate);
    AddColumn(QStringLiteral("nInfraVlecky"), &m_nInfraVlecky);
    AddColumn(QStringLiteral("PorUseku"), &m_nPorUseku);
    AddColumn(QStringLiteral("IdeUseku"), &m_strIdeUseku);
    AddColumn(QStringLiteral("DelkaUseku"), &m_nDelkaUseku);
    AddColumn(QStringLiteral("KodGvd"), &m_strKodGvd);
    AddColumn(QStringLiteral("Pozn"), &m_strPozn);
    AddColumn(QStringLiteral("MnoKoleji"), &m_nMnoKoleji);
    AddColumn(QStringLiteral("nShp"), &m_nShp);
    AddColumn(QStringLiteral("JeZakaz"), &m_strJeZakaz);
    AddColumn(QStringLiteral("JeZakazZrusen"), &m_strJeZakazZrusen);
    SetLookupPolicy(EZyrLookupPolicy::FindOrInsert);
    m_pDopravnyZ =
        AddLookup(&m_nInfraDopravnyZ, QStringLiteral("nInfraDopravnyZ"), std::make_unique<CRsInfraDopravny>(pDatabase));
    m_pDopravnyDo = AddLookup(&m_nInfraDopravnyDo, QStringLiteral("nInfraDopravnyDo"),
                              std::make_unique<CRsInfraDopravny>(pDatabase));
    m_pInfraTrate =
        AddLookup(&m_nInfraTrate, QStringLiteral("nInfraTrate"), std::make_unique<CRsInfraTrate>(pDatabase));
    m_pInfraVlecky =
        AddLookup(&m_nInfraVlecky, QStringLiteral("nInfraVlecky"), std::make_unique<CRsInfraVlecky>(pDatabase));
    m_pShp = AddLookup(&m_nShp, QStringLiteral("nShp"), std::make_unique<CRsShp>(pDatabase));
}

CRsInfraUseky::~CRsInfraUseky() = default;

void CRsInfraUseky::ClearLookupText()
{
    m_strIdeUseku.clear();
    m_nInfraDopravnyZ = kPseudoNullLong;
    m_nInfraDopravnyDo = kPseudoNullLong;
}

std::unique_ptr<CZyrRecordsetTransfer> CRsInfraUseky::CreateTransfer()
{
    using Transfer = CRsBaseTransferOf<CRsInfraUseky>;
    return std::make_unique<Transfer>(*this, CRsBaseTransfer::SRules{}, Transfer::ShapeKeys{&CRsInfraUseky::m_nShp});
}

void CRsInfraUseky::DefineUniqueKey()
{
    CZyrUniqFilter number(this);
    QelAddUniqueKey(number, &m_nUzlu, QStringLiteral("nUzlu"));
    number.AddText(&m_strIdeUseku, QStringLiteral("IdeUseku"));
    AddUniqueFilter(number);
}
