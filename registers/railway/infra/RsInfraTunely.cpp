#include "registers/railway/infra/RsInfraTunely.h"

#include "framework/data/recordset/ZyrUniqFilter.h"
#include "framework/data/system/RsBaseTransfer.h"
#include "mapengine/objects/RsShp.h"
#include "product/core/QelNodeKeys.h"
#include "registers/railway/infra/RsInfraUseky.h"

CRsInfraTunely::CRsInfraTunely(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("InfraTunely"));
    AddKeyColumn(QStringLiteral("nInfraTunelu"), &m_nInfraTunelu);
    AddGuidColumn(QStringLiteral("gInfraTunelu"), &m_gInfraTunelu);
    AddColumn(QStringLiteral("nInfraUseku"), &m_nInfraUseku);
    AddColumn(QStringLiteral("NazTunelu"), &m_strNazTunelu);
    AddColumn(QStringLiteral("IdeTunelu"), &m_strIdeTunelu);
    SetIdentifierColumn(QStringLiteral("IdeTunelu"));
    AddColumn(QStringLiteral("ZacTunelu"), &m_strZacTunelu);
    AddColumn(QStringLiteral("DelkaTunelu"), &m_nDelkaTunelu);
    AddColumn(QStringLiteral("Pozn"), &m_strPozn);
    AddColumn(QStringLiteral("nShp"), &m_nShp);
    SetLookupPolicy(EZyrLookupPolicy::FindOrInsert);
    m_pInfraUseky =
        AddLookup(&m_nInfraUseku, QStringLiteral("nInfraUseku"), std::make_unique<CRsInfraUseky>(pDatabase));
    m_pShp = AddLookup(&m_nShp, QStringLiteral("nShp"), std::make_unique<CRsShp>(pDatabase));
}

CRsInfraTunely::~CRsInfraTunely() = default;

void CRsInfraTunely::ClearLookupText()
{
    m_strNazTunelu.clear();
    m_strIdeTunelu.clear();
}

std::unique_ptr<CZyrRecordsetTransfer> CRsInfraTunely::CreateTransfer()
{
    using Transfer = CRsBaseTransferOf<CRsInfraTunely>;
    return std::make_unique<Transfer>(*this, CRsBaseTransfer::SRules{}, Transfer::ShapeKeys{&CRsInfraTunely::m_nShp});
}

void CRsInfraTunely::DefineUniqueKey()
{
    CZyrUniqFilter name(this);
    QelAddUniqueKey(name, &m_nUzlu, QStringLiteral("nUzlu"));
    name.AddText(&m_strNazTunelu, QStringLiteral("NazTunelu"));
    AddUniqueFilter(name);
    if (IsCollectingUnique())
        return;
    CZyrUniqFilter number(this);
    QelAddUniqueKey(number, &m_nUzlu, QStringLiteral("nUzlu"));
    number.AddText(&m_strIdeTunelu, QStringLiteral("IdeTunelu"));
    AddUniqueFilter(number);
}
