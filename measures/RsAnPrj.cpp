#include "measures/RsAnPrj.h"

#include "registers/processors/RsRes.h"

CRsAnPrj::CRsAnPrj(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("AnPrj"));
    SetKeyMember(&m_nAnPrj);
    SetKeyColumn(QStringLiteral("nAnPrj"));
    SetGuidColumn(&m_gAnPrj, QStringLiteral("gAnPrj"));
    AddColumn(QStringLiteral("nAnPrj"), &m_nAnPrj);
    AddColumn(QStringLiteral("gAnPrj"), &m_gAnPrj, 255);
    AddColumn(QStringLiteral("IdeAnPrj"), &m_strIdeAnPrj, 255);
    AddColumn(QStringLiteral("NazAnPrj"), &m_strNazAnPrj, 255);
    AddColumn(QStringLiteral("nRes"), &m_nRes);
    AddColumn(QStringLiteral("DatZac"), &m_DatZac);
    m_pRes = AddLookup(&m_nRes, QStringLiteral("nRes"), std::make_unique<CRsRes>(pDatabase));
    // Its lists show and filter by the joined names.
    m_pRes->SetUsed();
}

void CRsAnPrj::OnLookupsRemoved()
{
    ClearIfNotLookup(m_pRes);
}
