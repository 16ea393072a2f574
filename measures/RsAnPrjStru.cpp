#include "measures/RsAnPrjStru.h"

CRsAnPrjStru::CRsAnPrjStru(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("AnPrjStru"));
    AddKeyColumn(QStringLiteral("nAnPrjStru"), &m_nAnPrjStru);
    AddGuidColumn(QStringLiteral("gAnPrjStru"), &m_gAnPrjStru);
    AddColumn(QStringLiteral("nAnPrj"), &m_nAnPrj);
    AddColumn(QStringLiteral("nAnPrjVys"), &m_nAnPrjVys);
}
