/*
 * Binds the columns of table InfraDopravny to the members of the recordset. Each column is given
 * the address of its member, so name and member must be changed together.
 */
#include "registers/railway/RsInfraDopravny.h"

CRsInfraDopravny::CRsInfraDopravny(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("InfraDopravny"));
    AddKeyColumn(QStringLiteral("nInfraDopravny"), &m_nInfraDopravny);
    AddGuidColumn(QStringLiteral("gInfraDopravny"), &m_gInfraDopravny);
    AddColumn(QStringLiteral("IdeDopravny"), &m_strIdeDopravny);
    AddColumn(QStringLiteral("NazDopravny"), &m_strNazDopravny);
    AddColumn(QStringLiteral("NazTarifni"), &m_strNazTarifni);
    AddColumn(QStringLiteral("Pozn"), &m_strPozn);
}
