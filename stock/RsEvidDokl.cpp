#include "stock/RsEvidDokl.h"

CRsEvidDokl::CRsEvidDokl(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("EvidDokl"));
    SetKeyMember(&m_nEvidDokl);
    SetKeyColumn(QStringLiteral("nEvidDokl"));
    SetGuidColumn(&m_gEvidDokl, QStringLiteral("gEvidDokl"));
    AddColumn(QStringLiteral("nEvidDokl"), &m_nEvidDokl);
    AddColumn(QStringLiteral("gEvidDokl"), &m_gEvidDokl, 255);
    AddColumn(QStringLiteral("DatZac"), &m_DatZac);
    AddColumn(QStringLiteral("DatKon"), &m_DatKon);
}
