/*
 * Binds table HlasPar to the members of CRsHlasPar in the constructor, with separate columns for a
 * text and a numeric value.
 */
#include "notify/RsHlasPar.h"

CRsHlasPar::CRsHlasPar(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("HlasPar"));
    AddKeyColumn(QStringLiteral("nHlasPar"), &m_nHlasPar);
    AddGuidColumn(QStringLiteral("gHlasPar"), &m_gHlasPar);
    AddColumn(QStringLiteral("nSitPar"), &m_nSitPar);
    AddColumn(QStringLiteral("HodnParText"), &m_strHodnParText);
    AddColumn(QStringLiteral("HodnParNum"), &m_dHodnParNum);
}
