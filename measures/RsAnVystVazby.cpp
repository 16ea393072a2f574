#include "measures/RsAnVystVazby.h"

CRsAnVystVazby::CRsAnVystVazby(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("AnVystVazby"));
    AddKeyColumn(QStringLiteral("nAnVystVazby"), &m_nAnVystVazby);
    AddGuidColumn(QStringLiteral("gAnVystVazby"), &m_gAnVystVazby);
    AddColumn(QStringLiteral("nAnPrjHlv"), &m_nAnPrjHlv);
    AddColumn(QStringLiteral("nAnHrany"), &m_nAnHrany);
}
