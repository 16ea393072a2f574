/*
 * Binds the columns of table HlasCast to the members of CRsHlasCast in the constructor; nHlas ties
 * a part to its report.
 */
#include "notify/RsHlasCast.h"

CRsHlasCast::CRsHlasCast(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("HlasCast"));
    AddKeyColumn(QStringLiteral("nHlasCast"), &m_nHlasCast);
    AddGuidColumn(QStringLiteral("gHlasCast"), &m_gHlasCast);
    AddColumn(QStringLiteral("nHlas"), &m_nHlas);
    AddColumn(QStringLiteral("PorHlasCast"), &m_nPorHlasCast);
    AddColumn(QStringLiteral("NazHlasCast"), &m_strNazHlasCast);
}
