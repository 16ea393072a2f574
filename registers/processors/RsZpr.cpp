#include "registers/processors/RsZpr.h"

#include "framework/data/ZyrUser.h"
#include "registers/organisations/RsOrg.h"
#include "registers/processors/RightRecordFilter.h"

CRsZpr::CRsZpr(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("Zpr"));
    SetKeyMember(&m_nZpr);
    SetKeyColumn(QStringLiteral("nZpr"));
    SetGuidColumn(&m_gZpr, QStringLiteral("gZpr"));
    AddColumn(QStringLiteral("nZpr"), &m_nZpr);
    AddColumn(QStringLiteral("gZpr"), &m_gZpr, 255);
    AddColumn(QStringLiteral("nOrg"), &m_nOrg);
    AddColumn(QStringLiteral("PorZpr"), &m_nPorZpr);
    AddColumn(QStringLiteral("NazZpr"), &m_strNazZpr, 255);
    AddColumn(QStringLiteral("nOsobyOdp"), &m_nOsobyOdp);
    m_pOrg = AddLookup(&m_nOrg, QStringLiteral("nOrg"), std::make_unique<CRsOrg>(pDatabase));
    // Its lists show and filter by the joined names.
    m_pOrg->SetUsed();
}

void CRsZpr::OnLookupsRemoved()
{
    ClearIfNotLookup(m_pOrg);
}

CRsZprRight::CRsZprRight(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase) {}

QString CRsZprRight::GetBaseFilter() const
{
    return RightRecordFilter(CZyrUser::kProcessor, QStringLiteral("Zpr.nZpr"));
}
