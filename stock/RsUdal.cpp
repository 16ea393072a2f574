#include "stock/RsUdal.h"

#include "measures/RsAnPrj.h"

CRsUdal::CRsUdal(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("Udal"));
    SetKeyMember(&m_nUdal);
    SetKeyColumn(QStringLiteral("nUdal"));
    SetGuidColumn(&m_gUdal, QStringLiteral("gUdal"));
    AddColumn(QStringLiteral("nUdal"), &m_nUdal);
    AddColumn(QStringLiteral("gUdal"), &m_gUdal, 255);
    AddColumn(QStringLiteral("IdeEvidUdal"), &m_strIdeEvidUdal, 255);
    AddColumn(QStringLiteral("nAnPrj"), &m_nAnPrj);
    AddColumn(QStringLiteral("KodReseni"), &m_nKodReseni);
    m_pAnPrj = AddLookup(&m_nAnPrj, QStringLiteral("nAnPrj"), std::make_unique<CRsAnPrj>(pDatabase));
    // Its lists show and filter by the joined names.
    m_pAnPrj->SetUsed();
}

void CRsUdal::OnLookupsRemoved()
{
    ClearIfNotLookup(m_pAnPrj);
}
