#include "measures/RsAnPrj.h"

#include "registers/persons/RsFunkce.h"
#include "registers/persons/RsOsoby.h"
#include "registers/processors/RsRes.h"
#include "registers/processors/RsZpr.h"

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
    AddColumn(QStringLiteral("nZpr"), &m_nZpr);
    AddColumn(QStringLiteral("nOsoby"), &m_nOsoby);
    m_pRes = AddLookup(&m_nRes, QStringLiteral("nRes"), std::make_unique<CRsRes>(pDatabase));
    m_pFunkce = AddLookup(&m_nFunkce, QStringLiteral("nFunkce"), std::make_unique<CRsFunkce>(pDatabase));
    m_pZpr = AddLookup(&m_nZpr, QStringLiteral("nZpr"), std::make_unique<CRsZpr>(pDatabase));
    m_pOsoby = AddLookup(&m_nOsoby, QStringLiteral("nOsoby"), std::make_unique<CRsOsoby>(pDatabase));
    // Its lists show and filter by the joined names.
    m_pRes->SetUsed();
}
