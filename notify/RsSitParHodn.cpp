/*
 * Binds table SitParHodn to CRsSitParHodn in its constructor, which the text and numeric
 * subclasses reuse.
 */
#include "notify/RsSitParHodn.h"

CRsSitParHodn::CRsSitParHodn(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("SitParHodn"));
    AddKeyColumn(QStringLiteral("nSitParHodn"), &m_nSitParHodn);
    AddGuidColumn(QStringLiteral("gSitParHodn"), &m_gSitParHodn);
    AddColumn(QStringLiteral("nSitPar"), &m_nSitPar);
    AddColumn(QStringLiteral("PorSitParHodn"), &m_nPorSitParHodn);
    AddColumn(QStringLiteral("HodnParText"), &m_strHodnParText);
    AddColumn(QStringLiteral("HodnParNum"), &m_dHodnParNum);
}

// Neither subclass binds anything itself: the base constructor has already set the table and the
// columns.
CRsSitParHodnText::CRsSitParHodnText(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase) {}

CRsSitParHodnNum::CRsSitParHodnNum(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase) {}
