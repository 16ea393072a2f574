/*
 * Binds four columns of the table named by kTable to the record's fields, the two text ones
 * limited to 255.
 */
#include "framework/data/RsZyrDel.h"

namespace {

constexpr int kTextLength = 255;

} // namespace

CRsZyrDel::CRsZyrDel(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(kTable);
    AddColumn(QStringLiteral("gDel"), &m_gDel, kTextLength);
    AddColumn(QStringLiteral("NazTabulky"), &m_strNazTabulky, kTextLength);
    AddColumn(QStringLiteral("nUzlu"), &m_nUzlu);
    AddColumn(QStringLiteral("w_datupd"), &m_w_datupd);
}
