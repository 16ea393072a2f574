#include "registers/sites/RsNebLatky.h"

#include "framework/data/recordset/ZyrUniqFilter.h"

CRsNebLatky::CRsNebLatky(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("NebLatky"));
    SetLookupPolicy(EZyrLookupPolicy::FindOrInsert);
    AddKeyColumn(QStringLiteral("nNebLatky"), &m_nNebLatky);
    AddGuidColumn(QStringLiteral("gNebLatky"), &m_gNebLatky);
    AddColumn(QStringLiteral("KodUN"), &m_strKodUN);
    AddColumn(QStringLiteral("NazNebLatky"), &m_strNazNebLatky);
    AddColumn(QStringLiteral("IdeTridy"), &m_strIdeTridy);
    AddColumn(QStringLiteral("IdeNebez"), &m_strIdeNebez);
    AddColumn(QStringLiteral("NazTridy"), &m_strNazTridy);
}

void CRsNebLatky::DefineUniqueKey()
{
    CZyrUniqFilter unique(this);
    unique.AddKey(&m_nUzlu, QStringLiteral("nUzlu"), true);
    unique.AddText(&m_strNazNebLatky, QStringLiteral("NazNebLatky"));
    AddUniqueFilter(unique);
}
