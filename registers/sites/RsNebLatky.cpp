#include "registers/sites/RsNebLatky.h"

CRsNebLatky::CRsNebLatky(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("NebLatky"));
    SetLookupPolicy(EZyrLookupPolicy::FindOrInsert);
    AddKeyColumn(QStringLiteral("nNebLatky"), &m_nNebLatky);
    AddGuidColumn(QStringLiteral("gNebLatky"), &m_gNebLatky);
    AddColumn(QStringLiteral("KodUN"), &m_strKodUN);
    AddColumn(QStringLiteral("NazNebLatky"), &m_strNazNebLatky);
    DeclareUniqueRule(QStringLiteral("nUzlu"), QStringLiteral("NazNebLatky"));
    AddColumn(QStringLiteral("IdeTridy"), &m_strIdeTridy);
    AddColumn(QStringLiteral("IdeNebez"), &m_strIdeNebez);
    AddColumn(QStringLiteral("NazTridy"), &m_strNazTridy);
}
