/*
 * Binds the log's columns to members; no key column is registered, so rows are identified by gDel.
 */
#include "framework/data/system/RsZyrDel.h"

CRsZyrDel::CRsZyrDel(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(kTable);
    AddColumn(QStringLiteral("gDel"), &m_gDel);
    AddColumn(QStringLiteral("NazTabulky"), &m_strNazTabulky);
    AddColumn(QStringLiteral("nUzlu"), &m_nUzlu);
    AddColumn(QStringLiteral("w_datupd"), &m_w_datupd);
}
