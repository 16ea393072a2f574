#include "registers/railway/infra/RsInfraTrate.h"

#include "framework/data/recordset/ZyrUniqFilter.h"
#include "product/core/QelNodeKeys.h"

CRsInfraTrate::CRsInfraTrate(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("InfraTrate"));
    AddKeyColumn(QStringLiteral("nInfraTrate"), &m_nInfraTrate);
    AddGuidColumn(QStringLiteral("gInfraTrate"), &m_gInfraTrate);
    AddColumn(QStringLiteral("IdeTrate"), &m_strIdeTrate);
    SetIdentifierColumn(QStringLiteral("IdeTrate"));
    AddColumn(QStringLiteral("NazTrate"), &m_strNazTrate);
    AddColumn(QStringLiteral("TridaTrate"), &m_strTridaTrate);
    AddColumn(QStringLiteral("TypTrate"), &m_strTypTrate);
    AddColumn(QStringLiteral("RozchodTrate"), &m_strRozchodTrate);
    SetLookupPolicy(EZyrLookupPolicy::FindOrInsert);
}

void CRsInfraTrate::ClearLookupText()
{
    m_strIdeTrate.clear();
    m_strNazTrate.clear();
}

void CRsInfraTrate::DefineUniqueKey()
{
    if (!IsCollectingUnique()) {
        CZyrUniqFilter number(this);
        QelAddUniqueKey(number, &m_nUzlu, QStringLiteral("nUzlu"));
        number.AddText(&m_strIdeTrate, QStringLiteral("IdeTrate"));
        AddUniqueFilter(number);
    }
    CZyrUniqFilter name(this);
    QelAddUniqueKey(name, &m_nUzlu, QStringLiteral("nUzlu"));
    name.AddText(&m_strNazTrate, QStringLiteral("NazTrate"));
    AddUniqueFilter(name);
}
