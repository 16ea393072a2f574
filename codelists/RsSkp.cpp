/*
 * Binds the Skp columns to members and declares KodSkp unique together with nUzlu, so two nodes
 * may share a code.
 */
#include "codelists/RsSkp.h"

CRsSkp::CRsSkp(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("Skp"));
    AddKeyColumn(QStringLiteral("nSkp"), &m_nSkp);
    AddGuidColumn(QStringLiteral("gSkp"), &m_gSkp);
    AddColumn(QStringLiteral("NazSkp"), &m_strNazSkp);
    AddColumn(QStringLiteral("KodSkp"), &m_strKodSkp);
    DeclareUniqueRule(QStringLiteral("nUzlu"), QStringLiteral("KodSkp"));
}
