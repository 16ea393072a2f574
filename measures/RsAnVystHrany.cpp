#include "measures/RsAnVystHrany.h"

CRsAnVystHrany::CRsAnVystHrany(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("AnVystHrany"));
    AddKeyColumn(QStringLiteral("nAnVystHrany"), &m_nAnVystHrany);
    AddGuidColumn(QStringLiteral("gAnVystHrany"), &m_gAnVystHrany);
    AddColumn(QStringLiteral("nAnPrjHlv"), &m_nAnPrjHlv);
    AddColumn(QStringLiteral("nAnHrany"), &m_nAnHrany);
    AddColumn(QStringLiteral("CasZac"), &m_nCasZac);
    AddColumn(QStringLiteral("CasKon"), &m_nCasKon);
}
