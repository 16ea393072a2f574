#include "registers/railway/infra/RsInfraVlecky.h"

#include "framework/data/recordset/ZyrUniqFilter.h"
#include "product/core/QelNodeKeys.h"
#include "product/core/RsDoc.h"
#include "registers/organisations/RsOrg.h"
#include "registers/railway/infra/RsInfraUseky.h"
#include "registers/railway/infra/RsInfraVleckyObr.h"
#include "registers/railway/infra/RsInfraVleckySoub.h"

CRsInfraVlecky::CRsInfraVlecky(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("InfraVlecky"));
    AddKeyColumn(QStringLiteral("nInfraVlecky"), &m_nInfraVlecky);
    AddGuidColumn(QStringLiteral("gInfraVlecky"), &m_gInfraVlecky);
    AddColumn(QStringLiteral("NazVlecky"), &m_strNazVlecky);
    AddColumn(QStringLiteral("IdeVlecky"), &m_strIdeVlecky);
    SetIdentifierColumn(QStringLiteral("IdeVlecky"));
    AddColumn(QStringLiteral("Pozn"), &m_strPozn);
    AddColumn(QStringLiteral("nDocPopis"), &m_nDocPopis);
    AddColumn(QStringLiteral("nOrgMaj"), &m_nOrgMaj);
    AddColumn(QStringLiteral("nOrgUziv"), &m_nOrgUziv);
    SetLookupPolicy(EZyrLookupPolicy::FindOrInsert);
    m_pOrgMaj = AddLookup(&m_nOrgMaj, QStringLiteral("nOrgMaj"), std::make_unique<CRsOrg>(pDatabase));
    m_pOrgMaj->Initialize();
    m_pOrgMaj->SetSourceName(QStringLiteral("OrgMaj"));
    m_pOrgUziv = AddLookup(&m_nOrgUziv, QStringLiteral("nOrgUziv"), std::make_unique<CRsOrg>(pDatabase));
    m_pOrgUziv->Initialize();
    m_pOrgUziv->SetSourceName(QStringLiteral("OrgUziv"));
    m_pDocPopis = AddLookup(&m_nDocPopis, QStringLiteral("nDocPopis"), std::make_unique<CRsDoc>(pDatabase));
}

CRsInfraVlecky::~CRsInfraVlecky() = default;

void CRsInfraVlecky::ClearLookupText()
{
    m_strNazVlecky.clear();
    m_strIdeVlecky.clear();
}

void CRsInfraVlecky::InitForDelete()
{
    CRsBase::InitForDelete();
    if (IsOmKeyMode())
        return;
    m_pDocPopis->SetUsed();
    const QString key = QStringLiteral("nInfraVlecky");
    AddDeleteDependant<CRsInfraUseky>(key, QStringLiteral("InfraUseky_nInfraVlecky"), EZyrDependant::Detach);
    AddDeleteDependant<CRsInfraVleckyObr>(key, QStringLiteral("InfraVleckyObr_nInfraVlecky"));
    AddDeleteDependant<CRsInfraVleckySoub>(key, QStringLiteral("InfraVleckySoub_nInfraVlecky"));
}

void CRsInfraVlecky::Delete()
{
    if (UsesOtherDatabase())
        CZyrRecordset::Delete();
    else
        CRsBase::Delete();
}

void CRsInfraVlecky::DefineUniqueKey()
{
    CZyrUniqFilter name(this);
    QelAddUniqueKey(name, &m_nUzlu, QStringLiteral("nUzlu"));
    name.AddText(&m_strNazVlecky, QStringLiteral("NazVlecky"));
    AddUniqueFilter(name);
    if (IsCollectingUnique())
        return;
    CZyrUniqFilter number(this);
    QelAddUniqueKey(number, &m_nUzlu, QStringLiteral("nUzlu"));
    number.AddText(&m_strIdeVlecky, QStringLiteral("IdeVlecky"));
    AddUniqueFilter(number);
}
