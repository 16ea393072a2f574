#include "notify/RsSitParHodn.h"

CRsSitParHodn::CRsSitParHodn(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("SitParHodn"));
    SetKeyMember(&m_nSitParHodn);
    SetKeyColumn(QStringLiteral("nSitParHodn"));
    SetGuidColumn(&m_gSitParHodn, QStringLiteral("gSitParHodn"));
    AddColumn(QStringLiteral("nSitParHodn"), &m_nSitParHodn);
    AddColumn(QStringLiteral("gSitParHodn"), &m_gSitParHodn, 255);
    AddColumn(QStringLiteral("nSitPar"), &m_nSitPar);
    AddColumn(QStringLiteral("PorSitParHodn"), &m_nPorSitParHodn);
    AddColumn(QStringLiteral("HodnParText"), &m_strHodnParText, 255);
    AddColumn(QStringLiteral("HodnParNum"), &m_dHodnParNum);
}

CRsSitParHodnText::CRsSitParHodnText(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase) {}

CRsSitParHodnNum::CRsSitParHodnNum(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase) {}
