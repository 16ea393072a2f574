#include "measures/RsAnPrj.h"

#include "registers/persons/RsFunkce.h"
#include "registers/processors/RsRes.h"

CRsAnPrj::CRsAnPrj(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("AnPrj"));
    AddKeyColumn(QStringLiteral("nAnPrj"), &m_nAnPrj);
    AddGuidColumn(QStringLiteral("gAnPrj"), &m_gAnPrj);
    AddColumn(QStringLiteral("IdeAnPrj"), &m_strIdeAnPrj);
    AddColumn(QStringLiteral("NazAnPrj"), &m_strNazAnPrj);
    AddColumn(QStringLiteral("nRes"), &m_nRes);
    AddColumn(QStringLiteral("DatZac"), &m_DatZac);
    AddColumn(QStringLiteral("nFunkce"), &m_nFunkce);
    m_pRes = AddLookup(&m_nRes, QStringLiteral("nRes"), std::make_unique<CRsRes>(pDatabase));
    m_pFunkce = AddLookup(&m_nFunkce, QStringLiteral("nFunkce"), std::make_unique<CRsFunkce>(pDatabase));
    // Its lists show and filter by the joined names.
    m_pRes->SetUsed();
}
