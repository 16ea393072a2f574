#include "registers/warehouses/RsEvidInventSkup.h"

CRsEvidInventSkup::CRsEvidInventSkup(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("EvidInventSkup"));
    AddKeyColumn(QStringLiteral("nEvidInventSkup"), &m_nEvidInventSkup);
    AddGuidColumn(QStringLiteral("gEvidInventSkup"), &m_gEvidInventSkup);
    AddColumn(QStringLiteral("NazEvidInventSkup"), &m_strNazEvidInventSkup);
    AddColumn(QStringLiteral("KodUctSkup"), &m_nKodUctSkup);
}
