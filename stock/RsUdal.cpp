/*
 * Binds a stock event to the Udal table and joins its nAnPrj row. That lookup is marked as used at
 * once, so the joined names are there for the lists without a further call.
 */
#include "stock/RsUdal.h"

#include "measures/RsAnPrj.h"

CRsUdal::CRsUdal(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("Udal"));
    AddKeyColumn(QStringLiteral("nUdal"), &m_nUdal);
    AddGuidColumn(QStringLiteral("gUdal"), &m_gUdal);
    AddColumn(QStringLiteral("IdeEvidUdal"), &m_strIdeEvidUdal);
    AddColumn(QStringLiteral("nAnPrj"), &m_nAnPrj);
    AddColumn(QStringLiteral("KodReseni"), &m_nKodReseni);
    m_pAnPrj = AddLookup(&m_nAnPrj, QStringLiteral("nAnPrj"), std::make_unique<CRsAnPrj>(pDatabase));
    // Its lists show and filter by the joined names.
    m_pAnPrj->SetUsed();
}
