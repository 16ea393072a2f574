#include "plan/RsKp.h"

#include "registers/RsZpr.h"

CRsKp::CRsKp(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("Kp"));
    SetKeyMember(&m_nKp);
    SetKeyColumn(QStringLiteral("nKp"));
    SetGuidColumn(&m_gKp, QStringLiteral("gKp"));
    AddColumn(QStringLiteral("nKp"), &m_nKp);
    AddColumn(QStringLiteral("gKp"), &m_gKp, 255);
    AddColumn(QStringLiteral("nZpr"), &m_nZpr);
    AddColumn(QStringLiteral("NazKp"), &m_strNazKp, 255);
    AddColumn(QStringLiteral("IdeVerKp"), &m_strIdeVerKp, 255);
    m_pZpr = AddLookup(&m_nZpr, QStringLiteral("nZpr"), std::make_unique<CRsZpr>(pDatabase));
    // Its lists show and filter by the joined names.
    m_pZpr->SetUsed();
}

void CRsKp::OnLookupsRemoved()
{
    ClearIfNotLookup(m_pZpr);
}
