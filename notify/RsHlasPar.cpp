#include "notify/RsHlasPar.h"

CRsHlasPar::CRsHlasPar(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("HlasPar"));
    SetKeyMember(&m_nHlasPar);
    SetKeyColumn(QStringLiteral("nHlasPar"));
    SetGuidColumn(&m_gHlasPar, QStringLiteral("gHlasPar"));
    AddColumn(QStringLiteral("nHlasPar"), &m_nHlasPar);
    AddColumn(QStringLiteral("gHlasPar"), &m_gHlasPar, 255);
    AddColumn(QStringLiteral("nSitPar"), &m_nSitPar);
    AddColumn(QStringLiteral("HodnParText"), &m_strHodnParText, 255);
    AddColumn(QStringLiteral("HodnParNum"), &m_dHodnParNum);
}
