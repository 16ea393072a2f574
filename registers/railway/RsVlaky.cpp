#include "registers/railway/RsVlaky.h"

CRsVlaky::CRsVlaky(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("Vlaky"));
    AddKeyColumn(QStringLiteral("nVlaky"), &m_nVlaky);
    AddGuidColumn(QStringLiteral("gVlaky"), &m_gVlaky);
    AddColumn(QStringLiteral("IdeVlaku"), &m_strIdeVlaku);
    AddColumn(QStringLiteral("NazVlaku"), &m_strNazVlaku);
    AddColumn(QStringLiteral("Pozn"), &m_strPozn);
}
