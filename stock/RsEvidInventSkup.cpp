/*
 * Binds an inventory group to EvidInventSkup. CTpkvCheckRules::CheckInventSkup judges two of these
 * columns together: the name must translate to an accounting group, and KodUctSkup must name a
 * real one.
 */
#include "stock/RsEvidInventSkup.h"

CRsEvidInventSkup::CRsEvidInventSkup(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("EvidInventSkup"));
    SetKeyMember(&m_nEvidInventSkup);
    SetKeyColumn(QStringLiteral("nEvidInventSkup"));
    SetGuidColumn(&m_gEvidInventSkup, QStringLiteral("gEvidInventSkup"));
    AddColumn(QStringLiteral("nEvidInventSkup"), &m_nEvidInventSkup);
    AddColumn(QStringLiteral("gEvidInventSkup"), &m_gEvidInventSkup, 255);
    AddColumn(QStringLiteral("NazEvidInventSkup"), &m_strNazEvidInventSkup, 255);
    AddColumn(QStringLiteral("KodUctSkup"), &m_nKodUctSkup);
}
